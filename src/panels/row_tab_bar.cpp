/*
 * Lays a tab bar's tabs out in several rows when they do not fit in one, and does its own
 * painting, hit testing, hovering and tooltips. layoutFor is the one source of geometry: each
 * caller computes the rectangles afresh from the tabs' natural widths, so painting, clicks and
 * tooltips agree. The row of the current tab is moved to the bottom, next to the page.
 */
#include "panels/row_tab_bar.h"

#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace korvane {

RowTabBar::RowTabBar(QWidget *parent)
    : QTabBar(parent)
{
    // QTabBar keeps laying its tabs out in one row of its own; without arrows and stretching that
    // row only decides what the accessibility tools are told, never what is seen or clicked.
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    setDrawBase(false);
}

int RowTabBar::availableWidth() const
{
    // The size hint uses the parent's width, so the number of rows follows the space the panel
    // offers rather than the bar's present width.
    return parentWidget() ? parentWidget()->width() : width();
}

int RowTabBar::rowHeight() const
{
    int height = 0;
    for (int i = 0; i < count(); ++i) {
        height = std::max(height, QTabBar::tabSizeHint(i).height());
    }
    return height;
}

std::vector<QRect> RowTabBar::layoutFor(int width) const
{
    const int n = count();
    std::vector<int> natural(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        natural[std::size_t(i)] = QTabBar::tabSizeHint(i).width();
    }
    const auto rowSum = [&natural, n](int first, int perRow) {
        int sum = 0;
        for (int i = first; i < std::min(n, first + perRow); ++i) {
            sum += natural[std::size_t(i)];
        }
        return sum;
    };
    // The fewest rows in which every row fits; one tab a row when even that does not.
    int perRow = 1;
    for (int rows = 1; rows <= n; ++rows) {
        // Spreads n tabs evenly over the rows, rounding up: 7 tabs in 2 rows gives 4 a row,
        // checked as rows of 4 and 3.
        const int candidate = (n + rows - 1) / rows;
        bool fits = true;
        for (int first = 0; first < n && fits; first += candidate) {
            fits = rowSum(first, candidate) <= width;
        }
        if (fits) {
            perRow = candidate;
            break;
        }
    }
    // Tabs are stretched to the full width only when more than one row is used.
    const bool stretched = perRow < n;
    const int height = rowHeight();
    // The row of the tab in front lies against the page, the others keep their order above it.
    const int rows = n == 0 ? 0 : (n + perRow - 1) / perRow;
    const int front = currentIndex() >= 0 ? currentIndex() / perRow : rows - 1;
    const auto shownRow = [rows, front](int row) {
        // Rows before the front row keep their place, the front row takes the bottom and later
        // rows move up one: with 3 rows and row 0 in front, rows 1 and 2 show at 0 and 1, row 0 at
        // 2.
        return row < front ? row : (row == front ? rows - 1 : row - 1);
    };
    std::vector<QRect> rects(static_cast<std::size_t>(n));
    for (int first = 0, row = 0; first < n; first += perRow, ++row) {
        const int last = std::min(n, first + perRow);
        // At least 1, so the share below never divides by zero.
        const int sum = std::max(1, rowSum(first, perRow));
        const int extra = stretched ? std::max(0, width - sum) : 0;
        int x = 0;
        for (int i = first; i < last; ++i) {
            const int own = natural[std::size_t(i)];
            const int w =
                stretched && i + 1 == last ? std::max(own, width - x) : own + extra * own / sum;
            rects[std::size_t(i)] = QRect(x, shownRow(row) * height, w, height);
            x += w;
        }
    }
    return rects;
}

QSize RowTabBar::sizeHint() const
{
    if (count() == 0) {
        // With no tabs QTabBar's own hint is used, since the union of no rectangles is empty.
        return QTabBar::sizeHint();
    }
    QRect all;
    for (const QRect &r : layoutFor(availableWidth())) {
        all |= r;
    }
    return all.size();
}

QSize RowTabBar::minimumSizeHint() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, QTabBar::tabSizeHint(i).width());
    }
    return {widest, sizeHint().height()};
}

int RowTabBar::rowCount() const
{
    int bottom = 0;
    for (const QRect &r : layoutFor(width())) {
        bottom = std::max(bottom, r.y() + r.height());
    }
    // The lowest bottom edge over the row height gives the number of rows.
    return bottom / std::max(1, rowHeight());
}

QRect RowTabBar::rowTabRect(int index) const
{
    const std::vector<QRect> rects = layoutFor(width());
    return index >= 0 && index < int(rects.size()) ? rects[std::size_t(index)] : QRect();
}

int RowTabBar::rowTabAt(const QPoint &pos) const
{
    const std::vector<QRect> rects = layoutFor(width());
    for (int i = 0; i < int(rects.size()); ++i) {
        if (rects[std::size_t(i)].contains(pos)) {
            return i;
        }
    }
    return -1;
}

bool RowTabBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (const int i = rowTabAt(static_cast<QHoverEvent *>(event)->position().toPoint());
            i != m_hovered) {
            m_hovered = i;
            update();
        }
        // Hover is tracked against this layout and consumed, so QTabBar's own layout never decides
        // which tab looks hovered.
        return true;
    case QEvent::HoverLeave:
        m_hovered = -1;
        update();
        return true;
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int i = rowTabAt(help->pos());
        if (i >= 0 && !tabToolTip(i).isEmpty()) {
            QToolTip::showText(help->globalPos(), tabToolTip(i), this, rowTabRect(i));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    default:
        return QTabBar::event(event);
    }
}

void RowTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const std::vector<QRect> rects = layoutFor(width());
    const int n = int(rects.size());
    const int current = currentIndex();
    const auto sameRow = [&rects, n](int a, int b) {
        return b >= 0 && b < n && rects[std::size_t(a)].y() == rects[std::size_t(b)].y();
    };
    const auto draw = [&](int i) {
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        tab.rect = rects[std::size_t(i)];
        // The style is given the shown row, derived from the y position: y at twice the height
        // gives row 2.
        tab.row = tab.rect.y() / std::max(1, tab.rect.height());
        // QTabBar elided the text for its own one-row place; this place may hold more of it.
        tab.text = tabText(i);
        const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &tab, this);
        tab.text = fontMetrics().elidedText(tab.text, Qt::ElideRight, textRect.width(),
                                            Qt::TextShowMnemonic);
        // First and last are judged within the same shown row, so each row has its own beginning
        // and end.
        const bool first = !sameRow(i, i - 1);
        const bool last = !sameRow(i, i + 1);
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        tab.selectedPosition = !first && i - 1 == current  ? QStyleOptionTab::PreviousIsSelected
                               : !last && i + 1 == current ? QStyleOptionTab::NextIsSelected
                                                           : QStyleOptionTab::NotAdjacent;
        tab.state.setFlag(QStyle::State_MouseOver, i == m_hovered);
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    };
    // The tab in front last, so that its raised edges lie over its neighbours'.
    for (int i = 0; i < n; ++i) {
        if (i != current) {
            draw(i);
        }
    }
    if (current >= 0 && current < n) {
        draw(current);
    }
}

void RowTabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (const int i = rowTabAt(event->position().toPoint()); i >= 0 && isTabEnabled(i)) {
        // Clicks are matched against the row layout; a click on a disabled tab or on empty space
        // only consumes the event.
        setCurrentIndex(i);
    }
    event->accept();
}

void RowTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases are consumed so QTabBar's release handling, based on its own layout, does not run.
    event->accept();
}

} // namespace korvane
