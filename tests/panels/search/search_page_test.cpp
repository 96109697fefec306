/*
 * Drives the Find page of the tool panel through its widgets the way a user would. Each fixture
 * builds a PageHost from a two-row table, takes the SearchPage out of its panel and brings it to
 * the front. The tests then type into the search and replacement boxes and click the page's
 * buttons. Results are read back from the SourceEditor's text, selection and caret, and from what
 * the host recorded: reported carets, edits and message boxes, whose answers the tests queue in
 * advance. Positions are (line, column) pairs counted from 1, and a match's end column is one past
 * its last character.
 */
#include "core/settings/settings_model.h"
#include "panels/search_page.h"
#include "platform/source_editor.h"
#include "support/page_host.h"
#include "support/param_name.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Only the Find row is built; the Files row has no factory and stays a placeholder page, which
// gives the panel another tab to switch away from.
constexpr ToolPageRow kRows[] = {
    {"tbsSubory", "Súbory", nullptr},
    {"tbsHladat", "Nájsť", makeToolPage<SearchPage>},
};

using Selection = std::pair<TextPosition, TextPosition>;

class SearchPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // page<SearchPage>() finds the page by its type; the assert stops the test before any
        // helper could dereference a null page.
        page = host.panel->page<SearchPage>();
        ASSERT_NE(page, nullptr);
        host.panel->setCurrentWidget(page);
    }
    // Presses the mouse on an option's round mark.
    void pressOption(QRadioButton *option)
    {
        const QPoint mark(6, option->height() / 2);
        QTest::mousePress(option, Qt::LeftButton, {}, mark);
        QTest::mouseRelease(option, Qt::LeftButton, {}, mark);
    }

    void search(const QString &text)
    {
        // Focus and select-all make the typed or inserted text replace whatever the box held
        // before.
        page->snmHladanyText->setFocus();
        page->snmHladanyText->selectAll();
        // Key events carry ASCII only; other letters are put in as typed text.
        if (text.toLatin1() == text.toUtf8()) {
            QTest::keyClicks(page->snmHladanyText, text);
        } else {
            page->snmHladanyText->insertPlainText(text);
        }
    }
    void replacement(const QString &text)
    {
        // Unlike search, the box is not focused: key clicks go straight to the widget, and
        // select-all makes them overwrite the old replacement.
        page->snmNovyText->selectAll();
        QTest::keyClicks(page->snmNovyText, text);
    }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clicks a check box on its mark: without the window, its caption is empty.
    void toggle(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // The selection as (anchor, caret).
    Selection selection() { return {editor->selectionAnchor(), editor->caret()}; }
    // Counts every recorded box with the not-found text, so a test can tell whether one more
    // search came up empty.
    int notFoundBoxes()
    {
        int n = 0;
        for (const MessageBoxSpec &b : host.prompts.boxes()) {
            n += b.text == "String wasn't found." ? 1 : 0;
        }
        return n;
    }

    // Declared first because members are initialised in declaration order: editor copies
    // host.editor, which exists only once host is built.
    PageHost host{kRows};
    SourceEditor *editor = host.editor;
    SearchPage *page = nullptr;
};

TEST_F(SearchPageTest, ShowSearchPageFillsTheBoxWithTheMessageSelected)
{
    host.window.activateWindow();
    // Without an active window hasFocus would be false whatever the page did.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    // Tab 0 is in front first, so the call itself has to bring the Find page forward.
    host.panel->setCurrentIndex(0);
    page->snmHladanyText->setPlainText("old");
    page->snmNovyText->setPlainText("older");
    editor->setFocus();
    page->ShowSearchPage();
    EXPECT_EQ(host.panel->currentWidget(), page);
    // The search box gets "searched string" in place of "old", wholly selected, so typing would
    // overwrite it.
    EXPECT_EQ(page->snmHladanyText->toPlainText(), "searched string");
    EXPECT_TRUE(page->snmHladanyText->hasFocus());
    EXPECT_EQ(page->snmHladanyText->textCursor().selectedText(), "searched string");
    // ShowSearchPage leaves the replacement box alone; only ShowReplacePage below fills it, and
    // the focus still stays in the search box.
    EXPECT_EQ(page->snmNovyText->toPlainText(), "older");
    page->ShowReplacePage();
    EXPECT_EQ(page->snmNovyText->toPlainText(), "new string");
    EXPECT_TRUE(page->snmHladanyText->hasFocus());
}

