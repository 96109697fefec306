#pragma once

#include <QString>
#include <QtGlobal>

namespace korvane {

// What a file on disk looked like when the program last read or wrote it: its size and its
// modification time to the nanosecond. Another program that writes the file changes one of them
// (the time, even when the size stays), which is how the window notices a file changed on disk.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file `path` names now (a link is followed); one that does not exist when there
// is nothing there or it cannot be looked at.
FileStamp stampOf(const QString &path);

} // namespace korvane
