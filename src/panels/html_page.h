#pragma once

#include "core/webdata/tag_file.h"
#include "panels/tool_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace korvane {

// The HTML page of the tool panel: the markup version, the tags of its tag file, the attributes of
// the tag last clicked with a tick each, the capitals switch and the insert button. A tag goes in
// with its ticked attributes, the caret between its opening and closing tag.
//
// The ticks are remembered per tag in the version's tag file, written at once whenever the user
// changes one, so the usual attributes of a tag come ticked the next time. Loading a version
// publishes the element names of its tags (elementNamesLoaded) for the style page's selectors.
//
// Keys: Space on the tag list shows the attributes of the tag under the cursor, as a click does;
// Enter inserts it, as a double-click does. Moving through the list alone shows nothing.
class HtmlPage : public ToolPage
{
    Q_OBJECT

public:
    explicit HtmlPage(const WindowServices &services, QWidget *parent = nullptr);

    // The chosen version and the capitals switch; choosing the version loads it.
    void loadSettings(const SettingsModel &settings) override;
    void storeSettings(SettingsModel &settings) const override;
    // The version list, then the tag list.
    std::pair<QWidget *, QWidget *> focusControls() const override;

    // Loads the tag file of the chosen version and lists its tags, nothing selected. "XHTML 1.0
    // Strict" takes no capitals: the switch is unticked and disabled; any other version enables it
    // as it was. A tag file that cannot be read leaves both lists empty and raises the error.
    void LoadHtmlVersion();
    // Lists the attributes of the selected tag, those the file marks ticked.
    void ShowTagAttributes();
    // Remembers the tick of an attribute item in the tag file, which is written at once. A failed
    // write raises EFCreateError; the tick stays in the list and in memory.
    void RememberAttribute(QListWidgetItem *item);
    // Inserts the selected tag with the ticked attributes; a tag with a closing part goes around
    // the selected text instead of replacing it, as one edit.
    void InsertTag();

    const TagFile &tagFile() const { return m_tagFile; }
    // The tags of the version loaded, in capitals when the switch is ticked.
    void addCompletionReference(CompletionReference &reference) const override;

    QComboBox *cmbHTMLVerzie = nullptr;
    QLabel *lblHTMLTagy = nullptr;
    QListWidget *lbxHTMLTagy = nullptr;
    QLabel *lblHTMLAtributy = nullptr;
    QListWidget *cbxHTMLAtributy = nullptr;
    QCheckBox *cbHTMLVelkePismena = nullptr;
    QPushButton *btnVlozitTagAtr = nullptr;

private:
    // The selected tag entry, or empty.
    QString selectedTag() const;
    // Fills the lists and the capitals switch from the current tag file.
    void showTagFile(const QString &version);

    TagFile m_tagFile;
    // The tag whose attributes are listed: ticks are remembered under it, whatever is selected.
    QString m_listedTag;
};

} // namespace korvane