TEST_F(SearchPageTest, FindNextWalksDownToTheEndWithoutWrapping)
{
    // Case is ignored by default, so "Foo", "foo", the start of "food" and "FOO" all match, in
    // text order.
    editor->insertAtCursor("Foo foo\nfood FOO");
    editor->setCaret({1, 1});
    search("foo");
    for (const Selection &expected : {Selection{{1, 1}, {1, 4}}, Selection{{1, 5}, {1, 8}},
                                      Selection{{2, 1}, {2, 4}}, Selection{{2, 6}, {2, 9}}}) {
        // Cleared each round so the last reported caret comes from this click alone; it must equal
        // the match's end, where the caret sits.
        host.reportedCarets.clear();
        click(page->btnHladatDalej);
        EXPECT_EQ(selection(), expected);
        ASSERT_FALSE(host.reportedCarets.isEmpty());
        EXPECT_EQ(host.reportedCarets.last(), expected.second);
    }
    EXPECT_EQ(notFoundBoxes(), 0);
    click(page->btnHladatDalej);
    EXPECT_EQ(notFoundBoxes(), 1);
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(editor->caret(), (TextPosition{2, 9}));
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(SearchPageTest, FindSeesTheTextAsItIsAfterEveryChange)
{
    editor->insertAtCursor("one two");
    editor->setCaret({1, 1});
    search("two");
    page->btnHladatDalejClick();
    EXPECT_EQ(selection(), (Selection{{1, 5}, {1, 8}}));
    // An edit through the editor, and a whole text shown without an edit (a tab switch).
    editor->setCaret({1, 1});
    // Inserting "two " at the start gives "two one two"; the search from {1, 1} must find the new
    // word, not the old match at column 5.
    editor->insertAtCursor("two ");
    editor->setCaret({1, 1});
    page->btnHladatDalejClick();
    EXPECT_EQ(selection(), (Selection{{1, 1}, {1, 4}}));
    editor->loadBytes("x\ny two");
    editor->setCaret({1, 1});
    page->btnHladatDalejClick();
    EXPECT_EQ(selection(), (Selection{{2, 3}, {2, 6}}));
}

TEST_F(SearchPageTest, WholeWordsAndCaseFromTheCheckBoxes)
{
    editor->insertAtCursor(QStringLiteral("food (foo) Čaj čaj"));
    editor->setCaret({1, 1});
    search("foo");
    // With whole words on, "food" is skipped, while "foo" inside the parentheses counts, giving
    // columns 7 to 10.
    toggle(page->cbHladatLenCeleSlova);
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (Selection{{1, 7}, {1, 10}}));
    // This text is not ASCII, so search() inserts it rather than typing it; whole words stay on.
    search(QStringLiteral("čaj"));
    // Case now counts: "Čaj" at columns 12 to 15 is passed over and "čaj" at 16 to 19 is found,
    // each letter taking one column.
    toggle(page->cbHladatRozlisVelkost);
    editor->setCaret({1, 1});
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (Selection{{1, 16}, {1, 19}}));
}

TEST_F(SearchPageTest, EmptySearchTextReportsAndClearsTheSelection)
{
    editor->insertAtCursor("abc");
    // The selection runs from the anchor {1, 1} to the caret at {1, 3}.
    editor->setSelectionRange({1, 1}, {1, 3});
    page->snmHladanyText->clear();
    // An empty search counts as not found and shows the same box as a failed search: an
    // Information box with a single padded OK button.
    page->btnHladatDalejClick();
    EXPECT_EQ(notFoundBoxes(), 1);
    const MessageBoxSpec &box = host.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::OK, "     OK     "}}));
    // The selection goes, but the caret stays where it was, at {1, 3}.
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(editor->caret(), (TextPosition{1, 3}));
}

