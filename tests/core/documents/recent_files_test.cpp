/*
 * Drives the list of recently opened files, and the menu built from it, against a recent.ini in a
 * temporary folder. Each test writes a starting file, builds RecentFiles on it and calls
 * refreshRecentMenu once. It then feeds addToRecent calls and compares three things: the list in
 * memory, the list a fresh RecentFiles reads back from disk, and the captions of the visible menu
 * items. These show that addToRecent trims the list and writes the file, while the menu items it
 * leaves can differ from the list. Further cases cover a missing file, a failed write and
 * hand-edited contents.
 */
#include "core/documents/recent_files.h"
#include "core/errors/errors.h"

#include "support/param_name.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace korvane;

namespace {

// Turns bare names into full paths, e.g. "a" into /home/u/a.html, so that entries compare as whole
// paths.
QStringList paths(std::initializer_list<const char *> names)
{
    QStringList result;
    for (const char *n : names) {
        result.append(QStringLiteral("/home/u/%1.html").arg(QLatin1String(n)));
    }
    return result;
}

// Writes each path as a section header with a " = " line under it, putting a CR LF between
// entries, e.g. {x, y} gives "[x]\r\n = \r\n\r\n[y]\r\n = \r\n".
QByteArray recentIni(const QStringList &entries)
{
    QByteArray file;
    for (const QString &e : entries) {
        file += (file.isEmpty() ? "" : "\r\n") + ("[" + e + "]\r\n = \r\n").toUtf8();
    }
    return file;
}

// The captions of the items shown, item 1 first; items are shown from the top without gaps.
QStringList shownCaptions(const RecentFiles &recent)
{
    QStringList captions;
    for (int k = 1; k <= RecentFiles::MenuItems && recent.menuItem(k).visible; ++k) {
        captions.append(recent.menuItem(k).caption);
    }
    return captions;
}

class RecentFixture
{
protected:
    QString iniPath() const { return m_dir.filePath(QStringLiteral("recent.ini")); }

