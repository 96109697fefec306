#include "core/settings/window_placement.h"
#include "panels/row_tab_bar.h"
#include "panels/tool_panel.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

QSplitter &splitter(TF &window)
{
    return *window.findChild<QSplitter *>(QStringLiteral("splPravyPanel"));
}

// The width written at the close, as the next start reads it.
int storedWidth(const Program &program)
{
    const QByteArray settings = fileBytes(program.path("settings/settings.ini"));
    const qsizetype at = settings.indexOf("SirkaPravehoPanelu=");
    return at < 0 ? -1 : settings.mid(at + 19).split('\r').first().toInt();
}

// Drags the handle by `dx` as a user does.
void dragHandle(TF &window, int dx)
{
    QSplitterHandle *handle = splitter(window).handle(1);
    const QPoint middle = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QTest::mouseMove(handle, middle + QPoint(dx, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(dx, 0));
}

TEST(ToolPanelWidth, AFirstStartShowsEveryTabAndKeepsTheDefaultWidth)
{
    Program program;
    TF &window = program.createAndShow();
    EXPECT_EQ(window.toolPanel()->width(), kToolPanelDefaultWidth);
    // Every tab lies inside the panel: none needs scrolling to.
    const auto *tabs = qobject_cast<RowTabBar *>(window.toolPanel()->tabBar());
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(window.toolPanel()->rect().contains(tabs->geometry()));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_TRUE(tabs->rect().contains(tabs->rowTabRect(i))) << i;
    }
    ASSERT_TRUE(window.close());
    EXPECT_EQ(storedWidth(program), kToolPanelDefaultWidth);
}

TEST(ToolPanelWidth, ADraggedWidthIsWhatTheCloseKeeps)
{
    Program program;
    TF &window = program.createAndShow();
    const int before = window.toolPanel()->width();
    dragHandle(window, -60);
    EXPECT_EQ(window.toolPanel()->width(), before + 60);
    // The window's width goes to the editor; the panel keeps its own.
    window.resize(window.width() + 100, window.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.toolPanel()->width(), before + 60);
    ASSERT_TRUE(window.close());
    EXPECT_EQ(storedWidth(program), before + 60);
}

TEST(ToolPanelWidth, FoldingThePanelAwayClearsTheCheckMarkAndDraggingBringsItBack)
{
    Program program;
    TF &window = program.createAndShow();
    QAction *shown = window.action("mnPravyPanel");
    dragHandle(window, window.toolPanel()->width());
    EXPECT_FALSE(shown->isChecked());
    EXPECT_LE(window.toolPanel()->width(), 2);
    dragHandle(window, -300);
    EXPECT_TRUE(shown->isChecked());
    EXPECT_GE(window.toolPanel()->width(), kToolPanelMinimumWidth);

    // Out of view by the menu, the panel keeps the width it comes back with.
    const int width = window.toolPanel()->width();
    shown->trigger();
    ASSERT_TRUE(window.close());
    EXPECT_EQ(storedWidth(program), width);
    EXPECT_TRUE(fileBytes(program.path("settings/settings.ini")).contains("ZobrazitPravyPanel=0"));
}

struct SillyWidthCase
{
    const char *name;
    const char *stored;
};

class SillyWidth : public testing::TestWithParam<SillyWidthCase>
{};

// A width the panel or the editor would vanish at is brought into what the screen can show, and
// the close writes that back.
TEST_P(SillyWidth, IsBroughtOntoTheScreen)
{
    Program program;
    program.writeFile("settings/settings.ini",
                      QByteArray("[PanelNastroje]\r\nSirkaPravehoPanelu=") + GetParam().stored +
                          "\r\n");
    TF &window = program.createAndShow();
    const int screen = window.screen()->availableGeometry().width();
    EXPECT_GE(window.toolPanel()->width(), kToolPanelMinimumWidth);
    EXPECT_LE(window.toolPanel()->width(), window.width() - kEditorMinimumWidth);
    ASSERT_TRUE(window.close());
    const int stored = storedWidth(program);
    EXPECT_GE(stored, kToolPanelMinimumWidth);
    EXPECT_LE(stored, screen - kEditorMinimumWidth);
}

INSTANTIATE_TEST_SUITE_P(Widths, SillyWidth,
                         testing::Values(SillyWidthCase{"zero", "0"},
                                         SillyWidthCase{"negative", "-250"},
                                         SillyWidthCase{"widerThanTheScreen", "100000"},
                                         SillyWidthCase{"notANumber", "wide"}),
                         ParamName());

} // namespace
