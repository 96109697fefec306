/*
 * Builds the search and replace page and runs its commands on the editor's caret, selection and
 * bytes. Button clicks and the filtered mouse presses on the direction buttons go through the
 * services' error guard. Every search goes through a SearchSession that is cached and made again
 * only when the editor's revision differs from the one it was built at. Replace commands first
 * call FindNext, which selects the occurrence or reports that none was found. Only then do they
 * ask for confirmation, plan the edit from the session and apply it with one replaceBytes call.
 */
#include "panels/search_page.h"

#include "core/search/box_text.h"
#include "core/search/go_to_line.h"
#include "core/search/replace_all_plan.h"
#include "core/search/replace_next_plan.h"
#include "core/search/search_pattern.h"
#include "core/search/search_session.h"
#include "core/settings/settings_model.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace korvane {

namespace {

// A fixed-height, unwrapped box in the system's fixed-width font. Tab moves the focus to the next
// control instead of typing a tab character into the box.
QPlainTextEdit *box(QWidget *parent, const char *name)
{
    auto *b = named<QPlainTextEdit>(parent, name);
    b->setLineWrapMode(QPlainTextEdit::NoWrap);
    b->setTabChangesFocus(true);
    b->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    b->setFixedHeight(64);
    return b;
}

// The busy cursor over the editor while a search runs.
class BusyCursor
{
public:
    // Sets the wait cursor on construction and the I-beam on destruction, so the I-beam comes back
    // on every exit from the scope, an exception included. Copying is deleted, so only one object
    // resets the cursor.
    explicit BusyCursor(SourceEditor &editor)
        : m_editor(editor)
    {
        m_editor.viewport()->setCursor(Qt::WaitCursor);
    }
    ~BusyCursor() { m_editor.viewport()->setCursor(Qt::IBeamCursor); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    SourceEditor &m_editor;
};

SearchDirection direction(bool downward)
{
    return downward ? SearchDirection::Down : SearchDirection::Up;
}

} // namespace

// Controls are stacked top to bottom in the order of the list below, with a stretch under them.
// Downward search and confirmation are on by default, until loadSettings sets them.
SearchPage::SearchPage(const WindowServices &services, QWidget *parent)
    : ToolPage(services, parent)
{
    setObjectName(QStringLiteral("tbsHladat"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    snmHladanyText = box(this, "snmHladanyText");
    btnHladatDalej = named<QPushButton>(this, "btnHladatDalej");
    cbHladatRozlisVelkost = named<QCheckBox>(this, "cbHladatRozlisVelkost");
    cbHladatLenCeleSlova = named<QCheckBox>(this, "cbHladatLenCeleSlova");
    rbHladatNadol = named<QRadioButton>(this, "rbHladatNadol");
    rbHladatNahor = named<QRadioButton>(this, "rbHladatNahor");
    rbHladatNadol->setChecked(true);
    snmNovyText = box(this, "snmNovyText");
    btnNahradit = named<QPushButton>(this, "btnNahradit");
    btnNahraditVsetko = named<QPushButton>(this, "btnNahraditVsetko");
    btnNahradVsetkoOdKurzora = named<QPushButton>(this, "btnNahradVsetkoOdKurzora");
    cbPotvrditNahradenie = named<QCheckBox>(this, "cbPotvrditNahradenie");
    cbPotvrditNahradenie->setChecked(true);

    for (QWidget *w : std::initializer_list<QWidget *>{
             snmHladanyText, btnHladatDalej, cbHladatRozlisVelkost, cbHladatLenCeleSlova,
             rbHladatNadol, rbHladatNahor, snmNovyText, btnNahradit, btnNahraditVsetko,
             btnNahradVsetkoOdKurzora, cbPotvrditNahradenie}) {
        column->addWidget(w);
    }
    column->addStretch(1);

    // The two boxes are filtered to catch Shift+Enter. The two direction buttons are filtered so
    // that a press on either one moves the caret.
    snmHladanyText->installEventFilter(this);
    snmNovyText->installEventFilter(this);
    rbHladatNadol->installEventFilter(this);
    rbHladatNahor->installEventFilter(this);

    connectGuarded(btnHladatDalej, [this] { btnHladatDalejClick(); });
    connectGuarded(btnNahradit, [this] { ReplaceNext(); });
    connectGuarded(btnNahraditVsetko, [this] { ReplaceAll(); });
    connectGuarded(btnNahradVsetkoOdKurzora, [this] { ReplaceAllFromCaret(); });
}

SearchPage::~SearchPage() = default;

// Only rbHladatNahor decides the direction; when it is false the search goes downward, whatever
// rbHladatNadol holds.
void SearchPage::loadSettings(const SettingsModel &settings)
{
    cbHladatRozlisVelkost->setChecked(settings.cbHladatRozlisVelkost);
    cbHladatLenCeleSlova->setChecked(settings.cbHladatLenCeleSlova);
    cbPotvrditNahradenie->setChecked(settings.cbPotvrditNahradenie);
    (settings.rbHladatNahor ? rbHladatNahor : rbHladatNadol)->setChecked(true);
}

void SearchPage::storeSettings(SettingsModel &settings) const
{
    settings.cbHladatRozlisVelkost = cbHladatRozlisVelkost->isChecked();
    settings.cbHladatLenCeleSlova = cbHladatLenCeleSlova->isChecked();
    settings.cbPotvrditNahradenie = cbPotvrditNahradenie->isChecked();
    settings.rbHladatNadol = rbHladatNadol->isChecked();
    settings.rbHladatNahor = rbHladatNahor->isChecked();
}

// This replaces whatever the user typed in the two boxes.
void SearchPage::applyMessages()
{
    snmHladanyText->setPlainText(messages().text(Msg::HladanyText));
    snmNovyText->setPlainText(messages().text(Msg::NovyText));
}

QStringList SearchPage::lines(const QPlainTextEdit *box)
{
    // The raw text: the plain one turns no-break spaces into blanks and line separators into
    // line breaks, and the search must get exactly what the box holds.
    const QString text = box->document()->toRawText();
    // An empty box gives no lines at all. Splitting an empty string would give one empty line
    // instead.
    return text.isEmpty() ? QStringList() : text.split(QChar::ParagraphSeparator);
}

bool SearchPage::downward() const
{
    return rbHladatNadol->isChecked();
}

// The boxes are QPlainTextEdit widgets, which break lines as blocks. insertBlock makes Shift+Enter
// act as a plain Enter, and returning true keeps the key from the box.
bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Enter would put a line separator character into a box: it breaks the line as Enter.
    if (event->type() == QEvent::KeyPress &&
        (watched == snmHladanyText || watched == snmNovyText)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::ShiftModifier) {
            auto *box = static_cast<QPlainTextEdit *>(watched);
            QTextCursor cursor = box->textCursor();
            cursor.insertBlock();
            box->setTextCursor(cursor);
            return true;
        }
    }
    // Only mouse presses are watched, so choosing a direction with the keyboard does not move the
    // caret. The press is not consumed, so the button still gets checked as usual.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == rbHladatNadol || watched == rbHladatNahor)) {
        const bool down = watched == rbHladatNadol;
        guarded([this, down] { SwitchSearchDirection(down); });
    }
    return ToolPage::eventFilter(watched, event);
}

