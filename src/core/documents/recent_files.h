#pragma once

#include "core/ini/ini_file.h"

#include <QString>
#include <QStringList>

#include <array>

namespace korvane {

// One item of the recent-files submenu as it should be shown.
struct RecentMenuItem
{
    QString caption;
    bool visible = false;
};

// The recent-files list, kept in its own INI file (settings/recent.ini) for the whole run, and the
// state of the submenu that shows it. Each entry is one section named by the file's full path,
// oldest first; only the section names count. The menu is a view that is refreshed after every
// change: it shows up to ten entries, and items once shown stay shown with their last caption even
// when the list gets shorter, so an item can point past the list's end. Every change is written to
// the file at once; a failed write raises EFCreateError after the list in memory has changed, and
// the menu is then not refreshed.
class RecentFiles
{
public:
    static constexpr int MaxEntries = 8;
    static constexpr int MenuItems = 10;

    // Reads the list from `iniPath`; a missing file is an empty list. Raises EFOpenError when the
    // file exists but cannot be read. The menu starts as designed: disabled, every item hidden and
    // captioned "N1" to "N10".
    explicit RecentFiles(const QString &iniPath);

    // The entries, oldest first.
    QStringList list() const { return m_store.sections(); }

    bool menuEnabled() const { return m_menuEnabled; }
    // Item k of the submenu, k from 1 to MenuItems.
    const RecentMenuItem &menuItem(int k) const { return m_items.at(size_t(k - 1)); }

    // Shows the list in the menu: enables it when the list has an entry and shows the first ten
    // entries in items 1 to 10. Never hides or disables anything.
    void refreshRecentMenu();

    // Moves or adds `fileName` to the end of the list. An entry that names the same file (the
    // same name, letter case included) is removed first; when the list held MaxEntries or more, the
    // entry shown as item 1 goes too (whatever the list holds now). An empty name adds nothing but
    // still trims. Then the menu is refreshed.
    void addToRecent(const QString &fileName);

    // The path the n-th item opens (n from 1), as the file holds it now. Raises ERangeError when
    // the list has no n-th entry.
    QString recentPath(int n) const;

private:
    IniFile m_store;
    bool m_menuEnabled = false;
    std::array<RecentMenuItem, MenuItems> m_items;
};

} // namespace korvane
