/*
 * Builds the window title from caption, folder and program name, shortening the home folder to
 * "~".
 */
#include "core/documents/window_title.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {

QString shownFolder(const QString &fileName, const QString &homeFolder)
{
    const QString folder = QDir::cleanPath(QFileInfo(fileName).absolutePath());
    const QString home = QDir::cleanPath(homeFolder);
    // With no home, or a root home, no folder is shortened.
    if (home.isEmpty() || home == QLatin1String("/")) {
        return folder;
    }
    if (folder == home) {
        return QStringLiteral("~");
    }
    // The slash keeps "/home/meg" from matching home "/home/me"; "/home/me/site" gives "~/site".
    if (folder.startsWith(home + QLatin1Char('/'))) {
        return QLatin1Char('~') + folder.mid(home.size());
    }
    return folder;
}

QString windowTitleFor(const QString &caption, const QString &fileName, const QString &homeFolder)
{
    const QString separator = QStringLiteral(" \u2014 ");
    QString title = caption + separator;
    if (!fileName.isEmpty()) {
        title += shownFolder(fileName, homeFolder) + separator;
    }
    return title + QString::fromUtf16(ProgramTitle);
}

} // namespace korvane
