/*
 * Reading and writing for the reference files goes through the text codec and the file-byte
 * helpers. Reading returns nothing for a missing path and otherwise decodes bytes capped at
 * MaxDataFileBytes. Writing encodes the text, hands it to writeFileSafely and rethrows its
 * EInOutError as EFCreateError. The views that splitLines returns point into the caller's text, so
 * they stay valid only while that text lives.
 */
#include "core/webdata/file_io.h"

#include "core/errors/errors.h"

#include "core/text/file_bytes.h"

#include <QFileInfo>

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
    // The existence check comes first so that a missing path reads as absent; anything else that
    // cannot be read is left to readFileBytes to throw.
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    return decodeText(readFileBytes(path, MaxDataFileBytes));
}

void writeTextFileAtomically(const QString &path, QStringView text, TextEncoding encoding)
{
    try {
        writeFileSafely(path, encodeText(text, encoding));
    } catch (const EInOutError &e) {
        // For a reference file, any failed rewrite is a file that could not be created.
        throw EFCreateError(e.message());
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
        // A CR followed directly by LF is one break, and i skips the LF so it does not close an
        // empty line. For example, "a\r\nb" gives "a" and "b" with lineEnd "\r\n", while "a\n\nb"
        // gives "a", "" and "b".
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
    // Text after the last break is a final line. A trailing break leaves start equal to the size,
    // so no empty line is added, and empty text gives an empty list.
    if (start < text.size()) {
        lines.append(text.sliced(start));
    }
    return lines;
}

} // namespace korvane
