#include "core/shell/shipped_files.h"

#include "core/errors/errors.h"
#include "core/text/file_bytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

namespace korvane {

namespace {

// What the record knows of one file: the shipped version the user's file came from and the one
// last written beside it (hex SHA-256, empty when none).
struct RecordEntry
{
    QByteArray copied;
    QByteArray offered;
    bool operator==(const RecordEntry &) const = default;
};

using Record = QMap<QString, RecordEntry>;

constexpr char kNone = '-';

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray field(const QByteArray &hash)
{
    return hash.isEmpty() ? QByteArray(1, kNone) : hash;
}

QByteArray unfield(const QByteArray &text)
{
    return text == QByteArray(1, kNone) ? QByteArray() : text;
}

// One line per file: "<copied> <offered> <name>"; the name runs to the line's end and may hold
// blanks. Lines that make no sense are dropped, so a damaged record only costs a ".new" file.
Record readRecord(const QString &path)
{
    Record record;
    QByteArray bytes;
    try {
        bytes = readFileBytes(path, MaxDataFileBytes);
    } catch (const Exception &) {
        return record;
    }
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second < 0 || second + 1 == line.size()) {
            continue;
        }
        record.insert(
            QString::fromUtf8(line.mid(second + 1)),
            {unfield(line.left(first)), unfield(line.mid(first + 1, second - first - 1))});
    }
    return record;
}

void writeRecord(const QString &path, const Record &record)
{
    QByteArray bytes;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        bytes += field(it->copied) + ' ' + field(it->offered) + ' ' + it.key().toUtf8() + '\n';
    }
    writeFileSafely(path, bytes);
}

// Brings one file up to date; answers true when a newer version was put beside the user's.
bool updateFile(const QString &source, const QString &target, RecordEntry &entry, bool recorded)
{
    const QByteArray shipped = readFileBytes(source, MaxDataFileBytes);
    const QByteArray shippedHash = hashOf(shipped);
    if (!QFileInfo::exists(target)) {
        QDir().mkpath(QFileInfo(target).path());
        writeFileSafely(target, shipped);
        entry = {shippedHash, {}};
        return false;
    }
    if (recorded && entry.copied == shippedHash) {
        return false; // nothing new was shipped
    }
    const QByteArray ownHash = hashOf(readFileBytes(target, MaxDataFileBytes));
    if (ownHash == shippedHash) {
        entry = {shippedHash, {}};
    } else if (recorded && ownHash == entry.copied) {
        writeFileSafely(target, shipped); // never changed by the user
        entry = {shippedHash, {}};
    } else if (entry.offered != shippedHash) {
        writeFileSafely(target + QStringLiteral(".new"), shipped);
        entry.offered = shippedHash;
        return true;
    }
    return false;
}

} // namespace

ShippedUpdate updateShippedFiles(const QString &shipped, const QStringList &folders,
                                 const QString &userFolder)
{
    ShippedUpdate update;
    const QDir source(shipped);
    const QDir target(userFolder);
    const QString recordPath = target.filePath(QLatin1String(ShippedRecordName));
    const Record before = readRecord(recordPath);
    Record record = before;
    for (const QString &folder : folders) {
        QDirIterator it(source.filePath(folder), QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString name = source.relativeFilePath(file);
            if (name.contains(QLatin1Char('\n'))) {
                continue; // no line of the record could hold it
            }
            const bool recorded = record.contains(name);
            RecordEntry entry = record.value(name);
            try {
                if (updateFile(file, target.filePath(name), entry, recorded)) {
                    update.newBeside.append(name);
                }
                record.insert(name, entry);
            } catch (const Exception &) {
                // Passed over: tried again at the next start, the other files go on.
            }
        }
    }
    if (record != before) {
        try {
            writeRecord(recordPath, record);
        } catch (const Exception &) {
            // Without its record the next start takes every differing file for a changed one:
            // it offers ".new" files, it never overwrites.
        }
    }
    update.newBeside.sort();
    return update;
}

} // namespace korvane
