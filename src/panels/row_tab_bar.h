#pragma once

#include <QTabBar>

#include <vector>

namespace korvane {

// A tab bar that puts its tabs into as many rows as the width of the page control it heads needs,
// so every tab stays in view without scroll arrows however narrow the control is made. Tabs keep
// their order within and between rows, except that the row of the tab in front lies against the
// page, as a multi-row page control has it; the rows hold equal counts (the last one may hold
// fewer) and, when there is more than one, each row is stretched across the whole width. In one
// row the tabs keep their natural widths.
//
// The bar lays out, draws and hit-tests the tabs itself; selecting, the keyboard, the wheel and
// texts stay QTabBar's. Its height follows the width of the widget it heads: the page control
// asks for it again on every resize.
class RowTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit RowTabBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many rows the tabs take at the width they have now.
    int rowCount() const;
    // Where tab `index` is drawn; empty for an index out of range.
    QRect rowTabRect(int index) const;
    // The tab drawn at `pos`, or -1.
    int rowTabAt(const QPoint &pos) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The tabs' places for a bar of that width.
    std::vector<QRect> layoutFor(int width) const;
    // The width the tabs are laid out in: that of the page control the bar heads.
    int availableWidth() const;
    int rowHeight() const;

    int m_hovered = -1;
};

} // namespace korvane
