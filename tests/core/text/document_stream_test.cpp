// A big file read in pieces gives exactly the text and form a whole read gives, wherever the
// pieces fall (inside a CR LF, a UTF-8 character, a run of blanks), or says the file must be read
// whole when a piece by piece read cannot tell what a whole one would.
#include "core/errors/errors.h"
#include "core/text/document_file.h"
#include "core/text/file_bytes.h"
#include "core/text/long_lines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct StreamCase
{
    const char *name;
    QByteArray file;
    // When false, streamDocumentFile must return no form and pass no text, leaving the file to a
    // whole read.
    bool streamed; // false: the file is left to a whole read
    // Only the WindowsForm row sets this; it asks both reads for the Windows form.
    bool windowsForm = false;
};

void PrintTo(const StreamCase &c, std::ostream *os)
{
    *os << c.name;
}

class DocumentStream : public testing::TestWithParam<StreamCase>
{
protected:
    // Writes the file into the fixture's temporary folder, which is removed along with the
    // fixture.
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

// One byte over the line limit, so a file holding it must be left to a whole read.
const QByteArray kLongLine = QByteArray(LongLineLimit + 1, 'x');

TEST_P(DocumentStream, GivesWhatAWholeReadGives)
{
    const StreamCase &c = GetParam();
    const QString path = write(c.file);
    FormChoice choice;
    choice.windowsForm = c.windowsForm;
    // The whole read is the reference for every piece size below.
    const DocumentFileText whole = loadDocumentFile(path, choice);
    // Pieces of every size from one byte on, so that a cut falls everywhere.
    for (const qsizetype piece : {1, 2, 3, 5, 8, 13, 64, 1 << 20}) {
        // Starts at -1 so that a size callback that never ran is caught by the check against the
        // text size.
        qsizetype announced = -1;
        QByteArray text;
        // The first callback gets the editor text's total size in bytes; the second gets the text
        // in parts and returns true to go on.
        const std::optional<FileForm> form = streamDocumentFile(
            path, choice, [&](qsizetype bytes) { announced = bytes; },
            [&](QByteArray part) {
                text += part;
                return true;
            },
            piece);
        // Whether the file can be streamed must not depend on the piece size.
        ASSERT_EQ(form.has_value(), c.streamed) << "pieces of " << piece;
        if (!form) {
            continue;
        }
        EXPECT_EQ(text, whole.editorText) << "pieces of " << piece;
        EXPECT_EQ(announced, text.size()) << "pieces of " << piece;
        EXPECT_EQ(form->encoding, whole.form.encoding) << "pieces of " << piece;
        EXPECT_EQ(form->lineEnd, whole.form.lineEnd) << "pieces of " << piece;
        EXPECT_EQ(form->tabs, whole.form.tabs) << "pieces of " << piece;
        EXPECT_EQ(form->finalLineEnd, whole.form.finalLineEnd) << "pieces of " << piece;
        // On streamable files the whole read keeps nothing in the form's kept field.
        EXPECT_EQ(whole.form.kept, nullptr);
        // The forms must agree in what they write, not only in the fields checked above.
        EXPECT_EQ(encodeDocumentFile(text, *form), encodeDocumentFile(text, whole.form));
    }
}

// Mixed line ends, blank indents in a tabbed file, NULs, a UTF-16 mark and an overlong line cannot
// be streamed.
INSTANTIATE_TEST_SUITE_P(
    Files, DocumentStream,
    testing::Values(
        StreamCase{"CrLfTabsAndUtf8", "<p>\r\n\tčaj\r\n\t\t    ľad</p>\r\n", true},
        StreamCase{"LfWithoutFinalBreak", "a\nb  c\n\nlast", true},
        StreamCase{"LoneCr", "one\rtwo\r", true},
        StreamCase{"Utf8Mark", "\xEF\xBB\xBFmark\n\tx\n", true},
        StreamCase{"CodePage", "k\xf9\xf2\r\n\tstr\xe1nka\r\n", true},
        StreamCase{"DeclaredPageAscii", "<meta charset=\"windows-1252\">\n<p>plain</p>\n", true},
        StreamCase{"DeclaredPageBytes", "<meta charset=\"iso-8859-2\">\n<p>\xb5</p>\n", true},
        StreamCase{"WindowsForm", "a\n        b\rc", true, true}, StreamCase{"Empty", "", true},
        StreamCase{"OnlyBreaks", "\r\n\r\n", true},
        StreamCase{"MixedLineEndsAreKeptLines", "a\r\nb\nc\r\n", false},
        StreamCase{"BlanksInATabbedFileAreKeptLines", "\ta\n        b\n", false},
        StreamCase{"Nul", QByteArray("a\0b\n", 4), false},
        StreamCase{"Utf16Mark",
                   QByteArray("\xFF\xFE"
                              "a\0\n\0",
                              6),
                   false},
        StreamCase{"LongLine", "short\n" + kLongLine + "\n", false}),
    [](const testing::TestParamInfo<StreamCase> &row) { return row.param.name; });

TEST(DocumentStreamErrors, AreThoseOfAWholeRead)
{
    // A missing file and a folder both give EFOpenError, the same class a whole read raises.
    EXPECT_THROW(streamDocumentFile(
                     QStringLiteral("/nonexistent/page.html"), {}, [](qsizetype) {},
                     [](QByteArray) { return true; }),
                 EFOpenError);
    QTemporaryDir dir;
    EXPECT_THROW(streamDocumentFile(
                     dir.path(), {}, [](qsizetype) {}, [](QByteArray) { return true; }),
                 EFOpenError);
}

TEST(DocumentStreamStop, TakesNothingMoreOnceToldToStop)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\ntwo\nthree\nfour\n");
    f.close();
    int pieces = 0;
    // The 19 bytes come in pieces of 4; the callback returns true after the first part and false
    // after the second.
    streamDocumentFile(
        path, {}, [](qsizetype) {}, [&](QByteArray) { return ++pieces < 2; }, 4);
    // Exactly two calls show that no part is passed once the callback has returned false.
    EXPECT_EQ(pieces, 2);
}

} // namespace
