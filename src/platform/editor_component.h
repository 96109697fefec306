#pragma once

#include <Qsci/qsciscintilla.h>

namespace korvane {

class SourceEditor;
class SyntaxHighlighting;

// The editing component inside a SourceEditor, known to platform code only. It hands its input
// to the editor, whose rules decide what the component's own handling (the *Default calls) gets.
class EditorComponent : public QsciScintilla
{
    Q_OBJECT

public:
    EditorComponent(SourceEditor &owner, QWidget *parent);

    void keyPressDefault(QKeyEvent *event) { QsciScintilla::keyPressEvent(event); }
    void keyReleaseDefault(QKeyEvent *event) { QsciScintilla::keyReleaseEvent(event); }
    void inputMethodDefault(QInputMethodEvent *event) { QsciScintilla::inputMethodEvent(event); }
    void mousePressDefault(QMouseEvent *event) { QsciScintilla::mousePressEvent(event); }
    void mouseMoveDefault(QMouseEvent *event) { QsciScintilla::mouseMoveEvent(event); }
    void mouseReleaseDefault(QMouseEvent *event) { QsciScintilla::mouseReleaseEvent(event); }
    void dragEnterDefault(QDragEnterEvent *event) { QsciScintilla::dragEnterEvent(event); }
    void dragMoveDefault(QDragMoveEvent *event) { QsciScintilla::dragMoveEvent(event); }
    void dropDefault(QDropEvent *event) { QsciScintilla::dropEvent(event); }

    // Handles an event sent to the editor as if it had been sent here, without passing what it
    // leaves to the editor.
    void take(QEvent *input) { event(input); }
    // Whether `event` is the key event the component last left to its parent, the editor; asking
    // forgets it, since an event's address is used again by later ones.
    bool passedOn(const QEvent *event);

    // Colouring anew (a colouring put on, its properties changed) only forgets the colours from
    // `start` on: they are made again when they come into view, as painting needs them, instead
    // of for the whole text at once.
    void recolor(int start = 0, int end = -1) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SourceEditor &m_owner;
    const QEvent *m_passedOn = nullptr;
};

// The component of an editor, for platform code and the platform's tests that must look at what
// only the component knows (margin texts, style numbers, pixels).
EditorComponent &editorComponent(SourceEditor &editor);
SyntaxHighlighting &editorHighlighting(SourceEditor &editor);

// Whether the events of this type travel from a widget to its parents when it leaves them.
bool isKeyInput(const QEvent *event);

} // namespace korvane
