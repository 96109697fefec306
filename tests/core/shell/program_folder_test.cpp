#include "core/shell/program_folder.h"

#include "core/shell/shipped_files.h"
#include "support/param_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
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

mode_t modeOf(const QString &path)
{
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets the umask for the life of the object.
class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask))
    {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_old;
};

class ProgramFolderTest : public ::testing::Test
{
protected:
    QString root() const { return m_root.path(); }
    // The folder an executable in `binary` uses, made ready as at start.
    ProgramFolder choose(const QString &binary, const QString &dataHome = {}) const
    {
        const ProgramFolder folder = locateProgramFolder(
            {binary, dataHome.isEmpty() ? root() + "/home" : dataHome, root() + "/user"});
        prepareProgramFolder(folder);
        return folder;
    }
    QTemporaryDir m_root;
};

TEST_F(ProgramFolderTest, PortableCopyUsesItsOwnFolder)
{
    layData(root() + "/portable");
    const ProgramFolder folder = choose(root() + "/portable");
    EXPECT_TRUE(folder.portable);
    EXPECT_EQ(folder.path, root() + "/portable");
    EXPECT_FALSE(QFileInfo::exists(root() + "/home/korvane"));
}

// A writable folder with the executable is a portable copy when it holds settings/ or web/; a
// copy that lost its templates (or more) stays one and keeps reading its own files.
struct PortableCase
{
    const char *name;
    QStringList folders;
    bool portable;
};

class PortableMark : public ProgramFolderTest, public ::testing::WithParamInterface<PortableCase>
{};

TEST_P(PortableMark, DecidesByTheFoldersBesideTheExecutable)
{
    const QString copy = root() + "/copy";
    write(copy + "/korvane", "ELF");
    for (const QString &name : GetParam().folders) {
        QDir().mkpath(copy + "/" + name);
    }
    const ProgramFolder folder = locateProgramFolder({copy, root() + "/home", root() + "/user"});
    EXPECT_EQ(folder.portable, GetParam().portable);
    EXPECT_EQ(folder.path, GetParam().portable ? copy : root() + "/home/korvane");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PortableMark,
    ::testing::Values(PortableCase{"AllData", {"settings", "web", "templates", "lang"}, true},
                      PortableCase{"NoTemplates", {"settings", "web", "lang"}, true},
                      PortableCase{"OnlySettings", {"settings"}, true},
                      PortableCase{"OnlyWeb", {"web"}, true},
                      PortableCase{"OnlyTemplatesAndLang", {"templates", "lang"}, false},
                      PortableCase{"Nothing", {}, false}),
    testing_support::ParamName());

TEST_F(ProgramFolderTest, InstalledProgramSeedsAPerUserFolderAndNeverWritesTheInstalledData)
{
    // prefix/bin/korvane with prefix/share/korvane: no data beside the executable.
    layData(root() + "/prefix/share/korvane");
    write(root() + "/prefix/share/korvane/korvane.bin", "not data");
    QDir().mkpath(root() + "/prefix/bin");
    const ProgramFolder folder = choose(root() + "/prefix/bin");
    EXPECT_FALSE(folder.portable);
    EXPECT_EQ(folder.path, root() + "/home/korvane");
    EXPECT_EQ(folder.installedData, root() + "/prefix/share/korvane");
    EXPECT_TRUE(folder.avoided.isEmpty());
    EXPECT_EQ(read(folder.path + "/web/html40.kvw"), "tags");
    EXPECT_EQ(read(folder.path + "/lang/slovak.kvl"), "lang");
    EXPECT_TRUE(QFileInfo(folder.path + "/web/html40.kvw").isWritable());
    EXPECT_FALSE(QFileInfo::exists(folder.path + "/korvane.bin"));

    // The user's own edits survive the next start; files added to the installed data arrive.
    write(folder.path + "/web/html40.kvw", "edited");
    write(root() + "/prefix/share/korvane/web/css3.kvw", "new");
    choose(root() + "/prefix/bin");
    EXPECT_EQ(read(folder.path + "/web/html40.kvw"), "edited");
    EXPECT_EQ(read(folder.path + "/web/css3.kvw"), "new");
    EXPECT_EQ(read(root() + "/prefix/share/korvane/web/html40.kvw"), "tags");
    EXPECT_FALSE(QFileInfo::exists(root() + "/prefix/share/korvane/settings"));
}

