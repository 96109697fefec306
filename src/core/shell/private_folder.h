#pragma once

#include <QString>

namespace korvane {

// Makes `path` (and the folders above it) when missing and leaves it readable, writable and
// searchable by its owner only (0700), whatever the umask: recovery copies and preview pages hold
// unsaved work. An existing folder gets the same mode. Answers false when the folder cannot be
// made or its mode cannot be set.
bool makePrivateFolder(const QString &path);

} // namespace korvane
