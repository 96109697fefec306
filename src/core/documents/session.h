#pragma once

#include "core/documents/document_set.h"

#include <QString>
#include <QStringList>

namespace korvane {

// The files one run left open at its end, for the next start to open again: in tab order, and
// the one that was in front. Kept in the settings folder as "session.ini":
//
//     [Relacia]
//     Aktualny="/home/me/site/index.html"
//     Subor1="/home/me/site/index.html"
//     Subor2="/home/me/site/style.css"
//
// Each name stands in double quotes, so blanks at its ends are kept.
struct Session
{
    QStringList files; // absolute paths, each once
    QString current;   // one of `files`, or empty when none of them was in front

    friend bool operator==(const Session &, const Session &) = default;
};

// The most files a session holds: every document a start can open beside its untitled one.
inline constexpr int MaxSessionFiles = DocumentSet::MaxDocuments - 1;
// A session file larger than this was not written by the program: every name of a full session
// at the longest path the system allows fits in half of it.
inline constexpr qint64 MaxSessionFileBytes = qint64(8) << 20;

// What a session keeps of the open documents: each bound to a file and not changed (an untitled
// or changed document lives on in its recovery copy, not here), in tab order; `front` is the
// index of the document in front.
Session sessionOf(const DocumentSet &documents, int front);

// The session kept at `path`. Never raises: a file that is missing, unreadable or not a session
// file (a folder, a FIFO, a file too large) gives an empty session. Names that are empty,
// relative or there twice are left out, and so is every name after the first MaxSessionFiles.
// Whether the files still exist is for whoever opens them to find out.
Session readSession(const QString &path);

// Replaces the file at `path` with `session`. A name holding a line break cannot be written and
// is left out. Raises as any write of the program's files: EFCreateError when the file cannot be
// made, EInOutError when writing fails.
void writeSession(const QString &path, const Session &session);

} // namespace korvane
