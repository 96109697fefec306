// The search and replacement boxes hand over exactly the characters they hold.
#include "panels/search_page.h"
#include "platform/source_editor.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

TEST(SearchBoxText, KeepsNoBreakSpacesTabsAndSeparators)
{
    SearchPage page;
    page.snmHladanyText->setPlainText({});
    // Inserted rather than typed, the no-break space, the tab and the U+2028 separator reach the
    // box as they are; lines() splits only at the plain newline, so all of them stay inside the
    // first of the two lines.
    page.snmHladanyText->insertPlainText(QStringLiteral("a\u00a0b\tc\u2028d\ne"));
    EXPECT_EQ(SearchPage::lines(page.snmHladanyText),
              QStringList({QStringLiteral("a\u00a0b\tc\u2028d"), QStringLiteral("e")}));

    // Shift+Enter breaks the line like Enter instead of putting a separator character in.
    page.snmNovyText->setPlainText(QStringLiteral("x"));
    page.snmNovyText->moveCursor(QTextCursor::End);
    QTest::keyClick(page.snmNovyText, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(page.snmNovyText, QStringLiteral("y"));
    EXPECT_EQ(SearchPage::lines(page.snmNovyText), QStringList({"x", "y"}));
}

TEST(SearchBoxText, ReplaceAllMeetsOnlyTheNoBreakPair)
{
    Program program;
    TF &window = program.createAndShow();
    SearchPage *page = window.searchPage();
    window.InsertAtCursor(QStringLiteral("a\u00a0b a b"));
    page->snmHladanyText->setPlainText(QStringLiteral("a\u00a0b"));
    page->snmNovyText->setPlainText(QStringLiteral("N\u00a0\t"));
    page->cbPotvrditNahradenie->setChecked(false);
    QTest::mouseClick(page->btnNahraditVsetko, Qt::LeftButton);
    // The replacement's no-break space and tab reach the document as written, and with
    // confirmation off no box is recorded.
    EXPECT_EQ(window.editor()->bytes(), QStringLiteral("N\u00a0\t a b").toUtf8());
    EXPECT_TRUE(program.prompts.boxes().isEmpty());
}

} // namespace
