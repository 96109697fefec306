#include "core/text/file_bytes.h"

#include "core/errors/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace korvane {

namespace {

QString describe(const char *what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), path, reason);
}

QString systemText(int error)
{
    return qt_error_string(error);
}

QString notAFileText(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return systemText(EISDIR);
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("It is a pipe (FIFO), not a file");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("It is a device, not a file");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("It is a socket, not a file");
    }
    return QStringLiteral("It is not a regular file");
}

QString tooLargeText(qint64 size, qint64 maxBytes)
{
    const auto mib = [](qint64 bytes) { return QString::number(double(bytes) / (1 << 20), 'f', 1); };
    return QStringLiteral("The file holds %1 MiB; at most %2 MiB can be opened")
        .arg(mib(size), mib(maxBytes));
}

// Closes a descriptor when the scope ends, unless it was closed on purpose before.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    // Closes now and says whether the system reported an error (a delayed write that failed).
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Writes all of `bytes` at `offset`; 0 or the system's error number.
int writeAllAt(int fd, const char *bytes, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size_t(std::min<qint64>(size, 1 << 30)), offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return EIO;
        }
        bytes += n;
        size -= n;
        offset += n;
    }
    return 0;
}

int syncFile(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
}

// The file a path finally names, following links; a link to nothing gives the path it names.
QString resolveLinks(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            return current;
        }
        current = info.symLinkTarget();
    }
    throw EFCreateError(describe("Cannot create file", path, systemText(ELOOP)));
}

// Gives `fd` the extended attributes of the file at `from`; false when one could not be given.
bool copyAttributes(const QByteArray &from, int fd)
{
    ssize_t length = ::listxattr(from.constData(), nullptr, 0);
    if (length < 0) {
        return errno == ENOTSUP;
    }
    if (length == 0) {
        return true;
    }
    std::vector<char> names(size_t(length) + 1);
    length = ::listxattr(from.constData(), names.data(), names.size());
    if (length < 0) {
        return false;
    }
    std::vector<char> value;
    for (ssize_t at = 0; at < length; at += ssize_t(strlen(names.data() + at)) + 1) {
        const char *name = names.data() + at;
        const ssize_t size = ::getxattr(from.constData(), name, nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.resize(size_t(size) + 1);
        const ssize_t got = ::getxattr(from.constData(), name, value.data(), value.size());
        if (got < 0 || ::fsetxattr(fd, name, value.data(), size_t(got), 0) != 0) {
            return false;
        }
    }
    return true;
}

// A new file with a short name of its own in `folder`, so that even a file whose name is as long
// as the system allows gets one. -1 with errno set when none can be made.
int createBeside(const QString &folder, mode_t mode, QString &name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString base = QStringLiteral(".korv");
        for (int i = 0; i < 6; ++i) {
            base += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
        }
        name = QDir(folder).filePath(base);
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

enum class Replaced { Done, KeepInPlace };

// Writes the bytes to a new file beside `target` and renames it over. `old` is the file there now,
// or null for a new file. Answers KeepInPlace, having left nothing behind, when the new file
// cannot be made or could not be what the old one is; throws for every other failure.
Replaced replaceWithNewFile(const QString &path, const QString &target, const struct stat *old,
                            const BytePieces &pieces)
{
    const QByteArray targetName = QFile::encodeName(target);
    QString tempPath;
    // A new file gets the usual rights for new files (the user's umask applies); a replacement is
    // private until it has the old file's rights.
    const int fd = createBeside(QFileInfo(target).path(), old ? 0600 : 0666, tempPath);
    if (fd < 0) {
        const int error = errno;
        if (old) {
            return Replaced::KeepInPlace;
        }
        throw EFCreateError(describe("Cannot create file", path, systemText(error)));
    }
    Descriptor file(fd);
    const QByteArray tempName = QFile::encodeName(tempPath);
    bool renamed = false;
    const auto discard = [&] {
        if (!renamed) {
            ::unlink(tempName.constData());
        }
    };
    const auto fail = [&](int error) {
        discard();
        throw EInOutError(describe("Cannot write file", path, systemText(error)));
    };
    int writeError = 0;
    qint64 offset = 0;
    pieces([&](QByteArrayView piece) {
        writeError = writeAllAt(fd, piece.data(), piece.size(), offset);
        offset += piece.size();
        return writeError == 0;
    });
    if (writeError != 0) {
        fail(writeError);
    }
    if (old) {
        // Owner first: changing it clears the special mode bits, which the mode then restores.
        const bool sameOwner = old->st_uid == geteuid() && old->st_gid == getegid();
        if ((!sameOwner && ::fchown(fd, old->st_uid, old->st_gid) != 0) ||
            !copyAttributes(targetName, fd) || ::fchmod(fd, old->st_mode & 07777) != 0) {
            discard();
            return Replaced::KeepInPlace;
        }
    }
    if (int error = syncFile(fd)) {
        fail(error);
    }
    if (int error = file.close()) {
        fail(error);
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        fail(errno);
    }
    renamed = true;
    // Makes the rename itself durable; a folder that cannot be synced changes nothing above.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return Replaced::Done;
}

// Overwrites the existing file `target`: the part beyond the old end goes first, so that running
// out of space leaves the old bytes untouched and the file cut back to its old length.
void writeInPlace(const QString &path, const QString &target, QByteArrayView bytes)
{
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        throw EFCreateError(describe("Cannot create file", path, systemText(errno)));
    }
    Descriptor file(fd);
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        throw EFCreateError(describe("Cannot create file", path, notAFileText(st.st_mode)));
    }
    const qint64 oldSize = st.st_size;
    const qint64 newSize = bytes.size();
    const auto fail = [&](int error) {
        throw EInOutError(describe("Cannot write file", path, systemText(error)));
    };
    if (newSize > oldSize) {
        int error = ::posix_fallocate(fd, oldSize, newSize - oldSize);
        if (error == 0 || error == EOPNOTSUPP || error == EINVAL) {
            error = writeAllAt(fd, bytes.data() + oldSize, newSize - oldSize, oldSize);
        }
        if (error == 0) {
            error = syncFile(fd);
        }
        if (error != 0) {
            [[maybe_unused]] const int ignored = ::ftruncate(fd, oldSize);
            fail(error);
        }
    }
    if (int error = writeAllAt(fd, bytes.data(), std::min(oldSize, newSize), 0)) {
        fail(error);
    }
    if (newSize < oldSize && ::ftruncate(fd, newSize) != 0) {
        fail(errno);
    }
    if (int error = syncFile(fd)) {
        fail(error);
    }
    if (int error = file.close()) {
        fail(error);
    }
}

} // namespace

