#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace korvane {

// The largest document file read: a larger one is refused before a byte of it is read.
inline constexpr qint64 MaxDocumentBytes = qint64(1) << 30;
// The most text the editor is given, which a file's text may reach once its tabs are widened (a
// gigabyte page indented with tabs holds more than a gigabyte of text): the editor counts places
// in its text in 32 bits, and room is left to type.
inline constexpr qint64 MaxEditorTextBytes = (qint64(1) << 31) - (qint64(128) << 20);
// The most any of the program's own files (settings, recent files, language and data files) may
// hold; a larger one is not one of them.
inline constexpr qint64 MaxDataFileBytes = qint64(64) << 20;

// The whole file at `path`, byte for byte. Only a regular file is read (a link is followed): a
// folder, a FIFO, a socket or a device raises EFOpenError at once, without waiting for a writer
// and without reading a byte, and so does a file of more than `maxBytes`. EFOpenError also when
// the file is missing or cannot be opened, and EInOutError when reading fails part way; the
// message names the path and gives the system's description.
QByteArray readFileBytes(const QString &path, qint64 maxBytes = MaxDocumentBytes);
// The same file read with the same checks and errors, its bytes handed to `take` in pieces of
// `pieceBytes` (the last one shorter) without a copy of the whole; `take` false stops.
void readFileInPieces(const QString &path, qint64 maxBytes, qsizetype pieceBytes,
                      const std::function<bool(QByteArrayView)> &take);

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
// Before a file is written in place its old bytes are copied aside, to a hidden owner-only file
// beside it (or, in a folder the user cannot write, into the folder set by setKeptCopyNotes), and
// the copy is removed only once the new bytes are on disk. A save that fails part way puts the
// old bytes back from the copy; one that is killed leaves the copy, and word of it for the next
// start to offer.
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

// The program's own private file at `path` (a recovery copy, a note) written whole through a new
// owner-only file renamed over it. A link standing at `path` is replaced, never followed, so a
// folder others can write cannot send the bytes elsewhere. Throws as writeFileSafely.
void replacePrivateFile(const QString &path, const BytePieces &pieces);

// A new owner-only file at `path`, which must not exist yet, not even as a link (EFCreateError).
void writeNewPrivateFile(const QString &path, QByteArrayView bytes);

// Removes what saves into `folder` left behind when they were killed part way: their hidden new
// files, which no running save holds any more. What a running save writes is left alone, and so
// are the copies of old bytes kept aside. Never raises.
void removeStaleSaveFiles(const QString &folder);

// Word of the old bytes of `file` kept aside in `copy` while it is written in place.
struct KeptCopyNote
{
    QString file;
    QString copy;
    QString note;    // where the note itself lies, once read back
    qint64 size = 0; // the old file's size: a copy of another size was never finished
};
inline constexpr char KeptCopyNoteSuffix[] = ".kvk";

// Where writes in place leave their notes for the rest of the run: `folder`, in files named
// after `ownerTag` (the running program's InstanceLock tag), each removed with its copy. An empty
// folder keeps no notes.
void setKeptCopyNotes(const QString &folder, const QString &ownerTag);
// Keeps no more notes, unless another owner has taken over since.
void dropKeptCopyNotes(const QString &ownerTag);

QByteArray keptCopyNoteBytes(const KeptCopyNote &note);
bool parseKeptCopyNote(QByteArrayView bytes, KeptCopyNote &note);

} // namespace korvane
