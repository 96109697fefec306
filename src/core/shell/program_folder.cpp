#include "core/shell/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace korvane {

namespace {

// The folders a portable copy has beside its executable.
bool hasDataBeside(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("web"))).isDir()
           && QFileInfo(dir.filePath(QStringLiteral("templates"))).isDir();
}

// Copies every file of `from` that `to` lacks, keeping the relative layout; the copies are made
// writable by their owner, since the installed files usually are not.
void seedMissingFiles(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (QFileInfo::exists(target)) {
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFile::copy(file, target)) {
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner
                                              | QFileDevice::ReadOwner);
        }
    }
}

} // namespace

QString installedDataFolder(const QString &binaryFolder)
{
    return QDir::cleanPath(QDir(binaryFolder).filePath(QStringLiteral("../share/korvane")));
}

ProgramFolder chooseProgramFolder(const QString &binaryFolder, const QString &dataHome)
{
    const QFileInfo binary(binaryFolder);
    if (binary.isWritable() && hasDataBeside(binaryFolder)) {
        return {QDir::cleanPath(binary.absoluteFilePath()), true, {}};
    }
    ProgramFolder folder;
    folder.path = QDir::cleanPath(QDir(dataHome).filePath(QStringLiteral("korvane")));
    QDir().mkpath(folder.path);
    // A read-only copy with its data beside it (a mounted medium) seeds from that data.
    const QString installed =
        hasDataBeside(binaryFolder) ? binaryFolder : installedDataFolder(binaryFolder);
    if (hasDataBeside(installed)) {
        folder.installedData = installed;
        seedMissingFiles(installed, folder.path);
    }
    return folder;
}

} // namespace korvane
