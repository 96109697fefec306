/*
 * Each program marks itself with a lock file "<tag>.lock" in a private folder. The constructor
 * draws random tags until it creates a new file and holds an exclusive flock on it, and release
 * unlinks the file before closing it. The static checks open another tag's file and only probe its
 * flock. removeIfEnded unlinks only while holding the exclusive lock, so a file still locked by
 * its program stays.
 */
#include "core/shell/instance_lock.h"

#include "core/shell/private_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

QString randomName(int length)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name;
    name.reserve(length);
    for (int i = 0; i < length; ++i) {
        // bounded(36) picks among the 36 letters and digits and never reaches the array's closing
        // NUL.
        name += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(36)]);
    }
    return name;
}

QString InstanceLock::lockName(const QString &tag)
{
    return tag + QStringLiteral(".lock");
}

QString InstanceLock::ownerOf(const QString &fileName)
{
    // "k3x9-page.html" gives "k3x9". A name with neither character, or one starting with ".",
    // gives an empty tag.
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        if (fileName[i] == u'-' || fileName[i] == u'.') {
            return fileName.left(i);
        }
    }
    return {};
}

InstanceLock::InstanceLock(QString folder)
    : m_folder(std::move(folder))
{
    makePrivateFolder(m_folder);
    // At most 20 tags are tried. When all fail, m_tag keeps the last one drawn and held() stays
    // false.
    for (int attempt = 0; attempt < 20 && m_fd < 0; ++attempt) {
        m_tag = randomName(12);
        const QString path = QDir(m_folder).filePath(lockName(m_tag));
        // O_CREAT | O_EXCL only succeeds for a file this call makes, so the file is never one
        // planted before.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            // Any error other than a name already taken ends the attempts.
            return;
        }
        static_cast<void>(::fchmod(fd, 0600)); // whatever the umask
        // The lock is non-blocking, so failure means another process holds it at this moment.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue; // taken for an ended program's and being removed: another tag
        }
        // Removed between making and locking it by someone clearing ended programs' locks.
        struct stat st
        {};
        // A link count of 0 means the file was unlinked after opening, and locking it would mark
        // nothing.
        if (::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
    }
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void InstanceLock::release()
{
    if (m_fd >= 0) {
        // Removed while still held, so no other program can take it for a dead one's meanwhile.
        ::unlink(QFile::encodeName(QDir(m_folder).filePath(lockName(m_tag))).constData());
        ::close(m_fd);
        m_fd = -1;
    }
}

bool InstanceLock::isRunning(const QString &folder, const QString &tag)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(lockName(tag)));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Errors other than a missing file, such as a link refused by O_NOFOLLOW, count as
        // running.
        return errno != ENOENT;
    }
    struct stat st
    {};
    bool running = ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
    if (!running) {
        // Only EWOULDBLOCK, an exclusive lock held elsewhere, means running. A shared lock that
        // succeeds is dropped again by the close below.
        running = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }
    ::close(fd);
    return running;
}

bool InstanceLock::othersRunning(const QString &folder, const QString &ownTag)
{
    // With an empty tag this is ".lock", so the pattern matches every lock file.
    const QString suffix = lockName(QString());
    const QStringList locks = QDir(folder).entryList({QLatin1Char('*') + suffix},
                                                     QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : locks) {
        const QString tag = name.chopped(suffix.size());
        if (tag != ownTag && isRunning(folder, tag)) {
            return true;
        }
    }
    return false;
}

bool InstanceLock::removeIfEnded(const QString &folder, const QString &tag)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(lockName(tag)));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file counts as removed; any other open error counts as not removed.
        return errno == ENOENT;
    }
    struct stat st
    {};
    const bool ended =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (ended) {
        ::unlink(path.constData());
    }
    ::close(fd);
    return ended;
}

} // namespace korvane
