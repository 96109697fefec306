/*
 * Drives the search page the way a user does: each test opens a window with the search page shown
 * in its tool panel, fills the search and replacement boxes, clicks the page's buttons and
 * options, and then reads back the editor's text, selection and caret. Answers queued on the
 * program's prompts before a click are handed, in order, to each message box or input dialog that
 * comes up. The boxes recorded there are checked for their caption, text, kind and padded buttons.
 * The tests cover find next both ways, whole words and case, an empty search text, replace next,
 * replace all, and go to line.
 */
#include "panels/search_page.h"
#include "platform/source_editor.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

class SearchPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = &program.createAndShow();
        page = window->searchPage();
        window->toolPanel()->setCurrentWidget(page);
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
        page->snmNovyText->selectAll();
        QTest::keyClicks(page->snmNovyText, text);
    }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The selection as (anchor, caret).
    std::pair<TextPosition, TextPosition> selection()
    {
        // Anchor first, so a match selected upward reads (end, start), with the caret at its
        // start.
        return {window->editor()->selectionAnchor(), window->editor()->caret()};
    }
    int notFoundBoxes()
    {
        int n = 0;
        for (const MessageBoxSpec &b : program.prompts.boxes()) {
            // Only boxes with the not-found text are counted, so other boxes in the same test
            // leave the count alone.
            n += b.text == "String wasn't found." ? 1 : 0;
        }
        return n;
    }

    Program program;
    TF *window = nullptr;
    SearchPage *page = nullptr;
};

TEST_F(SearchPageTest, CtrlFFillsTheBoxWithTheMessageSelected)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The box holds "old" first, so the checks show Ctrl+F from the editor replacing it with the
    // message, and the replace action filling the other box.
    page->snmHladanyText->setPlainText("old");
    window->editor()->setFocus();
    QTest::keySequence(window->editor(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(window->toolPanel()->currentWidget(), page);
    EXPECT_EQ(page->snmHladanyText->toPlainText(), "searched string");
    EXPECT_TRUE(page->snmHladanyText->hasFocus());
    EXPECT_EQ(page->snmHladanyText->textCursor().selectedText(), "searched string");
    window->action("mnNahradit")->trigger();
    EXPECT_EQ(page->snmNovyText->toPlainText(), "new string");
}

TEST_F(SearchPageTest, FindNextWalksDownToTheEndWithoutWrapping)
{
    window->InsertAtCursor("Foo foo\nfood FOO");
    window->editor()->setCaret({1, 1});
    search("foo");
    using P = std::pair<TextPosition, TextPosition>;
    for (const P &expected :
         {P{{1, 1}, {1, 4}}, P{{1, 5}, {1, 8}}, P{{2, 1}, {2, 4}}, P{{2, 6}, {2, 9}}}) {
        click(page->btnHladatDalej);
        EXPECT_EQ(selection(), expected);
    }
    EXPECT_EQ(notFoundBoxes(), 0);
    // A fifth click finds nothing further down: one not-found box comes up, the selection goes,
    // and the caret stays at 2,9 instead of wrapping to the top.
    click(page->btnHladatDalej);
    EXPECT_EQ(notFoundBoxes(), 1);
    EXPECT_FALSE(window->editor()->hasSelection());
    EXPECT_EQ(window->editor()->caret(), (TextPosition{2, 9}));
}

TEST_F(SearchPageTest, WholeWordsAndCaseFromTheCheckBoxes)
{
    window->InsertAtCursor(QStringLiteral("food (foo) Čaj čaj"));
    window->editor()->setCaret({1, 1});
    search("foo");
    // With whole words on, "food" is skipped and "(foo)" matches at columns 7 to 10, so the
    // parentheses count as word ends.
    click(page->cbHladatLenCeleSlova);
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 7}, {1, 10}}));
    search(QStringLiteral("čaj"));
    // The case box is switched on while whole words stays on; from 1,1 "Čaj" at 12 to 15 is passed
    // over for "čaj" at 16 to 19.
    click(page->cbHladatRozlisVelkost);
    window->editor()->setCaret({1, 1});
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 16}, {1, 19}}));
}

TEST_F(SearchPageTest, EmptySearchTextReportsAndClearsTheSelection)
{
    window->InsertAtCursor("abc");
    window->editor()->setSelectionRange({1, 1}, {1, 3});
    page->snmHladanyText->clear();
    // The empty text gives the not-found message in an Information box with a single space-padded
    // OK; the selection from 1,1 to 1,3 is dropped and the caret stays where it ended.
    window->action("mnHladatDalej")->trigger();
    EXPECT_EQ(notFoundBoxes(), 1);
    const MessageBoxSpec &box = program.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::OK, "     OK     "}}));
    EXPECT_FALSE(window->editor()->hasSelection());
    EXPECT_EQ(window->editor()->caret(), (TextPosition{1, 3}));
}

TEST_F(SearchPageTest, UpwardAfterTheDirectionSwitchDoesNotMeetTheSameMatch)
{
    window->InsertAtCursor("aa x aa x aa");
    window->editor()->setCaret({1, 1});
    search("aa");
    click(page->btnHladatDalej);
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 6}, {1, 8}}));
    pressOption(page->rbHladatNahor);
    EXPECT_TRUE(page->rbHladatNahor->isChecked());
    // The caret goes to the start of the match, and the match stays selected.
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 8}, {1, 6}}));
    // The next upward search starts from the match's start, so it meets the first "aa", 1 to 3,
    // and not the same one again.
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 3}, {1, 1}}));
    // Switching back down turns the selection round again, putting the caret at its end, so the
    // next downward search goes on to 6 to 8.
    pressOption(page->rbHladatNadol);
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 1}, {1, 3}}));
    click(page->btnHladatDalej);
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 6}, {1, 8}}));
}

