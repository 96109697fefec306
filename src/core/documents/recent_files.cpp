#include "core/documents/recent_files.h"

#include "core/errors/errors.h"

namespace korvane {

namespace {

// The one key line of an entry; nothing reads it, the section name is the entry.
const QString kEntryKey = QStringLiteral(" ");
const QString kEntryValue = QStringLiteral(" ");

} // namespace

RecentFiles::RecentFiles(const QString &iniPath)
    : m_store(iniPath, Qt::CaseSensitive) // file names that differ by case are two files
{
    for (int k = 1; k <= MenuItems; ++k) {
        m_items[size_t(k - 1)].caption = QStringLiteral("N%1").arg(k);
    }
}

void RecentFiles::refreshRecentMenu()
{
    const QStringList entries = list();
    if (!entries.isEmpty()) {
        m_menuEnabled = true;
    }
    for (qsizetype k = 0; k < std::min<qsizetype>(entries.size(), MenuItems); ++k) {
        m_items[size_t(k)] = {entries[k], true};
    }
}

void RecentFiles::addToRecent(const QString &fileName)
{
    const QStringList entries = list();
    // Removing the old entry and adding the new one is one rewrite of the file: two would leave
    // the list without the entry should the second fail.
    IniFile::Batch batch(m_store);
    if (entries.contains(fileName)) {
        m_store.eraseSection(fileName);
    }
    // The oldest entry as last shown, not as the list now stands: once the list got shorter the two
    // differ, and it is the entry the user sees first that makes room.
    if (entries.size() >= MaxEntries) {
        m_store.eraseSection(m_items[0].caption);
    }
    if (!fileName.isEmpty()) {
        m_store.writeString(fileName, kEntryKey, kEntryValue);
    }
    batch.commit();
    refreshRecentMenu();
}

QString RecentFiles::recentPath(int n) const
{
    const QStringList entries = list();
    if (n < 1 || n > entries.size()) {
        throw ERangeError(QStringLiteral("Recent file %1 is not in the list of %2 entries")
                              .arg(n)
                              .arg(entries.size()));
    }
    return entries[n - 1];
}

} // namespace korvane
