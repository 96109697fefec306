#include "core/text/file_bytes.h"

#include "core/errors/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvane {

namespace {

QString describe(const char *what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), path, reason);
}

} // namespace

QByteArray readFileBytes(const QString &path)
{
    // QFile would open a folder on some systems and then read nothing; a folder is never a
    // document, so say so before trying.
    if (QFileInfo(path).isDir()) {
        throw EFOpenError(describe("Cannot open file", path, QStringLiteral("Is a directory")));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(describe("Cannot open file", path, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw EInOutError(describe("Cannot read file", path, file.errorString()));
    }
    return bytes;
}

void writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Writing in place when no new file can be made beside the old one would give up the
    // guarantee that a failed save keeps the old file; such a save fails instead.
    file.setDirectWriteFallback(false);
    // Unbuffered: with a buffer, a small text is only written while committing, and a write that
    // fails there (a full disk) can go unnoticed while the short file is renamed over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw EFCreateError(describe("Cannot create file", path, file.errorString()));
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw EInOutError(describe("Cannot write file", path, reason));
    }
    if (!file.commit()) {
        throw EInOutError(describe("Cannot write file", path, file.errorString()));
    }
}

} // namespace korvane
