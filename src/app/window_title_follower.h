#pragma once

#include <QObject>

class QWidget;

namespace korvane {

class DocumentTabs;

// Keeps a window's title on the document in front: its tab caption, its folder and the program's
// name. It follows the documents shown and their captions; refresh() is for the moments the
// captions change without a signal (the first document, the interface language loaded).
class WindowTitleFollower : public QObject
{
    Q_OBJECT

public:
    WindowTitleFollower(QWidget &window, DocumentTabs &documents);

    void refresh();

private:
    QWidget &m_window;
    DocumentTabs &m_documents;
};

} // namespace korvane
