#include "core/text/file_bytes.h"

#include "core/errors/errors.h"
#include "core/shell/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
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
    const auto mib = [](qint64 bytes) {
        return QString::number(double(bytes) / (1 << 20), 'f', 1);
    };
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

constexpr QLatin1StringView kSavePrefix(".korv");
constexpr QLatin1StringView kKeptPrefix(".korvold");
constexpr int kRandomLetters = 6;

// The program's private files (recovery copies, kept old bytes, preview pages) are their owner's
// alone, and stay writable by the owner, whatever the umask took from the mode they were made with.
constexpr mode_t kPrivateMode = 0600;

void keepPrivate(int fd)
{
    static_cast<void>(::fchmod(fd, kPrivateMode)); // a failure leaves it stricter, never wider
}

// A new file with a short name of its own in `folder`, so that even a file whose name is as long
// as the system allows gets one. It is locked while this process has it open: a lock nobody
// holds marks what a killed save left. -1 with errno set when none can be made.
int createBeside(const QString &folder, mode_t mode, QString &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QDir(folder).filePath(kSavePrefix + randomName(kRandomLetters));
        const QByteArray local = QFile::encodeName(name);
        const int fd = ::open(local.constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return fd;
        }
        // Taken for a leftover and removed before it was locked: another name.
        struct stat st
        {};
        if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

bool isSaveLeftoverName(const char *name)
{
    const size_t prefix = size_t(kSavePrefix.size());
    if (std::strncmp(name, kSavePrefix.data(), prefix) != 0 ||
        std::strlen(name) != prefix + kRandomLetters) {
        return false;
    }
    return std::all_of(name + prefix, name + prefix + kRandomLetters,
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct KeptNotes
{
    std::mutex lock;
    QString folder;
    QString ownerTag;
};

KeptNotes &keptNotes()
{
    static KeptNotes notes;
    return notes;
}

enum class Replaced { Done, KeepInPlace };

// Writes the bytes to a new file beside `target` and renames it over. `old` is the file there now,
// or null for a new file. Answers KeepInPlace, having left nothing behind, when the new file
// cannot be made or could not be what the old one is; throws for every other failure.
Replaced replaceWithNewFile(const QString &path, const QString &target, const struct stat *old,
                            const BytePieces &pieces, mode_t newMode = 0666)
{
    const QByteArray targetName = QFile::encodeName(target);
    QString tempPath;
    // A new file gets the usual rights for new files (the user's umask applies); a replacement is
    // private until it has the old file's rights.
    const int fd = createBeside(QFileInfo(target).path(), old ? 0600 : newMode, tempPath);
    if (fd < 0) {
        const int error = errno;
        if (old) {
            return Replaced::KeepInPlace;
        }
        throw EFCreateError(describe("Cannot create file", path, systemText(error)));
    }
    if (!old && newMode == kPrivateMode) {
        keepPrivate(fd);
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
    syncFolder(QFileInfo(target).path());
    return Replaced::Done;
}

// Copies the first `size` bytes of `from` to `to`; 0 or the system's error number.
int copyBytes(int from, int to, qint64 size)
{
    std::vector<char> buffer(size_t(std::min<qint64>(size, 1 << 20)));
    for (qint64 at = 0; at < size;) {
        const ssize_t n = ::pread(from, buffer.data(),
                                  size_t(std::min<qint64>(qint64(buffer.size()), size - at)), at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        if (int error = writeAllAt(to, buffer.data(), n, at)) {
            return error;
        }
        at += n;
    }
    return 0;
}

// The old bytes of a file written in place, on disk beside it until the new bytes are too, with
// a note saying whose they are. Destroyed unreleased, the copy and the note stay: they are then
// the only whole form of the file.
class KeptCopy
{
public:
    KeptCopy(const QString &path, const QString &target, int fd, qint64 size)
    {
        if (size == 0) {
            return; // nothing to lose
        }
        {
            std::lock_guard<std::mutex> guard(keptNotes().lock);
            m_notesFolder = keptNotes().folder;
            m_ownerTag = keptNotes().ownerTag;
        }
        int copy = create(path, QFileInfo(target).path(), target, size);
        if (copy < 0 && !m_notesFolder.isEmpty()) {
            copy = create(path, m_notesFolder, target, size);
        }
        if (copy < 0) {
            m_copy.clear();
            // No folder takes a copy, and no one keeps word of one: as before, unguarded.
            if (m_notesFolder.isEmpty()) {
                return;
            }
            throw EFCreateError(
                describe("Cannot keep a copy of the old file", path, systemText(errno)));
        }
        m_fd = copy;
        int error = copyBytes(fd, copy, size);
        if (error == 0) {
            error = syncFile(copy);
        }
        if (error != 0) {
            release();
            throw EInOutError(
                describe("Cannot keep a copy of the old file", path, systemText(error)));
        }
        syncFolder(QFileInfo(m_copy).path());
    }
    KeptCopy(const KeptCopy &) = delete;
    KeptCopy &operator=(const KeptCopy &) = delete;
    ~KeptCopy()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    const QString &path() const { return m_copy; }

    // Puts the old bytes back into `fd` after a failed overwrite; true when they are on disk.
    bool restore(int fd, qint64 size) const
    {
        return m_copy.isEmpty() ||
               (copyBytes(m_fd, fd, size) == 0 && ::ftruncate(fd, size) == 0 && syncFile(fd) == 0);
    }

    // The new bytes are on disk: the copy and its note go.
    void release()
    {
        if (!m_copy.isEmpty()) {
            ::unlink(QFile::encodeName(m_copy).constData());
            m_copy.clear();
        }
        if (!m_note.isEmpty()) {
            ::unlink(QFile::encodeName(m_note).constData());
            m_note.clear();
        }
    }

private:
    // The note goes first, naming the copy before it exists: a save killed at any later point
    // leaves nothing that no note names. -1 with errno set when `folder` takes no copy.
    int create(const QString &path, const QString &folder, const QString &target, qint64 size)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_copy = QDir(folder).filePath(kKeptPrefix + randomName(kRandomLetters));
            if (!m_notesFolder.isEmpty()) {
                m_note = QDir(m_notesFolder)
                             .filePath(m_ownerTag + QLatin1Char('-') + randomName(12) +
                                       QLatin1String(KeptCopyNoteSuffix));
                const QByteArray note = keptCopyNoteBytes({target, m_copy, {}, size});
                try {
                    replacePrivateFile(
                        m_note, [&](const std::function<bool(QByteArrayView)> &w) { w(note); });
                } catch (const Exception &e) {
                    m_note.clear();
                    throw EInOutError(
                        describe("Cannot keep a copy of the old file", path, e.message()));
                }
            }
            const int fd =
                ::open(QFile::encodeName(m_copy).constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kPrivateMode);
            const int error = errno;
            if (fd >= 0) {
                keepPrivate(fd);
                return fd;
            }
            if (!m_note.isEmpty()) {
                ::unlink(QFile::encodeName(m_note).constData());
                m_note.clear();
            }
            if (error != EEXIST) {
                errno = error;
                return -1;
            }
        }
        errno = EEXIST;
        return -1;
    }

    QString m_notesFolder;
    QString m_ownerTag;
    QString m_copy;
    QString m_note;
    int m_fd = -1;
};

// Overwrites the existing file `target`: the old bytes go aside first, then the part beyond the
// old end, so that running out of space leaves the old bytes untouched and the file cut back to
// its old length.
void writeInPlace(const QString &path, const QString &target, QByteArrayView bytes)
{
    const QByteArray local = QFile::encodeName(target);
    int fd = ::open(local.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        throw EFCreateError(describe("Cannot create file", path, systemText(errno)));
    }
    Descriptor file(fd);
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        throw EFCreateError(describe("Cannot create file", path, notAFileText(st.st_mode)));
    }
    const qint64 oldSize = st.st_size;
    const qint64 newSize = bytes.size();
    KeptCopy kept(path, target, fd, oldSize);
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
            kept.release();
            throw EInOutError(describe("Cannot write file", path, systemText(error)));
        }
    }
    // From here on a failure may leave the file torn: the old bytes go back from the copy, and
    // where even that fails the copy stays, named in the message.
    const auto fail = [&](int error) {
        QString reason = systemText(error);
        if (kept.restore(fd, oldSize)) {
            kept.release();
        } else {
            reason += QStringLiteral("; the old bytes are kept in \"%1\"").arg(kept.path());
        }
        throw EInOutError(describe("Cannot write file", path, reason));
    };
    if (int error = writeAllAt(fd, bytes.data(), std::min(oldSize, newSize), 0)) {
        fail(error);
    }
    if (newSize < oldSize && ::ftruncate(fd, newSize) != 0) {
        fail(errno);
    }
    if (int error = syncFile(fd)) {
        fail(error);
    }
    kept.release();
    if (int error = file.close()) {
        throw EInOutError(describe("Cannot write file", path, systemText(error)));
    }
}

} // namespace

