#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// Folder paths of the file browser end with "/" ("/", "/home/ann/pages/").

// `path` with one final "/".
QString asFolderPath(const QString &path);

// The folder above: the path without its final "/", cut after its last remaining "/"
// ("/a/b/" gives "/a/"); "/" stays "/".
QString parentFolderPath(const QString &folder);

// The root of `roots` (folder paths) that holds `folder`: the longest one that is a prefix of it;
// the first root when none is.
QString rootHolding(const QStringList &roots, const QString &folder);

// The names of the entries of `folder`, files and folders mixed, sorted by name without regard
// to case, ".." first wherever there is a folder above ("/" has none). Hidden entries (names
// starting with "."), the entry "." and special files (devices, pipes, sockets, broken links)
// are left out. Empty when the folder does not exist or cannot be read.
QStringList folderListing(const QString &folder);

} // namespace korvane
