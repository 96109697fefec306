/*
 * Tests InsertTextFromFile, which asks for a file through the fixture's prompts and hands that
 * file's text to the fixture's insert at the caret or over the selection. Each case loads a
 * document, selects a byte range, queues the path as the open dialog's answer, runs the command
 * and compares the editor's bytes. Together the cases fix how the text is placed: on lines of its
 * own, with CR LF turned into LF, tabs as eight blanks and bytes read as code page 1250. They also
 * show that only the first chosen file counts, that cancel does nothing, that a missing file
 * throws EFOpenError, and that NUL bytes bring a warning which only Yes passes.
 */
#include "dialogs/insert_text_from_file.h"

#include "dialog_fixture.h"
#include "support/param_name.h"
#include "support/printers.h"

#include <QFile>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

// One parameter row. The name feeds ParamName. The document, file and expected fields are raw
// bytes, compared byte for byte with editor->bytes().
struct FileCase
{
    const char *name;
    QByteArray document;
    qsizetype anchor; // selection in the document, by bytes; equal for a bare caret
    qsizetype caret;
    QByteArray file;
    QByteArray expected;
};

class InsertTextFromFileTest : public DialogFixture, public testing::WithParamInterface<FileCase>
{
protected:
    // Writes the bytes into the fixture's folder and returns the full path, ready to queue as an
    // open answer. A failed open is only a non-fatal EXPECT failure, and the path is still
    // returned.
    QString put(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void run()
    {
        // The dialog spec sets only the title, and the tests read it back from prompts.asked. The
        // callback sends the text to the fixture's insert, so the insert lands in the fixture's
        // editor.
        InsertTextFromFile(prompts, messages,
                           FileDialogSpec{QStringLiteral("Open"), {}, {}, {}, {}},
                           [this](const QString &t) { insert(t); });
    }

    // Also used by the NUL test to build the warning text it expects.
    Messages messages;
};

TEST_P(InsertTextFromFileTest, PutsTheFileOnItsOwnLines)
{
    const FileCase &c = GetParam();
    editor->loadBytes(c.document);
    editor->selectBytes(c.anchor, c.caret);
    prompts.openAnswers.enqueue(QStringList{put(QStringLiteral("part.html"), c.file)});
    run();
    EXPECT_EQ(editor->bytes(), c.expected);
    EXPECT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked.first().dialog.title, "Open");
}

// For twoLinesAtTheEndOfALine the caret sits at byte 3, just after "<p>", so the file goes between
// "<p>\n" and "\nnext". In twoLinesInsideALine the file's own final LF is not doubled. In
// selectionReplaced the bytes 4 to 8 cover " OLD", so the blank at byte 8 stays in front of the
// second "keep". Even an empty file splits "ab" with one line break.
INSTANTIATE_TEST_SUITE_P(
    Files, InsertTextFromFileTest,
    testing::Values(FileCase{"twoLinesAtTheEndOfALine", "<p>\nnext", 3, 3, "one\r\ntwo",
                             "<p>\none\ntwo\n\nnext"},
                    FileCase{"twoLinesInsideALine", "ab", 1, 1, "one\ntwo\n", "a\none\ntwo\nb"},
                    FileCase{"emptyFile", "ab", 1, 1, "", "a\nb"},
                    FileCase{"tabIsEightBlanks", "", 0, 0, "a\tb", "\na        b\n"},
                    FileCase{"selectionReplaced", "keep OLD keep", 4, 8, "new", "keep\nnew\n keep"},
                    FileCase{"codePage1250", "", 0, 0, "\x9e\xe4", "\nžä\n"}),
    ParamName());

TEST_F(InsertTextFromFileTest, OnlyTheFirstOfTwoFilesCounts)
{
    editor->loadBytes("x");
    // Column 2 is the end of the one-letter line, so the text goes after it: "x\nfirst\n".
    editor->setCaret({1, 2});
    prompts.openAnswers.enqueue(
        QStringList{put(QStringLiteral("a.txt"), "first"), put(QStringLiteral("b.txt"), "second")});
    run();
    EXPECT_EQ(editor->bytes(), "x\nfirst\n");
}

TEST_F(InsertTextFromFileTest, CancelOrAMissingFileInsertsNothing)
{
    editor->loadBytes("x");
    prompts.openAnswers.enqueue(std::nullopt);
    run();
    // A path in the folder that was never written.
    prompts.openAnswers.enqueue(QStringList{folder.filePath(QStringLiteral("gone.html"))});
    // The throw comes before any insert, so the document stays unchanged and unmarked.
    EXPECT_THROW(run(), EFOpenError);
    EXPECT_EQ(editor->bytes(), "x");
    EXPECT_FALSE(editor->hasChanges());
}

// A file with NUL characters is most likely not text: it goes in only when the user says so.
TEST_F(InsertTextFromFileTest, AFileWithNulCharactersIsAskedAbout)
{
    const QString binary = put(QStringLiteral("picture.png"), QByteArray("ab\0cd", 5));
    // No and Closed must both leave the document alone. Only Yes inserts.
    for (const BoxResult answer : {BoxResult::No, BoxResult::Closed, BoxResult::Yes}) {
        editor->loadBytes("x");
        editor->setCaret({1, 2});
        prompts.openAnswers.enqueue(QStringList{binary});
        prompts.boxAnswers.enqueue(answer);
        run();
        ASSERT_EQ(prompts.boxes().size(), 1);
        const MessageBoxSpec box = prompts.boxes().first();
        // Clearing the recorded prompts makes the next round's boxes() hold only that round's
        // single warning.
        prompts.asked.clear();
        EXPECT_EQ(box.kind, BoxKind::Warning);
        EXPECT_EQ(box.text, messages.text(Msg::NulovyZnakVlozit) + "\n" + binary);
        // With Yes the result is "x", a line break, the five bytes "ab\0cd" and a line break: 1 +
        // 1 + 5 + 1 = 8 bytes.
        EXPECT_EQ(editor->bytes().size(), answer == BoxResult::Yes ? 8 : 1);
    }
    // A text file is taken without a word.
    prompts.openAnswers.enqueue(QStringList{put(QStringLiteral("text.html"), "ab")});
    run();
    // No warning box was recorded after the clear in the last round, so a file without NUL asks
    // nothing.
    EXPECT_TRUE(prompts.boxes().isEmpty());
}

} // namespace
