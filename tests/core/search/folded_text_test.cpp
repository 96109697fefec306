/*
 * Checks FoldedText, which lower-cases UTF-8 text one character at a time and maps byte offsets
 * both ways between original and folded text. It also checks isLetter, which counts a character as
 * a letter only when its upper and lower case differ. Folding can shrink or grow a character's
 * byte length, so the offset test uses characters that do both.
 */
#include "core/search/case_folding.h"
#include "core/search/folded_text.h"

#include "support/param_name.h"

#include <QString>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct FoldCase
{
    const char *name;
    QString original;
    QString folded;
};

class FoldTest : public testing::TestWithParam<FoldCase>
{};

TEST_P(FoldTest, LowerCasesCharacterByCharacter)
{
    const FoldCase &c = GetParam();
    EXPECT_EQ(QString::fromUtf8(FoldedText::fold(c.original.toUtf8())), c.folded);
}

// The second case surrounds A–Z and a–z with their ASCII neighbours, which must pass through
// unchanged. The last two show that folded text can be longer than its input and that line breaks
// survive.
INSTANTIATE_TEST_SUITE_P(
    Texts, FoldTest,
    testing::Values(
        FoldCase{"ascii", "AbC <DIV>", "abc <div>"},
        FoldCase{"asciiNeighboursOfTheCapitals", "@AZ[`az{|~\x7f\x01GHQ!",
                 "@az[`az{|~\x7f\x01ghq!"},
        FoldCase{"slovak", QStringLiteral("ČAJ Ľad Ôsmy"), QStringLiteral("čaj ľad ôsmy")},
        FoldCase{"kelvinShrinks", QStringLiteral("\u212A"), "k"},
        FoldCase{"angstromSignShrinks", QStringLiteral("\u212Bx"), QStringLiteral("åx")},
        FoldCase{"growsPastItsInput", QStringLiteral("\u023A\u023A\u023A"),
                 QStringLiteral("\u2C65\u2C65\u2C65")},
        FoldCase{"lineBreaksKept", "A\nB\n", "a\nb\n"}),
    korvane::testing_support::ParamName());

// "a", Kelvin sign (3 bytes -> 1), "b", Angstrom sign (3 bytes -> 2), "c".
TEST(FoldedText, ConvertsOffsetsAcrossCharactersThatChangeLength)
{
    const FoldedText f(QStringLiteral("a\u212Ab\u212Bc").toUtf8());
    ASSERT_EQ(f.text(), QStringLiteral("akbåc").toUtf8());
    // The three-byte Kelvin sign at offset 1 folds to one byte, so "b" moves from 4 to 2. The
    // three-byte Angstrom sign at 5 folds to two bytes, so "c" moves from 8 to 5 and the end from
    // 9 to 6.
    const std::pair<qsizetype, qsizetype> pairs[] = {{0, 0}, {1, 1}, {4, 2},
                                                     {5, 3}, {8, 5}, {9, 6}};
    for (const auto &[original, folded] : pairs) {
        EXPECT_EQ(f.toFolded(original), folded) << original;
        EXPECT_EQ(f.toOriginal(folded), original) << folded;
    }
}

struct LetterCase
{
    const char *name;
    char32_t character;
    bool letter;
};

class LetterTest : public testing::TestWithParam<LetterCase>
{};

TEST_P(LetterTest, LetterWhenUpperAndLowerCaseDiffer)
{
    EXPECT_EQ(isLetter(GetParam().character), GetParam().letter);
}

// Digits, underscore, blanks, line breaks and characters with no case at all are not letters.
INSTANTIATE_TEST_SUITE_P(
    Characters, LetterTest,
    testing::Values(LetterCase{"small", U'a', true}, LetterCase{"capital", U'Z', true},
                    LetterCase{"slovakSmall", U'č', true}, LetterCase{"slovakCapital", U'Ž', true},
                    LetterCase{"greek", U'ω', true}, LetterCase{"digit", U'1', false},
                    LetterCase{"underscore", U'_', false}, LetterCase{"blank", U' ', false},
                    LetterCase{"parenthesis", U'(', false}, LetterCase{"lineFeed", U'\n', false},
                    LetterCase{"carriageReturn", U'\r', false},
                    LetterCase{"chineseHasNoCase", U'中', false}),
    korvane::testing_support::ParamName());

} // namespace
