#pragma once

#include "core/text/text_position.h"

#include <QObject>

class QLabel;
class QStatusBar;

namespace korvane {

class DocumentTabs;
class Messages;

// The status bar's two panels, line and column of the caret, following every caret the documents
// record. The texts come from the messages in force when the caret moves.
class CaretStatus : public QObject
{
    Q_OBJECT

public:
    CaretStatus(QStatusBar *bar, const DocumentTabs &documents, const Messages &messages);

    // The text of panel 0 (the line) or 1 (the column).
    QString text(int panel) const;

private:
    void show(TextPosition caret);

    const Messages &m_messages;
    QLabel *m_line = nullptr;
    QLabel *m_column = nullptr;
};

} // namespace korvane
