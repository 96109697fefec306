/*
 * Writes the open documents and the front one to a session file, and opens them again later.
 * noteFront stores the front document's id, keep finds that id among the open tabs when writing,
 * and reopen opens each listed file, selects the saved front one, then raises the first failure.
 */
#include "app/document_session.h"

#include "app/document_files.h"
#include "app/document_tabs.h"
#include "core/documents/session.h"

#include <QFile>

#include <exception>
#include <utility>

namespace korvane {

DocumentSession::DocumentSession(DocumentTabs &documents, DocumentFiles &files, QString path)
    : m_documents(documents)
    , m_files(files)
    , m_path(std::move(path))
{}

void DocumentSession::noteFront()
{
    m_front = m_documents.current().id;
}

void DocumentSession::keep() const
{
    int front = m_documents.currentIndex();
    for (int i = 0; i < m_documents.count(); ++i) {
        // An id of 0 means none was noted; the current tab then stays front, as it also does when
        // the noted document has closed.
        if (m_front != 0 && m_documents.at(i).id == m_front) {
            front = i;
        }
    }
    writeSession(m_path, sessionOf(m_documents.set(), front));
}

void DocumentSession::forget() const
{
    QFile::remove(m_path);
}

void DocumentSession::reopen()
{
    const Session session = readSession(m_path);
    std::exception_ptr failure;
    // A file that fails does not stop the rest; only the first failure is kept, and raised after
    // the front tab is selected.
    for (const QString &file : session.files) {
        try {
            m_files.OpenQuietly(file);
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (!session.current.isEmpty()) {
        if (const int front = m_files.indexOfFile(session.current); front >= 0) {
            m_documents.selectTab(front);
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace korvane