TEST_F(ProgramFolderTest, ReadOnlyCopyWithDataBesideItSeedsOnlyThatData)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not bind root";
    }
    const QString medium = root() + "/medium";
    layData(medium);
    write(medium + "/korvane", "ELF executable");
    write(medium + "/settings/settings.ini", "[Hlavne]\n");
    write(medium + "/notes.txt", "not ours");
    ASSERT_TRUE(QFile::setPermissions(medium, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ProgramFolder folder = choose(medium);
    QFile::setPermissions(medium,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(folder.portable);
    EXPECT_EQ(folder.installedData, medium);
    EXPECT_EQ(read(folder.path + "/templates/page.kvt"), "page");
    EXPECT_EQ(read(folder.path + "/settings/settings.ini"), "[Hlavne]\n");
    EXPECT_FALSE(QFileInfo::exists(folder.path + "/korvane"));
    EXPECT_FALSE(QFileInfo::exists(folder.path + "/notes.txt"));
}

TEST_F(ProgramFolderTest, WithoutInstalledDataThePerUserFolderStillExists)
{
    QDir().mkpath(root() + "/bare");
    const ProgramFolder folder = choose(root() + "/bare");
    EXPECT_FALSE(folder.portable);
    EXPECT_TRUE(folder.installedData.isEmpty());
    EXPECT_TRUE(QFileInfo(folder.path).isDir());
}

// Installed with the prefix ~/.local, the data lies where the data home puts the user's folder.
// `dataHome` is that prefix's share/ under another name (a link) or as it is.
struct CollisionCase
{
    const char *name;
    bool throughLink;
};

class InstallTreeApart :
    public ProgramFolderTest,
    public ::testing::WithParamInterface<CollisionCase>
{};

TEST_P(InstallTreeApart, TheUsersFolderIsNeverTheInstalledData)
{
    const QString prefix = root() + "/user/.local";
    layData(prefix + "/share/korvane");
    QDir().mkpath(prefix + "/bin");
    QString dataHome = prefix + "/share";
    if (GetParam().throughLink) {
        ASSERT_TRUE(QFile::link(prefix + "/share", root() + "/share-link"));
        dataHome = root() + "/share-link";
    }
    // What an earlier run wrote into the installed data before the two were kept apart.
    write(prefix + "/share/korvane/settings/settings.ini", "[Hlavne]\nJazykProgramu=english\n");
    write(prefix + "/share/korvane/recovery/1-1.kvr", "unsaved");

    const ProgramFolder folder = choose(prefix + "/bin", dataHome);
    EXPECT_EQ(folder.path, dataHome + "/korvane-user");
    EXPECT_EQ(folder.avoided, dataHome + "/korvane");
    EXPECT_EQ(read(folder.path + "/web/html40.kvw"), "tags");
    EXPECT_EQ(read(folder.path + "/settings/settings.ini"), "[Hlavne]\nJazykProgramu=english\n");
    EXPECT_EQ(read(folder.path + "/recovery/1-1.kvr"), "unsaved");
    EXPECT_FALSE(QFileInfo::exists(prefix + "/share/korvane/settings"));
    EXPECT_FALSE(QFileInfo::exists(prefix + "/share/korvane/recovery"));

    // Installing again over the data leaves the user's edits where they are.
    write(folder.path + "/web/html40.kvw", "ticked");
    write(prefix + "/share/korvane/web/html40.kvw", "tags");
    choose(prefix + "/bin", dataHome);
    EXPECT_EQ(read(folder.path + "/web/html40.kvw"), "ticked");
    EXPECT_FALSE(QFileInfo::exists(prefix + "/share/korvane/" + ShippedRecordName));
}

INSTANTIATE_TEST_SUITE_P(Homes, InstallTreeApart,
                         ::testing::Values(CollisionCase{"SameName", false},
                                           CollisionCase{"ThroughALink", true}),
                         testing_support::ParamName());

TEST_F(ProgramFolderTest, AUserFolderInsideTheInstalledDataOrAroundItIsAvoided)
{
    // The data home inside the installed data: both of its choices overlap it.
    layData(root() + "/opt/share/korvane");
    QDir().mkpath(root() + "/opt/bin");
    const ProgramFolder inside = locateProgramFolder(
        {root() + "/opt/bin", root() + "/opt/share/korvane/data", root() + "/user"});
    EXPECT_EQ(inside.path, root() + "/user/.korvane");
    // The data home holding the whole prefix: <dataHome>/korvane would hold the executable.
    layData(root() + "/data/korvane/share/korvane");
    QDir().mkpath(root() + "/data/korvane/bin");
    const ProgramFolder around =
        locateProgramFolder({root() + "/data/korvane/bin", root() + "/data", root() + "/user"});
    EXPECT_EQ(around.path, root() + "/data/korvane-user");
}

// Recovery copies and preview pages hold unsaved work: their folders are the owner's alone,
// whatever the umask, and an older folder open to others is closed.
TEST_F(ProgramFolderTest, PrivateFoldersAreTheOwnersOnlyWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        const Umask umask(mask);
        const QString portable = root() + QStringLiteral("/portable-%1").arg(mask, 0, 8);
        layData(portable);
        QDir().mkpath(portable + "/temp");
        ASSERT_EQ(::chmod(QFile::encodeName(portable + "/temp").constData(), 0755), 0);
        const ProgramFolder folder = choose(portable);
        ASSERT_TRUE(folder.portable);
        EXPECT_EQ(modeOf(portable + "/recovery"), mode_t(0700)) << "umask " << mask;
        EXPECT_EQ(modeOf(portable + "/temp"), mode_t(0700)) << "umask " << mask;
    }
}

} // namespace
} // namespace korvane
