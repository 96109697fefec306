/*
 * Tests the conversion between colour values and text. TextToColor reads a colour name in any
 * letter case, a decimal number, or $ followed by hex digits, and raises EConvertError on anything
 * else. ColorToText writes the first table name for a value, or else $ and eight hex digits. A
 * check over colorIdentifiers and a round trip over chosen values tie the two directions together.
 */
#include "core/errors/errors.h"
#include "core/settings/color_text.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace korvane;

namespace {

struct TextCase
{
    const char *name;
    QString text;
    ColorValue expected;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextToColorRead : public testing::TestWithParam<TextCase>
{};

TEST_P(TextToColorRead, GivesTheColour)
{
    EXPECT_EQ(TextToColor(GetParam().text), GetParam().expected);
}

// Numbers are read as 32 bits, so "$FFFFFFFF" is -1 and "-2147483643" is the same value as
// 0x80000005. In cutAfter255, the first 255 characters are 252 zeros and "255", which read as 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToColorRead,
    testing::Values(
        TextCase{"lowerCaseName", "clred", 0x0000FF},
        TextCase{"upperCaseName", "CLWINDOW", ColorValue(0x80000005u)},
        TextCase{"decimal", "255", 0x0000FF}, TextCase{"hexadecimal", "$000080FF", 0x000080FF},
        TextCase{"lowerHexDigits", "$00c0dcc0", 0xC0DCC0},
        TextCase{"negativeDecimal", "-2147483643", ColorValue(0x80000005u)},
        TextCase{"hexAboveSignBit", "$FFFFFFFF", -1},
        TextCase{"roleName", "clNormalBackground", -43},
        TextCase{"lastRoleName", "clActiveHighlightedText", -110},
        TextCase{"aliasOfSystemColour", "cl3DHiLight", ColorValue(0x80000014u)},
        TextCase{"nameAtTheEnd", "clMedGray", 0xA4A0A0},
        TextCase{"noneAndDefault", "clNone", 0x1FFFFFFF},
        // Only the first 255 characters count, so what follows them cannot spoil a number.
        TextCase{"cutAfter255", QString(252, QLatin1Char('0')) + "255garbage", 255}),
    testing_support::ParamName{});

struct BadCase
{
    const char *name;
    QString text;
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextToColorRejects : public testing::TestWithParam<BadCase>
{};

TEST_P(TextToColorRejects, WithAConversionError)
{
    try {
        TextToColor(GetParam().text);
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.className(), "EConvertError");
        // The report quotes the text, never more than what was looked at.
        EXPECT_LE(e.message().size(), 300);
    }
}

// nameCutAt255 passes over a million characters. Read up to 255, it is "clRed" followed by x's, an
// unknown name, and the message must still stay within 300.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToColorRejects,
    testing::Values(BadCase{"empty", ""}, BadCase{"unknownName", "clRedish"},
                    BadCase{"numberWithLetters", "12abc"}, BadCase{"dollarAlone", "$"},
                    BadCase{"nineHexDigits", "$1FFFFFFFF"},
                    BadCase{"nameCutAt255", "clRed" + QString(1 << 20, QLatin1Char('x'))},
                    BadCase{"binary", QString::fromLatin1("\x01\xff\x80", 3)}),
    testing_support::ParamName{});

struct NameCase
{
    const char *name;
    ColorValue color;
    QString expected;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class ColorToTextWrites : public testing::TestWithParam<NameCase>
{};

TEST_P(ColorToTextWrites, TheFirstNameOrHex)
{
    EXPECT_EQ(ColorToText(GetParam().color), GetParam().expected);
}

// Where names share a value, the first in table order is written. An unnamed value gives $ and
// eight upper-case hex digits, so -11 becomes its two's complement $FFFFFFF5.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColorToTextWrites,
    testing::Values(
        NameCase{"silverBeforeLtGray", 0xC0C0C0, "clSilver"},
        NameCase{"grayBeforeDkGray", 0x808080, "clGray"},
        NameCase{"btnFaceBefore3DFace", ColorValue(0x8000000Fu), "clBtnFace"},
        NameCase{"backgroundBeforeColorDesktop", ColorValue(0x80000001u), "clBackground"},
        NameCase{"btnShadowBefore3DShadow", ColorValue(0x80000010u), "clBtnShadow"},
        NameCase{"btnHighlightBeforeAliases", ColorValue(0x80000014u), "clBtnHighlight"},
        NameCase{"red", 255, "clRed"}, NameCase{"unnamedRgb", 0x000080FF, "$000080FF"},
        NameCase{"unnamedSystemColour", ColorValue(0x80000019u), "$80000019"},
        NameCase{"unnamedRole", -11, "$FFFFFFF5"}, NameCase{"zeroIsBlack", 0, "clBlack"}),
    testing_support::ParamName{});

TEST(ColorIdentifiers, EveryNameReadsAsItsValueAndWritesAsTheFirstNameOfThatValue)
{
    QSet<QString> names;
    for (const ColorIdentifier &id : colorIdentifiers()) {
        const QString name = QString::fromLatin1(id.name);
        // Names must differ even ignoring case, because reading ignores case.
        EXPECT_FALSE(names.contains(name.toLower())) << id.name;
        names.insert(name.toLower());
        EXPECT_EQ(TextToColor(name), id.value) << id.name;
        const QString written = ColorToText(id.value);
        EXPECT_EQ(TextToColor(written), id.value) << id.name;
        // The written name is the first one in table order with this value.
        for (const ColorIdentifier &earlier : colorIdentifiers()) {
            if (earlier.value == id.value) {
                EXPECT_EQ(written, QString::fromLatin1(earlier.name)) << id.name;
                break;
            }
        }
    }
    // 19 + 3 RGB names, clNone and clDefault, 35 system colours, 12 + 3 * 14 palette roles.
    EXPECT_EQ(names.size(), 113);
}

TEST(ColorText, AnyValueSurvivesTheRoundTrip)
{
    // The values cover zero, the edges around 0x00FFFFFF, 0x1FFFFFFF and the sign bit, and
    // negatives, named or not.
    for (const ColorValue v :
         {0, 1, 0x123456, 0x00FFFFFF, 0x01000000, 0x1FFFFFFF, 0x20000000, 0x7FFFFFFF, -1, -47, -111,
          int(0x80000000u), int(0x80000053u), int(0xDEADBEEFu)}) {
        EXPECT_EQ(TextToColor(ColorToText(v)), v) << ColorToText(v).toStdString();
    }
}

} // namespace
