/*
 * Tests the conversion between a document file's bytes and the editor's text. Decoding turns each
 * tab into eight blanks and each CR LF, LF or lone CR into LF, drops the last break, and reports
 * the detected encoding in a form. Encoding takes that form and writes the text back with CR LF
 * lines and runs of eight blanks as tabs, either whole or piece by piece. Round trips must give
 * back every byte, from code page and UTF-16 files up to a four megabyte line and random bytes,
 * and the editor text must match the program's general text codec.
 */
#include "core/text/document_file.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <random>

using namespace korvane;

namespace {

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

struct DecodeCase
{
    const char *name;
    QByteArray file;
    QByteArray editor;
    TextEncoding encoding;
};

class DecodeDocumentFile : public testing::TestWithParam<DecodeCase>
{};

TEST_P(DecodeDocumentFile, GivesTheEditorForm)
{
    const DecodeCase &c = GetParam();
    // The decode reports both the editor text and the form, and the form is what a later encode
    // needs to write the same bytes again.
    const DocumentFileText d = decodeDocumentFile(c.file);
    EXPECT_EQ(d.editorText, c.editor);
    EXPECT_EQ(d.form.encoding, c.encoding);
}

// A tab always becomes exactly eight blanks, not a fill to the next stop: "a\tb" gives a, eight
// blanks, b. In "a\r\r\nb\n\rc" a CR before CR LF and an LF before CR each count as two breaks,
// giving "a\n\nb\n\nc". The last break is dropped, so "a\r\n\r\n" keeps one LF. The NUL row grows
// from 5 to 12 bytes because its single tab adds seven. Text that fails as UTF-8 anywhere is read
// as Windows-1250.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodeDocumentFile,
    testing::Values(
        DecodeCase{"tabBetweenLetters", "a\tb", "a" + blanks(8) + "b", TextEncoding::Utf8},
        DecodeCase{"twoTabsIndent", "\t\tx\r\n", blanks(16) + "x", TextEncoding::Utf8},
        DecodeCase{"crLfLines", "a\r\nb\r\n", "a\nb", TextEncoding::Utf8},
        DecodeCase{"lfOnly", "a\nb\n", "a\nb", TextEncoding::Utf8},
        DecodeCase{"loneCr", "a\rb\r", "a\nb", TextEncoding::Utf8},
        DecodeCase{"mixedBreaks", "a\r\r\nb\n\rc", "a\n\nb\n\nc", TextEncoding::Utf8},
        DecodeCase{"noFinalBreak", "a\r\nb", "a\nb", TextEncoding::Utf8},
        DecodeCase{"emptyLastLine", "a\r\n\r\n", "a\n", TextEncoding::Utf8},
        DecodeCase{"lfCrIsTwoBreaks", "a\n\r", "a\n", TextEncoding::Utf8},
        DecodeCase{"emptyFile", "", "", TextEncoding::Utf8},
        DecodeCase{"nulBytes", QByteArray("a\0\tb\0", 5), QByteArray("a\0        b\0", 12),
                   TextEncoding::Utf8},
        DecodeCase{"utf8Letters", "\xC4\x8D\t\xE2\x82\xAC\r\n",
                   "\xC4\x8D" + blanks(8) + "\xE2\x82\xAC", TextEncoding::Utf8},
        DecodeCase{"utf8Bom", "\xEF\xBB\xBFx\r\n", "x", TextEncoding::Utf8Bom},
        DecodeCase{"slovakCodePage",
                   "\xE8"
                   "aj\t\xBE",
                   "\xC4\x8D"
                   "aj" +
                       blanks(8) + "\xC4\xBE",
                   TextEncoding::Windows1250},
        // The bytes before the first bad one were taken as UTF-8; they must be read again.
        DecodeCase{"invalidByteLate", "\xC4\x8D\t\r\n\xFF",
                   "\xC3\x84\xC5\xA4" + blanks(8) + "\n\xCB\x99", TextEncoding::Windows1250},
        DecodeCase{"truncatedSequenceAtEnd", "ok\xE2\x82", "ok\xC3\xA2\xE2\x80\x9A",
                   TextEncoding::Windows1250},
        DecodeCase{"surrogateIsNotUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC",
                   TextEncoding::Windows1250},
        DecodeCase{"bomBeforeInvalidText", "\xEF\xBB\xBF\xFF", "\xC4\x8F\xC2\xBB\xC5\xBC\xCB\x99",
                   TextEncoding::Windows1250}),
    korvane::testing_support::ParamName());

struct EncodeCase
{
    const char *name;
    QByteArray editor;
    TextEncoding encoding;
    QByteArray file;
};

