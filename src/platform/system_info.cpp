/*
 * Answers the SystemInfo questions from the host: a monotonic clock, Qt's list of mounted volumes,
 * the file's permission bits, and Qt's own paths for the executable, working folder and home
 * folder.
 */
#include "platform/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <time.h>

namespace korvane {

std::uint32_t HostSystemInfo::tickCount() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds and the milliseconds within them add up in 64 bits, and the cast keeps the low 32
    // bits, so the count wraps to 0 after 4294967295 ms (about 49.7 days).
    const std::uint64_t ms =
        std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

QStringList HostSystemInfo::driveRoots() const
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) {
            continue;
        }
        QString root = volume.rootPath();
        // A root such as /mnt/usb gets a final slash, matching the form of "/", so the duplicate
        // check finds it.
        if (!root.endsWith(QLatin1Char('/'))) {
            root += QLatin1Char('/');
        }
        if (!roots.contains(root)) {
            roots.append(root);
        }
    }
    return roots;
}

bool HostSystemInfo::isReadOnly(const QString &path) const
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

QString HostSystemInfo::executablePath() const
{
    return QCoreApplication::applicationFilePath();
}

QString HostSystemInfo::workingFolder() const
{
    return QDir::currentPath();
}

QString HostSystemInfo::homeFolder() const
{
    return QDir::homePath();
}

} // namespace korvane
