#include "core/text/long_lines.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct BreakCase
{
    const char *name;
    QByteArray text;
    qsizetype limit;
    QByteArray broken; // empty: left as it is
};

class BreakLongLines : public testing::TestWithParam<BreakCase>
{};

TEST_P(BreakLongLines, BreaksOnlyWhatIsTooLongAndKeepsEveryByte)
{
    const BreakCase &c = GetParam();
    QByteArray text = c.text;
    const bool broke = breakLongLines(text, c.limit);
    EXPECT_EQ(broke, !c.broken.isEmpty());
    EXPECT_EQ(text, c.broken.isEmpty() ? c.text : c.broken);
    for (const QByteArray &line : text.split('\n')) {
        EXPECT_LE(line.size(), c.limit) << line.constData();
        EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "a character was cut";
    }
    // Only line breaks were added.
    QByteArray joined = text;
    joined.replace('\n', "");
    QByteArray original = c.text;
    original.replace('\n', "");
    EXPECT_EQ(joined, original);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BreakLongLines,
    testing::Values(
        BreakCase{"shortLinesUntouched", "abcdefgh\nabcdefgh\n", 8, {}},
        BreakCase{"emptyText", "", 8, {}},
        BreakCase{"hardBreakAtTheLimit", "abcdefghijklmnopqrst", 8, "abcdefgh\nijklmnop\nqrst"},
        // A break after ">" in the last eighth of the line is preferred to a cut word.
        BreakCase{"afterATag", QByteArray(70, 'a') + "<b>" + QByteArray(40, 'c'), 80,
                  QByteArray(70, 'a') + "<b>\n" + QByteArray(40, 'c')},
        BreakCase{"afterABlank", QByteArray(75, 'a') + " " + QByteArray(10, 'b'), 80,
                  QByteArray(75, 'a') + " \n" + QByteArray(10, 'b')},
        // Too early for a nice break: cut at the limit.
        BreakCase{"breakCharacterTooEarly", "a;" + QByteArray(100, 'b'), 80,
                  "a;" + QByteArray(78, 'b') + "\n" + QByteArray(22, 'b')},
        // "č" is two bytes; the limit falls between them.
        BreakCase{"notInsideACharacter", "abcdefg\xC4\x8Dxyz", 8, "abcdefg\n\xC4\x8Dxyz"},
        BreakCase{"onlyTheLongLine", "ab\n" + QByteArray(20, 'x') + "\ncd", 8,
                  "ab\nxxxxxxxx\nxxxxxxxx\nxxxx\ncd"},
        BreakCase{"longLastLineAfterALineEnd", "ab\n" + QByteArray(9, 'x') + "\n", 8,
                  "ab\nxxxxxxxx\nx\n"}),
    korvane::testing_support::ParamName());

} // namespace