const SearchSession &SearchPage::searchSession()
{
    // The session holds a copy of the editor's bytes. It is made on first use, and again whenever
    // the revision differs from the stored one.
    if (!m_searchSession || m_searchRevision != editor().revision()) {
        m_searchSession = std::make_unique<SearchSession>(editor().bytes());
        m_searchRevision = editor().revision();
    }
    return *m_searchSession;
}

void SearchPage::showNotFound()
{
    prompts().messageBox(makeBox(messages(), Msg::Informacia, Msg::TextNenajdeny,
                                 BoxKind::Information, {BoxResult::OK}));
}

SearchPattern SearchPage::searchPatternFor(const QStringList &searchLines) const
{
    return SearchPattern(boxText(searchLines),
                         {cbHladatRozlisVelkost->isChecked(), cbHladatLenCeleSlova->isChecked()});
}

bool SearchPage::confirmReplacing(Msg question)
{
    return !cbPotvrditNahradenie->isChecked() ||
           prompts().messageBox(makeBox(messages(), Msg::Potvrdenie, question, BoxKind::Plain,
                                        {BoxResult::Yes, BoxResult::No})) == BoxResult::Yes;
}

void SearchPage::ShowSearchPage()
{
    bringToFront();
    snmHladanyText->setPlainText(messages().text(Msg::HladanyText));
    snmHladanyText->setFocus();
    snmHladanyText->selectAll();
}

void SearchPage::ShowReplacePage()
{
    ShowSearchPage();
    snmNovyText->setPlainText(messages().text(Msg::NovyText));
}

// Searches from the caret and selects a match so that the caret lies past it in the search
// direction. The next FindNext in the same direction then moves on to the following match.
void SearchPage::FindNext(const QStringList &searchLines, bool report, bool downward)
{
    SourceEditor &kod = editor();
    BusyCursor busy(kod);
    // Lets the wait cursor be painted before the search blocks. User input is left queued, so no
    // command can start in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const TextPosition restorePoint = kod.caret();
    // Collapses any selection onto the caret, so a failed search leaves nothing selected.
    kod.setCaret(restorePoint);
    const SearchPattern pattern = searchPatternFor(searchLines);
    // An empty pattern is not searched; it counts as not found.
    const FindResult found = pattern.isEmpty()
                                 ? FindResult{}
                                 : searchSession().find(pattern, restorePoint, direction(downward));
    if (found.found) {
        kod.selectBytes(downward ? found.startByte : found.endByte,
                        downward ? found.endByte : found.startByte);
    } else if (report) {
        showNotFound();
    }
    kod.setFocus();
}

