/*
 * Checks the list of characters a text holds that a file in the given encoding cannot store: each
 * such character appears once, in the order it first appears, up to an optional count. UTF-8, with
 * or without a mark, holds everything.
 */
#include "core/text/encoding_fit.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct FitCase
{
    const char *name;
    const char *text; // UTF-8
    TextEncoding encoding;
    const char *outside; // UTF-8
};

class EncodingFitTest : public testing::TestWithParam<FitCase>
{};

TEST_P(EncodingFitTest, ListsTheCharactersTheFileCannotHold)
{
    const FitCase &c = GetParam();
    // The text goes in as UTF-8 bytes and the answer comes out as a QString, so the expected value
    // is converted to match.
    EXPECT_EQ(charactersOutsideEncoding(c.text, c.encoding), QString::fromUtf8(c.outside));
}

// A character beyond the basic plane counts as one character, not two halves.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodingFitTest,
    testing::Values(FitCase{"asciiFits", "<p>a\nb</p>", TextEncoding::Windows1250, ""},
                    FitCase{"centralEuropeanFits", "čšžťľ€„“ÁÄÔ", TextEncoding::Windows1250, ""},
                    FitCase{"spanishAndArrowDoNot", "ñ→€", TextEncoding::Windows1250, "ñ→"},
                    FitCase{"eachOnceInFirstOrder", "→añb→ñ", TextEncoding::Windows1250, "→ñ"},
                    FitCase{"outsideTheBasicPlane", "a𝄞b", TextEncoding::Windows1250, "𝄞"},
                    FitCase{"utf8HoldsEverything", "ñ→𝄞", TextEncoding::Utf8, ""},
                    FitCase{"utf8WithMarkToo", "ñ→𝄞", TextEncoding::Utf8Bom, ""}),
    korvane::testing_support::ParamName());

TEST(EncodingFit, StopsAtTheLimit)
{
    // With a limit of two, only the first two characters the code page cannot hold come back,
    // though there are more.
    EXPECT_EQ(charactersOutsideEncoding("ñ→ø✓", TextEncoding::Windows1250, 2),
              QString::fromUtf8("ñ→"));
    // A limit of zero returns an empty string even when the text holds a character the code page
    // cannot hold.
    EXPECT_EQ(charactersOutsideEncoding("ñ", TextEncoding::Windows1250, 0), QString());
}

} // namespace
