#include "core/documents/recovery_copies.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvane;

namespace {

FileForm in(TextEncoding encoding)
{
    return {encoding, LineEnd::Lf, false, true, nullptr};
}

class Recovery : public testing::Test
{
protected:
    QString folder() const { return m_dir.filePath("recovery"); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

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

// A copy of a version that kept no form: the document takes the usual one.
TEST(RecoveryCopyBytes, OlderCopyWithoutFormIsRead)
{
    RecoveryCopy back;
    ASSERT_TRUE(RecoveryCopies::fromBytes(
        QByteArray("Korvane recovery copy 1\nfile=/a\nencoding=windows-1250\n\ntext"), back));
    EXPECT_EQ(back.form.encoding, TextEncoding::Windows1250);
    EXPECT_EQ(back.form.lineEnd, LineEnd::Lf);
    EXPECT_EQ(back.editorText, "text");
}

TEST(RecoveryCopyBytes, RoundTripKeepsNameEncodingAndText)
{
    const RecoveryCopy cases[] = {
        {QStringLiteral("/home/u/site/index.html"),
         in(TextEncoding::Utf8),
         "<p>\xC4\x8D</p>\nx",
         {}},
        {QString(), in(TextEncoding::Utf8), "", {}},
        {QStringLiteral("/odd/na\nme 100% [x].php"),
         in(TextEncoding::Windows1250),
         QByteArray("a\0b\n\nencoding=utf-8\n\n", 22),
         {}},
        {QStringLiteral("/u/wide.txt"), in(TextEncoding::Utf16BE), "line", {}},
        {QStringLiteral("/u/win.txt"),
         {TextEncoding::Iso8859_2, LineEnd::CrLf, true, false, {}},
         "x",
         {}},
        {QStringLiteral("/u/mac.txt"),
         {TextEncoding::Utf32LE, LineEnd::Cr, false, true, {}},
         "y",
         {}},
    };
    for (const RecoveryCopy &copy : cases) {
        RecoveryCopy back;
        ASSERT_TRUE(RecoveryCopies::fromBytes(RecoveryCopies::toBytes(copy), back));
        EXPECT_EQ(back.fileName, copy.fileName);
        EXPECT_EQ(back.form.encoding, copy.form.encoding);
        EXPECT_EQ(back.form.lineEnd, copy.form.lineEnd);
        EXPECT_EQ(back.form.tabs, copy.form.tabs);
        EXPECT_EQ(back.form.finalLineEnd, copy.form.finalLineEnd);
        EXPECT_EQ(back.editorText, copy.editorText);
    }
    RecoveryCopy ignored;
    for (const QByteArray &damaged :
         {QByteArray(), QByteArray("Korvane recovery copy 1\nfile=x\n"),
          QByteArray("Korvane recovery copy 1\nfile=x\nencoding=klingon\n\ntext"),
          QByteArray("Korvane recovery copy 1\nfile=x\nencoding=utf-8\nform=lf\n\ntext"),
          QByteArray("some other file\nfile=x\nencoding=utf-8\n\ntext")}) {
        EXPECT_FALSE(RecoveryCopies::fromBytes(damaged, ignored)) << damaged.constData();
    }
}

TEST_F(Recovery, OwnCopiesAreNeverOrphansAndGoWhenTheProgramEndsNormally)
{
    RecoveryCopies copies(folder());
    copies.save(1, {"/a.html", in(TextEncoding::Utf8), "one", {}});
    copies.save(2, {{}, in(TextEncoding::Utf8), "two", {}});
    copies.save(1, {"/a.html", in(TextEncoding::Utf8), "one, later", {}});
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
    const pid_t dead =
        otherProgram({"/site/a.html", in(TextEncoding::Utf8Bom), "unsaved", {}}, false, &release);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    ::close(release);
    const pid_t alive =
        otherProgram({"/site/b.html", in(TextEncoding::Utf8), "busy", {}}, true, &release);

    RecoveryCopies copies(folder());
    copies.save(7, {"/mine.html", in(TextEncoding::Utf8), "mine", {}});
    const QList<RecoveryCopy> found = copies.orphans();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].fileName, "/site/a.html");
    EXPECT_EQ(found[0].form.encoding, TextEncoding::Utf8Bom);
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

// In a container the program may be pid 1 at every start. A run that ended the hard way and the
// next one then share their process number, never their lock: the next run offers the copies and
// writes its own beside them.
TEST_F(Recovery, TheSameProcessNumberAtTheNextStartLosesNothing)
{
    {
        RecoveryCopies killed(folder());
        killed.save(1, {"/site/a.html", in(TextEncoding::Utf8), "typed before the kill", {}});
    } // gone without removeAll(): its lock dies with it, as with kill -9
    RecoveryCopies next(folder());
    next.save(1, {"/site/b.html", in(TextEncoding::Utf8), "typed in the next run", {}});
    const QList<RecoveryCopy> found = next.orphans();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].fileName, "/site/a.html");
    EXPECT_EQ(found[0].editorText, "typed before the kill");

    // And while the first of two runs with one number is alive, the second neither offers nor
    // removes its copies.
    RecoveryCopies alive(folder());
    alive.save(1, {"/site/c.html", in(TextEncoding::Utf8), "live", {}});
    RecoveryCopies third(folder());
    EXPECT_EQ(third.orphans().size(), 1); // the killed run's copy only
    third.removeOrphans();
    EXPECT_TRUE(third.orphans().isEmpty());
    EXPECT_TRUE(next.orphans().isEmpty());
    const QStringList left = files();
    EXPECT_EQ(left.filter(alive.instanceTag()).size(), 2) << left.join(' ').toStdString();
    EXPECT_EQ(left.filter(next.instanceTag()).size(), 2) << left.join(' ').toStdString();
}

// Whoever may write the folder plants links where copies go: the copy replaces the link, the
// file it named keeps its bytes, and a planted link is never offered.
TEST_F(Recovery, PlantedLinksAreReplacedNeverFollowed)
{
    const QString victim = m_dir.filePath("victim.html");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    RecoveryCopies copies(folder());
    const QString copyName = copies.instanceTag() + "-1.kvr";
    ASSERT_TRUE(QFile::link(victim, QDir(folder()).filePath(copyName)));
    copies.save(1, {"/a.html", in(TextEncoding::Utf8), "unsaved", {}});
    EXPECT_FALSE(QFileInfo(QDir(folder()).filePath(copyName)).isSymLink());
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "precious");

    QFile copy(QDir(folder()).filePath(copyName));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QFile::link(copy.fileName(), QDir(folder()).filePath("deadbeef-1.kvr")));
    RecoveryCopies next(folder());
    EXPECT_TRUE(next.orphans().isEmpty());
}

// A save into the folder killed part way leaves its hidden new file; the next start removes it,
// but never what a running save holds.
TEST_F(Recovery, HalfWrittenFilesOfKilledSavesGoAtStart)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    const auto put = [this](const char *name) {
        QFile f(QDir(folder()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    };
    put(".korvab12cd");
    put(".korvzz99yy");
    put(".korvtoolong1");
    put("kept.txt");
    // A save that runs: it holds a lock on its new file.
    put(".korvrun123");
    const int running = ::open(QFile::encodeName(QDir(folder()).filePath(".korvrun123")), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    RecoveryCopies copies(folder());
    const QStringList left =
        QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name).filter(".korv");
    EXPECT_EQ(left, (QStringList{".korvrun123", ".korvtoolong1"}));
    ::close(running);
}

} // namespace
