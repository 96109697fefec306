#include "core/text/declared_charset.h"
#include "core/text/document_file.h"
#include "core/text/kept_lines.h"

#include "support/param_name.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <utility>

using namespace korvane;

namespace {

// Text in a wide encoding, the byte-order mark included where the encoding has one.
QByteArray wide(const QString &text, TextEncoding encoding)
{
    return encodeText(text, encoding);
}

// The editor text with "!" typed at the end of line `line` (from 0).
QByteArray edited(QByteArray editorText, int line)
{
    qsizetype at = 0;
    for (int i = 0; i < line; ++i) {
        at = editorText.indexOf('\n', at) + 1;
    }
    const qsizetype end = editorText.indexOf('\n', at);
    editorText.insert(end < 0 ? editorText.size() : end, '!');
    return editorText;
}

struct FormCase
{
    const char *name;
    QByteArray file;
    int line;             // the line edited
    QByteArray afterEdit; // the file once "!" is typed at that line's end and saved
    TextEncoding encoding;
};

class FileKeepsItsForm : public testing::TestWithParam<FormCase>
{};

// A save changes only what the user changed: unchanged, the file comes back byte for byte; with
// one line edited, only that line's bytes differ.
TEST_P(FileKeepsItsForm, UnchangedAndWithOneLineEdited)
{
    const FormCase &c = GetParam();
    const DocumentFileText d = decodeDocumentFile(c.file);
    EXPECT_EQ(d.form.encoding, c.encoding);
    EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), c.file);
    EXPECT_EQ(encodeDocumentFile(edited(d.editorText, c.line), d.form), c.afterEdit);
    // The same in the small pieces a save writes.
    QByteArray pieces;
    encodeDocumentFileInPieces(
        edited(d.editorText, c.line), d.form,
        [&pieces](QByteArrayView piece) {
            pieces.append(piece);
            return true;
        },
        3);
    EXPECT_EQ(pieces, c.afterEdit);
}

const QString kCaron = QStringLiteral("<p>\u010D</p>"); // č is 0D 01 in UTF-16 LE

