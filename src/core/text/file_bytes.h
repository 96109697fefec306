#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace korvane {

// The most text the editor is given: a document file larger than this is refused before it is
// read, and so is one whose text grows past it once tabs are widened.
inline constexpr qint64 MaxDocumentBytes = qint64(1) << 30;
// The most any of the program's own files (settings, recent files, language and data files) may
// hold; a larger one is not one of them.
inline constexpr qint64 MaxDataFileBytes = qint64(64) << 20;

// The whole file at `path`, byte for byte. Only a regular file is read (a link is followed): a
// folder, a FIFO, a socket or a device raises EFOpenError at once, without waiting for a writer
// and without reading a byte, and so does a file of more than `maxBytes`. EFOpenError also when
// the file is missing or cannot be opened, and EInOutError when reading fails part way; the
// message names the path and gives the system's description.
QByteArray readFileBytes(const QString &path, qint64 maxBytes = MaxDocumentBytes);

// The one way the program writes a file: replaces the file at `path` with `bytes`, or creates it.
// A link is followed and the file it names is written. Whatever fails, the old file keeps its
// bytes, and no stray file is left behind.
//
// Normally the bytes go to a new file beside the old one (a short hidden name in the same folder),
// which gets the old file's owner and group, extended attributes and mode (special bits included)
// and is renamed over it once everything is on disk. When the new file could not keep what the old
// one is (it has further hard links, or an owner, group or attribute the user may not give) or
// cannot be made at all (a folder the user cannot write), the old file is written in place
// instead: first grown to its final size by writing the part beyond its old end, so that a full
// disk fails before an old byte is touched, then overwritten and cut to length.
//
// Throws EFCreateError when the file cannot be made or opened for writing (no rights, a missing
// folder, a folder or other non-file in the way) and EInOutError when writing fails (a full disk).
void writeFileSafely(const QString &path, QByteArrayView bytes);

// The bytes of a file handed to `write` in pieces, in order, so that a big file never needs a
// copy of the whole; `write` answers false when the rest is not wanted. Asked for more than once,
// it gives the same bytes each time.
using BytePieces = std::function<void(const std::function<bool(QByteArrayView)> &write)>;

// The same, with the bytes made piece by piece while they are written.
void writeFileSafely(const QString &path, const BytePieces &pieces);

} // namespace korvane
