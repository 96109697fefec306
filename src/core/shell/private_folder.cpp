#include "core/shell/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace korvane {

bool makePrivateFolder(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (!QDir().mkpath(QFileInfo(cleaned).path())) {
        return false;
    }
    const QByteArray name = QFile::encodeName(cleaned);
    // Made with the mode from the start, so the folder is never open to others for a moment.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info
    {};
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    // The umask may have taken bits from a new folder, and an older folder may be open to others.
    return (info.st_mode & 07777) == 0700 || ::chmod(name.constData(), 0700) == 0;
}

} // namespace korvane
