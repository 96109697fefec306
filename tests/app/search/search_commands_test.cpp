// The search page's commands as the main window offers them: keys and menu items reach the page,
// its caret moves reach the status bar, and its edits reach the document's history.
#include "panels/search_page.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// Each test gets a freshly shown window and its search page; a null page fails SetUp fatally, so
// no test body runs with it.
class SearchCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        window = &program.createAndShow();
        page = window->searchPage();
        ASSERT_NE(page, nullptr);
    }

    Program program;
    TF *window = nullptr;
    SearchPage *page = nullptr;
};

TEST_F(SearchCommands, CtrlFAndCtrlHFillTheBoxesOnTheSearchPage)
{
    // The window is made active and waited for before the key sequence so the shortcut goes to it;
    // the panel starts on its first page with "old" in the box, so the checks show Ctrl+F
    // switching to the search page and replacing that text with the message, selected and focused.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->toolPanel()->setCurrentIndex(0);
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

TEST_F(SearchCommands, FindAndGoToLineShowTheCaretInTheStatusBar)
{
    window->InsertAtCursor("one\ntwo\nthree");
    window->editor()->setCaret({1, 1});
    page->snmHladanyText->setPlainText("two");
    window->action("mnHladatDalej")->trigger();
    EXPECT_EQ(window->statusText(0), "Line 2");
    EXPECT_EQ(window->statusText(1), "Column 4");
    program.prompts.inputAnswers.enqueue(QStringLiteral("3"));
    window->action("mnIstNaRiadok")->trigger();
    EXPECT_EQ(window->statusText(0), "Line 3");
}

TEST_F(SearchCommands, ReplaceAllIsOneUndoStep)
{
    window->InsertAtCursor("aaaa\nAA");
    page->snmHladanyText->setPlainText("aa");
    page->snmNovyText->setPlainText("b");
    page->cbPotvrditNahradenie->setChecked(false);
    // "AA" is replaced too, so the search ignores case as the window starts, and matches do not
    // overlap, since "aaaa" gives "bb"; the whole replacement moves the history by one step, marks
    // the caption with "*", and one undo brings the original back.
    const int before = window->documents().current().history.position();
    QTest::mouseClick(page->btnNahraditVsetko, Qt::LeftButton);
    EXPECT_EQ(window->editor()->bytes(), "bb\nb");
    EXPECT_EQ(window->documents().current().history.position(), before + 1);
    EXPECT_EQ(window->documents().caption(0).left(1), "*");
    window->action("mnSpat")->trigger();
    EXPECT_EQ(window->editor()->bytes(), "aaaa\nAA");
}

} // namespace