// Files written in the Windows form: CR LF after every line, eight blanks as a tab.
class EncodeDocumentFile : public testing::TestWithParam<EncodeCase>
{};

// The bytes encoded in pieces of `size`, put together.
QByteArray inPieces(QByteArrayView editor, const FileForm &form, qsizetype size)
{
    QByteArray all;
    // The callback takes each piece and returns true to ask for the next, so this collects the
    // whole output.
    encodeDocumentFileInPieces(
        editor, form,
        [&all](QByteArrayView piece) {
            all.append(piece);
            return true;
        },
        size);
    return all;
}

TEST_P(EncodeDocumentFile, GivesTheFileBytes)
{
    const EncodeCase &c = GetParam();
    // The form is built from the encoding alone, so these rows test the encoder without a decode
    // before it.
    const FileForm form = windowsForm(c.encoding);
    EXPECT_EQ(encodeDocumentFile(c.editor, form), c.file);
    // A save writes small pieces: however the text is cut, no blank run, line end or character
    // may come out differently.
    for (const qsizetype size : {1, 2, 3, 5, 7}) {
        EXPECT_EQ(inPieces(c.editor, form, size), c.file) << "pieces of " << size;
    }
}

// Each run of eight blanks becomes a tab, anywhere on the line, and the rest stays blanks.
// Seventeen blanks give two tabs and one blank, nine trailing blanks a tab and a blank, seven give
// no tab. Every line, the last one too, ends in CR LF, so "\n" is two lines and four bytes. Empty
// text gives no bytes, apart from the UTF-8 mark when the form has one. A character the code page
// cannot hold, or a broken UTF-8 byte, is written as '?'.
INSTANTIATE_TEST_SUITE_P(
    Files, EncodeDocumentFile,
    testing::Values(
        EncodeCase{"eightBlanksBetweenLetters", "a" + blanks(8) + "b", TextEncoding::Utf8,
                   "a\tb\r\n"},
        EncodeCase{"seventeenBlanks", "x" + blanks(17) + "y", TextEncoding::Utf8, "x\t\t y\r\n"},
        EncodeCase{"fourBlanksIndent", blanks(4) + "p", TextEncoding::Utf8, "    p\r\n"},
        EncodeCase{"eightBlanksIndent", blanks(8) + "p", TextEncoding::Utf8, "\tp\r\n"},
        EncodeCase{"sevenBlanksStay", blanks(7) + "p" + blanks(7), TextEncoding::Utf8,
                   blanks(7) + "p" + blanks(7) + "\r\n"},
        EncodeCase{"trailingBlanks", "p" + blanks(9), TextEncoding::Utf8, "p\t \r\n"},
        EncodeCase{"blanksDoNotJoinAcrossLines", blanks(4) + "\n" + blanks(4), TextEncoding::Utf8,
                   "    \r\n    \r\n"},
        EncodeCase{"lastLineGetsCrLf", "a\nb", TextEncoding::Utf8, "a\r\nb\r\n"},
        EncodeCase{"emptyLastLine", "a\n", TextEncoding::Utf8, "a\r\n\r\n"},
        EncodeCase{"singleEmptyLineText", "\n", TextEncoding::Utf8, "\r\n\r\n"},
        EncodeCase{"emptyText", "", TextEncoding::Utf8, ""},
        EncodeCase{"emptyTextKeepsBom", "", TextEncoding::Utf8Bom, "\xEF\xBB\xBF"},
        EncodeCase{"bomPutBack", "x", TextEncoding::Utf8Bom, "\xEF\xBB\xBFx\r\n"},
        EncodeCase{"utf8Unchanged",
                   "\xC4\x8D"
                   "aj",
                   TextEncoding::Utf8,
                   "\xC4\x8D"
                   "aj\r\n"},
        EncodeCase{"slovakCodePage", "\xC4\x8D" + blanks(8) + "\xC4\xBE", TextEncoding::Windows1250,
                   "\xE8\t\xBE\r\n"},
        EncodeCase{"undefinedCodePageByte", "\xC2\x81", TextEncoding::Windows1250, "\x81\r\n"},
        EncodeCase{"outsideCodePage",
                   "a\xE4\xB8\xAD"
                   "b\xF0\x9F\x98\x80",
                   TextEncoding::Windows1250, "a?b?\r\n"},
        EncodeCase{"brokenUtf8InCodePage",
                   "a\xFF"
                   "b",
                   TextEncoding::Windows1250, "a?b\r\n"}),
    korvane::testing_support::ParamName());

struct RoundTripCase
{
    const char *name;
    QByteArray file;
};

class UnchangedDocumentFile : public testing::TestWithParam<RoundTripCase>
{};

