/*
 * Gives a list or tree view tooltips that show a row's full text only where the row is cut off.
 * The filter watches the view's viewport, asks isCut whether the row under the pointer reaches
 * past the viewport's edges, and has tipText escape the text so any markup in the row shows as
 * typed.
 */
#include "panels/cut_row_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace korvane {

CutRowTips::CutRowTips(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    // The filter sits on the viewport because that is the widget the view's tooltip events reach,
    // and eventFilter checks for it.
    view->viewport()->installEventFilter(this);
}

bool CutRowTips::isCut(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!index.isValid()) {
        return false;
    }
    QRect row = view->visualRect(index);
    // Widened to the width the row's content asks for, so a row whose text is longer than the
    // visible part counts as cut.
    row.setWidth(view->sizeHintForIndex(index).width());
    return row.left() < 0 || row.right() >= view->viewport()->width();
}

QString CutRowTips::tipText(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!isCut(view, index)) {
        return {};
    }
    // The rows are markup: as plain text a tooltip would take "<b></b>" for formatting.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(index.data(Qt::DisplayRole).toString().toHtmlEscaped());
}

bool CutRowTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || watched != m_view->viewport()) {
        return false;
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    if (const QString tip = tipText(m_view, index); !tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, m_view->viewport(), m_view->visualRect(index));
    } else {
        QToolTip::hideText();
    }
    // Every tooltip event on the viewport is consumed here, so the view never shows a tooltip of
    // its own for a row.
    return true;
}

} // namespace korvane
