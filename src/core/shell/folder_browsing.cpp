/*
 * Path helpers and a listing for a file browser whose folder paths end in "/". The three path
 * functions work on strings alone, while folderListing reads the disk.
 */
#include "core/shell/folder_browsing.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace korvane {

QString asFolderPath(const QString &path)
{
    // Adds at most one "/"; a path ending in "//" keeps both.
    return path.endsWith(u'/') ? path : path + u'/';
}

QString parentFolderPath(const QString &folder)
{
    QString path = folder;
    if (path.endsWith(u'/')) {
        path.chop(1);
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    // For "/a/b/", chop gives "/a/b", the last slash is at 2, and left(3) gives "/a/". For "/" or
    // a name without any slash, the result is "/".
    return slash < 0 ? QStringLiteral("/") : path.left(slash + 1);
}

QString rootHolding(const QStringList &roots, const QString &folder)
{
    const QString path = asFolderPath(folder);
    QString best;
    for (const QString &root : roots) {
        // A plain string prefix test, so roots need their final "/". The comparison is strict, so
        // of two equally long roots the earlier wins.
        if (path.startsWith(root) && root.size() > best.size()) {
            best = root;
        }
    }
    if (best.isEmpty() && !roots.isEmpty()) {
        best = roots.first();
    }
    return best;
}

QStringList folderListing(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable()) {
        return {};
    }
    QStringList names;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        names.append(entries.nextFileInfo().fileName());
    }
    // An unreadable folder that yielded nothing gives an empty list rather than "..".
    if (names.isEmpty() && !dir.isReadable()) {
        return {};
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Ties in the case-blind order are broken by plain comparison, so "Readme" always comes
        // before "readme".
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    if (!dir.isRoot()) {
        names.prepend(QStringLiteral(".."));
    }
    return names;
}

} // namespace korvane