INSTANTIATE_TEST_SUITE_P(
    Files, FileKeepsItsForm,
    testing::Values(
        FormCase{"lf", "<p>\n  a\n</p>\n", 1, "<p>\n  a!\n</p>\n", TextEncoding::Utf8},
        FormCase{"crLf", "<p>\r\n  a\r\n</p>\r\n", 1, "<p>\r\n  a!\r\n</p>\r\n",
                 TextEncoding::Utf8},
        FormCase{"cr", "<p>\r  a\r</p>\r", 0, "<p>!\r  a\r</p>\r", TextEncoding::Utf8},
        FormCase{"noFinalBreak", "a\nb", 1, "a\nb!", TextEncoding::Utf8},
        FormCase{"tabs", "<ul>\n\t<li>x</li>\n\t\t<li>y</li>\n</ul>\n", 2,
                 "<ul>\n\t<li>x</li>\n\t\t<li>y</li>!\n</ul>\n", TextEncoding::Utf8},
        // Eight blanks inside a script string or a <pre> are the page's, not a tab.
        FormCase{"blanksInStrings", "var s = \"a        b\";\n        go();\n", 0,
                 "var s = \"a        b\";!\n        go();\n", TextEncoding::Utf8},
        FormCase{"byteOrderMark", "\xEF\xBB\xBF<p>\r\nx\r\n", 1, "\xEF\xBB\xBF<p>\r\nx!\r\n",
                 TextEncoding::Utf8Bom},
        FormCase{"utf16", wide(QStringLiteral("a\r\n\tb\r\n"), TextEncoding::Utf16LE), 1,
                 wide(QStringLiteral("a\r\n\tb!\r\n"), TextEncoding::Utf16LE),
                 TextEncoding::Utf16LE},
        FormCase{"utf16WithoutMark",
                 wide(kCaron + "\n" + kCaron + "\n", TextEncoding::Utf16LENoBom), 0,
                 wide(kCaron + "!\n" + kCaron + "\n", TextEncoding::Utf16LENoBom),
                 TextEncoding::Utf16LENoBom},
        FormCase{"utf16BigEndWithoutMark",
                 wide(kCaron + "\r\n" + kCaron, TextEncoding::Utf16BENoBom), 1,
                 wide(kCaron + "\r\n" + kCaron + "!", TextEncoding::Utf16BENoBom),
                 TextEncoding::Utf16BENoBom},
        FormCase{"utf32", wide(QStringLiteral("\u010D\r\n\U0001F600\r\n"), TextEncoding::Utf32LE),
                 0, wide(QStringLiteral("\u010D!\r\n\U0001F600\r\n"), TextEncoding::Utf32LE),
                 TextEncoding::Utf32LE},
        FormCase{"utf32BigEnd", wide(QStringLiteral("x\ny\n"), TextEncoding::Utf32BE), 1,
                 wide(QStringLiteral("x\ny!\n"), TextEncoding::Utf32BE), TextEncoding::Utf32BE},
        FormCase{"latin1DeclaredByMeta", "<meta charset=\"iso-8859-1\">\n<p>caf\xE9 \xA4</p>\n", 1,
                 "<meta charset=\"iso-8859-1\">\n<p>caf\xE9 \xA4</p>!\n", TextEncoding::Iso8859_1},
        FormCase{"codePage1250",
                 "\xE8"
                 "aj\r\n\x9A\r\n",
                 1,
                 "\xE8"
                 "aj\r\n\x9A!\r\n",
                 TextEncoding::Windows1250},
        // Mixed line ends: the untouched lines keep theirs, an edited line takes the first form.
        FormCase{"mixed", "a\r\nb\nc\rd\n", 1, "a\r\nb!\r\nc\rd\n", TextEncoding::Utf8},
        FormCase{"mixedEditedBeforeIrregularLine", "a\r\nb\nc\rd\n", 0, "a!\r\nb\nc\rd\n",
                 TextEncoding::Utf8},
        // A tab file with blanks the tab rule would turn into tabs, and tabs after blanks.
        FormCase{"tabsAndBlanks", "\tx\n        y\n   \tz\n", 0, "\tx!\n        y\n   \tz\n",
                 TextEncoding::Utf8},
        FormCase{"loneLineBreak", "\r\n", 0, "!\r\n", TextEncoding::Utf8},
        FormCase{"twoLineBreaks", "\n\n", 1, "\n!\n", TextEncoding::Utf8},
        FormCase{"emptyFile", "", 0, "!\n", TextEncoding::Utf8},
        FormCase{"blanksAtLineEnds", "a  \r\n  \r\nb\t \r\n", 1, "a  \r\n  !\r\nb\t \r\n",
                 TextEncoding::Utf8}),
    korvane::testing_support::ParamName());

// Where line `line` (from 0) of a one-byte file starts, and where its line end ends.
std::pair<qsizetype, qsizetype> lineSpan(const QByteArray &file, int line)
{
    qsizetype at = 0;
    for (int i = 0;; ++i) {
        const qsizetype start = at;
        while (at < file.size() && file[at] != '\r' && file[at] != '\n') {
            ++at;
        }
        if (at < file.size()) {
            at += file[at] == '\r' && at + 1 < file.size() && file[at + 1] == '\n' ? 2 : 1;
        }
        if (i == line) {
            return {start, at};
        }
    }
}

// Random files of every awkward byte (breaks of each kind, tabs, blank runs, broken UTF-8, NUL):
// however irregular, each comes back byte for byte, and an edit of one line leaves every byte
// before that line and after it as it was.
TEST(FileForm, IrregularFilesKeepEveryUntouchedByte)
{
    std::mt19937 random(20261217);
    const std::array<QByteArray, 10> parts{
        "\r\n", "\n", "\r", "\t", "        ", "   ", "a", "\xC4\x8D", QByteArray("\0", 1), "\xE8"};
    for (int round = 0; round < 3000; ++round) {
        QByteArray file;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i) {
            file.append(parts[random() % parts.size()]);
        }
        const DocumentFileText d = decodeDocumentFile(file);
        ASSERT_EQ(encodeDocumentFile(d.editorText, d.form), file) << file.toHex().constData();
        const int lines = int(d.editorText.count('\n')) + 1;
        const int line = int(random() % lines);
        const QByteArray after = encodeDocumentFile(edited(d.editorText, line), d.form);
        QByteArray pieces;
        encodeDocumentFileInPieces(
            edited(d.editorText, line), d.form,
            [&pieces](QByteArrayView piece) {
                pieces.append(piece);
                return true;
            },
            1 + round % 7);
        EXPECT_EQ(pieces, after);
        // Saved once, the file as written is what the next save starts from.
        FileForm saved = d.form;
        saved.kept = keptLinesAfterSaving(edited(d.editorText, line), d.form);
        EXPECT_EQ(encodeDocumentFile(edited(d.editorText, line), saved), after)
            << file.toHex().constData();
        if (unitBytes(d.form.encoding) > 1) {
            continue; // the zero bytes happened to make UTF-16; the table above covers it
        }
        // What differs lies within the bytes of the edited line and its line end.
        qsizetype start = 0;
        while (start < std::min(file.size(), after.size()) && file[start] == after[start]) {
            ++start;
        }
        qsizetype end = 0;
        while (end < std::min(file.size(), after.size()) - start &&
               file[file.size() - 1 - end] == after[after.size() - 1 - end]) {
            ++end;
        }
        const auto [from, to] = lineSpan(file, line);
        EXPECT_GE(start, from) << file.toHex().constData() << " line " << line;
        EXPECT_LE(file.size() - end, to) << file.toHex().constData() << " line " << line;
        // Read again, it holds the edit (unless a typed byte made its zero bytes look like UTF-16).
        const DocumentFileText again = decodeDocumentFile(after);
        if (again.form.encoding == d.form.encoding) {
            EXPECT_EQ(again.editorText, edited(d.editorText, line));
        }
    }
}

