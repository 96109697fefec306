/*
 * Checks, through tables of cases, two functions that fit stored window geometry to the screens
 * now present. placementOnScreens moves or shrinks a saved window rectangle, and
 * toolPanelWidthOnScreen bounds a saved tool panel width. Each case carries a name that ParamName
 * turns into the test name.
 */
#include "core/settings/window_placement.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// One row: the stored rectangle, the screen rectangles to fit it to, and the rectangle expected
// back. With an empty screen list the stored rectangle comes back unchanged.
struct PlacementCase
{
    const char *name;
    QRect stored;
    QList<QRect> screens;
    QRect placed;
};

class WindowPlacementTest : public testing::TestWithParam<PlacementCase>
{};

TEST_P(WindowPlacementTest, BringsTheTitleBarAndTheSizeOntoAScreen)
{
    const PlacementCase &c = GetParam();
    EXPECT_EQ(placementOnScreens(c.stored, c.screens), c.placed);
}

// kRightScreen starts where kScreen ends, at x 1024, so together the two screens span 2304 pixels.
const QRect kScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 1280, 1024);

// Rows that move show the arithmetic. Below the screen, y 900 becomes 768 - 499 = 269, so the
// bottom edge meets the screen's. Beyond the second screen, x 2600 becomes 2304 - 764 = 1540. A
// window bigger than the screen is cut to 1024 by 768 at the origin.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlacementTest,
    testing::Values(
        PlacementCase{"onScreenStays", {100, 50, 764, 499}, {kScreen}, {100, 50, 764, 499}},
        PlacementCase{"partlyOffButTitleBarShownStays",
                      {600, 500, 764, 499},
                      {kScreen},
                      {600, 500, 764, 499}},
        PlacementCase{
            "titleBarAboveTheScreen", {100, -240, 764, 499}, {kScreen}, {100, 0, 764, 499}},
        PlacementCase{"leftOfEveryScreen", {-900, 40, 764, 499}, {kScreen}, {0, 40, 764, 499}},
        PlacementCase{"belowTheScreen", {100, 900, 764, 499}, {kScreen}, {100, 269, 764, 499}},
        PlacementCase{"largerThanTheScreen", {-10, -10, 2000, 1500}, {kScreen}, {0, 0, 1024, 768}},
        PlacementCase{"onTheSecondScreen",
                      {1300, 100, 764, 499},
                      {kScreen, kRightScreen},
                      {1300, 100, 764, 499}},
        PlacementCase{"beyondTheSecondScreen",
                      {2600, 100, 764, 499},
                      {kScreen, kRightScreen},
                      {1540, 100, 764, 499}},
        PlacementCase{"noScreensKnown", {-5000, -5000, 764, 499}, {}, {-5000, -5000, 764, 499}}),
    korvane::testing_support::ParamName());

struct PanelWidthCase
{
    const char *name;
    int stored;
    int screenWidth;
    int width;
};

class ToolPanelWidthTest : public testing::TestWithParam<PanelWidthCase>
{};

TEST_P(ToolPanelWidthTest, NeverHidesThePanelOrTheEditor)
{
    const PanelWidthCase &c = GetParam();
    EXPECT_EQ(toolPanelWidthOnScreen(c.stored, c.screenWidth), c.width);
}

// A stored width of zero or below gives kToolPanelMinimumWidth. So does a screen too narrow for
// both parts, where the minimum wins over the editor. A width of 5000 on a 1024 screen leaves
// kEditorMinimumWidth for the editor. A screen width of 0 returns the stored width as it was.
INSTANTIATE_TEST_SUITE_P(
    Widths, ToolPanelWidthTest,
    testing::Values(PanelWidthCase{"firstStart", kToolPanelDefaultWidth, 1024, 250},
                    PanelWidthCase{"widened", 480, 1024, 480},
                    PanelWidthCase{"zero", 0, 1024, kToolPanelMinimumWidth},
                    PanelWidthCase{"negative", -300, 1024, kToolPanelMinimumWidth},
                    PanelWidthCase{"widerThanTheScreen", 5000, 1024, 1024 - kEditorMinimumWidth},
                    PanelWidthCase{"justLeavesTheEditorItsRoom", 824, 1024, 824},
                    PanelWidthCase{"screenNarrowerThanBoth", 400, 300, kToolPanelMinimumWidth},
                    PanelWidthCase{"noScreenKnown", 5000, 0, 5000}),
    testing_support::ParamName());

} // namespace
