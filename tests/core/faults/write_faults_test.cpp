// Every file the program writes, under the faults a disk can throw at it: a folder where the file
// should be, a disk that is full (a small file system of its own where the machine lets the tests
// mount one, a file size limit everywhere). Each write must fail with its error, keep the old file
// byte for byte and leave no stray file behind.
#include "core/documents/recent_files.h"
#include "core/errors/errors.h"
#include "core/ini/ini_file.h"
#include "core/settings/color_scheme.h"
#include "core/settings/scheme_file.h"
#include "core/settings/settings_model.h"
#include "core/text/document_file.h"
#include "core/webdata/tag_file.h"

#include "support/file_size_limit.h"
#include "support/param_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

using namespace korvane;

namespace {

// One write of the program. `prepare` reads the old file at the path as the program would at the
// start of its work and gives back the write itself.
struct Writer
{
    const char *name;
    const char *file;
    QByteArray old;
    const char *error; // the class of error the write raises
    std::function<std::function<void()>(const QString &path)> prepare;
};

QByteArray recentList()
{
    QByteArray list;
    for (int i = 1; i <= RecentFiles::MaxEntries; ++i) {
        list += "[/s/" + QByteArray::number(i) + ".html]\r\n =  \r\n\r\n";
    }
    return list.chopped(2);
}

std::vector<Writer> writers()
{
    return {
        {"document", "page.html", "<p>old</p>\r\n", "EInOutError",
         [](const QString &path) {
             return [path] { saveDocumentFile(path, QByteArray(200 * 1024, 'x'), FileForm{}); };
         }},
        {"settings", "settings.ini", "[Hlavne]\r\nJazykProgramu=english.kvl\r\n", "EFCreateError",
         [](const QString &path) {
             auto ini = std::make_shared<IniFile>(path);
             return [ini] {
                 SettingsModel model;
                 model.save(*ini);
             };
         }},
        {"recentFiles", "recent.ini", recentList(), "EFCreateError",
         [](const QString &path) {
             auto recent = std::make_shared<RecentFiles>(path);
             recent->refreshRecentMenu();
             return [recent] {
                 recent->addToRecent(QStringLiteral("/a/much/longer/path/to/a/new/page.html"));
             };
         }},
        {"schemeFile", "html.kvh", "[Asp]\r\nBackground=1\r\n", "EFCreateError",
         [](const QString &path) {
             return [path] { SaveSchemeFile(ColorScheme(Highlighter::Html), path); };
         }},
        {"tagFile", "XHTML 1.0 Strict.kvw", "[<br />]\r\nclass\xF7=\r\n", "EFCreateError",
         [](const QString &path) {
             auto tags = std::make_shared<TagFile>(TagFile::load(path));
             return [tags] { tags->SetAttributeDefault("<br />", "class\u00F7", true); };
         }},
    };
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Runs the write and gives the class of the error it raised, or "none".
QString failureOf(const std::function<void()> &write)
{
    try {
        write();
    } catch (const Exception &e) {
        return e.className();
    }
    return QStringLiteral("none");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

class WriteFaults : public testing::TestWithParam<Writer>
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_P(WriteFaults, FolderInTheFilesPlaceStaysAndTheWriteFails)
{
    const Writer &w = GetParam();
    const QString file = path(QString::fromLatin1(w.file));
    writeBytes(file, w.old);
    const std::function<void()> write = w.prepare(file);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file + "/inner"));
    EXPECT_NE(failureOf(write), "none");
    EXPECT_EQ(entriesOf(file), QStringList{"inner"});
}

// The disk fills up while the new file is written.
TEST_P(WriteFaults, FullDiskKeepsTheOldFile)
{
    const Writer &w = GetParam();
    const QString file = path(QString::fromLatin1(w.file));
    writeBytes(file, w.old);
    const std::function<void()> write = w.prepare(file);
    {
        testing_support::FileSizeLimit limit(rlim_t(w.old.size()));
        EXPECT_EQ(failureOf(write), w.error);
    }
    EXPECT_EQ(contentOf(file), w.old);
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList{QString::fromLatin1(w.file)});
}

// A real file system that is full, mounted for the test; only where the machine allows mounting.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QString &where)
        : m_where(QFile::encodeName(where))
    {
        m_mounted = geteuid() == 0 && ::mount("korvane-test", m_where.constData(), "tmpfs",
                                              MS_NOSUID | MS_NODEV, "size=512k,mode=0755") == 0;
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;
    ~SmallFileSystem()
    {
        if (m_mounted) {
            ::umount2(m_where.constData(), MNT_DETACH);
        }
    }
    bool mounted() const { return m_mounted; }

    // Takes every free block with a file of its own.
    void fill() const
    {
        const int fd = ::open((m_where + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    QByteArray m_where;
    bool m_mounted = false;
};

TEST_P(WriteFaults, FullFileSystemKeepsTheOldFile)
{
    const Writer &w = GetParam();
    const QString disk = path("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    SmallFileSystem fs(disk);
    if (!fs.mounted()) {
        GTEST_SKIP() << "this machine does not let the tests mount a file system";
    }
    const QString file = disk + "/" + QString::fromLatin1(w.file);
    writeBytes(file, w.old);
    const std::function<void()> write = w.prepare(file);
    fs.fill();
    EXPECT_EQ(failureOf(write), w.error);
    EXPECT_EQ(contentOf(file), w.old);
    QStringList expected{QString::fromLatin1(w.file), "filler"};
    expected.sort();
    EXPECT_EQ(entriesOf(disk), expected);
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteFaults, testing::ValuesIn(writers()),
                         testing_support::ParamName());

// A page with a second name is written in place; a full file system must stop that write before
// it touches the page.
TEST(WriteFaultsInPlace, FullFileSystemKeepsAHardLinkedPage)
{
    QTemporaryDir dir;
    const QString disk = dir.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    SmallFileSystem fs(disk);
    if (!fs.mounted()) {
        GTEST_SKIP() << "this machine does not let the tests mount a file system";
    }
    const QByteArray old("<p>old</p>\r\n");
    writeBytes(disk + "/page.html", old);
    ASSERT_EQ(::link(QFile::encodeName(disk + "/page.html").constData(),
                     QFile::encodeName(disk + "/other.html").constData()),
              0);
    fs.fill();
    EXPECT_THROW(saveDocumentFile(disk + "/page.html", QByteArray(64 * 1024, 'x'), FileForm{}),
                 EInOutError);
    EXPECT_EQ(contentOf(disk + "/page.html"), old);
    EXPECT_EQ(QFileInfo(disk + "/page.html").size(), old.size());
    EXPECT_EQ(entriesOf(disk), (QStringList{"filler", "other.html", "page.html"}));
}

} // namespace