TEST_F(SearchPageTest, UpwardAfterTheDirectionSwitchDoesNotMeetTheSameMatch)
{
    // Matches lie at columns 1, 6 and 11; two downward finds select the middle one.
    editor->insertAtCursor("aa x aa x aa");
    editor->setCaret({1, 1});
    search("aa");
    click(page->btnHladatDalej);
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (Selection{{1, 6}, {1, 8}}));
    host.reportedCarets.clear();
    // Turning the direction round swaps anchor and caret of the current match, so the next upward
    // search starts before it and finds {1, 1}, not the same match again. Turning back down swaps
    // them again, and the next find is the middle match, not the first.
    pressOption(page->rbHladatNahor);
    EXPECT_TRUE(page->rbHladatNahor->isChecked());
    // The caret goes to the start of the match, and the match stays selected; the status bar
    // is told.
    EXPECT_EQ(selection(), (Selection{{1, 8}, {1, 6}}));
    EXPECT_EQ(host.reportedCarets, (QList<TextPosition>{{1, 6}}));
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (Selection{{1, 3}, {1, 1}}));
    pressOption(page->rbHladatNadol);
    EXPECT_EQ(selection(), (Selection{{1, 1}, {1, 3}}));
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (Selection{{1, 6}, {1, 8}}));
}

// One answer to the confirmation box: answer is queued for it, text is the expected bytes
// afterwards, and selected says whether the inserted "1" is left selected rather than the original
// "one".
struct ConfirmCase
{
    const char *name;
    BoxResult answer;
    QByteArray text;
    bool selected;
};

class ReplaceNextTest : public SearchPageTest, public testing::WithParamInterface<ConfirmCase>
{};

TEST_P(ReplaceNextTest, AsksBeforeEachReplacement)
{
    editor->insertAtCursor("one two one");
    editor->setCaret({1, 1});
    search("one");
    replacement("1");
    // Confirmation is on by default, so the click asks exactly one Yes/No box and the queued
    // answer decides it.
    host.prompts.boxAnswers.enqueue(GetParam().answer);
    click(page->btnNahradit);
    EXPECT_EQ(editor->bytes(), GetParam().text);
    ASSERT_EQ(host.prompts.boxes().size(), 1);
    const MessageBoxSpec &box = host.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Confirmation");
    EXPECT_EQ(box.text, "Really replace this string by the newer one?");
    EXPECT_EQ(box.kind, BoxKind::Plain);
    EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::Yes, "     Yes     "},
                                             {BoxResult::No, "     No     "}}));
    EXPECT_EQ(editor->selectionText(), GetParam().selected ? "1" : "one");
}

// Closing the box counts as No: the text is left as it was and the found "one" stays selected.
INSTANTIATE_TEST_SUITE_P(Answers, ReplaceNextTest,
                         testing::Values(ConfirmCase{"yes", BoxResult::Yes, "1 two one", true},
                                         ConfirmCase{"no", BoxResult::No, "one two one", false},
                                         ConfirmCase{"closed", BoxResult::Closed, "one two one",
                                                     false}),
                         ParamName());

TEST_F(SearchPageTest, DeclinedReplacementMovesOnToTheNextOccurrence)
{
    editor->insertAtCursor("one two one");
    editor->setCaret({1, 1});
    search("one");
    replacement("1");
    // The first click finds the first "one" and is declined; the second moves on to the last "one"
    // and is accepted, so only that one becomes "1".
    host.prompts.boxAnswers.enqueue(BoxResult::No);
    host.prompts.boxAnswers.enqueue(BoxResult::Yes);
    click(page->btnNahradit);
    click(page->btnNahradit);
    EXPECT_EQ(editor->bytes(), "one two 1");
}

TEST_F(SearchPageTest, ReplaceNextUpwardReplacesTheOccurrenceItFound)
{
    editor->insertAtCursor("one two one two");
    search("one");
    replacement("1");
    // Toggling the box turns confirmation off, so no answers need queueing.
    toggle(page->cbPotvrditNahradenie);
    pressOption(page->rbHladatNahor);
    // After the insert the caret is at the end, so upward search finds the later "one" first and
    // the next click the earlier one; each click replaces the occurrence it found.
    click(page->btnNahradit);
    EXPECT_EQ(editor->bytes(), "one two 1 two");
    click(page->btnNahradit);
    EXPECT_EQ(editor->bytes(), "1 two 1 two");
}