namespace {

// The regular file at `path` opened for reading, with its size then; the errors of readFileBytes.
int openRegularFile(const QString &path, qint64 maxBytes, qint64 &size)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {};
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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EFOpenError(describe("Cannot open file", path, notAFileText(st.st_mode)));
    }
    size = std::max<qint64>(st.st_size, 0);
    return fd;
}

// Reads into `at` up to `room` bytes: how many, 0 at the end of the file.
qint64 readSome(int fd, char *at, qint64 room, const QString &path)
{
    for (;;) {
        const ssize_t n = ::read(fd, at, size_t(room));
        if (n >= 0) {
            return n;
        }
        if (errno != EINTR) {
            throw EInOutError(describe("Cannot read file", path, systemText(errno)));
        }
    }
}

} // namespace

QByteArray readFileBytes(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    const Descriptor file(openRegularFile(path, maxBytes, size));
    // The size is only a hint: files of the system report none, and a file may grow meanwhile.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes) {
                throw EFOpenError(describe("Cannot open file", path, tooLargeText(used, maxBytes)));
            }
            bytes.resize(
                qsizetype(std::min<qint64>(std::max<qint64>(used * 2, 65536), maxBytes + 1)));
        }
        const qint64 n = readSome(file.get(), bytes.data() + used, bytes.size() - used, path);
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

