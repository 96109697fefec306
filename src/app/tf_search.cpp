// Search, replace and go to line: the search page's commands over the shown document.
#include "app/tf.h"

#include "core/search/box_text.h"
#include "core/search/go_to_line.h"
#include "core/search/replace_all_plan.h"
#include "core/search/replace_next_plan.h"
#include "core/search/search_pattern.h"
#include "core/search/search_session.h"
#include "panels/search_page.h"
#include "platform/prompts.h"
#include "platform/source_editor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace korvane {

namespace {

// The busy cursor over the editor while a search runs.
class BusyCursor
{
public:
    // Sets the wait cursor on the editor's viewport for as long as the object lives; the
    // destructor always sets the I-beam cursor, not whatever cursor was there before.
    explicit BusyCursor(SourceEditor *w)
        : m_widget(w)
    {
        m_widget->viewport()->setCursor(Qt::WaitCursor);
    }
    ~BusyCursor() { m_widget->viewport()->setCursor(Qt::IBeamCursor); }

private:
    // The editor is only used here, not owned.
    SourceEditor *m_widget;
};

} // namespace

const SearchSession &TF::searchSession()
{
    // The session is rebuilt from the editor's bytes only when the editor's revision differs from
    // the one it was built at, so repeated searches over unchanged text reuse it.
    if (!m_searchSession || m_searchRevision != m_kod->revision()) {
        m_searchSession = std::make_unique<SearchSession>(m_kod->bytes());
        m_searchRevision = m_kod->revision();
    }
    return *m_searchSession;
}

void TF::showNotFound()
{
    m_context.prompts->messageBox(makeBox(m_messages, Msg::Informacia, Msg::TextNenajdeny,
                                          BoxKind::Information, {BoxResult::OK}));
}

SearchPattern TF::searchPatternFor(const QStringList &searchLines) const
{
    // The pattern combines the search box's text with the case-sensitive and whole-word check
    // boxes.
    return SearchPattern(boxText(searchLines), {m_searchPage->cbHladatRozlisVelkost->isChecked(),
                                                m_searchPage->cbHladatLenCeleSlova->isChecked()});
}

bool TF::confirmReplacing(Msg question)
{
    // With the confirmation box unchecked this returns true without asking; otherwise only Yes
    // allows the replacement.
    return !m_searchPage->cbPotvrditNahradenie->isChecked() ||
           m_context.prompts->messageBox(
               makeBox(m_messages, Msg::Potvrdenie, question, BoxKind::Plain,
                       {BoxResult::Yes, BoxResult::No})) == BoxResult::Yes;
}

void TF::ShowSearchPage()
{
    m_pgcNastroje->setCurrentWidget(m_searchPage);
    // The default text is selected, so typing replaces it.
    m_searchPage->snmHladanyText->setPlainText(m_messages.text(Msg::HladanyText));
    m_searchPage->snmHladanyText->setFocus();
    m_searchPage->snmHladanyText->selectAll();
}

void TF::ShowReplacePage()
{
    ShowSearchPage();
    m_searchPage->snmNovyText->setPlainText(m_messages.text(Msg::NovyText));
}

void TF::FindNext(const QStringList &searchLines, bool report, bool downward)
{
    BusyCursor busy(m_kod);
    // Handling pending events other than user input lets the busy cursor show without letting keys
    // or clicks act in the middle of a search.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const TextPosition restorePoint = m_kod->caret();
    m_kod->setCaret(restorePoint);
    const SearchPattern pattern = searchPatternFor(searchLines);
    // An empty pattern counts as not found and is reported like any miss.
    const FindResult found =
        pattern.isEmpty()
            ? FindResult{}
            : searchSession().find(pattern, restorePoint,
                                   downward ? SearchDirection::Down : SearchDirection::Up);
    if (found.found) {
        const bool down = downward;
        // Downwards the caret ends at the match's end and upwards at its start, so the next search
        // in the same direction starts past this match.
        m_kod->selectBytes(down ? found.startByte : found.endByte,
                           down ? found.endByte : found.startByte);
    } else if (report) {
        showNotFound();
    }
    m_kod->setFocus();
    UpdateStatusBar();
}