TEST_F(SearchPageTest, ReplaceAllIsOneEditAndLeavesNothingSelected)
{
    editor->insertAtCursor("aaaa\nAA");
    // Clearing the recorded edits keeps the insertion out of the count below.
    host.edits.clear();
    search("aa");
    replacement("b");
    toggle(page->cbPotvrditNahradenie);
    click(page->btnNahraditVsetko);
    // Case is ignored and matches do not overlap: "aaaa" gives two "b" and "AA" gives one.
    EXPECT_EQ(editor->bytes(), "bb\nb");
    ASSERT_EQ(host.edits.size(), 1);
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_TRUE(host.prompts.boxes().isEmpty());
    // Undoing that one reversed edit restores the whole text, so the replace-all is a single undo
    // step.
    editor->applySilently(host.edits.first().reversed());
    EXPECT_EQ(editor->bytes(), "aaaa\nAA");
}

TEST_F(SearchPageTest, ReplaceAllFromTheCaretLeavesTheTextBehindIt)
{
    editor->insertAtCursor("a a a a");
    search("a");
    replacement("aa");
    host.prompts.boxAnswers.enqueue(BoxResult::Yes);
    // Columns 1, 3, 5 and 7 hold an "a"; from {1, 4} downward only those at 5 and 7 are replaced,
    // after one confirmation for the whole run.
    editor->setCaret({1, 4});
    click(page->btnNahradVsetkoOdKurzora);
    EXPECT_EQ(editor->bytes(), "a a aa aa");
    ASSERT_EQ(host.prompts.boxes().size(), 1);
    EXPECT_EQ(host.prompts.boxes().first().text, "Really replace all strings?");

    pressOption(page->rbHladatNahor);
    // Upward from {1, 4} in "a a aa aa", only the "a" at columns 1 and 3 lie before the caret, and
    // each becomes "aa".
    editor->setCaret({1, 4});
    host.prompts.boxAnswers.enqueue(BoxResult::Yes);
    click(page->btnNahradVsetkoOdKurzora);
    EXPECT_EQ(editor->bytes(), "aa aa aa aa");
}

TEST_F(SearchPageTest, DeclinedReplaceAllKeepsTheFirstOccurrenceSelected)
{
    editor->insertAtCursor("x a a");
    search("a");
    // Declining leaves the text unchanged, with the first occurrence in the whole text, columns 3
    // to 4, selected even though the caret was at the end.
    host.prompts.boxAnswers.enqueue(BoxResult::No);
    click(page->btnNahraditVsetko);
    EXPECT_EQ(editor->bytes(), "x a a");
    EXPECT_EQ(selection(), (Selection{{1, 3}, {1, 4}}));
}

TEST_F(SearchPageTest, SettingsComeAndGoThroughTheOptions)
{
    SettingsModel loaded;
    loaded.cbHladatRozlisVelkost = true;
    loaded.cbHladatLenCeleSlova = true;
    loaded.cbPotvrditNahradenie = false;
    loaded.rbHladatNadol = false;
    loaded.rbHladatNahor = true;
    // loadSettings copies each flag into its control; downward() reads false once the upward
    // option is checked.
    page->loadSettings(loaded);
    EXPECT_TRUE(page->cbHladatRozlisVelkost->isChecked());
    EXPECT_TRUE(page->cbHladatLenCeleSlova->isChecked());
    EXPECT_FALSE(page->cbPotvrditNahradenie->isChecked());
    EXPECT_TRUE(page->rbHladatNahor->isChecked());
    EXPECT_FALSE(page->downward());

    page->rbHladatNadol->setChecked(true);
    page->cbHladatLenCeleSlova->setChecked(false);
    // stored starts as a copy of loaded, so the three flags changed on the controls coming back
    // changed shows they were read from the controls.
    SettingsModel stored = loaded;
    page->storeSettings(stored);
    EXPECT_TRUE(stored.cbHladatRozlisVelkost);
    EXPECT_FALSE(stored.cbHladatLenCeleSlova);
    EXPECT_FALSE(stored.cbPotvrditNahradenie);
    EXPECT_TRUE(stored.rbHladatNadol);
    EXPECT_FALSE(stored.rbHladatNahor);
}

