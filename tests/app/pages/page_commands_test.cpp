// The JS, PHP, character, colour and file pages as the main window offers them: their menu
// commands bring the panel and the page back with the focus on the page's two controls, and the
// file page opens files as documents in new tabs.
#include "panels/characters_page.h"
#include "panels/colours_page.h"
#include "panels/files_page.h"
#include "panels/outline_page.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

struct MenuCase
{
    const char *name;
    const char *action;
    const char *page;
    const char *first;
    const char *second;
};

class PageMenuTest : public testing::TestWithParam<MenuCase>
{};

TEST_P(PageMenuTest, ShowsTheHiddenPanelAndMovesTheFocusBetweenTwoControls)
{
    const MenuCase &c = GetParam();
    Program program;
    TF &window = program.createAndShow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAction *panel = window.action("mnPravyPanel");
    panel->setChecked(false);
    panel->trigger(); // the menu item flips the tick, so the panel shows; hide it again
    panel->trigger();
    ASSERT_FALSE(panel->isChecked());
    window.editor()->setFocus();

    window.action(c.action)->trigger();
    EXPECT_TRUE(panel->isChecked());
    EXPECT_EQ(window.toolPanel()->currentWidget()->objectName(), c.page);
    auto *first = window.toolPanel()->currentWidget()->findChild<QWidget *>(c.first);
    auto *second = window.toolPanel()->currentWidget()->findChild<QWidget *>(c.second);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->hasFocus());
    window.action(c.action)->trigger();
    EXPECT_TRUE(second->hasFocus());
    window.action(c.action)->trigger();
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PageMenuTest,
    testing::Values(
        MenuCase{"Script", "mnVlozitObjektUdalostScriptov", "tbsScripty", "cmbScriptyVerzie",
                 "btnVlozitZoScriptov"},
        MenuCase{"Php", "mnVlozitPHP", "tbsPHP", "cmbPHPVerzie", "btnVlozitPHP"},
        MenuCase{"Characters", "mnMapaZnakov", "tbsZnaky", "btnVlozitZnak", "btnVlozitEntitu"},
        MenuCase{"Colours", "mnVyberFarby", "tbsFarby", "btnNacitatPaletu", "btnVlozitFarbu"}),
    ParamName());

TEST(FilesPageInTheWindow, AFileOpensInANewTabOrShowsTheTabItHasAlready)
{
    Program program;
    program.writeFile("site/page one.html", "<p>one</p>\r\n");
    program.system.roots = {QStringLiteral("/"), program.path("site") + u'/'};
    program.system.working = program.path("site");
    TF &window = program.createAndShow();
    auto *page = window.toolPanel()->page<FilesPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cmbDisky->currentText(), program.path("site") + u'/');
    QListWidget *list = page->lbxSubory;
    const auto entry = list->findItems("page one.html", Qt::MatchExactly);
    ASSERT_EQ(entry.size(), 1);
    for (int n = 0; n < 2; ++n) {
        list->setCurrentItem(entry.first());
        QTest::keyClick(list, Qt::Key_Return);
    }
    EXPECT_EQ(window.documents().count(), 2);
    EXPECT_EQ(window.documents().currentIndex(), 1);
    EXPECT_EQ(window.editor()->bytes(), "<p>one</p>");
    EXPECT_EQ(page->currentFolder(), program.path("site") + u'/');
    EXPECT_TRUE(program.prompts.asked.isEmpty());
}

TEST(FilesPageInTheWindow, AFileThatCannotBeReadIsReportedAsOpeningReportsIt)
{
    Program program;
    program.writeFile("site/a.html", "x");
    program.system.roots = {program.path("site") + u'/'};
    program.system.working = program.path("site");
    TF &window = program.createAndShow();
    auto *page = window.toolPanel()->page<FilesPage>();
    ASSERT_TRUE(QFile::remove(program.path("site/a.html")));
    const auto entry = page->lbxSubory->findItems("a.html", Qt::MatchExactly);
    ASSERT_EQ(entry.size(), 1);
    page->lbxSubory->setCurrentItem(entry.first());
    QTest::keyClick(page->lbxSubory, Qt::Key_Return);
    EXPECT_EQ(program.prompts.boxes().size(), 1);
}

TEST(OutlinePagesInTheWindow, TheFirstShowLoadsTheChosenVersionsAndAMissingOneIsReported)
{
    Program program;
    program.writeFile("web/PHP 8.kvw", "Functions\n Math\n  abs\n");
    program.writeFile("settings/settings.ini", "[PanelNastroje]\nVerziaScriptov=0\n");
    TF &window = program.createAndShow();
    auto *php = window.toolPanel()->page<PhpPage>();
    auto *script = window.toolPanel()->page<ScriptPage>();
    EXPECT_EQ(php->versions()->currentText(), "PHP 8");
    EXPECT_EQ(php->tree()->topLevelItem(0)->text(0), "Functions");
    EXPECT_EQ(script->versions()->currentText(), "JavaScript 1.3");
    EXPECT_EQ(script->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(program.prompts.boxes().size(), 1); // "JavaScript 1.3" is not in the folder
}

} // namespace