QByteArray readFileBytes(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st{};
    // Looked at before opening: opening a FIFO waits for a writer, and opening a device can do
    // things of its own.
    if (::stat(name.constData(), &st) != 0) {
        throw EFOpenError(describe("Cannot open file", path, systemText(errno)));
    }
    if (!S_ISREG(st.st_mode)) {
        throw EFOpenError(describe("Cannot open file", path, notAFileText(st.st_mode)));
    }
    if (st.st_size > maxBytes) {
        throw EFOpenError(describe("Cannot open file", path, tooLargeText(st.st_size, maxBytes)));
    }
    // Not waiting even if the file was swapped for a FIFO since it was looked at.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        throw EFOpenError(describe("Cannot open file", path, systemText(errno)));
    }
    Descriptor file(fd);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        throw EFOpenError(describe("Cannot open file", path, notAFileText(st.st_mode)));
    }
    // The size is only a hint: files of the system report none, and a file may grow meanwhile.
    QByteArray bytes(qsizetype(std::max<qint64>(st.st_size, 0)) + 1, Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes) {
                throw EFOpenError(describe("Cannot open file", path, tooLargeText(used, maxBytes)));
            }
            bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(used * 2, 65536),
                                                    maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw EInOutError(describe("Cannot read file", path, systemText(errno)));
        }
        if (n == 0) {
            break;
        }
        used += n;
    }
    if (used > maxBytes) {
        throw EFOpenError(describe("Cannot open file", path, tooLargeText(used, maxBytes)));
    }
    bytes.resize(qsizetype(used));
    return bytes;
}

void writeFileSafely(const QString &path, QByteArrayView bytes)
{
    writeFileSafely(path, [bytes](const std::function<bool(QByteArrayView)> &write) {
        write(bytes);
    });
}

void writeFileSafely(const QString &path, const BytePieces &pieces)
{
    if (path.isEmpty()) {
        throw EFCreateError(describe("Cannot create file", path, systemText(ENOENT)));
    }
    const QString target = resolveLinks(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat st{};
    if (::stat(targetName.constData(), &st) != 0) {
        if (errno != ENOENT) {
            throw EFCreateError(describe("Cannot create file", path, systemText(errno)));
        }
        replaceWithNewFile(path, target, nullptr, pieces);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        throw EFCreateError(describe("Cannot create file", path, notAFileText(st.st_mode)));
    }
    // A file the user may not write is not written, even where the folder would allow replacing it.
    if (::access(targetName.constData(), W_OK) != 0) {
        throw EFCreateError(describe("Cannot create file", path, systemText(errno)));
    }
    // Another name for the same file would keep the old bytes after a rename, and only the
    // superuser can hand a new file to someone else.
    const bool otherOwner = st.st_uid != geteuid() && geteuid() != 0;
    if (st.st_nlink > 1 || otherOwner ||
        replaceWithNewFile(path, target, &st, pieces) == Replaced::KeepInPlace) {
        // Growing the file to its final size first needs that size, so here the bytes are whole.
        QByteArray bytes;
        pieces([&bytes](QByteArrayView piece) {
            bytes.append(piece);
            return true;
        });
        writeInPlace(path, target, bytes);
    }
}

} // namespace korvane
