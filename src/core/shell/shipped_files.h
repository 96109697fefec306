#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// Keeps the shipped files in a per-user folder up to date with an installed program's data.
//
// The folder's record (`ShippedRecordName`, one line per file: the hash of the shipped version the
// user's file came from, the hash of the version last put beside it, the name) tells a file the
// user never changed from one they did. At each start, for every shipped file under `folders`:
// - missing in the user's folder: copied in;
// - unchanged since it was copied, and the shipped one is newer: replaced by the newer one;
// - changed by the user (ticks in a tag file, an edited template), and the shipped one is newer:
//   kept, and the newer one is written beside it as "<name>.new", once per shipped version.
// A file whose shipped version did not change is left alone, whatever the user did to it. A file
// found without a record (copied by an older version of the program) counts as changed unless it
// equals the shipped one. Copies are writable by their owner; the shipped data is only read.
struct ShippedUpdate
{
    // The files that got a "<name>.new" beside them in this run, relative to the user's folder.
    QStringList newBeside;
};

inline constexpr char ShippedRecordName[] = "shipped-files.txt";

// Failures to read or write one file are not fatal: that file is passed over (and tried again at
// the next start) and the rest are still brought up to date.
ShippedUpdate updateShippedFiles(const QString &shipped, const QStringList &folders,
                                 const QString &userFolder);

} // namespace korvane
