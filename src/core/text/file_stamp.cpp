#include "core/text/file_stamp.h"

#include <QFile>

#include <sys/stat.h>

namespace korvane {

FileStamp stampOf(const QString &path)
{
    struct stat st{};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace korvane
