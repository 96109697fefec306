#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;

namespace korvane {

// Shows a row's whole text as a tooltip where the narrow tool panel cuts it off, and no tooltip
// where the row is seen whole. Made as a child of the view it serves.
class CutRowTips : public QObject
{
    Q_OBJECT

public:
    explicit CutRowTips(QAbstractItemView *view);

    // True when the row at `index` reaches beyond the visible part of the view.
    static bool isCut(const QAbstractItemView *view, const QModelIndex &index);
    // The tooltip of the row: its text exactly as listed (markup shown, not rendered) where the
    // row is cut, else empty.
    static QString tipText(const QAbstractItemView *view, const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_view;
};

} // namespace korvane
