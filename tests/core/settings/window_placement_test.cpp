#include "core/settings/window_placement.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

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

const QRect kScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 1280, 1024);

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

} // namespace