// The answer the confirmation box gets, the document bytes expected afterwards, and whether the
// selection then holds the replacement instead of the found string.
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
    window->InsertAtCursor("one two one");
    window->editor()->setCaret({1, 1});
    search("one");
    replacement("1");
    // Confirmation is on as the page starts, so the one queued answer goes to the box about the
    // first "one"; only Yes replaces it.
    program.prompts.boxAnswers.enqueue(GetParam().answer);
    click(page->btnNahradit);
    EXPECT_EQ(window->editor()->bytes(), GetParam().text);
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec &box = program.prompts.boxes().first();
    EXPECT_EQ(box.caption, "Confirmation");
    EXPECT_EQ(box.text, "Really replace this string by the newer one?");
    EXPECT_EQ(box.kind, BoxKind::Plain);
    EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::Yes, "     Yes     "},
                                             {BoxResult::No, "     No     "}}));
    EXPECT_EQ(window->editor()->selectionText(), GetParam().selected ? "1" : "one");
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceNextTest,
                         testing::Values(ConfirmCase{"yes", BoxResult::Yes, "1 two one", true},
                                         ConfirmCase{"no", BoxResult::No, "one two one", false},
                                         ConfirmCase{"closed", BoxResult::Closed, "one two one",
                                                     false}),
                         ParamName());

TEST_F(SearchPageTest, DeclinedReplacementMovesOnToTheNextOccurrence)
{
    window->InsertAtCursor("one two one");
    window->editor()->setCaret({1, 1});
    search("one");
    replacement("1");
    // No to the first "one" moves on to the next occurrence, so the second click's Yes replaces
    // the last one.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    click(page->btnNahradit);
    click(page->btnNahradit);
    EXPECT_EQ(window->editor()->bytes(), "one two 1");
}

TEST_F(SearchPageTest, ReplaceNextUpwardReplacesTheOccurrenceItFound)
{
    window->InsertAtCursor("one two one two");
    search("one");
    replacement("1");
    // No answer is queued, because clicking the confirm box turns confirmation off; the caret ends
    // up at the end of the text, so going upward the first replacement meets the later "one" and
    // the second meets the earlier one.
    click(page->cbPotvrditNahradenie);
    pressOption(page->rbHladatNahor);
    click(page->btnNahradit);
    EXPECT_EQ(window->editor()->bytes(), "one two 1 two");
    click(page->btnNahradit);
    EXPECT_EQ(window->editor()->bytes(), "1 two 1 two");
}

TEST_F(SearchPageTest, ReplaceAllIsOneUndoStepAndLeavesNothingSelected)
{
    window->InsertAtCursor("aaaa\nAA");
    search("aa");
    replacement("b");
    click(page->cbPotvrditNahradenie);
    // The history positions before and after show the whole replace-all as a single step, so one
    // undo afterwards restores both lines.
    const int before = window->CurrentDocument().history.position();
    click(page->btnNahraditVsetko);
    EXPECT_EQ(window->editor()->bytes(), "bb\nb");
    EXPECT_EQ(window->CurrentDocument().history.position(), before + 1);
    EXPECT_FALSE(window->editor()->hasSelection());
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "aaaa\nAA");
}

TEST_F(SearchPageTest, ReplaceAllFromTheCaretLeavesTheTextBehindIt)
{
    window->InsertAtCursor("a a a a");
    search("a");
    replacement("aa");
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    // From 1,4, just after the second "a", a downward replace-all meets only the third and fourth:
    // "a a aa aa".
    window->editor()->setCaret({1, 4});
    click(page->btnNahradVsetkoOdKurzora);
    EXPECT_EQ(window->editor()->bytes(), "a a aa aa");
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_EQ(program.prompts.boxes().first().text, "Really replace all strings?");

    // Going upward from the same column of the new text, only the two "a"s before it are doubled,
    // giving "aa aa aa aa".
    pressOption(page->rbHladatNahor);
    window->editor()->setCaret({1, 4});
    program.prompts.boxAnswers.enqueue(BoxResult::Yes);
    click(page->btnNahradVsetkoOdKurzora);
    EXPECT_EQ(window->editor()->bytes(), "aa aa aa aa");
}

TEST_F(SearchPageTest, DeclinedReplaceAllKeepsTheFirstOccurrenceSelected)
{
    window->InsertAtCursor("x a a");
    search("a");
    // No to the replace-all question keeps the text and leaves the first "a", columns 3 to 4,
    // selected.
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    click(page->btnNahraditVsetko);
    EXPECT_EQ(window->editor()->bytes(), "x a a");
    EXPECT_EQ(selection(), (std::pair<TextPosition, TextPosition>{{1, 3}, {1, 4}}));
}

// The entry typed (none when the dialog is cancelled), the caret expected after it, and whether
// the invalid-number warning is shown.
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
    window->InsertAtCursor(QString::fromUtf8(text));
    window->editor()->setCaret({5, 9});
    program.prompts.inputAnswers.enqueue(GetParam().entry);
    window->action("mnIstNaRiadok")->trigger();
    EXPECT_EQ(window->editor()->caret(), GetParam().expected);
    ASSERT_EQ(program.prompts.boxes().size(), GetParam().warned ? 1 : 0);
    if (GetParam().warned) {
        const MessageBoxSpec &box = program.prompts.boxes().first();
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_EQ(box.text, "Invalid number.");
        EXPECT_EQ(box.kind, BoxKind::Warning);
        EXPECT_EQ(box.buttons, (QList<BoxButton>{{BoxResult::OK, "     OK     "}}));
    }
    // The input request is recorded even when it is cancelled, and it opens filled with the
    // caret's line, 5.
    const auto input = program.prompts.asked.first();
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

} // namespace
