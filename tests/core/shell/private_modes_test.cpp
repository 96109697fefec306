#include "core/documents/recovery_copies.h"
#include "core/shell/private_folder.h"
#include "core/text/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace korvane {
namespace {

mode_t modeOf(const QString &path)
{
    struct stat info
    {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Unsaved work (recovery copies, their lock, preview pages) is readable by its owner only, and
// stays writable by the owner, whatever the umask: one that opens everything, the usual one, a
// strict one and one that even takes the owner's write bit.
class PrivateModes : public ::testing::TestWithParam<mode_t>
{
protected:
    void SetUp() override { m_old = ::umask(GetParam()); }
    void TearDown() override { ::umask(m_old); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    mode_t m_old = 0;
};

TEST_P(PrivateModes, RecoveryFolderCopiesAndLockAreTheOwnersOnly)
{
    {
        RecoveryCopies copies(path("recovery"));
        copies.save(1, QString(), FileForm{}, "unsaved text");
        copies.save(1, QString(), FileForm{}, "unsaved text, rewritten");
        EXPECT_EQ(modeOf(path("recovery")), mode_t(0700));
        const QStringList names = QDir(path("recovery")).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(names.size(), 2) << names.join(' ').toStdString(); // the copy and the lock
        for (const QString &name : names) {
            EXPECT_EQ(modeOf(path("recovery/" + name)), mode_t(0600)) << name.toStdString();
        }
    }
    // A folder an older version made open to others is closed at the next start.
    ASSERT_EQ(::chmod(QFile::encodeName(path("recovery")).constData(), 0755), 0);
    const RecoveryCopies again(path("recovery"));
    EXPECT_EQ(modeOf(path("recovery")), mode_t(0700));
}

TEST_P(PrivateModes, PrivateFilesAreTheOwnersOnly)
{
    ASSERT_TRUE(makePrivateFolder(path("temp/deeper")));
    EXPECT_EQ(modeOf(path("temp/deeper")), mode_t(0700));
    writeNewPrivateFile(path("temp/deeper/page.html"), "<p>preview</p>");
    EXPECT_EQ(modeOf(path("temp/deeper/page.html")), mode_t(0600));
    const BytePieces bytes = [](const std::function<bool(QByteArrayView)> &write) {
        write("note");
    };
    replacePrivateFile(path("temp/deeper/note"), bytes);
    replacePrivateFile(path("temp/deeper/note"), bytes);
    EXPECT_EQ(modeOf(path("temp/deeper/note")), mode_t(0600));
}

INSTANTIATE_TEST_SUITE_P(Umasks, PrivateModes,
                         ::testing::Values(mode_t(0), mode_t(022), mode_t(077), mode_t(0277)),
                         [](const ::testing::TestParamInfo<mode_t> &row) {
                             return "umask" +
                                    QString("%1").arg(row.param, 3, 8, QChar(u'0')).toStdString();
                         });

TEST(PrivateFolder, AFileInTheWayIsNoFolder)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("temp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(makePrivateFolder(dir.filePath("temp")));
}

} // namespace
} // namespace korvane