void readFileInPieces(const QString &path, qint64 maxBytes, qsizetype pieceBytes,
                      const std::function<bool(QByteArrayView)> &take)
{
    qint64 size = 0;
    const Descriptor file(openRegularFile(path, maxBytes, size));
    QByteArray piece(std::max<qsizetype>(pieceBytes, 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        qsizetype used = 0;
        qint64 n = 0;
        while (used < piece.size() &&
               (n = readSome(file.get(), piece.data() + used, piece.size() - used, path)) > 0) {
            used += qsizetype(n);
        }
        total += used;
        if (total > maxBytes) {
            throw EFOpenError(describe("Cannot open file", path, tooLargeText(total, maxBytes)));
        }
        if ((used > 0 && !take(QByteArrayView(piece.constData(), used))) || used < piece.size()) {
            return;
        }
    }
}

void writeFileSafely(const QString &path, QByteArrayView bytes)
{
    writeFileSafely(path,
                    [bytes](const std::function<bool(QByteArrayView)> &write) { write(bytes); });
}

void writeFileSafely(const QString &path, const BytePieces &pieces)
{
    if (path.isEmpty()) {
        throw EFCreateError(describe("Cannot create file", path, systemText(ENOENT)));
    }
    const QString target = resolveLinks(path);
    const QByteArray targetName = QFile::encodeName(target);
    removeStaleSaveFiles(QFileInfo(target).path());
    struct stat st
    {};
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

void replacePrivateFile(const QString &path, const BytePieces &pieces)
{
    if (path.isEmpty()) {
        throw EFCreateError(describe("Cannot create file", path, systemText(ENOENT)));
    }
    // The private files live in folders their owner clears of leftovers once at start, so a write
    // here does not read the whole folder again.
    const QString target = QFileInfo(path).absoluteFilePath();
    replaceWithNewFile(path, target, nullptr, pieces, kPrivateMode);
}

void writeNewPrivateFile(const QString &path, QByteArrayView bytes)
{
    const QByteArray local = QFile::encodeName(path);
    const int fd =
        ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
               kPrivateMode);
    if (fd < 0) {
        throw EFCreateError(describe("Cannot create file", path, systemText(errno)));
    }
    keepPrivate(fd);
    Descriptor file(fd);
    int error = writeAllAt(fd, bytes.data(), bytes.size(), 0);
    if (error == 0) {
        error = file.close();
    }
    if (error != 0) {
        ::unlink(local.constData());
        throw EInOutError(describe("Cannot write file", path, systemText(error)));
    }
}

void removeStaleSaveFiles(const QString &folder)
{
    const QByteArray local = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR *dir = ::opendir(local.constData());
    if (!dir) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isSaveLeftoverName(entry->d_name)) {
            continue;
        }
        const int fd = ::openat(dirFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        struct stat held
        {};
        struct stat named
        {};
        // Unlocked means no save holds it; the name still being that file means nobody removed
        // and reused it meanwhile.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

void setKeptCopyNotes(const QString &folder, const QString &ownerTag)
{
    std::lock_guard<std::mutex> guard(keptNotes().lock);
    keptNotes().folder = folder;
    keptNotes().ownerTag = ownerTag;
}

void dropKeptCopyNotes(const QString &ownerTag)
{
    std::lock_guard<std::mutex> guard(keptNotes().lock);
    if (keptNotes().ownerTag == ownerTag) {
        keptNotes().folder.clear();
        keptNotes().ownerTag.clear();
    }
}

namespace {
constexpr QByteArrayView kNoteMagic = "Korvane kept copy 1\n";
} // namespace

QByteArray keptCopyNoteBytes(const KeptCopyNote &note)
{
    // Names may hold any byte but "/" and NUL, line breaks included.
    return kNoteMagic.toByteArray() + "file=" + note.file.toUtf8().toPercentEncoding("/") +
           "\ncopy=" + note.copy.toUtf8().toPercentEncoding("/") +
           "\nsize=" + QByteArray::number(note.size) + "\n";
}

bool parseKeptCopyNote(QByteArrayView bytes, KeptCopyNote &note)
{
    if (!bytes.startsWith(kNoteMagic)) {
        return false;
    }
    const QList<QByteArray> lines = bytes.sliced(kNoteMagic.size()).toByteArray().split('\n');
    bool sized = false;
    if (lines.size() != 4 || !lines[0].startsWith("file=") || !lines[1].startsWith("copy=") ||
        !lines[2].startsWith("size=") || !lines[3].isEmpty()) {
        return false;
    }
    note.file = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[0].mid(5)));
    note.copy = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[1].mid(5)));
    note.size = lines[2].mid(5).toLongLong(&sized);
    return sized && note.size > 0 && !note.file.isEmpty() && !note.copy.isEmpty();
}

} // namespace korvane
