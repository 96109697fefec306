#pragma once

#include <QString>

namespace korvane {

class DocumentFiles;
class DocumentTabs;

// The documents of the last session: at a normal end the files open then, and the one in front,
// are kept in the session file; the next start opens again those that are still there.
//
// Only files as they are on disk are kept: an untitled or changed document is the recovery
// copies' (which the start offers first, so that a restored file is not opened a second time).
class DocumentSession
{
public:
    DocumentSession(DocumentTabs &documents, DocumentFiles &files, QString path);

    const QString &path() const { return m_path; }
    // The document in front now is the session's, whichever the save questions of an end show
    // last. Called before those questions.
    void noteFront();
    // Writes the session of the documents open now, the one noted in front (or the current one).
    // Raises as any write of the program's files.
    void keep() const;
    // Removes the session file: the next start opens nothing of this one. Never raises.
    void forget() const;
    // Opens the kept session's files that can still be opened, in order, as Open does, and
    // selects the one that was in front. Those gone or no longer text are passed over without a
    // word; a file open already keeps its one tab. The first failure of the others (a recent-files
    // list that cannot be written, say) is raised once all were tried.
    void reopen();

private:
    DocumentTabs &m_documents;
    DocumentFiles &m_files;
    QString m_path;
    quint64 m_front = 0; // the id of the document noted in front; 0: none noted
};

} // namespace korvane
