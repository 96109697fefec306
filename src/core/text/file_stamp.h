#pragma once

#include <QString>
#include <QtGlobal>

namespace korvane {

// What a file on disk looked like when the program last read or wrote it: its size, its
// modification time to the nanosecond, which file it is (inode and device) and when it last
// changed in any way (the change time). Another program can set the size and the modification
// time back to what they were; it cannot give a file replaced by a rename its old inode, nor set
// the change time, which the system moves at every write. So a write by someone else shows,
// unless it falls within the same tick of the file system's clock as the program's own read or
// write.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    qint64 changedNs = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file `path` names now (a link is followed); one that does not exist when there
// is nothing there or it cannot be looked at.
FileStamp stampOf(const QString &path);

} // namespace korvane