// Each save starts from what the last one wrote: a second edit elsewhere leaves the first
// save's untouched lines, and their mixed line ends, as they were.
TEST(FileForm, SavesOneAfterAnotherTouchOnlyTheirLines)
{
    const QByteArray file = "a\r\nb\nc\rd\ne\r\n";
    const DocumentFileText d = decodeDocumentFile(file);
    const QByteArray first = edited(d.editorText, 0);
    EXPECT_EQ(encodeDocumentFile(first, d.form), "a!\r\nb\nc\rd\ne\r\n");
    FileForm saved = d.form;
    saved.kept = keptLinesAfterSaving(first, d.form);
    EXPECT_EQ(encodeDocumentFile(edited(first, 4), saved), "a!\r\nb\nc\rd\ne!\r\n");
}

struct NotedCase
{
    const char *name;
    QByteArray file;
    LineEnd lineEnd;
    bool tabs;
    bool finalLineEnd;
};

class FormNoted : public testing::TestWithParam<NotedCase>
{};

// What a read notes of the file: the line end of its first break, tabs or not, a final break or
// not. A file without a break takes the line end of new documents (CR LF asked for here).
TEST_P(FormNoted, FromTheFile)
{
    const NotedCase &c = GetParam();
    const FileForm form = decodeDocumentFile(c.file, {LineEnd::CrLf, false, false}).form;
    EXPECT_EQ(form.lineEnd, c.lineEnd);
    EXPECT_EQ(form.tabs, c.tabs);
    EXPECT_EQ(form.finalLineEnd, c.finalLineEnd);
}

INSTANTIATE_TEST_SUITE_P(Files, FormNoted,
                         testing::Values(NotedCase{"lf", "a\nb\r\n", LineEnd::Lf, false, true},
                                         NotedCase{"crLf", "a\r\nb\n", LineEnd::CrLf, false, true},
                                         NotedCase{"cr", "a\rb", LineEnd::Cr, false, false},
                                         NotedCase{"noBreak", "a\tb", LineEnd::CrLf, true, false},
                                         NotedCase{"empty", "", LineEnd::CrLf, false, true},
                                         NotedCase{"tabLate", "a\n\n\tb\n", LineEnd::Lf, true,
                                                   true}),
                         korvane::testing_support::ParamName());

TEST(FileForm, WindowsFormWritesEveryFileAsBefore)
{
    const FormChoice windows{LineEnd::Lf, false, true};
    const DocumentFileText d = decodeDocumentFile("a\n        b\nc", windows);
    EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), "a\r\n\tb\r\nc\r\n");
    EXPECT_EQ(encodeDocumentFile("x", newDocumentForm(windows)), "x\r\n");
    // New documents otherwise: the line end chosen, blanks as they are unless asked for.
    EXPECT_EQ(encodeDocumentFile("        x\ny", newDocumentForm({})), "        x\ny\n");
    EXPECT_EQ(encodeDocumentFile("        x", newDocumentForm({LineEnd::CrLf, true, false})),
              "\tx\r\n");
}

