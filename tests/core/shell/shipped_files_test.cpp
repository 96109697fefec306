#include "core/shell/shipped_files.h"

#include "support/param_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvane {
namespace {

// An installed data folder and a user's folder filled from it.
class ShippedFilesTest : public ::testing::Test
{
protected:
    QString shipped(const QString &name) const { return m_root.filePath("share/" + name); }
    QString own(const QString &name) const { return m_root.filePath("user/" + name); }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    ShippedUpdate start() const
    {
        return updateShippedFiles(m_root.filePath("share"), {"web", "templates"},
                                  m_root.filePath("user"));
    }
    QTemporaryDir m_root;
};

// What the user did to a copied file, and whether a newer one was shipped since.
struct UpgradeCase
{
    const char *name;
    QByteArray userFile;   // after the first start; "<missing>" deletes it, empty leaves it
    QByteArray shippedNow; // empty: the shipped file stays as it was
    QByteArray expectedOwn;
    QByteArray expectedNew; // the "<name>.new" beside it
};

class Upgrade : public ShippedFilesTest, public ::testing::WithParamInterface<UpgradeCase>
{};

TEST_P(Upgrade, ReplacesOnlyWhatTheUserNeverChanged)
{
    const UpgradeCase &row = GetParam();
    const QString name = "web/HTML 5.kvw";
    put(shipped(name), "v1");
    EXPECT_TRUE(start().newBeside.isEmpty());
    ASSERT_EQ(read(own(name)), "v1");
    if (row.userFile == "<missing>") {
        QFile::remove(own(name));
    } else if (!row.userFile.isEmpty()) {
        put(own(name), row.userFile);
    }
    if (!row.shippedNow.isEmpty()) {
        put(shipped(name), row.shippedNow);
    }
    const ShippedUpdate update = start();
    EXPECT_EQ(read(own(name)), row.expectedOwn);
    EXPECT_EQ(read(own(name + ".new")), row.expectedNew);
    EXPECT_EQ(update.newBeside, row.expectedNew == "<missing>" ? QStringList() : QStringList{name});
    EXPECT_EQ(read(shipped(name)), row.shippedNow.isEmpty() ? "v1" : row.shippedNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Upgrade,
    ::testing::Values(UpgradeCase{"UntouchedAndNewerShipped", "", "v2", "v2", "<missing>"},
                      UpgradeCase{"ChangedAndNewerShipped", "ticked", "v2", "ticked", "v2"},
                      UpgradeCase{"ChangedToTheNewerOne", "v2", "v2", "v2", "<missing>"},
                      UpgradeCase{"ChangedAndNothingShipped", "ticked", "", "ticked", "<missing>"},
                      UpgradeCase{"UntouchedAndNothingShipped", "", "", "v1", "<missing>"},
                      UpgradeCase{"DeletedComesBack", "<missing>", "", "v1", "<missing>"},
                      UpgradeCase{"DeletedAndNewerShipped", "<missing>", "v2", "v2", "<missing>"}),
    testing_support::ParamName());

TEST_F(ShippedFilesTest, ANewerVersionIsPutBesideOncePerVersion)
{
    const QString name = "templates/Page.kvt";
    put(shipped(name), "v1");
    start();
    put(own(name), "mine");
    put(shipped(name), "v2");
    EXPECT_EQ(start().newBeside, QStringList{name});
    // Told once: the next start, with the same shipped version, says nothing, even when the
    // user threw the ".new" away.
    QFile::remove(own(name + ".new"));
    EXPECT_TRUE(start().newBeside.isEmpty());
    EXPECT_EQ(read(own(name + ".new")), "<missing>");
    put(shipped(name), "v3");
    EXPECT_EQ(start().newBeside, QStringList{name});
    EXPECT_EQ(read(own(name + ".new")), "v3");
    EXPECT_EQ(read(own(name)), "mine");
    // Once the user takes the new version over, later ones replace it again.
    put(own(name), "v3");
    start();
    put(shipped(name), "v4");
    EXPECT_TRUE(start().newBeside.isEmpty());
    EXPECT_EQ(read(own(name)), "v4");
}

// A folder filled by a version of the program that kept no record: a file equal to the shipped
// one is taken as a copy, any other as the user's, never overwritten.
TEST_F(ShippedFilesTest, AFolderWithoutRecordLosesNothing)
{
    put(shipped("web/CSS 3.kvw"), "css v2");
    put(shipped("web/HTML 5.kvw"), "html v2");
    put(own("web/CSS 3.kvw"), "css v2");
    put(own("web/HTML 5.kvw"), "html v1 with ticks");
    EXPECT_EQ(start().newBeside, QStringList{"web/HTML 5.kvw"});
    EXPECT_EQ(read(own("web/HTML 5.kvw")), "html v1 with ticks");
    EXPECT_EQ(read(own("web/HTML 5.kvw.new")), "html v2");
    put(shipped("web/CSS 3.kvw"), "css v3");
    start();
    EXPECT_EQ(read(own("web/CSS 3.kvw")), "css v3");
}

TEST_F(ShippedFilesTest, ADamagedRecordOnlyCostsANewFile)
{
    const QString name = "web/HTML 5.kvw";
    put(shipped(name), "v1");
    start();
    put(own(ShippedRecordName), "garbage\n\nno-blanks\nabc def\n");
    put(shipped(name), "v2");
    EXPECT_EQ(start().newBeside, QStringList{name});
    EXPECT_EQ(read(own(name)), "v1");
    EXPECT_EQ(read(own(name + ".new")), "v2");
}

TEST_F(ShippedFilesTest, AFileThatCannotBeWrittenIsPassedOverAndTheRestGoOn)
{
    put(shipped("web/a.kvw"), "a");
    put(shipped("web/b.kvw"), "b");
    // A folder where the user's copy of a.kvw would go: it cannot be written (not even by root).
    QDir().mkpath(own("web/a.kvw"));
    EXPECT_TRUE(start().newBeside.isEmpty());
    EXPECT_EQ(read(own("web/b.kvw")), "b");
    QDir(own("web/a.kvw")).removeRecursively();
    start();
    EXPECT_EQ(read(own("web/a.kvw")), "a");
}

} // namespace
} // namespace korvane
