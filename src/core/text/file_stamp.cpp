/*
 * Reads a file's stamp with stat, following links; an empty path or a failed stat gives a default
 * stamp whose exists is false.
 */
#include "core/text/file_stamp.h"

#include <QFile>

#include <sys/stat.h>

namespace korvane {

namespace {

qint64 nanoseconds(const timespec &t)
{
    // One count of nanoseconds, e.g. 2 s and 5 ns give 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

FileStamp stampOf(const QString &path)
{
    struct stat st
    {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return {true,
            qint64(st.st_size),
            nanoseconds(st.st_mtim),
            quint64(st.st_ino),
            quint64(st.st_dev),
            nanoseconds(st.st_ctim)};
}

} // namespace korvane