void TF::SwitchSearchDirection(bool downward)
{
    const TextPosition caret = m_kod->caret();
    const TextPosition anchor = m_kod->selectionAnchor();
    // The new caret position comes from the search session, from the caret, the anchor and the new
    // direction.
    const TextPosition moved = searchSession().directionSwitchCaret(
        caret, anchor, downward ? SearchDirection::Down : SearchDirection::Up);
    // The caret moves; what is selected stays selected. When the caret moves onto the other end
    // of the selection, the selection turns round so that the same text stays selected.
    m_kod->setSelectionRange(moved == anchor && anchor != caret ? caret : anchor, moved);
}

void TF::ReplaceNext()
{
    const bool downward = m_searchPage->downward();
    // The first step selects the next occurrence, or reports that there is none; with nothing
    // selected, nothing is replaced.
    FindNext(SearchPage::lines(m_searchPage->snmHladanyText), true, downward);
    if (!m_kod->hasSelection()) {
        return;
    }
    if (!confirmReplacing(Msg::NaozajNahrad)) {
        return;
    }
    // Plan from the selection's anchor: searching from there in the same direction meets the
    // occurrence now selected again (downwards it starts there, upwards it ends there).
    const TextPosition before = m_kod->selectionAnchor();
    const SearchPattern pattern = searchPatternFor(SearchPage::lines(m_searchPage->snmHladanyText));
    const ReplaceNextPlan plan = planReplaceNext(
        searchSession(), pattern, boxText(SearchPage::lines(m_searchPage->snmNovyText)), before,
        downward ? SearchDirection::Down : SearchDirection::Up);
    // When the plan finds no match, the text is left unchanged.
    if (!plan.match.found) {
        return;
    }
    m_kod->replaceBytes(plan.match.startByte, plan.match.endByte, plan.insertText);
    m_kod->setFocus();
    // The plan decides what is selected after the replacement.
    m_kod->setSelectionRange(plan.selectAnchor, plan.selectCaret);
    UpdateStatusBar();
}

void TF::runReplaceAll(TextPosition from, bool downward)
{
    const SearchDirection direction = downward ? SearchDirection::Down : SearchDirection::Up;
    m_kod->setCaret(from);
    // The search from the start point is made first to check that there is at least one
    // occurrence, and to show it before the confirmation question.
    FindNext(SearchPage::lines(m_searchPage->snmHladanyText), true, downward);
    if (!m_kod->hasSelection()) {
        return;
    }
    if (!confirmReplacing(Msg::NaozajNahradVsetko)) {
        return;
    }
    BusyCursor busy(m_kod);
    const SearchPattern pattern = searchPatternFor(SearchPage::lines(m_searchPage->snmHladanyText));
    const ReplaceAllPlan plan =
        planReplaceAll(searchSession(), pattern,
                       boxText(SearchPage::lines(m_searchPage->snmNovyText)), from, direction);
    // All replacements are one edit, so one undo step.
    m_kod->replaceBytes(plan.editStart, plan.editEnd, plan.editText);
    // The caret goes where the plan puts it once all replacements are in.
    m_kod->setCaret(plan.caret);
    m_kod->setFocus();
    UpdateStatusBar();
}

void TF::ReplaceAll()
{
    runReplaceAll({1, 1}, true);
}

void TF::ReplaceAllFromCaret()
{
    // Replaces from the caret, in the direction the search page is set to.
    runReplaceAll(m_kod->caret(), m_searchPage->downward());
}

void TF::GoToLine()
{
    const TextPosition caret = m_kod->caret();
    const QString initial = QString::number(caret.line);
    // A cancelled box gives the current line's number as the entry.
    const QString entry = m_context.prompts
                              ->inputText(m_messages.text(Msg::IstNaRiadok),
                                          m_messages.text(Msg::CisloRiadku), initial)
                              .value_or(initial);
    const GoToLineResult result = goToLine(entry, caret, m_kod->lineCount());
    if (result.valid) {
        m_kod->setCaret(result.caret);
    } else {
        m_context.prompts->messageBox(makeBox(m_messages, Msg::Varovanie, Msg::NespravneCislo,
                                              BoxKind::Warning, {BoxResult::OK}));
    }
    m_kod->setFocus();
    UpdateStatusBar();
}

} // namespace korvane