TEST_P(UnchangedDocumentFile, KeepsItsBytes)
{
    // Decode and encode without changing anything must give back every byte of the file.
    const DocumentFileText d = decodeDocumentFile(GetParam().file);
    EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), GetParam().file);
    // A size of 64 is larger than most of these files, so the whole file also goes through as a
    // single piece.
    for (const qsizetype size : {1, 3, 64}) {
        EXPECT_EQ(inPieces(d.editorText, d.form, size), GetParam().file) << "pieces of " << size;
    }
    // The Windows form has always given these files back as they were: CR LF lines, tabs only.
    const DocumentFileText windows =
        decodeDocumentFile(GetParam().file, {LineEnd::Lf, false, true});
    EXPECT_EQ(encodeDocumentFile(windows.editorText, windows.form), GetParam().file);
}

// Builds a file of every byte value except tab, CR and LF: 253 bytes over eight lines, with CR LF
// after each 32nd value, so the last line also ends in CR LF.
QByteArray everyByteOnCrLfLines()
{
    QByteArray file;
    for (int b = 0; b < 256; ++b) {
        if (b != '\t' && b != '\r' && b != '\n') {
            file.append(char(b));
        }
        if (b % 32 == 31) {
            file.append("\r\n");
        }
    }
    return file;
}

// The odd-length and lone-surrogate rows are not well-formed UTF-16, so they are read byte for
// byte and must still come back unchanged. A second mark after the first is text and must be
// written again.
INSTANTIATE_TEST_SUITE_P(
    Files, UnchangedDocumentFile,
    testing::Values(
        RoundTripCase{"tabsAndCrLf", "<p>\r\n\t<b>x</b>\t\ty\r\n\r\n"},
        RoundTripCase{"utf8Page", "<p>\xC4\x8D"
                                  "a\xC5\xA1\t\xE2\x82\xAC</p>\r\n"},
        RoundTripCase{"utf8WithBom", "\xEF\xBB\xBF<p>\t\xC4\x8D</p>\r\n"},
        RoundTripCase{"slovakCodePage", "<p>\xE8"
                                        "a\x9A\t\x80</p>\r\n"},
        RoundTripCase{"everyByteInCodePage", everyByteOnCrLfLines()},
        RoundTripCase{"nulBytes", QByteArray("\0\0\tx\0\r\n", 7)},
        // UTF-16 with its mark: tab, CR LF, a letter, a character beyond the BMP.
        RoundTripCase{"utf16LittleEndian",
                      QByteArray("\xFF\xFE<\0p\0\t\0\x0D\x01=\xD8\x00\xDE\r\0\n\0", 18)},
        RoundTripCase{"utf16BigEndian",
                      QByteArray("\xFE\xFF\0<\0p\0\t\x01\x0D\xD8=\xDE\x00\0\r\0\n", 18)},
        RoundTripCase{"utf16MarkOnly", QByteArray("\xFF\xFE", 2)},
        // A U+FEFF after the mark is text, found by fuzzing: it was dropped on saving.
        RoundTripCase{"utf16MarkTwice", QByteArray("\xFF\xFE\xFF\xFE\r\0\n\0", 8)},
        RoundTripCase{"utf8MarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBFx\r\n"},
        // Not well-formed UTF-16 after the mark: read byte for byte instead.
        RoundTripCase{"utf16OddLength", QByteArray("\xFF\xFE"
                                                   "a\0b\r\n",
                                                   7)},
        RoundTripCase{"utf16LoneSurrogate", QByteArray("\xFF\xFE"
                                                       "a\0\x00\xDC\r\n",
                                                       8)}),
    korvane::testing_support::ParamName());

struct EncodingCase
{
    const char *name;
    QByteArray file;
    TextEncoding encoding;
    QByteArray editorText;
    bool holdsNul;
};

class DocumentFileEncoding : public testing::TestWithParam<EncodingCase>
{};

// What the file is read as, and whether it holds NUL characters, which the window warns about.
TEST_P(DocumentFileEncoding, IsRecognised)
{
    // Besides the encoding and the text, the decode reports whether any NUL character was found.
    const DocumentFileText d = decodeDocumentFile(GetParam().file);
    EXPECT_EQ(d.form.encoding, GetParam().encoding);
    EXPECT_EQ(d.editorText, GetParam().editorText);
    EXPECT_EQ(d.holdsNul, GetParam().holdsNul);
}

