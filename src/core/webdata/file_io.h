#pragma once

#include "core/text/text_codec.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace korvane {

// The file edge shared by the reference-file readers and the tag-file writer.

// The decoded text of a file, or nothing when no file exists at `path`. Throws EFOpenError when
// something exists there but cannot be read as a file (see readFileBytes).
std::optional<DecodedText> readTextFile(const QString &path);

// Writes `text` to `path` in `encoding` (see writeFileSafely: a failed write leaves the old file
// whole). Throws EFCreateError on failure.
void writeTextFileAtomically(const QString &path, QStringView text, TextEncoding encoding);

// The system's description of a file that could not be opened or created.
QString fileOpenErrorText(const QString &path, const QString &reason);
QString fileCreateErrorText(const QString &path, const QString &reason);

// The lines of a text, broken at CR LF, a lone CR or a lone LF. A break at the very end does not
// start another line. The first break found is stored in `lineEnd` (left alone without breaks),
// so a rewrite can keep the file's own line ends.
QList<QStringView> splitLines(QStringView text, QString *lineEnd = nullptr);

} // namespace korvane
