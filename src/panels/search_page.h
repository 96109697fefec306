#pragma once

#include "core/l10n/messages.h"
#include "core/text/text_position.h"
#include "panels/tool_page.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korvane {

class SearchPattern;
class SearchSession;

// The search and replace page of the tool panel: the search and replacement boxes, the options
// and the buttons, and the commands over the editor's text: find next, replace, replace all (one
// edit, so one undo step), the direction switch and go to line. A search never wraps around at
// either end. Every command leaves its outcome in the editor: a found text is selected, a failed
// search leaves nothing selected.
//
// The linear view of the text that searches walk is kept between commands while the editor's
// text stays the same (by its revision), so repeated finds do not copy the document.
class SearchPage : public ToolPage
{
    Q_OBJECT

public:
    explicit SearchPage(const WindowServices &services, QWidget *parent = nullptr);
    ~SearchPage() override;

    // The search options and the confirmation.
    void loadSettings(const SettingsModel &settings) override;
    void storeSettings(SettingsModel &settings) const override;
    // The two boxes get the messages "searched string" and "new string".
    void applyMessages() override;

    // Brings the page to the front with the search box holding the message "searched string",
    // focused and all selected. Whether the panel is shown does not change.
    void ShowSearchPage();
    // ShowSearchPage, and the replacement box holding the message "new string".
    void ShowReplacePage();
    // Finds the next occurrence of the box lines from the caret, downward or upward. A failure
    // shows the not-found message when `report` is set.
    void FindNext(const QStringList &searchLines, bool report, bool downward);
    // Find next with the search box and the chosen direction (F3 and the button).
    void btnHladatDalejClick();
    // Moves the caret over the selection into the direction pressed, keeping it selected, so that
    // the next search does not meet the same match again.
    void SwitchSearchDirection(bool downward);
    void ReplaceNext();
    // Every occurrence from the start of the text, as one edit.
    void ReplaceAll();
    // Every occurrence from the caret in the chosen direction, as one edit.
    void ReplaceAllFromCaret();
    // Asks for a line number and moves the caret to that line, keeping its column.
    void GoToLine();

    QPlainTextEdit *snmHladanyText = nullptr;
    QPushButton *btnHladatDalej = nullptr;
    QCheckBox *cbHladatRozlisVelkost = nullptr;
    QCheckBox *cbHladatLenCeleSlova = nullptr;
    QRadioButton *rbHladatNadol = nullptr;
    QRadioButton *rbHladatNahor = nullptr;
    QPlainTextEdit *snmNovyText = nullptr;
    QPushButton *btnNahradit = nullptr;
    QPushButton *btnNahraditVsetko = nullptr;
    QPushButton *btnNahradVsetkoOdKurzora = nullptr;
    QCheckBox *cbPotvrditNahradenie = nullptr;

    // The lines of a box, as the box shows them.
    static QStringList lines(const QPlainTextEdit *box);
    bool downward() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The search view of the editor's text, made again only when the text changed.
    const SearchSession &searchSession();
    void showNotFound();
    // The search text of these box lines with the page's options.
    SearchPattern searchPatternFor(const QStringList &searchLines) const;
    // Asks the replace question when the page wants confirmations; true to go on.
    bool confirmReplacing(Msg question);
    void runReplaceAll(TextPosition from, bool downward);

    std::unique_ptr<SearchSession> m_searchSession;
    quint64 m_searchRevision = 0;
};

} // namespace korvane
