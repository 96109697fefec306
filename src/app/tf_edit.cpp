// Editing: the insert operation, the editor's commands and the panels' visibility.
#include "app/tf.h"

#include "app/tool_panel_splitter.h"
#include "panels/tool_panel.h"
#include "platform/source_editor.h"

#include <QAction>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace korvane {

void TF::InsertAtCursor(const QString &text)
{
    m_kod->insertAtCursor(text);
    m_kod->setFocus();
}

void TF::MarkBracketsAtCursor()
{
    m_kod->selectToMatchingBracket();
    UpdateStatusBar();
}

void TF::convertSelection(QString (*convert)(QStringView))
{
    // A column's pieces are converted where they stand; inserting their joined text at the caret
    // would move the lines of the column into one place.
    if (m_kod->hasColumnSelection()) {
        m_kod->convertEachSelection(convert);
        m_kod->setFocus();
        return;
    }
    InsertAtCursor(convert(m_kod->selectionText()));
}

void TF::ApplyToolBarVisibility()
{
    m_tbrHlavnaLista->setVisible(action(QStringLiteral("mnHlavnyPanelSNastrojmi"))->isChecked());
}

void TF::ApplyRightPanelVisibility()
{
    // Out of view the panel folds against the edge; its handle stays there to drag it back.
    m_split->setPanelShown(action(QStringLiteral("mnPravyPanel"))->isChecked());
}

void TF::showRightPanel()
{
    action(QStringLiteral("mnPravyPanel"))->setChecked(true);
    ApplyRightPanelVisibility();
}

void TF::ShowToolPage(ToolPage *page)
{
    showRightPanel();
    m_pgcNastroje->showPage(page);
}

} // namespace korvane