// A NUL is found in UTF-16, UTF-8 and code page files alike. In UTF-16 it is the two-byte zero
// unit between the letters, and it becomes a single zero byte in the editor text.
INSTANTIATE_TEST_SUITE_P(
    Files, DocumentFileEncoding,
    testing::Values(EncodingCase{"utf16LE", QByteArray("\xFF\xFE\x0D\x01\t\0x\0\r\0\n\0y\0", 14),
                                 TextEncoding::Utf16LE, "\xC4\x8D        x\ny", false},
                    EncodingCase{"utf16BE", QByteArray("\xFE\xFF\x01\x0D\0\r\0y", 8),
                                 TextEncoding::Utf16BE, "\xC4\x8D\ny", false},
                    EncodingCase{"utf16WithNul",
                                 QByteArray("\xFF\xFE"
                                            "a\0\0\0b\0",
                                            8),
                                 TextEncoding::Utf16LE, QByteArray("a\0b", 3), true},
                    EncodingCase{"utf8WithNul", QByteArray("a\0\xC4\x8D", 4), TextEncoding::Utf8,
                                 QByteArray("a\0\xC4\x8D", 4), true},
                    EncodingCase{"codePageWithNul", QByteArray("\xE8\0", 2),
                                 TextEncoding::Windows1250, QByteArray("\xC4\x8D\0", 3), true},
                    EncodingCase{"plainText", "<p>\r\n", TextEncoding::Utf8, "<p>", false},
                    // Only the UTF-8 mark is the UTF-8 mark; FE FF after it is code page text.
                    EncodingCase{"utf8MarkThenUtf16Mark", "\xEF\xBB\xBF\xFE\xFF",
                                 TextEncoding::Windows1250,
                                 "\xC4\x8F\xC2\xBB\xC5\xBC\xC5\xA3\xCB\x99", false}),
    korvane::testing_support::ParamName());

TEST(DocumentFile, FourMegabyteLineRoundTrips)
{
    QByteArray line;
    // 4 << 20 is 4194304 bytes; the line grows past it in whole copies of the cell, and reserving
    // first avoids growing again and again.
    line.reserve(4 << 20);
    while (line.size() < (4 << 20)) {
        line.append("\t<td class=\"\xC4\x8D\">x</td>");
    }
    const QByteArray file = line + "\r\n";
    const DocumentFileText d = decodeDocumentFile(file);
    // All of it is one line: the final CR LF is dropped and no break is left in the text.
    EXPECT_EQ(d.editorText.count('\n'), 0);
    EXPECT_EQ(d.editorText.count('\t'), 0);
    // Each tab turns into eight blanks, seven bytes more than itself, so the editor text is the
    // line's length plus seven for every tab.
    EXPECT_EQ(d.editorText.size(), line.size() + 7 * line.count('\t'));
    EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), file);
}

// Random bytes with no tab or blank of their own, cut into CR LF lines: whatever they are, they
// read as code page text and must come back byte for byte, and the editor form must hold no CR
// and no tab.
TEST(DocumentFile, BinaryGarbageRoundTrips)
{
    // A fixed seed makes every run use the same bytes, so a failure can be repeated.
    std::mt19937 random(20240611);
    QByteArray file;
    for (int i = 0; i < 200000; ++i) {
        char c = char(random() % 256);
        // Without tabs, blanks or breaks of its own, the file has no blank runs that could be
        // written back as tabs and no lone breaks, so the round trip can be exact.
        if (c == '\t' || c == ' ' || c == '\r' || c == '\n') {
            c = 'x';
        }
        file.append(c);
        // About one byte in 80 is followed by CR LF, so lines stay short.
        if (random() % 80 == 0) {
            file.append("\r\n");
        }
    }
    file.append("\r\n");
    const DocumentFileText d = decodeDocumentFile(file);
    // The test requires that this much random data is not taken as UTF-8; the round trip checks
    // below depend on the code page read.
    ASSERT_EQ(d.form.encoding, TextEncoding::Windows1250);
    EXPECT_FALSE(d.editorText.contains('\r'));
    EXPECT_FALSE(d.editorText.contains('\t'));
    EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), file);
}

// The editor form agrees with the program's text codec on what the characters are.
TEST(DocumentFile, AgreesWithTheTextCodec)
{
    for (const QByteArray &file : {QByteArray("\xC5\xBE"
                                              "aba \xE2\x82\xAC\r\n"),
                                   QByteArray("\x9E"
                                              "aba \x80\r\n"),
                                   QByteArray("\xEF\xBB\xBFz\r\n")}) {
        const DecodedText reference = decodeText(file);
        const DocumentFileText d = decodeDocumentFile(file);
        EXPECT_EQ(d.form.encoding, reference.encoding) << file.toHex().constData();
        // The editor text has lost the file's final CR LF, so it is added back before comparing
        // with the codec's text.
        EXPECT_EQ(QString::fromUtf8(d.editorText) + QStringLiteral("\r\n"), reference.text)
            << file.toHex().constData();
    }
}

} // namespace
