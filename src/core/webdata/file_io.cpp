#include "core/webdata/file_io.h"

#include "core/errors/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvane {

QString fileOpenErrorText(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

QString fileCreateErrorText(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

std::optional<DecodedText> readTextFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        return std::nullopt;
    }
    if (info.isDir()) {
        throw EFOpenError(fileOpenErrorText(path, QStringLiteral("Is a directory")));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(fileOpenErrorText(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw EFOpenError(fileOpenErrorText(path, file.errorString()));
    }
    return decodeText(bytes);
}

void writeTextFileAtomically(const QString &path, QStringView text, TextEncoding encoding)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFCreateError(fileCreateErrorText(path, file.errorString()));
    }
    const QByteArray bytes = encodeText(text, encoding);
    // commit() alone renames a short file into place when the disk refused part of the data (a
    // full disk, a size limit); the error only shows once the buffer is flushed.
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written || !file.commit()) {
        throw EFCreateError(fileCreateErrorText(path, file.errorString()));
    }
}

QList<QStringView> splitLines(QStringView text, QString *lineEnd)
{
    QList<QStringView> lines;
    bool endSeen = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines.append(text.sliced(start, i - start));
        const bool crlf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (!endSeen && lineEnd) {
            *lineEnd = crlf ? QStringLiteral("\r\n") : QString(c);
        }
        endSeen = true;
        if (crlf) {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.sliced(start));
    }
    return lines;
}

} // namespace korvane
