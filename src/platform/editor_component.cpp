/*
 * Implements the editing component's event routing. Each input handler forwards its event to the
 * owning SourceEditor, which may call back into the *Default methods for the component's own
 * handling. event() records a key event the component left unaccepted so that the editor can
 * recognise it through passedOn. recolor restarts styling from one point instead of restyling the
 * whole text. The free functions give platform code an editor's component and colouring.
 */
#include "platform/editor_component.h"

#include "platform/source_editor.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>

namespace korvane {

bool isKeyInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

EditorComponent::EditorComponent(SourceEditor &owner, QWidget *parent)
    : QsciScintilla(parent)
    , m_owner(owner)
{}

EditorComponent &editorComponent(SourceEditor &editor)
{
    return *editor.m_component;
}

SyntaxHighlighting &editorHighlighting(SourceEditor &editor)
{
    return *editor.m_highlighting;
}

void EditorComponent::recolor(int start, int /*end*/)
{
    // Restyling never starts past the end already styled, and a negative start becomes 0. For
    // example, start 500 with a styled end of 300 restarts at 300.
    const long from = std::min(long(std::max(start, 0)), SendScintilla(SCI_GETENDSTYLED));
    SendScintilla(SCI_STARTSTYLING, from, 0xff);
    // The repaint asks for the forgotten styles again, for what is in view.
    viewport()->update();
}

bool EditorComponent::passedOn(const QEvent *event)
{
    // The record is cleared whatever the answer, so asking twice about the same event gives false
    // the second time.
    return std::exchange(m_passedOn, nullptr) == event;
}

bool EditorComponent::event(QEvent *event)
{
    // The base handler runs first, because only after it does isAccepted show whether the key was
    // left for the parent.
    const bool handled = QsciScintilla::event(event);
    if (isKeyInput(event) && !event->isAccepted()) {
        m_passedOn = event;
    }
    return handled;
}

void EditorComponent::keyPressEvent(QKeyEvent *event)
{
    m_owner.keyPressed(event);
}

void EditorComponent::keyReleaseEvent(QKeyEvent *event)
{
    m_owner.keyReleased(event);
}

void EditorComponent::inputMethodEvent(QInputMethodEvent *event)
{
    m_owner.inputMethodUsed(event);
}

void EditorComponent::mousePressEvent(QMouseEvent *event)
{
    m_owner.mousePressed(event);
}

void EditorComponent::mouseMoveEvent(QMouseEvent *event)
{
    m_owner.mouseMoved(event);
}

void EditorComponent::mouseReleaseEvent(QMouseEvent *event)
{
    m_owner.mouseReleased(event);
}

void EditorComponent::dragEnterEvent(QDragEnterEvent *event)
{
    m_owner.dragEntered(event);
}

void EditorComponent::dragMoveEvent(QDragMoveEvent *event)
{
    m_owner.dragMoved(event);
}

void EditorComponent::dropEvent(QDropEvent *event)
{
    m_owner.dropped(event);
}

void EditorComponent::contextMenuEvent(QContextMenuEvent *event)
{
    m_owner.contextMenuAsked(event);
}

void EditorComponent::resizeEvent(QResizeEvent *event)
{
    QsciScintilla::resizeEvent(event);
    // The base resize runs first, so the owner sees the component's new size.
    m_owner.resized();
}

} // namespace korvane
