/*
 * Checks the column steps of smart tabs with a tab width of 8. Tab from a column goes to the next
 * word start in the guide line, and past the guide's last word to the next tab stop. Backspace in
 * leading blanks goes back the same way. Columns start at 1: in "  foo bar baz" the words start at
 * 3, 7 and 11, and the tab stops are 1, 9, 17, 25. A second test fixes which lines count as blank.
 */
#include "core/text/smart_tabs.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct StepCase
{
    const char *name;
    const char16_t *guide;
    int column;
    int tab;  // where Tab goes from `column`
    int back; // where Backspace in leading blanks goes from `column`
};

class SmartTabTest : public testing::TestWithParam<StepCase>
{};

TEST_P(SmartTabTest, StepsBetweenTheGuidesWordStartsThenTabStops)
{
    const StepCase &c = GetParam();
    // With no word ahead, the next tab stop is used: from 14 in "  foo bar baz" Tab reaches 17,
    // and with an empty guide 12 goes to 17.
    EXPECT_EQ(smartTabColumn(QStringView(c.guide), c.column, 8), c.tab);
    // Backspace goes the other way: from 25, past the guide, it goes to stop 17, and from 9 in
    // "\tx\ty" to 1, because the guide's tab puts x at 9.
    EXPECT_EQ(smartTabDeleteColumn(QStringView(c.guide), c.column, 8), c.back);
}

// In wideCharacterCountsOnce each character outside the Basic Multilingual Plane is two UTF-16
// units but one column, so "ab" starts at column 4, not 6.
INSTANTIATE_TEST_SUITE_P(
    Guides, SmartTabTest,
    testing::Values(StepCase{"lineStartToFirstWord", u"  foo bar baz", 1, 3, 1},
                    StepCase{"firstWordToSecond", u"  foo bar baz", 3, 7, 1},
                    StepCase{"insideBlanksBeforeAWord", u"  foo bar baz", 5, 7, 3},
                    StepCase{"insideAWord", u"  foo bar baz", 8, 11, 7},
                    StepCase{"lastWordToTabStop", u"  foo bar baz", 11, 17, 7},
                    StepCase{"pastTheGuidesEnd", u"  foo bar baz", 17, 25, 11},
                    StepCase{"farPastTheGuide", u"  foo bar baz", 25, 33, 17},
                    StepCase{"betweenLastWordAndTabStop", u"  foo bar baz", 14, 17, 11},
                    StepCase{"wordAtLineStart", u"foo bar", 1, 5, 1},
                    StepCase{"noGuide", u"", 1, 9, 1}, StepCase{"noGuideMidStop", u"", 12, 17, 9},
                    StepCase{"noGuideOnStop", u"", 17, 25, 9},
                    StepCase{"tabInGuide", u"\tx\ty", 1, 9, 1},
                    StepCase{"afterTabInGuide", u"\tx\ty", 9, 17, 1},
                    StepCase{"wideCharacterCountsOnce", u"\U0001D11E\U0001D11E ab", 1, 4, 1}),
    korvane::testing_support::ParamName());

// An empty line counts as blank; a no-break space is not a space or a tab, so it makes the line
// not blank.
TEST(SmartTabs, BlankLinesHoldOnlySpacesAndTabs)
{
    EXPECT_TRUE(isBlankLine(u""));
    EXPECT_TRUE(isBlankLine(u" \t  "));
    EXPECT_FALSE(isBlankLine(u"  x "));
    EXPECT_FALSE(isBlankLine(u"\u00a0"));
}

} // namespace
