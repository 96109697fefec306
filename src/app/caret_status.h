#pragma once

#include "core/text/text_position.h"

#include <QObject>

class QLabel;
class QStatusBar;

namespace korvane {

class DocumentTabs;
class Messages;

// The status bar's panels: line and column of the caret, following every caret the documents
// record, and the shown document's encoding and line ends ("UTF-8  LF"). The texts come from the
// messages in force when the caret moves. A key or a command may record its caret several times;
// the panels show the last one once per turn of the event loop, and text() shows it at once.
class CaretStatus : public QObject
{
    Q_OBJECT

public:
    CaretStatus(QStatusBar *bar, const DocumentTabs &documents, const Messages &messages);

    // The text of panel 0 (the line), 1 (the column) or 2 (the encoding and line ends).
    QString text(int panel) const;
    // Shows the current document's encoding and line ends.
    void showForm() const;

private:
    void show(TextPosition caret);
    void showRecorded() const;

    const DocumentTabs &m_documents;
    const Messages &m_messages;
    QLabel *m_line = nullptr;
    QLabel *m_column = nullptr;
    QLabel *m_form = nullptr;
    // The caret recorded last and not shown yet.
    mutable bool m_pending = false;
    TextPosition m_caret;
};

} // namespace korvane
