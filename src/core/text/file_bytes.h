#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace korvane {

// The whole file at `path`, byte for byte. Throws EFOpenError when the file is missing, is a
// folder or cannot be opened, and EInOutError when reading fails part way; the message names the
// path and gives the system's description.
QByteArray readFileBytes(const QString &path);

// Replaces the file at `path` with `bytes`, or creates it: the bytes go to a new file beside it,
// which is renamed over the old one only once everything is on disk, so a failure at any step
// leaves the old file whole. Throws EFCreateError when the new file cannot be made (no rights to
// the folder, a missing folder, a folder in the way) and EInOutError when writing or the final
// rename fails (a full disk). The old file's permissions are kept.
void writeFileAtomically(const QString &path, QByteArrayView bytes);

} // namespace korvane
