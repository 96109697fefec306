/*
 * Checks that RowTabBar, set as a QTabWidget's bar, lays its tabs out in rows as the widget
 * narrows. Each fixture shows eight tabs and measures their natural widths and the row height at a
 * width where one row is enough. It then resizes the widget and reads back each tab's drawn
 * rectangle through rowTabRect, along with the row count and the bar's geometry.
 */
#include "panels/row_tab_bar.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

using namespace korvane;

namespace {

// A page control headed by the bar, with the tool panel's English captions.
class Pages : public QTabWidget
{
public:
    Pages()
    {
        setTabBar(new RowTabBar(this));
        for (const char *caption :
             {"Files", "Find", "HTML", "CSS", "JS", "PHP", "Characters", "Colours"}) {
            addTab(new QWidget, QLatin1String(caption));
        }
        show();
    }
    RowTabBar &bar() const { return *static_cast<RowTabBar *>(tabBar()); }
    // Only the width matters to the rows; the height is fixed at 300.
    void layOut(int width) { resize(width, 300); }
};

class RowTabBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // 4000 is wide enough for one row, so the widths measured here are each tab's natural
        // width, and the height is one row's.
        pages.layOut(4000);
        for (int i = 0; i < pages.count(); ++i) {
            natural.push_back(pages.bar().rowTabRect(i).width());
        }
        total = std::accumulate(natural.begin(), natural.end(), 0);
        rowHeight = pages.bar().rowTabRect(0).height();
    }

    Pages pages;
    std::vector<int> natural;
    int total = 0;
    int rowHeight = 0;
};

TEST_F(RowTabBarTest, OneRowKeepsTheNaturalWidths)
{
    EXPECT_EQ(pages.bar().rowCount(), 1);
    for (int i = 1; i < pages.count(); ++i) {
        const QRect r = pages.bar().rowTabRect(i);
        EXPECT_EQ(r.left(), pages.bar().rowTabRect(i - 1).right() + 1);
        EXPECT_EQ(r.top(), 0);
    }
    pages.layOut(total);
    EXPECT_EQ(pages.bar().rowCount(), 1);
}

TEST_F(RowTabBarTest, TwoRowsOfFourFillTheWidthAndThePageStartsBelowThem)
{
    const int firstHalf = std::accumulate(natural.begin(), natural.begin() + 4, 0);
    // The wider half plus 4 fits either group of four but not all eight, so the bar needs exactly
    // two rows of four.
    const int width = std::max(firstHalf, total - firstHalf) + 4;
    ASSERT_LT(width, total);
    pages.layOut(width);
    RowTabBar &bar = pages.bar();
    EXPECT_EQ(bar.rowCount(), 2);
    EXPECT_EQ(bar.height(), 2 * rowHeight);
    for (int first : {0, 4}) {
        EXPECT_EQ(bar.rowTabRect(first).left(), 0);
        // Each row is stretched to the bar's width, so its first tab starts at 0 and its fourth
        // ends at the last pixel.
        EXPECT_EQ(bar.rowTabRect(first + 3).right(), bar.width() - 1);
        for (int i = first; i < first + 4; ++i) {
            EXPECT_EQ(bar.rowTabRect(i).top(), bar.rowTabRect(first).top()) << i;
            EXPECT_GE(bar.rowTabRect(i).width(), natural[std::size_t(i)]) << i;
        }
    }
    // The page begins at or below the bar's bottom, so no tab row covers it.
    EXPECT_GE(pages.currentWidget()->mapTo(&pages, QPoint(0, 0)).y(), bar.geometry().bottom());
}

TEST_F(RowTabBarTest, TheRowOfTheTabInFrontLiesAgainstThePage)
{
    // At about half the total width the tabs take two rows. Tab 0 is in front, so its row lies at
    // the bottom against the page until tab 5 is selected and the rows swap.
    pages.layOut(total / 2 + 20);
    ASSERT_EQ(pages.bar().rowCount(), 2);
    EXPECT_EQ(pages.bar().rowTabRect(0).top(), rowHeight);
    EXPECT_EQ(pages.bar().rowTabRect(5).top(), 0);
    pages.setCurrentIndex(5);
    EXPECT_EQ(pages.bar().rowTabRect(5).top(), rowHeight);
    EXPECT_EQ(pages.bar().rowTabRect(0).top(), 0);
}

TEST_F(RowTabBarTest, AClickSelectsTheTabDrawnThere)
{
    pages.layOut(total / 2 + 20);
    for (int i : {6, 1, 7, 4, 0}) {
        // Clicking each tab's drawn centre must select that tab, including after the rows have
        // swapped places.
        QTest::mouseClick(&pages.bar(), Qt::LeftButton, {}, pages.bar().rowTabRect(i).center());
        EXPECT_EQ(pages.currentIndex(), i);
    }
}

// However narrow, every tab is drawn inside the bar, none over another.
TEST_F(RowTabBarTest, EveryWidthShowsEveryTab)
{
    const int widest = *std::max_element(natural.begin(), natural.end());
    for (int width : {total - 1, total / 2, total / 3, widest, widest / 2}) {
        pages.layOut(width);
        const RowTabBar &bar = pages.bar();
        for (int i = 0; i < pages.count(); ++i) {
            const QRect r = bar.rowTabRect(i);
            // Only below the widest natural width may a tab stick out of the bar, and it is never
            // narrower than its natural width or the bar, whichever is less.
            EXPECT_TRUE(bar.rect().contains(r) || width < widest) << width << " " << i;
            EXPECT_GE(r.width(), std::min(natural[std::size_t(i)], width)) << width << " " << i;
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(r.intersects(bar.rowTabRect(j))) << width << " " << i << " " << j;
            }
        }
    }
    pages.layOut(widest);
    // At exactly the widest width no two tabs fit side by side, so each tab gets a row of its own.
    EXPECT_EQ(pages.bar().rowCount(), pages.count());
}

} // namespace
