/*
 * Checks the helpers that carry text between the search box and the editor. boxText joins box
 * lines with one CR between neighbours and none at the end. editorTextFromBox turns a box text
 * into UTF-8 editor bytes with LF breaks. positionAfterText gives the caret that typing those
 * bytes at a start position leaves behind.
 */
#include "core/search/box_text.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct BoxCase
{
    const char *name;
    QStringList lines;
    QString text;
};

class BoxTextTest : public testing::TestWithParam<BoxCase>
{};

TEST_P(BoxTextTest, JoinsLinesWithOneCr)
{
    EXPECT_EQ(boxText(GetParam().lines), GetParam().text);
}

// An empty list and a single empty line both give the empty text, while a trailing empty line
// leaves a trailing CR.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxTextTest,
                         testing::Values(BoxCase{"noLines", {}, ""},
                                         BoxCase{"oneEmptyLine", {""}, ""},
                                         BoxCase{"oneLine", {"abc"}, "abc"},
                                         BoxCase{"emptySecondLine", {"abc", ""}, "abc\r"},
                                         BoxCase{"twoLines", {"ab", "cd"}, "ab\rcd"},
                                         BoxCase{"onlyBreaks", {"", "", ""}, "\r\r"}),
                         korvane::testing_support::ParamName());

struct InsertCase
{
    const char *name;
    TextPosition start;
    QString boxText;
    QByteArray editorText;
    TextPosition end;
};

class InsertedTextTest : public testing::TestWithParam<InsertCase>
{};

TEST_P(InsertedTextTest, EndsWhereTheCaretStandsAfterTyping)
{
    const InsertCase &c = GetParam();
    const QByteArray inserted = editorTextFromBox(c.boxText);
    EXPECT_EQ(inserted, c.editorText);
    EXPECT_EQ(positionAfterText(c.start, inserted), c.end);
}

// Columns count characters, not bytes: "čaj" is four bytes but moves the caret from column 1 to 4.
// Each break adds a line and restarts the column at 1, so "ab\ncde" typed at (3, 5) ends at (4,
// 4).
INSTANTIATE_TEST_SUITE_P(
    Inserts, InsertedTextTest,
    testing::Values(InsertCase{"empty", {3, 5}, "", "", {3, 5}},
                    InsertCase{"oneLine", {3, 5}, "abc", "abc", {3, 8}},
                    InsertCase{"multibyteCountsCharacters",
                               {1, 1},
                               QStringLiteral("čaj"),
                               "\xC4\x8D"
                               "aj",
                               {1, 4}},
                    InsertCase{"twoLines", {3, 5}, "ab\rcde", "ab\ncde", {4, 4}},
                    InsertCase{"endsWithBreak", {3, 5}, "ab\r", "ab\n", {4, 1}}),
    korvane::testing_support::ParamName());

} // namespace