TEST(FileForm, AnotherEncodingOrLineEndRewritesEveryLine)
{
    const DocumentFileText d = decodeDocumentFile("a\r\nb\nc\n");
    ASSERT_TRUE(d.form.kept);
    FileForm lf = withoutKeptLines(d.form);
    lf.lineEnd = LineEnd::Lf;
    EXPECT_EQ(encodeDocumentFile(d.editorText, lf), "a\nb\nc\n");
    FileForm utf16 = withoutKeptLines(d.form);
    utf16.encoding = TextEncoding::Utf16LE;
    EXPECT_EQ(encodeDocumentFile(d.editorText, utf16),
              wide(QStringLiteral("a\r\nb\r\nc\r\n"), TextEncoding::Utf16LE));
}

// A regular file needs nothing kept: the form alone gives it back.
TEST(FileForm, RegularFilesKeepNoLines)
{
    for (const QByteArray &file : {QByteArray("a\nb\n"), QByteArray("\ta\r\n\t\tb"),
                                   QByteArray("\xEF\xBB\xBFx\r"), QByteArray("")}) {
        EXPECT_FALSE(decodeDocumentFile(file).form.kept) << file.toHex().constData();
    }
}

struct WideCase
{
    const char *name;
    QByteArray file;
    TextEncoding encoding;
    QByteArray editorText;
    bool holdsNul = false;
};

class WideFiles : public testing::TestWithParam<WideCase>
{};

// UTF-32 and UTF-16 without a mark are read as the text they are: a 0D byte inside a unit is no
// line break, and the zero bytes are no characters.
TEST_P(WideFiles, AreReadAsText)
{
    const WideCase &c = GetParam();
    const DocumentFileText d = decodeDocumentFile(c.file);
    EXPECT_EQ(d.form.encoding, c.encoding);
    EXPECT_EQ(d.editorText, c.editorText);
    EXPECT_EQ(d.holdsNul, c.holdsNul);
    EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WideFiles,
    testing::Values(WideCase{"utf32LE", QByteArray("\xFF\xFE\0\0\x0D\x01\0\0\r\0\0\0\n\0\0\0", 16),
                             TextEncoding::Utf32LE, "\xC4\x8D"},
                    WideCase{"utf32BE", QByteArray("\0\0\xFE\xFF\0\x01\xF6\x00\0\0\0\t", 12),
                             TextEncoding::Utf32BE, "\xF0\x9F\x98\x80        "},
                    WideCase{"utf16LEWithoutMark", QByteArray("<\0p\0>\0\x0D\x01\n\0", 10),
                             TextEncoding::Utf16LENoBom, "<p>\xC4\x8D"},
                    WideCase{"utf16BEWithoutMark", QByteArray("\0<\0p\0>\x01\x0D\0\r", 10),
                             TextEncoding::Utf16BENoBom, "<p>\xC4\x8D"},
                    // Past U+10FFFF is no UTF-32: UTF-16 after its mark, with a NUL, then.
                    WideCase{"utf32OutOfRange", QByteArray("\xFF\xFE\0\0\0\0\x11\0", 8),
                             TextEncoding::Utf16LE, QByteArray("\0\0\x11", 3), true}),
    korvane::testing_support::ParamName());

TEST(FileForm, FewZeroBytesAreNoUtf16)
{
    // Two units, a zero byte now on one side now on the other, or zero bytes in too few units
    // tell nothing: read as they are.
    for (const QByteArray &file : {QByteArray("a\0b\0", 4), QByteArray("a\0\0bc\0d\0", 8),
                                   QByteArray("ab\0\0cd\0e", 8), QByteArray("a\0bcdefgh", 10)}) {
        const DocumentFileText d = decodeDocumentFile(file);
        EXPECT_EQ(unitBytes(d.form.encoding), 1) << file.toHex().constData();
        EXPECT_TRUE(d.holdsNul);
        EXPECT_EQ(encodeDocumentFile(d.editorText, d.form), file);
    }
}

struct CharsetCase
{
    const char *name;
    QByteArray head;
    std::optional<TextEncoding> encoding;
};

class DeclaredCharset : public testing::TestWithParam<CharsetCase>
{};