    // A failed ASSERT inside this void helper only ends the helper; the calling test carries on
    // after it.
    void put(const QByteArray &bytes) const
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Each test gets a fresh empty folder, removed along with the fixture.
    QTemporaryDir m_dir;
};

struct SequenceCase
{
    const char *name;
    QStringList before; // the file at start-up
    QStringList added;  // AddToRecent, in order ("" for a cancelled save dialog)
    QStringList after;  // the list in the file
    QStringList shown;  // the captions of the visible items
};

class RecentSequence : public RecentFixture, public testing::TestWithParam<SequenceCase>
{};

TEST_P(RecentSequence, LeavesListAndMenu)
{
    const SequenceCase &c = GetParam();
    // An empty before leaves no file at all, as at a first start.
    if (!c.before.isEmpty()) {
        put(recentIni(c.before));
    }
    RecentFiles recent(iniPath());
    // The menu is built once from the file; only the adds after it change the list and the menu
    // that are checked.
    recent.refreshRecentMenu();
    for (const QString &name : c.added) {
        recent.addToRecent(name);
    }
    EXPECT_EQ(recent.list(), c.after);
    // A fresh RecentFiles reads the file back, showing that each add was written to disk as well
    // as kept in memory.
    EXPECT_EQ(RecentFiles(iniPath()).list(), c.after) << "the file on disk";
    EXPECT_EQ(shownCaptions(recent), c.shown);
    EXPECT_TRUE(recent.menuEnabled());
}

// Eight entries, the most that a run of adds keeps (see nineKeepTheLastEight), so the cases using
// this start full.
const QStringList kEight = paths({"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"});

// In the cancelled-save, reopened-middle and new-document cases, a full list ends with seven
// entries yet eight visible items, item 8 keeping an earlier caption (e8 or new); the shown items
// can outnumber the list. A hand-edited list of ten stays at ten after an add, losing only its
// first entry.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RecentSequence,
    testing::Values(
        SequenceCase{"threeOpened",
                     {},
                     paths({"a", "b", "c"}),
                     paths({"a", "b", "c"}),
                     paths({"a", "b", "c"})},
        SequenceCase{"reopenedMovesToTheEnd",
                     {},
                     paths({"a", "b", "c", "a"}),
                     paths({"b", "c", "a"}),
                     paths({"b", "c", "a"})},
        SequenceCase{"nineKeepTheLastEight",
                     {},
                     paths({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"}),
                     paths({"f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"}),
                     paths({"f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"})},
        // File names are case-sensitive here: two spellings are two files, both kept.
        SequenceCase{"otherLetterCaseIsAnotherFile", paths({"a", "Page", "b"}), paths({"pAGE"}),
                     paths({"a", "Page", "b", "pAGE"}), paths({"a", "Page", "b", "pAGE"})},
        SequenceCase{"sameNameOtherCaseReopened",
                     {},
                     paths({"a", "A", "a"}),
                     paths({"A", "a"}),
                     paths({"A", "a"})},
        SequenceCase{"tenByHandAllShown",
                     paths({"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10"}),
                     {},
                     paths({"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10"}),
                     paths({"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10"})},
        SequenceCase{"tenByHandLoseOnlyTheFirst",
                     paths({"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10"}),
                     paths({"new"}),
                     paths({"h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10", "new"}),
                     paths({"h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9", "h10", "new"})},
        // Saving a new document: once inside the save dialog's path, once after it.
        SequenceCase{"newDocumentSavedWhileFull", kEight, paths({"new", "new"}),
                     paths({"e3", "e4", "e5", "e6", "e7", "e8", "new"}),
                     paths({"e3", "e4", "e5", "e6", "e7", "e8", "new", "new"})},
        SequenceCase{"cancelledSaveWhileFull",
                     kEight,
                     {""},
                     paths({"e2", "e3", "e4", "e5", "e6", "e7", "e8"}),
                     paths({"e2", "e3", "e4", "e5", "e6", "e7", "e8", "e8"})},
        SequenceCase{"reopenedMiddleEntryWhileFull", kEight, paths({"e3"}),
                     paths({"e2", "e4", "e5", "e6", "e7", "e8", "e3"}),
                     paths({"e2", "e4", "e5", "e6", "e7", "e8", "e3", "e8"})},
        // Item 1 names the entry just erased, so nothing else goes: the list stays at eight.
        SequenceCase{"reopenedOldestWhileFull", kEight, paths({"e1"}),
                     paths({"e2", "e3", "e4", "e5", "e6", "e7", "e8", "e1"}),
                     paths({"e2", "e3", "e4", "e5", "e6", "e7", "e8", "e1"})}),
    korvane::testing_support::ParamName());

class Recent : public RecentFixture, public testing::Test
{};

TEST_F(Recent, NoFileGivesADisabledMenuUntilTheFirstFile)
{
    // With no file, the menu is disabled and its items keep the captions N1 to N10, all hidden;
    // reading does not create the file.
    RecentFiles recent(iniPath());
    recent.refreshRecentMenu();
    EXPECT_FALSE(recent.menuEnabled());
    EXPECT_EQ(recent.menuItem(1).caption, "N1");
    EXPECT_EQ(recent.menuItem(10).caption, "N10");
    EXPECT_TRUE(shownCaptions(recent).isEmpty());
    EXPECT_FALSE(QFile::exists(iniPath()));
    // The first add creates the file and enables the menu; the name is written as it stands,
    // spaces and quotes included, in UTF-8.
    recent.addToRecent(QStringLiteral("/p/a b \"c\" č.html"));
    EXPECT_TRUE(recent.menuEnabled());
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[/p/a b \"c\" \xC4\x8D.html]\r\n = \r\n");
}

TEST_F(Recent, ItemOpensTheEntryStoredNowOrReportsTheIndex)
{
    put(recentIni(kEight));
    RecentFiles recent(iniPath());
    recent.refreshRecentMenu();
    // Adding e3 moves it to the end and drops e1, leaving seven entries: index 1 is e2 and index 7
    // is e3. Item 8 is still visible, yet index 8 lies past the list and throws ERangeError, as
    // does 0; recentPath goes by the list, not by the menu.
    recent.addToRecent(kEight[2]);
    EXPECT_EQ(recent.recentPath(1), kEight[1]);
    EXPECT_EQ(recent.recentPath(7), kEight[2]);
    EXPECT_TRUE(recent.menuItem(8).visible);
    EXPECT_THROW(recent.recentPath(8), ERangeError);
    EXPECT_THROW(recent.recentPath(0), ERangeError);
}

TEST_F(Recent, FailedWriteChangesTheListButNotTheMenu)
{
    // The settings folder does not exist inside the temporary folder, so the write throws
    // EFCreateError after the list has changed in memory. The menu stays as it was built:
    // disabled, with item 1 hidden.
    RecentFiles recent(m_dir.filePath(QStringLiteral("settings/recent.ini")));
    recent.refreshRecentMenu();
    EXPECT_THROW(recent.addToRecent(QStringLiteral("/p/a.html")), EFCreateError);
    EXPECT_EQ(recent.list(), QStringList{"/p/a.html"});
    EXPECT_FALSE(recent.menuEnabled());
    EXPECT_FALSE(recent.menuItem(1).visible);
}

TEST_F(Recent, HandEditedGarbageShowsWhatItCan)
{
    // Only section headers count: the line before any section, the "=" and "x=1" lines and the
    // junk after the NUL byte give no entry, while a 100 KiB header is kept whole.
    QByteArray file("just text\r\n=\r\n[/p/a.html]\r\n[/p/b.html]\r\nx=1\r\n[/P/A.HTML]\r\n");
    file += "[" + QByteArray(100 * 1024, 'z') + "]\r\n";
    file.append('\0').append("\xFF\xFE junk\r\n");
    put(file);
    RecentFiles recent(iniPath());
    recent.refreshRecentMenu();
    // "/P/A.HTML" names another file than "/p/a.html".
    const QStringList expected{"/p/a.html", "/p/b.html", "/P/A.HTML",
                               QString(100 * 1024, QLatin1Char('z'))};
    EXPECT_EQ(recent.list(), expected);
    EXPECT_EQ(shownCaptions(recent), expected);
    // Five entries stay under the cap of eight, so the add only appends, and the written file
    // keeps all four entries that were read.
    recent.addToRecent(QStringLiteral("/p/c.html"));
    EXPECT_EQ(RecentFiles(iniPath()).list(), expected + QStringList{"/p/c.html"});
}

} // namespace