// entry is the answer queued for the line-number prompt, with nullopt standing for a cancelled
// prompt; expected is the caret afterwards, and warned says whether the Invalid number warning is
// shown.
struct GoToCase
{
    const char *name;
    std::optional<QString> entry;
    TextPosition expected;
    bool warned;
};

class GoToLineTest : public SearchPageTest, public testing::WithParamInterface<GoToCase>
{};

TEST_P(GoToLineTest, MovesToTheLineKeepingTheColumn)
{
    QByteArray text;
    for (int i = 1; i <= 20; ++i) {
        text += i == 12 ? "ab\n" : "a long line of text\n";
    }
    editor->insertAtCursor(QString::fromUtf8(text));
    editor->setCaret({5, 9});
    host.prompts.inputAnswers.enqueue(GetParam().entry);
    page->GoToLine();
    EXPECT_EQ(editor->caret(), GetParam().expected);
    ASSERT_EQ(host.prompts.boxes().size(), GetParam().warned ? 1 : 0);
    if (GetParam().warned) {
        const MessageBoxSpec &box = host.prompts.boxes().first();
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_EQ(box.text, "Invalid number.");
        EXPECT_EQ(box.kind, BoxKind::Warning);
        EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::OK, "     OK     "}}));
    }
    const auto input = host.prompts.asked.first();
    EXPECT_EQ(input.caption, "GoTo Ln...");
    EXPECT_EQ(input.prompt, "Line number:");
    EXPECT_EQ(input.initial, "5");
}

INSTANTIATE_TEST_SUITE_P(Entries, GoToLineTest,
                         testing::Values(GoToCase{"cancel", std::nullopt, {5, 9}, false},
                                         GoToCase{"zero", "0", {1, 9}, false},
                                         GoToCase{"negative", "-5", {1, 9}, false},
                                         GoToCase{"leadingBlank", " 12", {12, 9}, false},
                                         GoToCase{"trailingBlank", "12 ", {5, 9}, true},
                                         GoToCase{"letters", "12a", {5, 9}, true},
                                         GoToCase{"empty", "", {5, 9}, true},
                                         GoToCase{"huge", "99999999999", {5, 9}, true},
                                         GoToCase{"pastTheEnd", "400", {21, 9}, false}),
                         ParamName());

// The search and replacement boxes hand over exactly the characters they hold.
TEST_F(SearchPageTest, BoxesKeepNoBreakSpacesTabsAndSeparators)
{
    page->snmHladanyText->setPlainText({});
    // lines() splits only at the paragraph break, so the no-break space, tab and line separator
    // stay inside the first line.
    page->snmHladanyText->insertPlainText(QStringLiteral("a\u00a0b\tc\u2028d\ne"));
    EXPECT_EQ(SearchPage::lines(page->snmHladanyText),
              QStringList({QStringLiteral("a\u00a0b\tc\u2028d"), QStringLiteral("e")}));

    // Shift+Enter breaks the line like Enter instead of putting a separator character in.
    page->snmNovyText->setPlainText(QStringLiteral("x"));
    page->snmNovyText->moveCursor(QTextCursor::End);
    QTest::keyClick(page->snmNovyText, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(page->snmNovyText, QStringLiteral("y"));
    EXPECT_EQ(SearchPage::lines(page->snmNovyText), QStringList({"x", "y"}));
}

TEST_F(SearchPageTest, ReplaceAllMeetsOnlyTheNoBreakPair)
{
    // The text holds "a b" once with a no-break space and once with a plain space. Only the first
    // matches, and the replacement's no-break space and tab go into the text unchanged.
    editor->insertAtCursor(QStringLiteral("a\u00a0b a b"));
    page->snmHladanyText->setPlainText(QStringLiteral("a\u00a0b"));
    page->snmNovyText->setPlainText(QStringLiteral("N\u00a0\t"));
    page->cbPotvrditNahradenie->setChecked(false);
    click(page->btnNahraditVsetko);
    // bytes() is UTF-8, so the expected string is encoded the same way before comparing.
    EXPECT_EQ(editor->bytes(), QStringLiteral("N\u00a0\t a b").toUtf8());
    EXPECT_TRUE(host.prompts.boxes().isEmpty());
}

} // namespace