TEST_P(DeclaredCharset, IsFoundNearTheStart)
{
    EXPECT_EQ(declaredCodePage(GetParam().head), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, DeclaredCharset,
    testing::Values(
        CharsetCase{"metaCharset", "<html><head><META charset=ISO-8859-2>",
                    TextEncoding::Iso8859_2},
        CharsetCase{
            "httpEquiv",
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
            TextEncoding::Windows1252},
        CharsetCase{"xml", "<?xml version=\"1.0\" encoding='iso-8859-1'?>\n<html>",
                    TextEncoding::Iso8859_1},
        CharsetCase{"xmlWithoutEncodingThenMeta",
                    "<?xml version=\"1.0\"?>\n<meta charset=\"cp1250\">",
                    TextEncoding::Windows1250},
        CharsetCase{"utf8IsNoCodePage", "<meta charset=\"utf-8\">", std::nullopt},
        CharsetCase{"unknownName", "<meta charset=\"koi8-r\">", std::nullopt},
        CharsetCase{"none", "<html><p>charset=latin1</p>", std::nullopt},
        CharsetCase{"tooFarIn", QByteArray(1100, ' ') + "<meta charset=latin2>", std::nullopt}),
    korvane::testing_support::ParamName());

TEST(FileForm, DeclaredCharsetReadsOnlyWhatIsNotUtf8)
{
    // Valid UTF-8 with letters stays UTF-8 whatever it declares; broken UTF-8 declared UTF-8 is
    // read through code page 1250 as before; plain ASCII takes the declared page.
    EXPECT_EQ(decodeDocumentFile("<meta charset=latin1>\xC3\xA9").form.encoding,
              TextEncoding::Utf8);
    EXPECT_EQ(decodeDocumentFile("<meta charset=utf-8>\xE9").form.encoding,
              TextEncoding::Windows1250);
    EXPECT_EQ(decodeDocumentFile("<meta charset=latin2>x").form.encoding, TextEncoding::Iso8859_2);
    const DocumentFileText latin2 = decodeDocumentFile("<meta charset=latin2>\xB9");
    EXPECT_EQ(latin2.form.encoding, TextEncoding::Iso8859_2);
    EXPECT_TRUE(latin2.editorText.endsWith("\xC5\xA1")); // š
}

struct ChosenCase
{
    const char *name;
    QByteArray file;
    TextEncoding chosen;
    std::optional<TextEncoding> encoding; // as read; nothing when the bytes are not that text
    QByteArray editorText;
};

class ReadInChosenEncoding : public testing::TestWithParam<ChosenCase>
{};

TEST_P(ReadInChosenEncoding, GivesThatTextOrNothing)
{
    const ChosenCase &c = GetParam();
    const std::optional<DocumentFileText> d = decodeDocumentFileAs(c.file, c.chosen);
    ASSERT_EQ(d.has_value(), c.encoding.has_value());
    if (d) {
        EXPECT_EQ(d->form.encoding, *c.encoding);
        EXPECT_EQ(d->editorText, c.editorText);
        EXPECT_EQ(encodeDocumentFile(d->editorText, d->form), c.file);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadInChosenEncoding,
    testing::Values(ChosenCase{"latin1", "caf\xE9\n", TextEncoding::Iso8859_1,
                               TextEncoding::Iso8859_1, "caf\xC3\xA9"},
                    ChosenCase{"windows1252", "\x80\x9C", TextEncoding::Windows1252,
                               TextEncoding::Windows1252, "\xE2\x82\xAC\xC5\x93"},
                    ChosenCase{"latin2", "\xB9", TextEncoding::Iso8859_2, TextEncoding::Iso8859_2,
                               "\xC5\xA1"},
                    ChosenCase{"utf8OfCodePage", "\xC4\x8D", TextEncoding::Windows1250,
                               TextEncoding::Windows1250, "\xC3\x84\xC5\xA4"},
                    ChosenCase{"brokenUtf8", "caf\xE9", TextEncoding::Utf8, std::nullopt, ""},
                    ChosenCase{"utf8KeepsItsMark", "\xEF\xBB\xBFx", TextEncoding::Utf8,
                               TextEncoding::Utf8Bom, "x"},
                    ChosenCase{"utf16ByItsMark", QByteArray("\xFE\xFF\0x", 4),
                               TextEncoding::Utf16LE, TextEncoding::Utf16BE, "x"},
                    ChosenCase{"utf16WithoutMark", QByteArray("x\0", 2), TextEncoding::Utf16LE,
                               TextEncoding::Utf16LENoBom, "x"},
                    ChosenCase{"utf16OddLength", QByteArray("x\0y", 3), TextEncoding::Utf16LE,
                               std::nullopt, ""}),
    korvane::testing_support::ParamName());

} // namespace
