#pragma once

#include <QString>

namespace korvane {

// Marks one running program in a folder that several programs share: a lock file of its own,
// named by a tag drawn at random when the program starts, and locked (flock) for as long as the
// process lives. The system drops the lock however the process ends, so "is that program still
// running" is answered by the lock alone, never by a process number, which a container or a
// sandbox hands out the same at every start.
//
// Errors: none are raised. A lock that cannot be made leaves held() false; the tag is still this
// program's own, so what it names is not mistaken for another's.
class InstanceLock
{
public:
    explicit InstanceLock(QString folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    const QString &tag() const { return m_tag; }
    bool held() const { return m_fd >= 0; }
    // Removes the lock file; the program ends normally and leaves nothing of its own.
    void release();

    // True when the program tagged `tag` still runs: its lock file in `folder` is locked. A lock
    // file that is missing is a program that ended; one that is not a plain file (a planted link)
    // counts as running, so that nothing it names is offered or removed.
    static bool isRunning(const QString &folder, const QString &tag);
    // True when a program other than the one tagged `ownTag` runs over `folder`.
    static bool othersRunning(const QString &folder, const QString &ownTag);
    // Removes the lock file of the program tagged `tag` when that program has ended, holding the
    // lock meanwhile; true when it is gone.
    static bool removeIfEnded(const QString &folder, const QString &tag);
    // The tag of the program a file is named after: what stands before its first "-" or ".".
    static QString ownerOf(const QString &fileName);
    static QString lockName(const QString &tag);

private:
    QString m_folder;
    QString m_tag;
    int m_fd = -1;
};

// Letters and digits hard to guess, for names another user must not be able to foresee.
QString randomName(int length);

} // namespace korvane
