#include "core/shell/program_folder.h"

#include "core/shell/private_folder.h"
#include "core/shell/shipped_files.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {

namespace {

bool isDir(const QString &folder, const QString &name)
{
    return QFileInfo(QDir(folder).filePath(name)).isDir();
}

// A portable copy keeps its settings or its reference data beside the executable.
bool looksPortable(const QString &folder)
{
    return isDir(folder, QStringLiteral("settings")) || isDir(folder, QStringLiteral("web"));
}

bool holdsShippedData(const QString &folder)
{
    for (const QString &name : shippedDataFolders()) {
        if (isDir(folder, name)) {
            return true;
        }
    }
    return false;
}

// The path with every link resolved, also for the part that does not exist yet, so that two
// names of one folder compare equal.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        if (info.path() == existing) {
            break;
        }
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? existing : canonical;
    return rest.isEmpty() ? base : QDir::cleanPath(base + QLatin1Char('/') + rest);
}

bool within(const QString &inner, const QString &outer)
{
    return inner == outer ||
           inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

bool overlap(const QString &a, const QString &b)
{
    const QString ra = resolved(a);
    const QString rb = resolved(b);
    return within(ra, rb) || within(rb, ra);
}

// Moves what earlier runs wrote into the installed data (before the two were kept apart) into
// the user's folder, where a folder of that name is still missing.
void moveUserFilesOut(const QString &from, const QString &to)
{
    for (const char *name : {"settings", "recovery"}) {
        const QString old = QDir(from).filePath(QLatin1String(name));
        const QString now = QDir(to).filePath(QLatin1String(name));
        if (QFileInfo(old).isDir() && !QFileInfo::exists(now)) {
            QDir().rename(old, now);
        }
    }
}

} // namespace

const QStringList &shippedDataFolders()
{
    static const QStringList folders{QStringLiteral("lang"), QStringLiteral("web"),
                                     QStringLiteral("templates"), QStringLiteral("palettes"),
                                     QStringLiteral("help")};
    return folders;
}

QString installedDataFolder(const QString &binaryFolder)
{
    return QDir::cleanPath(QDir(binaryFolder).filePath(QStringLiteral("../share/korvane")));
}

ProgramFolder locateProgramFolder(const ProgramFolderPlaces &places)
{
    const QFileInfo binary(places.binaryFolder);
    if (binary.isDir() && binary.isWritable() && looksPortable(places.binaryFolder)) {
        return {QDir::cleanPath(binary.absoluteFilePath()), true, {}, {}};
    }
    ProgramFolder folder;
    // A read-only copy with its data beside it (a mounted medium) is filled from that data.
    const QString installed = looksPortable(places.binaryFolder)
                                  ? QDir::cleanPath(binary.absoluteFilePath())
                                  : installedDataFolder(places.binaryFolder);
    if (holdsShippedData(installed)) {
        folder.installedData = installed;
    }
    const QStringList choices{QDir(places.dataHome).filePath(QStringLiteral("korvane")),
                              QDir(places.dataHome).filePath(QStringLiteral("korvane-user")),
                              QDir(places.home).filePath(QStringLiteral(".korvane"))};
    for (const QString &choice : choices) {
        folder.path = QDir::cleanPath(choice);
        // Neither inside the installed data nor holding it, nor holding the executable.
        const bool apart =
            (folder.installedData.isEmpty() || !overlap(folder.path, folder.installedData)) &&
            !within(resolved(places.binaryFolder), resolved(folder.path));
        if (apart) {
            break;
        }
        if (folder.avoided.isEmpty()) {
            folder.avoided = folder.path;
        }
    }
    return folder;
}

PreparedFolder prepareProgramFolder(const ProgramFolder &folder)
{
    PreparedFolder prepared;
    QDir().mkpath(folder.path);
    if (!folder.avoided.isEmpty() && !folder.portable) {
        moveUserFilesOut(folder.avoided, folder.path);
    }
    makePrivateFolder(QDir(folder.path).filePath(QStringLiteral("recovery")));
    makePrivateFolder(QDir(folder.path).filePath(QStringLiteral("temp")));
    if (!folder.portable && !folder.installedData.isEmpty()) {
        QStringList seeded = shippedDataFolders();
        // A read-only copy's own settings come along; the installed data has none.
        seeded.prepend(QStringLiteral("settings"));
        prepared.newBeside =
            updateShippedFiles(folder.installedData, seeded, folder.path).newBeside;
    }
    return prepared;
}

} // namespace korvane
