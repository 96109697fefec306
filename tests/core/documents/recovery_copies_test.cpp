#include "core/documents/recovery_copies.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvane;

namespace {

class Recovery : public testing::Test
{
protected:
    QString folder() const { return m_dir.filePath("recovery"); }
    QStringList files() const
    {
        return QDir(folder()).entryList(QDir::Files, QDir::Name);
    }

    // Another program over the same folder: it keeps a copy of one document, then either ends
    // without a word (killed) or keeps running until `release` is written to.
    pid_t otherProgram(const RecoveryCopy &copy, bool keepRunning, int *release)
    {
        int ready[2];
        int hold[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(hold), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            RecoveryCopies copies(folder());
            copies.save(1, copy);
            char c = 0;
            (void)!::write(ready[1], "r", 1);
            if (keepRunning) {
                (void)!::read(hold[0], &c, 1);
            }
            ::_exit(0);
        }
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(hold[0]);
        *release = hold[1];
        return child;
    }

    QTemporaryDir m_dir;
};

TEST(RecoveryCopyBytes, RoundTripKeepsNameEncodingAndText)
{
    const RecoveryCopy cases[] = {
        {QStringLiteral("/home/u/site/index.html"), TextEncoding::Utf8, "<p>\xC4\x8D</p>\nx", {}},
        {QString(), TextEncoding::Utf8, "", {}},
        {QStringLiteral("/odd/na\nme 100% [x].php"), TextEncoding::Windows1250,
         QByteArray("a\0b\n\nencoding=utf-8\n\n", 22), {}},
        {QStringLiteral("/u/wide.txt"), TextEncoding::Utf16BE, "line", {}},
    };
    for (const RecoveryCopy &copy : cases) {
        RecoveryCopy back;
        ASSERT_TRUE(RecoveryCopies::fromBytes(RecoveryCopies::toBytes(copy), back));
        EXPECT_EQ(back.fileName, copy.fileName);
        EXPECT_EQ(back.encoding, copy.encoding);
        EXPECT_EQ(back.editorText, copy.editorText);
    }
    RecoveryCopy ignored;
    for (const QByteArray &damaged :
         {QByteArray(), QByteArray("Korvane recovery copy 1\nfile=x\n"),
          QByteArray("Korvane recovery copy 1\nfile=x\nencoding=klingon\n\ntext"),
          QByteArray("some other file\nfile=x\nencoding=utf-8\n\ntext")}) {
        EXPECT_FALSE(RecoveryCopies::fromBytes(damaged, ignored)) << damaged.constData();
    }
}

TEST_F(Recovery, OwnCopiesAreNeverOrphansAndGoWhenTheProgramEndsNormally)
{
    RecoveryCopies copies(folder());
    copies.save(1, {"/a.html", TextEncoding::Utf8, "one", {}});
    copies.save(2, {{}, TextEncoding::Utf8, "two", {}});
    copies.save(1, {"/a.html", TextEncoding::Utf8, "one, later", {}});
    EXPECT_EQ(files().size(), 3); // two copies and the lock
    EXPECT_TRUE(copies.orphans().isEmpty());
    copies.remove(2);
    EXPECT_EQ(files().size(), 2);
    copies.removeAll();
    EXPECT_TRUE(files().isEmpty());
}

// A program that was killed leaves its copies; the next start finds them, and only them.
TEST_F(Recovery, CopiesOfAProgramThatDiedAreOrphans)
{
    int release = -1;
    const pid_t dead = otherProgram({"/site/a.html", TextEncoding::Utf8Bom, "unsaved", {}}, false,
                                    &release);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    ::close(release);
    const pid_t alive = otherProgram({"/site/b.html", TextEncoding::Utf8, "busy", {}}, true,
                                     &release);

    RecoveryCopies copies(folder());
    copies.save(7, {"/mine.html", TextEncoding::Utf8, "mine", {}});
    const QList<RecoveryCopy> found = copies.orphans();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].fileName, "/site/a.html");
    EXPECT_EQ(found[0].encoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(found[0].editorText, "unsaved");

    // The running program ends the hard way: now its copy is an orphan too.
    ::kill(alive, SIGKILL);
    ASSERT_EQ(::waitpid(alive, nullptr, 0), alive);
    ::close(release);
    EXPECT_EQ(copies.orphans().size(), 2);
    copies.removeOrphans();
    EXPECT_TRUE(copies.orphans().isEmpty());
    EXPECT_EQ(files().size(), 2); // this program's copy and lock
}

TEST_F(Recovery, DamagedCopyIsPassedOver)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile f(QDir(folder()).filePath("999999-1.kvr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half a header");
    f.close();
    RecoveryCopies copies(folder());
    EXPECT_TRUE(copies.orphans().isEmpty());
}

} // namespace
