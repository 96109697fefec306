#include "core/shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace korvane {
namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void layData(const QString &folder)
{
    write(folder + "/web/html40.kvw", "tags");
    write(folder + "/templates/page.kvt", "page");
    write(folder + "/lang/slovak.kvl", "lang");
}

class ProgramFolderTest : public ::testing::Test
{
protected:
    QString root() const { return m_root.path(); }
    QTemporaryDir m_root;
};

TEST_F(ProgramFolderTest, PortableCopyUsesItsOwnFolder)
{
    layData(root() + "/portable");
    const ProgramFolder folder = chooseProgramFolder(root() + "/portable", root() + "/home");
    EXPECT_TRUE(folder.portable);
    EXPECT_EQ(folder.path, root() + "/portable");
    EXPECT_FALSE(QFileInfo::exists(root() + "/home/korvane"));
}

TEST_F(ProgramFolderTest, InstalledProgramSeedsAPerUserFolderAndNeverWritesTheInstalledData)
{
    // prefix/bin/korvane with prefix/share/korvane: no data beside the executable.
    layData(root() + "/prefix/share/korvane");
    QDir().mkpath(root() + "/prefix/bin");
    const ProgramFolder folder = chooseProgramFolder(root() + "/prefix/bin", root() + "/home");
    EXPECT_FALSE(folder.portable);
    EXPECT_EQ(folder.path, root() + "/home/korvane");
    EXPECT_EQ(folder.installedData, root() + "/prefix/share/korvane");
    EXPECT_EQ(read(folder.path + "/web/html40.kvw"), "tags");
    EXPECT_EQ(read(folder.path + "/lang/slovak.kvl"), "lang");
    EXPECT_TRUE(QFileInfo(folder.path + "/web/html40.kvw").isWritable());

    // The user's own edits survive the next start; files added to the installed data arrive.
    write(folder.path + "/web/html40.kvw", "edited");
    write(root() + "/prefix/share/korvane/web/css3.kvw", "new");
    chooseProgramFolder(root() + "/prefix/bin", root() + "/home");
    EXPECT_EQ(read(folder.path + "/web/html40.kvw"), "edited");
    EXPECT_EQ(read(folder.path + "/web/css3.kvw"), "new");
    EXPECT_EQ(read(root() + "/prefix/share/korvane/web/html40.kvw"), "tags");
}

TEST_F(ProgramFolderTest, ReadOnlyCopyWithDataBesideItSeedsFromThatData)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not bind root";
    }
    layData(root() + "/medium");
    ASSERT_TRUE(QFile::setPermissions(root() + "/medium",
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ProgramFolder folder = chooseProgramFolder(root() + "/medium", root() + "/home");
    QFile::setPermissions(root() + "/medium", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
    EXPECT_FALSE(folder.portable);
    EXPECT_EQ(read(folder.path + "/templates/page.kvt"), "page");
}

TEST_F(ProgramFolderTest, WithoutInstalledDataThePerUserFolderStillExists)
{
    QDir().mkpath(root() + "/bare");
    const ProgramFolder folder = chooseProgramFolder(root() + "/bare", root() + "/home");
    EXPECT_FALSE(folder.portable);
    EXPECT_TRUE(folder.installedData.isEmpty());
    EXPECT_TRUE(QFileInfo(folder.path).isDir());
}

} // namespace
} // namespace korvane
