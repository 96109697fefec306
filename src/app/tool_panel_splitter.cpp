#include "app/tool_panel_splitter.h"

#include "core/settings/window_placement.h"

#include <QScreen>

namespace korvane {

ToolPanelSplitter::ToolPanelSplitter(QWidget *editorSide, QWidget *panel, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
    , m_width(kToolPanelDefaultWidth)
{
    setObjectName(QStringLiteral("splPravyPanel"));
    // Wide enough to take hold of without hunting for it.
    setHandleWidth(6);
    addWidget(editorSide);
    addWidget(panel);
    editorSide->setMinimumWidth(kEditorMinimumWidth);
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    setCollapsible(0, false);
    setCollapsible(1, true);
    connect(this, &QSplitter::splitterMoved, this, [this] { followDrag(); });
}

void ToolPanelSplitter::showEvent(QShowEvent *event)
{
    QSplitter::showEvent(event);
    // Sizes given before the splitter has its own would squeeze the sides into the default size
    // of a widget not yet shown; the document tabs do not recover from that.
    if (!m_placed) {
        m_placed = true;
        placePanel();
    }
}

void ToolPanelSplitter::setPanelShown(bool shown)
{
    m_shown = shown;
    placePanel();
}

void ToolPanelSplitter::setPanelWidth(int width)
{
    const QScreen *on = screen();
    m_width = toolPanelWidthOnScreen(width, on ? on->availableGeometry().width() : 0);
    placePanel();
}

void ToolPanelSplitter::placePanel()
{
    if (!m_placed) {
        return;
    }
    const int panel = m_shown ? m_width : 0;
    // The editor's share is only a starting point: it takes whatever the panel leaves.
    setSizes({std::max(kEditorMinimumWidth, width() - panel - handleWidth()), panel});
}

void ToolPanelSplitter::followDrag()
{
    const int panel = sizes().value(1);
    const bool shown = panel > 0;
    if (shown) {
        m_width = panel;
    }
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT panelShownChanged(shown);
    }
}

} // namespace korvane
