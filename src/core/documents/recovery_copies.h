#pragma once

#include "core/shell/instance_lock.h"
#include "core/text/file_bytes.h"
#include "core/text/file_form.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace korvane {

// The copy of one changed document kept so that its text survives the program being killed.
struct RecoveryCopy
{
    QString fileName;      // the document's file, empty for an untitled document
    FileForm form;         // its encoding, line ends, tabs and final line end (no kept lines)
    QByteArray editorText; // in the editor's own form
    QString copyPath;      // where the copy lies
};

// Recovery copies of the changed documents of one running program, in a folder of their own
// (one file per document, each written as any other file of the program, so a copy is either the
// old one or the new one, never half of each).
//
// Several programs may run at once over one folder: each holds a lock on a file of its own there
// for as long as it runs (InstanceLock), and its copies carry the lock's tag. A copy whose program
// holds no lock any more (it ended without removing its copies: killed, or the machine went down)
// is an orphan, and orphans are what the next start offers to restore; the copies of a program
// that runs are never offered, read or removed. The same holds for the notes of old bytes kept
// aside by writes in place (file_bytes.h), which this folder receives while the program runs.
// Copies are written without following links, under names nobody can foresee.
//
// Errors: save() raises EFCreateError or EInOutError as any write; reading copies never raises,
// a copy that cannot be read or makes no sense is passed over.
class RecoveryCopies
{
public:
    // Makes the folder when missing and takes this program's lock in it.
    explicit RecoveryCopies(QString folder);
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies &) = delete;
    RecoveryCopies &operator=(const RecoveryCopies &) = delete;

    const QString &folder() const { return m_folder; }
    // The running program's tag, which other files of its own (preview pages) are named after.
    const QString &instanceTag() const { return m_instance.tag(); }

    // Writes (or rewrites) the copy of document `id`, an identity that stays with the document
    // while it is open.
    void save(quint64 id, const RecoveryCopy &copy);
    // The same from the document's live text, written without a copy of it.
    void save(quint64 id, const QString &fileName, const FileForm &form, QByteArrayView editorText);
    // Removes the copy of document `id`, if any.
    void remove(quint64 id);
    // Removes every copy of this program and its lock: the program ends normally.
    void removeAll();
    // Ends the run with the copies kept for the next start (ended by a signal): only the lock
    // goes, so the copies count as an ended program's at once and nothing else is left behind.
    void leaveCopies();

    // The copies left by programs that are no longer running, oldest first.
    QList<RecoveryCopy> orphans() const;
    // Removes the orphans' copies and locks: the user chose not to restore them, or they are
    // restored into new documents now.
    void removeOrphans();

    // The old bytes of files that ended programs were writing in place when they were killed,
    // oldest first. A copy that is gone, was never finished or holds what its file holds now
    // loses nothing: it is dropped with its note instead.
    QList<KeptCopyNote> keptCopies();
    // Writes the kept old bytes back into their file, then drops the copy; raises as any write.
    void restoreKeptCopy(const KeptCopyNote &note);
    // Keeps the file as it is now and drops the copy.
    void discardKeptCopy(const KeptCopyNote &note);

    // The bytes of a copy on disk, and back; fromBytes answers false for anything else.
    static QByteArray toBytes(const RecoveryCopy &copy);
    static bool fromBytes(QByteArrayView bytes, RecoveryCopy &copy);

private:
    // What a copy holds before the text.
    static QByteArray header(const QString &fileName, const FileForm &form);
    QString copyPath(quint64 id) const;
    QStringList orphanPrefixes() const;

    QString m_folder;
    InstanceLock m_instance;
};

} // namespace korvane
