#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <memory>

class QTimer;

namespace korvane {

class DocumentFiles;
class DocumentTabs;
class ErrorReporter;
class Messages;
class Prompts;
class RecoveryCopies;
struct RecoveryCopy;

// The recovery copies: the text of every changed document is kept on disk a short while after
// the last change, so that it outlives the program being killed; a normal end removes the copies,
// and the next start offers the copies a program left behind.
//
// It follows the documents by their signals: an edit, undo or redo restarts the delay, so a copy
// is written once the user pauses; a saved or closed document's copy goes at once. The timer's
// rounds run through the error reporter. When the copies' folder cannot be made, that is reported
// and this run keeps no copies.
class DocumentRecovery : public QObject
{
    Q_OBJECT

public:
    // How long after the last change the copies are written.
    static constexpr int DefaultDelayMs = 3000;
    // The longest a change waits for its copy while the user types without a pause.
    static constexpr int DefaultLongestWaitMs = 10000;

    DocumentRecovery(const QString &folder, DocumentTabs &documents, DocumentFiles &files,
                     Prompts &prompts, const Messages &messages, const ErrorReporter &errors,
                     QObject *parent = nullptr);
    ~DocumentRecovery() override;

    int delay() const;
    void setDelay(int ms);
    int longestWait() const;
    void setLongestWait(int ms);

    // Writes a copy of every changed document and removes the copies of the others. A copy that
    // cannot be written keeps no other from being written; the failure is raised once while
    // rounds keep failing.
    void WriteRecoveryCopies();
    // At start: offers the copies a program that did not end normally left behind, then the old
    // bytes of files it was killed writing in place, one question a file.
    void OfferRecovery();
    // A normal end: what was not saved was meant to go, and is not offered at the next start.
    void removeAllCopies();
    // An end by a signal: every changed document's copy written, and kept for the next start.
    void KeepCopiesAndEnd();
    // The running program's tag (InstanceLock); a tag of its own while this run keeps no copies.
    QString instanceTag() const;
    // Another window over the same program folder is running.
    bool othersRunning() const;
    // Removes this run's preview pages in `tempFolder`, and those of runs that have ended: another
    // window over the same program folder keeps its pages while it runs.
    void removePreviewPages(const QString &tempFolder) const;

private:
    // Removes the copies of documents that are no longer changed or open.
    void dropStaleCopies();
    void restore(const RecoveryCopy &copy);
    void offerDocumentCopies();
    void offerKeptCopies();

    DocumentTabs &m_documents;
    DocumentFiles &m_files;
    Prompts &m_prompts;
    const Messages &m_messages;
    const ErrorReporter &m_errors;
    QString m_folder;
    QString m_ownTag;                         // the tag while there is no recovery folder
    std::unique_ptr<RecoveryCopies> m_copies; // none when its folder cannot be made
    QHash<quint64, quint64> m_versions;       // document id -> history version of its copy
    // Runs out `delay` after the last change. A change only notes its time: restarting a timer
    // at every key costs more than the key's own work; the timer, when it runs out early,
    // waits on for the rest.
    QTimer *m_timer = nullptr;
    QElapsedTimer m_sinceChange;
    int m_delay = DefaultDelayMs;
    QTimer *m_longest = nullptr; // started by the first change that has no copy yet
    bool m_failing = false;      // the last round of copies failed, and that was reported
};

} // namespace korvane
