/*
 * Checks that decodeText picks an encoding from raw bytes and that encodeText with that encoding
 * writes back exactly the same bytes. In these cases a leading byte-order mark selects UTF-8 with
 * mark or UTF-16 in either byte order. Valid UTF-8 without a mark reads as UTF-8. Other bytes,
 * truncated UTF-8 and a lone UTF-16 surrogate among them, fall back to code page 1250. Only the
 * first mark is taken off; a second one stays in the text as U+FEFF.
 */
#include "core/text/text_codec.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct CodecCase
{
    const char *name;
    QByteArray bytes;
    TextEncoding encoding;
    QString text;
};

class DecodeTest : public testing::TestWithParam<CodecCase>
{};

TEST_P(DecodeTest, DecodesAndWritesBackTheSameBytes)
{
    const CodecCase &c = GetParam();
    const DecodedText d = decodeText(c.bytes);
    EXPECT_EQ(d.encoding, c.encoding);
    EXPECT_EQ(d.text, c.text);
    // The decoded text has no mark, so encodeText must add it back from the encoding alone for the
    // bytes to match, as in utf8WithBom.
    EXPECT_EQ(encodeText(d.text, d.encoding), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeTest,
    testing::Values(
        CodecCase{"ascii", "abc\r\n", TextEncoding::Utf8, "abc\r\n"},
        CodecCase{"empty", "", TextEncoding::Utf8, ""},
        CodecCase{"utf8",
                  "\xC4\x8D"
                  "aj",
                  TextEncoding::Utf8, QStringLiteral("čaj")},
        CodecCase{"utf8WithBom",
                  "\xEF\xBB\xBF"
                  "x",
                  TextEncoding::Utf8Bom, "x"},
        CodecCase{"nulBytes", QByteArray("a\0b", 3), TextEncoding::Utf8,
                  QStringView(u"a\0b", 3).toString()},
        CodecCase{"slovakCp1250",
                  "\xE8"
                  "aj \xBE",
                  TextEncoding::Windows1250, QStringLiteral("čaj ľ")},
        CodecCase{"undefinedBytes", "\x81\x83\x88\x90\x98", TextEncoding::Windows1250,
                  QStringLiteral("\u0081\u0083\u0088\u0090\u0098")},
        CodecCase{"specialMarks", "a\xF7 \xD7", TextEncoding::Windows1250, QStringLiteral("a÷ ×")},
        CodecCase{"truncatedUtf8", "ok\xC4", TextEncoding::Windows1250, QStringLiteral("okÄ")},
        CodecCase{"utf8MarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBFk", TextEncoding::Utf8Bom,
                  QStringLiteral("\uFEFFk")},
        CodecCase{"utf16LE", QByteArray("\xFF\xFE[\0\x0D\x01]\0", 8), TextEncoding::Utf16LE,
                  QStringLiteral("[č]")},
        CodecCase{"utf16BE", QByteArray("\xFE\xFF\xFE\xFF\0k", 6), TextEncoding::Utf16BE,
                  QStringLiteral("\uFEFFk")},
        CodecCase{"utf16LoneSurrogate", QByteArray("\xFF\xFE\x00\xD8", 4),
                  TextEncoding::Windows1250, QStringLiteral("˙ţ\u0000Ř")}),
    korvane::testing_support::ParamName());

// All 256 byte values in a row are not valid UTF-8, so detection falls back to code page 1250.
// That code page must then give one character per byte and the same byte back, the bytes the
// undefinedBytes case lists included.
TEST(TextCodec, EveryByteRoundTripsThroughCodePage1250)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
    }
    const DecodedText d = decodeText(all);
    ASSERT_EQ(d.encoding, TextEncoding::Windows1250);
    EXPECT_EQ(d.text.size(), 256);
    EXPECT_EQ(encodeText(d.text, d.encoding), all);
}

TEST(TextCodec, CharacterOutsideTheCodePageIsWrittenAsQuestionMark)
{
    // The euro sign has its own byte in code page 1250 and is kept, while the last character has
    // none and is written as a single '?'.
    EXPECT_EQ(encodeText(QStringLiteral("a€b中"), TextEncoding::Windows1250), QByteArray("a\x80"
                                                                                         "b?"));
}

} // namespace
