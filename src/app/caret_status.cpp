/*
 * Keeps three status-bar labels with the caret's line and column and the current document's form.
 * Each caret report only stores the newest position and queues a single relabel, so a burst of
 * moves in one event-loop turn updates the labels once. text() flushes a pending relabel first, so
 * it reads the latest values.
 */
#include "app/caret_status.h"

#include "app/document_tabs.h"
#include "core/l10n/messages.h"

#include <QLabel>
#include <QStatusBar>

#include <utility>

namespace korvane {

namespace {

constexpr int kPanelWidth = 100;

} // namespace

CaretStatus::CaretStatus(QStatusBar *bar, const DocumentTabs &documents, const Messages &messages)
    : QObject(bar)
    , m_documents(documents)
    , m_messages(messages)
    , m_line(new QLabel(bar))
    , m_column(new QLabel(bar))
    , m_form(new QLabel(bar))
{
    m_form->setObjectName(QStringLiteral("lblKodovanie"));
    for (QLabel *panel : {m_line, m_column, m_form}) {
        panel->setMinimumWidth(kPanelWidth);
        bar->addWidget(panel);
    }
    bar->setObjectName(QStringLiteral("StavovyRiadok"));
    m_line->setText(QStringLiteral("Riadok 1"));
    m_column->setText(QStringLiteral("Stĺpec 1"));
    connect(&documents, &DocumentTabs::caretRecorded, this, &CaretStatus::show);
}

QString CaretStatus::text(int panel) const
{
    showRecorded();
    // Panel 0 is the line, 1 the column, and any other value the form.
    return (panel == 0 ? m_line : (panel == 1 ? m_column : m_form))->text();
}

void CaretStatus::showForm() const
{
    // A negative index means no document is open, and the label is emptied.
    const int index = m_documents.currentIndex();
    m_form->setText(index < 0 ? QString() : formLabel(m_documents.at(index).form));
}

void CaretStatus::show(TextPosition caret)
{
    m_caret = caret;
    if (!m_pending) {
        m_pending = true;
        QMetaObject::invokeMethod(this, &CaretStatus::showRecorded, Qt::QueuedConnection);
    }
}

void CaretStatus::showRecorded() const
{
    // Clears the flag. A queued call that finds it already cleared by text() does nothing.
    if (!std::exchange(m_pending, false)) {
        return;
    }
    m_line->setText(m_messages.text(Msg::Riadok) + QLatin1Char(' ') +
                    QString::number(m_caret.line));
    m_column->setText(m_messages.text(Msg::Stlpec) + QLatin1Char(' ') +
                      QString::number(m_caret.column));
    showForm();
}

} // namespace korvane
