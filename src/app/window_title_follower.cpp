/*
 * Keeps the window title on the current document. The constructor sets the bare program title.
 * After that, refresh() rebuilds the title from the current tab's caption, its file name and the
 * home folder whenever a document is shown or the current tab's caption changes.
 */
#include "app/window_title_follower.h"

#include "app/document_tabs.h"
#include "core/documents/window_title.h"

#include <QDir>
#include <QWidget>

namespace korvane {

WindowTitleFollower::WindowTitleFollower(QWidget &window, DocumentTabs &documents)
    : QObject(&window)
    , m_window(window)
    , m_documents(documents)
{
    m_window.setWindowTitle(QString::fromUtf16(ProgramTitle));
    connect(&m_documents, &DocumentTabs::documentShown, this, [this] { refresh(); });
    connect(&m_documents, &DocumentTabs::captionChanged, this, [this](int index) {
        // Caption changes on background tabs leave the title alone.
        if (index == m_documents.currentIndex()) {
            refresh();
        }
    });
}

void WindowTitleFollower::refresh()
{
    const int index = m_documents.currentIndex();
    if (index < 0 || index >= m_documents.count()) {
        return; // inside a close, before the set and the tabs agree again
    }
    m_window.setWindowTitle(windowTitleFor(m_documents.caption(index),
                                           m_documents.at(index).fileName, QDir::homePath()));
}

} // namespace korvane
