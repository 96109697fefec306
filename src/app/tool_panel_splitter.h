#pragma once

#include <QSplitter>

namespace korvane {

// The main window's split between the editor's side and the tool panel. The panel keeps its width
// when the window is resized (the editor takes the change); dragging the handle sets it. The width
// the settings keep is the last one the panel had in view, so it comes back with it.
//
// Out of view the panel lies folded against the right edge, and the handle stays there: dragging
// it out brings the panel back, as dragging the panel narrower than it may be folds it away. Both
// are told by panelShownChanged(), so the menu's check mark follows.
class ToolPanelSplitter : public QSplitter
{
    Q_OBJECT

public:
    ToolPanelSplitter(QWidget *editorSide, QWidget *panel, QWidget *parent = nullptr);

    bool panelShown() const { return m_shown; }
    void setPanelShown(bool shown);
    // In view: the width the panel is given (the editor may take some of it from a narrow
    // window); out of view: the width it comes back with.
    int panelWidth() const { return m_width; }
    // A stored width, brought onto the screen the window is on first.
    void setPanelWidth(int width);

Q_SIGNALS:
    // The user dragged the panel out of view or back.
    void panelShownChanged(bool shown);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placePanel();
    void followDrag();

    int m_width;
    bool m_shown = true;
    bool m_placed = false;
};

} // namespace korvane
