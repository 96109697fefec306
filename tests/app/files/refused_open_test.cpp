// Opens that must not leave a way to lose a file: a refused file opens no tab, so nothing can be
// saved over it; a long command line is answered in one box; a change another program hid by
// keeping size and time is still seen before a save writes over it.
#include "core/documents/document_set.h"
#include "support/param_name.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

struct RefusedFile
{
    const char *name;
    // Makes the thing at the path; false when the machine cannot.
    std::function<bool(const QString &)> make;
};

class RefusedOpen : public testing::TestWithParam<RefusedFile>
{
protected:
    Program program;
};

TEST_P(RefusedOpen, OpensNoTabAndASaveAfterwardsCannotReachTheFile)
{
    TF &window = program.createAndShow();
    QDir().mkpath(program.path("site"));
    const QString path = program.path("site/refused.html");
    if (!GetParam().make(path)) {
        GTEST_SKIP() << "this machine cannot make it";
    }
    struct stat before
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);

    window.guarded([&] { window.files().OpenDocument(path); });
    ASSERT_EQ(program.prompts.boxes().size(), 1); // the error, and nothing else
    EXPECT_EQ(program.prompts.boxes().first().kind, BoxKind::Error);
    EXPECT_EQ(window.documents().count(), 1);
    EXPECT_FALSE(window.documents().current().hasFile);
    EXPECT_TRUE(window.documents().current().fileName.isEmpty());
    EXPECT_FALSE(window.files().recent().menuEnabled());

    // What the user does next: types, saves, and the save asks where (cancelled here).
    window.InsertAtCursor("oops");
    window.action("mnUlozit")->trigger();
    struct stat after
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedOpen,
    testing::Values(
        RefusedFile{"folder", [](const QString &p) { return QDir().mkdir(p); }},
        RefusedFile{"fifo",
                    [](const QString &p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; }},
        RefusedFile{"devZero", [](const QString &p) { return QFile::link("/dev/zero", p); }},
        RefusedFile{"oneGibibytePlusOne",
                    [](const QString &p) {
                        const int fd = ::open(QFile::encodeName(p), O_WRONLY | O_CREAT, 0600);
                        const bool made = fd >= 0 && ::ftruncate(fd, (off_t(1) << 30) + 1) == 0;
                        if (fd >= 0) {
                            ::close(fd);
                        }
                        return made;
                    }}),
    ParamName());

// 1,100 files on the command line: as many open as the document limit leaves room for, and the
// rest are named in one box, not one box each.
TEST(LongCommandLine, FilesBeyondTheLimitAreNamedInOneBox)
{
    Program program;
    for (int i = 0; i < 1100; ++i) {
        const QString name = QStringLiteral("site/%1.html").arg(i, 4, 10, QLatin1Char('0'));
        program.writeFile(name, "p");
        program.arguments.append(program.path(name));
    }
    TF &window = program.createAndShow();
    EXPECT_EQ(window.documents().count(), DocumentSet::MaxDocuments);
    const int opened = DocumentSet::MaxDocuments - 1; // the untitled document keeps its place
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    const MessageBoxSpec box = program.prompts.boxes().first();
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_TRUE(box.text.startsWith(window.messages().text(Msg::OtvMaxPocetDok)));
    const QStringList named = box.text.split('\n').filter(".html");
    ASSERT_EQ(named.size(), 1100 - opened);
    EXPECT_EQ(named.first(), program.arguments[opened]);
    EXPECT_EQ(named.last(), program.arguments.last());
}

// Another program replaces the file by a rename, or rewrites it in place and sets its time back,
// keeping the size: a save still asks before writing over that change.
TEST(ChangedOnDisk, ARenameOrARewriteWithTheOldTimeIsStillAskedAbout)
{
    Program program;
    TF &window = program.createAndShow();
    program.writeFile("site/x.html", "four");
    window.files().OpenDocument(program.path("site/x.html"));
    const QByteArray path = QFile::encodeName(program.path("site/x.html"));
    struct stat opened
    {};
    ASSERT_EQ(::stat(path.constData(), &opened), 0);
    const timespec times[2] = {{0, UTIME_OMIT}, opened.st_mtim};

    program.writeFile("site/new.html", "them");
    const QByteArray fresh = QFile::encodeName(program.path("site/new.html"));
    ASSERT_EQ(::utimensat(AT_FDCWD, fresh.constData(), times, 0), 0);
    ASSERT_EQ(::rename(fresh.constData(), path.constData()), 0);

    window.InsertAtCursor("mine ");
    program.prompts.boxAnswers.enqueue(BoxResult::No);
    window.action("mnUlozit")->trigger();
    ASSERT_EQ(program.prompts.boxes().size(), 1);
    EXPECT_TRUE(program.prompts.boxes().first().text.startsWith(
        window.messages().text(Msg::PrepisatZmeneny)));
    EXPECT_EQ(fileBytes(program.path("site/x.html")), "them");
}

} // namespace
