/*
 * Checks goToLine, which parses a typed line number and moves the caret from (7, 40) to that line
 * of a 20-line document, always keeping column 40. The line is clamped into 1 to 20, so 0 and
 * negatives go to 1 and 300 goes to 20. An entry it cannot parse leaves the caret where it was and
 * reports invalid.
 */
#include "core/search/go_to_line.h"

#include "support/param_name.h"

#include <QString>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct GoCase
{
    const char *name;
    QString entry;
    bool valid;
    TextPosition expected; // from the caret (7, 40) in a document of 20 lines
};

class GoToLineTest : public testing::TestWithParam<GoCase>
{};

TEST_P(GoToLineTest, MovesTheCaretOrWarns)
{
    const GoCase &c = GetParam();
    const GoToLineResult r = goToLine(c.entry, {7, 40}, 20);
    EXPECT_EQ(r.valid, c.valid);
    EXPECT_EQ(r.caret, c.expected);
}

// Accepted entries are optional leading blanks or tabs, an optional sign, then ASCII digits whose
// value fits a 32-bit int. Rejected are anything after the digits, a sign with no digits or a
// blank after it, fractions, hexadecimal, other scripts' digits and values outside the int range.
INSTANTIATE_TEST_SUITE_P(
    Entries, GoToLineTest,
    testing::Values(
        GoCase{"plain", "12", true, {12, 40}}, GoCase{"cancelKeepsTheLine", "7", true, {7, 40}},
        GoCase{"zeroGoesToFirst", "0", true, {1, 40}},
        GoCase{"negativeGoesToFirst", "-5", true, {1, 40}},
        GoCase{"plusSign", "+12", true, {12, 40}}, GoCase{"leadingBlank", " 12", true, {12, 40}},
        GoCase{"leadingTab", "\t 12", true, {12, 40}},
        GoCase{"pastTheEndGoesToLast", "300", true, {20, 40}},
        GoCase{"largestNumber", "2147483647", true, {20, 40}},
        GoCase{"smallestNumber", "-2147483648", true, {1, 40}},
        GoCase{"trailingBlank", "12 ", false, {7, 40}},
        GoCase{"trailingLetter", "12a", false, {7, 40}}, GoCase{"empty", "", false, {7, 40}},
        GoCase{"onlyBlanks", "  ", false, {7, 40}}, GoCase{"onlySign", "-", false, {7, 40}},
        GoCase{"blankAfterSign", "- 5", false, {7, 40}}, GoCase{"fraction", "1.5", false, {7, 40}},
        GoCase{"hexadecimal", "0x1F", false, {7, 40}},
        GoCase{"justTooLarge", "2147483648", false, {7, 40}},
        GoCase{"justTooSmall", "-2147483649", false, {7, 40}},
        GoCase{"huge", "99999999999999999999", false, {7, 40}},
        GoCase{"arabicIndicDigit", QStringLiteral("\u0663"), false, {7, 40}}),
    korvane::testing_support::ParamName());

} // namespace