void SearchPage::btnHladatDalejClick()
{
    FindNext(lines(snmHladanyText), true, downward());
}

void SearchPage::SwitchSearchDirection(bool downward)
{
    SourceEditor &kod = editor();
    const TextPosition caret = kod.caret();
    const TextPosition anchor = kod.selectionAnchor();
    // For example, with anchor (3,1) and caret (3,6), suppose moved comes back as (3,1). The range
    // becomes anchor (3,6), caret (3,1): the same five characters stay selected and the caret sits
    // at their start.
    const TextPosition moved =
        searchSession().directionSwitchCaret(caret, anchor, direction(downward));
    // The caret moves; what is selected stays selected. When the caret moves onto the other end
    // of the selection, the selection turns round so that the same text stays selected.
    kod.setSelectionRange(moved == anchor && anchor != caret ? caret : anchor, moved);
}

// FindNext searches from the caret. With a downward match already selected, the caret is at its
// end, so the occurrence selected and replaced here is the one after it.
void SearchPage::ReplaceNext()
{
    SourceEditor &kod = editor();
    const bool down = downward();
    FindNext(lines(snmHladanyText), true, down);
    // No selection means FindNext found nothing and has already reported it.
    if (!kod.hasSelection()) {
        return;
    }
    if (!confirmReplacing(Msg::NaozajNahrad)) {
        return;
    }
    // Plan from the selection's anchor: searching from there in the same direction meets the
    // occurrence now selected again (downwards it starts there, upwards it ends there).
    const TextPosition before = kod.selectionAnchor();
    // The pattern and the replacement are read from the boxes again. Between these reads only the
    // confirmation prompt runs.
    const ReplaceNextPlan plan =
        planReplaceNext(searchSession(), searchPatternFor(lines(snmHladanyText)),
                        boxText(lines(snmNovyText)), before, direction(down));
    // With no match, the text stays unchanged and the selection from FindNext stays as it is.
    if (!plan.match.found) {
        return;
    }
    kod.replaceBytes(plan.match.startByte, plan.match.endByte, plan.insertText);
    kod.setFocus();
    kod.setSelectionRange(plan.selectAnchor, plan.selectCaret);
}

// FindNext from `from` serves as a check that at least one occurrence exists, and it shows the
// not-found message if none does. If the user declines the confirmation, that first occurrence
// stays selected.
void SearchPage::runReplaceAll(TextPosition from, bool downward)
{
    SourceEditor &kod = editor();
    kod.setCaret(from);
    FindNext(lines(snmHladanyText), true, downward);
    if (!kod.hasSelection()) {
        return;
    }
    if (!confirmReplacing(Msg::NaozajNahradVsetko)) {
        return;
    }
    BusyCursor busy(kod);
    const ReplaceAllPlan plan =
        planReplaceAll(searchSession(), searchPatternFor(lines(snmHladanyText)),
                       boxText(lines(snmNovyText)), from, direction(downward));
    // All replacements are one edit, so one undo step.
    kod.replaceBytes(plan.editStart, plan.editEnd, plan.editText);
    kod.setCaret(plan.caret);
    kod.setFocus();
}

// Position {1,1} is the start of the text. This command always searches downward, whichever
// direction button is checked.
void SearchPage::ReplaceAll()
{
    runReplaceAll({1, 1}, true);
}

void SearchPage::ReplaceAllFromCaret()
{
    runReplaceAll(editor().caret(), downward());
}

// A cancelled prompt gives back the initial value, the current line number, so the caret stays on
// its line.
void SearchPage::GoToLine()
{
    SourceEditor &kod = editor();
    const TextPosition caret = kod.caret();
    const QString initial = QString::number(caret.line);
    const QString entry = prompts()
                              .inputText(messages().text(Msg::IstNaRiadok),
                                         messages().text(Msg::CisloRiadku), initial)
                              .value_or(initial);
    // The line count is passed so that goToLine can judge whether the number entered is in range.
    const GoToLineResult result = goToLine(entry, caret, kod.lineCount());
    if (result.valid) {
        kod.setCaret(result.caret);
    } else {
        prompts().messageBox(makeBox(messages(), Msg::Varovanie, Msg::NespravneCislo,
                                     BoxKind::Warning, {BoxResult::OK}));
    }
    kod.setFocus();
}

} // namespace korvane
