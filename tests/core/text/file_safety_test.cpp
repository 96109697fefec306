// What reading and saving do with files that are not plain, private, short-named files: pipes and
// devices, files too large, hard links, owners, special mode bits, extended attributes, folders
// the user cannot write, and names as long as the system allows.
#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/l10n/language_file.h"
#include "core/text/document_file.h"
#include "core/text/file_bytes.h"
#include "core/text/file_stamp.h"
#include "core/webdata/file_io.h"

#include "support/file_size_limit.h"
#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace korvane;

namespace {

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat statOf(const QString &path)
{
    struct stat st
    {};
    EXPECT_EQ(::stat(local(path).constData(), &st), 0) << path.toStdString();
    return st;
}

class FileSafety : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray get(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QStringList entries(const QString &folder = {}) const
    {
        return QDir(folder.isEmpty() ? m_dir.path() : path(folder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }

    QTemporaryDir m_dir;
};

// ---- reading only regular files ---------------------------------------------------------------

struct SpecialFile
{
    const char *name;
    // Makes the thing at the path; false when the machine cannot.
    std::function<bool(const QString &)> make;
};

struct Reader
{
    const char *name;
    std::function<void(const QString &)> read;
};

std::vector<SpecialFile> specialFiles()
{
    return {
        {"fifo", [](const QString &p) { return ::mkfifo(local(p).constData(), 0600) == 0; }},
        {"devZero", [](const QString &p) { return QFile::link("/dev/zero", p); }},
        {"devNull", [](const QString &p) { return QFile::link("/dev/null", p); }},
        {"socket",
         [](const QString &p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray name = local(p);
             if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path)) {
                 return false;
             }
             memcpy(address.sun_path, name.constData(), size_t(name.size()));
             const bool bound =
                 ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
             ::close(fd);
             return bound;
         }},
        {"folder", [](const QString &p) { return QDir().mkdir(p); }},
    };
}

std::vector<Reader> readers()
{
    return {
        {"fileBytes", [](const QString &p) { readFileBytes(p); }},
        {"document", [](const QString &p) { loadDocumentFile(p); }},
        {"ini", [](const QString &p) { IniFile ini(p); }},
        {"languageFile", [](const QString &p) { LanguageFile::open(p); }},
        {"webData", [](const QString &p) { readTextFile(p); }},
    };
}

// A FIFO would hold every reader in its open call forever, and /dev/zero would read until memory
// runs out: each is refused at once with the file-open error.
TEST_F(FileSafety, EveryReaderRefusesWhatIsNotARegularFile)
{
    for (const SpecialFile &special : specialFiles()) {
        const QString where = path(QString::fromLatin1(special.name));
        if (!special.make(where)) {
            ADD_FAILURE() << "could not make " << special.name;
            continue;
        }
        for (const Reader &reader : readers()) {
            try {
                reader.read(where);
                ADD_FAILURE() << reader.name << " read " << special.name;
            } catch (const Exception &e) {
                EXPECT_EQ(e.className(), "EFOpenError") << reader.name << " on " << special.name;
                EXPECT_TRUE(e.message().contains(where)) << e.message().toStdString();
            }
        }
    }
}

// A file larger than the editor can hold is refused from its size alone: the sparse file here
// would take a gigabyte of memory to read.
TEST_F(FileSafety, DocumentLargerThanTheEditorHoldsIsRefusedBeforeReading)
{
    {
        QFile f(path("huge.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxDocumentBytes + 1));
    }
    try {
        loadDocumentFile(path("huge.html"));
        ADD_FAILURE() << "a file past the limit was read";
    } catch (const EFOpenError &e) {
        EXPECT_TRUE(e.message().contains("1024.0 MiB")) << e.message().toStdString();
    }
    // The program's own files have a far lower limit.
    put("settings.ini", QByteArray(MaxDataFileBytes + 1, 'x'));
    EXPECT_THROW(IniFile(path("settings.ini")), EFOpenError);
    EXPECT_THROW(readFileBytes(path("settings.ini"), 10), EFOpenError);
    EXPECT_EQ(readFileBytes(path("settings.ini"), MaxDataFileBytes + 1).size(),
              MaxDataFileBytes + 1);
}

// Files of the system report no size; they are read to their end all the same.
TEST_F(FileSafety, FileThatReportsNoSizeIsReadWhole)
{
    const QByteArray status = readFileBytes(QStringLiteral("/proc/self/status"));
    EXPECT_TRUE(status.startsWith("Name:")) << status.left(40).constData();
    EXPECT_TRUE(status.contains("\nPid:"));
}

// ---- saving keeps what a file is ----------------------------------------------------------------

TEST_F(FileSafety, SaveKeepsHardLinks)
{
    put("page.html", "old");
    ASSERT_EQ(::link(local(path("page.html")).constData(), local(path("other.html")).constData()),
              0);
    const ino_t inode = statOf(path("page.html")).st_ino;
    writeFileSafely(path("page.html"), "new, longer text");
    EXPECT_EQ(get("other.html"), "new, longer text");
    EXPECT_EQ(statOf(path("page.html")).st_ino, inode);
    writeFileSafely(path("other.html"), "cut");
    EXPECT_EQ(get("page.html"), "cut");
    EXPECT_EQ(entries(), (QStringList{"other.html", "page.html"}));
}

TEST_F(FileSafety, BytesGivenInPiecesAreWrittenWholeBesideAndInPlace)
{
    const BytePieces pieces = [](const std::function<bool(QByteArrayView)> &write) {
        write("one, ") && write("") && write("two, ") && write("three");
    };
    writeFileSafely(path("page.html"), pieces);
    EXPECT_EQ(get("page.html"), "one, two, three");
    // A second name for the file: written in place, where the bytes are needed whole.
    ASSERT_EQ(::link(local(path("page.html")).constData(), local(path("other.html")).constData()),
              0);
    put("page.html", "a much longer old text than the new one");
    writeFileSafely(path("page.html"), pieces);
    EXPECT_EQ(get("other.html"), "one, two, three");
    EXPECT_EQ(entries(), (QStringList{"other.html", "page.html"}));
}

TEST_F(FileSafety, SaveKeepsTheModeWithItsSpecialBits)
{
    for (const mode_t mode : {mode_t(04755), mode_t(02750), mode_t(0640), mode_t(0604)}) {
        put("tool.php", "old");
        ASSERT_EQ(::chmod(local(path("tool.php")).constData(), mode), 0);
        writeFileSafely(path("tool.php"), "new");
        EXPECT_EQ(statOf(path("tool.php")).st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(get("tool.php"), "new");
    }
}

TEST_F(FileSafety, NewFileGetsTheUsualRights)
{
    const mode_t mask = ::umask(022);
    writeFileSafely(path("new.html"), "x");
    ::umask(mask);
    EXPECT_EQ(statOf(path("new.html")).st_mode & 07777, mode_t(0644));
}

TEST_F(FileSafety, SaveKeepsOwnerAndGroup)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a file to someone else";
    }
    put("page.html", "old");
    ASSERT_EQ(::chown(local(path("page.html")).constData(), 4321, 8765), 0);
    writeFileSafely(path("page.html"), "new");
    const struct stat st = statOf(path("page.html"));
    EXPECT_EQ(st.st_uid, uid_t(4321));
    EXPECT_EQ(st.st_gid, gid_t(8765));
    EXPECT_EQ(get("page.html"), "new");
}

TEST_F(FileSafety, SaveKeepsExtendedAttributes)
{
    put("page.html", "old");
    const char value[] = "kept";
    if (::setxattr(local(path("page.html")).constData(), "user.korvane", value, 4, 0) != 0) {
        GTEST_SKIP() << "this file system holds no user attributes";
    }
    writeFileSafely(path("page.html"), "new");
    char got[16] = {};
    EXPECT_EQ(::getxattr(local(path("page.html")).constData(), "user.korvane", got, sizeof got), 4);
    EXPECT_STREQ(got, "kept");
    EXPECT_EQ(get("page.html"), "new");
}

// Runs `body` as a user without special rights, in a child process when the tests run as the
// superuser (who could write anywhere); the child's failures come back as its exit code.
void asOrdinaryUser(const std::function<bool()> &body)
{
    if (geteuid() != 0) {
        EXPECT_TRUE(body());
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && body();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A file the user may write, in a folder the user may not: no new file can be made beside it, so
// it is written in place.
TEST_F(FileSafety, WritableFileInAFolderTheUserCannotWriteIsSaved)
{
    // The user may pass through the test's folder, not write in the shared folder within.
    ASSERT_EQ(::chmod(local(m_dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkdir(path("shared")));
    put("shared/page.html", "old text that is longer");
    ASSERT_EQ(::chmod(local(path("shared/page.html")).constData(), 0666), 0);
    ASSERT_EQ(::chmod(local(path("shared")).constData(), 0555), 0);
    const QString page = path("shared/page.html");
    asOrdinaryUser([&] {
        try {
            writeFileSafely(page, "new");
            writeFileSafely(page, "grown beyond the old length");
            return true;
        } catch (const Exception &) {
            return false;
        }
    });
    ::chmod(local(path("shared")).constData(), 0755);
    EXPECT_EQ(get("shared/page.html"), "grown beyond the old length");
    EXPECT_EQ(entries("shared"), QStringList{"page.html"});
}

// A file the user may not write is not replaced, even in a folder that would allow it.
TEST_F(FileSafety, ReadOnlyFileIsNotReplaced)
{
    put("page.html", "old");
    ASSERT_EQ(::chmod(local(path("page.html")).constData(), 0444), 0);
    ASSERT_EQ(::chmod(local(m_dir.path()).constData(), 0777), 0);
    const QString page = path("page.html");
    asOrdinaryUser([&] {
        try {
            writeFileSafely(page, "new");
            return false;
        } catch (const EFCreateError &) {
            return true;
        }
    });
    EXPECT_EQ(get("page.html"), "old");
}

// Where a new file beside the old one would lose something, the file is written in place; a disk
// that is full must then fail before any old byte is touched.
TEST_F(FileSafety, InPlaceSaveThatRunsOutOfSpaceKeepsTheOldFile)
{
    const QByteArray old("<p>saved</p>\r\n");
    put("page.html", old);
    ASSERT_EQ(::link(local(path("page.html")).constData(), local(path("link.html")).constData()),
              0);
    for (const qsizetype size : {qsizetype(100), qsizetype(1) << 20}) {
        {
            testing_support::FileSizeLimit limit(old.size() + 10);
            EXPECT_THROW(writeFileSafely(path("page.html"), QByteArray(size, 'y')), EInOutError)
                << size;
        }
        EXPECT_EQ(get("page.html"), old) << size;
        EXPECT_EQ(entries(), (QStringList{"link.html", "page.html"})) << size;
    }
}

// The name of the temporary file must not grow with the file's own name.
TEST_F(FileSafety, NameAsLongAsTheSystemAllowsIsSaved)
{
    for (const int length : {249, 255}) {
        const QString name = QString(length - 5, QLatin1Char('n')) + QStringLiteral(".html");
        writeFileSafely(path(name), "first");
        writeFileSafely(path(name), "second");
        EXPECT_EQ(get(name), "second") << length;
        QFile::remove(path(name));
    }
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileSafety, SomethingThatIsNoFileIsNotWrittenOver)
{
    for (const SpecialFile &special : specialFiles()) {
        const QString where = path(QString::fromLatin1(special.name));
        if (!special.make(where)) {
            continue;
        }
        EXPECT_THROW(writeFileSafely(where, "text"), EFCreateError) << special.name;
    }
}

// Another program writing the file changes its stamp, even with the same number of bytes and
// within the same second; the program's own save gives the stamp it then remembers.
TEST_F(FileSafety, StampTellsAChangeByAnotherProgram)
{
    EXPECT_FALSE(stampOf(path("page.html")).exists);
    writeFileSafely(path("page.html"), "mine");
    const FileStamp saved = stampOf(path("page.html"));
    EXPECT_TRUE(saved.exists);
    EXPECT_EQ(saved.size, 4);
    EXPECT_EQ(stampOf(path("page.html")), saved);
    // Same size, and a modification time one microsecond later, as a quick writer gives.
    put("page.html", "them");
    const qint64 ns = saved.modifiedNs + 1000;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / 1000000000), long(ns % 1000000000)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, local(path("page.html")).constData(), times, 0), 0);
    EXPECT_NE(stampOf(path("page.html")), saved);
    QFile::remove(path("page.html"));
    EXPECT_FALSE(stampOf(path("page.html")).exists);
}

// Waits until the file system's clock has moved past `ns`, as another program's later write
// would find it: files stamped now get a later change time.
void waitForTheClockToPass(const QString &probe, qint64 ns)
{
    for (;;) {
        QFile f(probe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("tick");
        f.close();
        if (stampOf(probe).changedNs > ns) {
            return;
        }
    }
}

// Another program can keep the size and set the modification time back; it cannot keep the file
// it replaces by a rename, nor the change time a write in place moves.
TEST_F(FileSafety, StampTellsAChangeThatKeepsSizeAndTime)
{
    FileStamp before;
    timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
    struct Change
    {
        const char *name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"renamedOver",
         [&] {
             put("new.html", "them");
             ASSERT_EQ(::utimensat(AT_FDCWD, local(path("new.html")).constData(), times, 0), 0);
             ASSERT_EQ(::rename(local(path("new.html")).constData(),
                                local(path("page.html")).constData()),
                       0);
         }},
        {"rewrittenInPlace",
         [&] {
             waitForTheClockToPass(path("probe"), before.changedNs);
             put("page.html", "them");
             ASSERT_EQ(::utimensat(AT_FDCWD, local(path("page.html")).constData(), times, 0), 0);
         }},
    };
    for (const Change &change : changes) {
        writeFileSafely(path("page.html"), "mine");
        before = stampOf(path("page.html"));
        times[1] = {time_t(before.modifiedNs / 1000000000), long(before.modifiedNs % 1000000000)};
        change.make();
        const FileStamp after = stampOf(path("page.html"));
        EXPECT_EQ(after.size, before.size) << change.name;
        EXPECT_EQ(after.modifiedNs, before.modifiedNs) << change.name;
        EXPECT_NE(after, before) << change.name;
    }
}

// A write in place keeps the old bytes aside until the new ones are on disk, then leaves nothing;
// with a notes folder, a copy that cannot go beside the file goes there.
TEST_F(FileSafety, InPlaceSaveLeavesNoCopyOnceDone)
{
    put("page.html", "old bytes");
    ASSERT_EQ(::link(local(path("page.html")).constData(), local(path("link.html")).constData()),
              0);
    ASSERT_TRUE(QDir().mkpath(path("notes")));
    setKeptCopyNotes(path("notes"), QStringLiteral("me"));
    writeFileSafely(path("page.html"), "new");
    writeFileSafely(path("page.html"), "newer and longer");
    setKeptCopyNotes({}, {});
    EXPECT_EQ(get("link.html"), "newer and longer");
    EXPECT_EQ(entries(), (QStringList{"link.html", "notes", "page.html"}));
    EXPECT_TRUE(entries("notes").isEmpty());
}

// A killed save leaves its hidden new file in the user's folder; the next save there removes it,
// and leaves alone the old bytes a save in place kept aside, and whatever else is hidden there.
TEST_F(FileSafety, NextSaveRemovesWhatAKilledSaveLeft)
{
    for (const char *name : {".korvq1w2e3", ".korvold4r5t6y", ".korv12345", ".korvABCDEF", ".x"}) {
        put(QString::fromLatin1(name), "half a page");
    }
    ASSERT_TRUE(QFile::link(path("page.html"), path(".korvlink00")));
    writeFileSafely(path("page.html"), "saved");
    // A link is not what a save leaves: it stays, and so does what it names.
    EXPECT_EQ(entries(), (QStringList{".korv12345", ".korvABCDEF", ".korvlink00", ".korvold4r5t6y",
                                      ".x", "page.html"}));
}

} // namespace
