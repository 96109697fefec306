/*
 * Tests the files page on a tree built in a temporary folder: the fixture's set-up callback
 * creates files under disk/ and home/ and gives the host's system three roots, a working folder
 * and a home folder; card/ is never created. The page lists the current folder with ".." first and
 * leaves out names beginning with a dot. Opening an entry enters a folder or hands a file to
 * host.opened. Folder paths end in a slash, the form folderOf gives, which is how currentFolder
 * and the drive box report them.
 */
#include "core/shell/folder_browsing.h"
#include "panels/files_page.h"
#include "support/page_host.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::testing_support;

namespace {

constexpr ToolPageRow kRows[] = {
    {"tbsSubory", "Súbory", makeToolPage<FilesPage>},
};

// Opening for writing creates an empty file; mkpath first creates any missing parent folders.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Two file systems as folders of a temporary folder: "disk/" holds the working folder, "card/"
// has no medium (does not exist).
class FilesPageTest : public testing::Test
{
protected:
    static QString folderOf(const QTemporaryDir &dir, const QString &name)
    {
        // asFolderPath adds the trailing slash, so "/tmp/x/disk" becomes "/tmp/x/disk/".
        return asFolderPath(dir.filePath(name));
    }
    void SetUp() override
    {
        page = host.panel->page<FilesPage>();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(host.errors, 0);
    }
    QStringList entries() const
    {
        QStringList names;
        for (int i = 0; i < page->lbxSubory->count(); ++i) {
            names << page->lbxSubory->item(i)->text();
        }
        return names;
    }
    QString selected() const
    {
        const auto items = page->lbxSubory->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    void openEntry(const QString &name)
    {
        const auto found = page->lbxSubory->findItems(name, Qt::MatchExactly);
        // An exact match must be unique, or the double click could land on the wrong row.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        page->lbxSubory->setCurrentItem(found.first());
        page->lbxSubory->scrollToItem(found.first());
        // Scroll and process events so the item has a visible rect before the double click at its
        // centre.
        QCoreApplication::processEvents();
        doubleClickAt(page->lbxSubory->viewport(),
                      page->lbxSubory->visualItemRect(found.first()).center());
    }

    // Declared before disk, card and host because members are built in order: disk and card read
    // files' path, and host's callback runs while host is constructed and uses both.
    QTemporaryDir files;
    QString disk = folderOf(files, "disk");
    QString card = folderOf(files, "card");
    PageHost host{kRows, [this](PageHost &h) {
                      touch(disk + "b.html");
                      touch(disk + "my pages/index.html");
                      touch(disk + "my pages/A.txt");
                      touch(disk + "my pages/.hidden");
                      touch(disk + "work/settings/settings.ini");
                      touch(disk + ".secret");
                      touch(files.filePath("home/notes.txt"));
                      // The working folder lies under disk, so the page starts on that root.
                      h.system.roots = {QStringLiteral("/"), disk, card};
                      h.system.working = disk + "work";
                      h.system.home = files.filePath("home");
                  }};
    FilesPage *page = nullptr;
};

TEST_F(FilesPageTest, StartsAtTheRootHoldingTheWorkingFolderWithTheFirstEntrySelected)
{
    QStringList drives;
    for (int i = 0; i < page->cmbDisky->count(); ++i) {
        drives << page->cmbDisky->itemText(i);
    }
    // The home folder follows the three roots as a fourth entry.
    EXPECT_EQ(drives, (QStringList{"/", disk, card, folderOf(files, "home")}));
    EXPECT_EQ(page->cmbDisky->currentText(), disk);
    EXPECT_EQ(page->currentFolder(), disk);
    // Sorted names with ".." first; .secret and the work folder's contents are not shown.
    EXPECT_EQ(entries(), (QStringList{"..", "b.html", "my pages", "work"}));
    // The first entry, "..", is selected on start.
    EXPECT_EQ(selected(), "..");
}

TEST_F(FilesPageTest, EntersAFolderWithBlanksAndComesBackUp)
{
    openEntry("my pages");
    EXPECT_EQ(page->currentFolder(), disk + "my pages/");
    EXPECT_EQ(entries(), (QStringList{"..", "A.txt", "index.html"}));
    EXPECT_EQ(selected(), "..");
    openEntry("..");
    EXPECT_EQ(page->currentFolder(), disk);
    EXPECT_EQ(page->cmbDisky->currentText(), disk);
    EXPECT_EQ(host.errors, 0);
}

TEST_F(FilesPageTest, AFileOpensAsADocumentAndTheFolderStays)
{
    openEntry("my pages");
    openEntry("index.html");
    // The file goes to host.opened and the listed folder does not change.
    EXPECT_EQ(host.opened, QStringList{disk + "my pages/index.html"});
    EXPECT_EQ(page->currentFolder(), disk + "my pages/");
    // The Enter key opens the selected entry as well.
    page->lbxSubory->setCurrentRow(1);
    // Row 1 is A.txt, since ".." holds row 0.
    QTest::keyClick(page->lbxSubory, Qt::Key_Return);
    EXPECT_EQ(host.opened.last(), disk + "my pages/A.txt");
}

TEST_F(FilesPageTest, ADriveWithoutMediumFallsBackToTheWorkingRoot)
{
    openEntry("my pages");
    page->cmbDisky->setCurrentText(card);
    Q_EMIT page->cmbDisky->activated(page->cmbDisky->currentIndex());
    // card/ does not exist, so the page returns to the root holding the working folder, disk/, and
    // lists its 4 entries.
    EXPECT_EQ(page->cmbDisky->currentText(), disk);
    EXPECT_EQ(page->currentFolder(), disk);
    EXPECT_EQ(entries().size(), 4);
    EXPECT_EQ(host.errors, 0);
}

TEST_F(FilesPageTest, AFolderGoneBeforeTheRefreshFallsBack)
{
    openEntry("my pages");
    // The folder disappears while it is listed; the refresh then falls back to disk/.
    ASSERT_TRUE(QDir(disk + "my pages").removeRecursively());
    QTest::mouseClick(page->btnObnovitSubory, Qt::LeftButton);
    EXPECT_EQ(page->currentFolder(), disk);
    EXPECT_EQ(entries(), (QStringList{"..", "b.html", "work"}));
}

TEST_F(FilesPageTest, RefreshShowsFilesMadeElsewhere)
{
    touch(disk + "new.css");
    // The listing is not refreshed on its own, only by the refresh button.
    EXPECT_FALSE(entries().contains("new.css"));
    QTest::mouseClick(page->btnObnovitSubory, Qt::LeftButton);
    EXPECT_TRUE(entries().contains("new.css"));
}

TEST_F(FilesPageTest, TheHomeEntryListsTheHomeFolder)
{
    // Index 3 is the home entry after the three roots.
    page->cmbDisky->setCurrentIndex(3);
    Q_EMIT page->cmbDisky->activated(3);
    EXPECT_EQ(page->currentFolder(), folderOf(files, "home"));
    EXPECT_EQ(entries(), (QStringList{"..", "notes.txt"}));
}

TEST_F(FilesPageTest, NothingSelectedOpensNothing)
{
    page->lbxSubory->clearSelection();
    QTest::keyClick(page->lbxSubory, Qt::Key_Return);
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_EQ(page->currentFolder(), disk);
}

TEST(FolderBrowsing, PathsOfTheBrowser)
{
    EXPECT_EQ(parentFolderPath("/a/b/"), "/a/");
    EXPECT_EQ(parentFolderPath("/a/"), "/");
    // The top folder is its own parent.
    EXPECT_EQ(parentFolderPath("/"), "/");
    EXPECT_EQ(asFolderPath("/a"), "/a/");
    EXPECT_EQ(asFolderPath("/a/"), "/a/");
    const QStringList roots{"/", "/home/", "/media/card/"};
    EXPECT_EQ(rootHolding(roots, "/home/ann/pages"), "/home/");
    // Roots match whole folder names: "/homework" is not under "/home/", so "/" holds it.
    EXPECT_EQ(rootHolding(roots, "/homework"), "/");
    EXPECT_EQ(rootHolding(roots, "/media/card"), "/media/card/");
    // When no root holds the path, the only root given is still returned.
    EXPECT_EQ(rootHolding({"/x/"}, "/y"), "/x/");
    // The top of the file system has no folder above.
    EXPECT_FALSE(folderListing("/").contains(".."));
    // A folder that does not exist lists nothing, not even "..".
    EXPECT_TRUE(folderListing("/no/such/folder/").isEmpty());
}

} // namespace
