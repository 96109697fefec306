#include "platform/source_editor.h"

#include "core/text/smart_tabs.h"
#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

// What the editor makes of its input: keys, the mouse, drops and the context menu.

namespace korvane {

namespace {

using B = QsciScintillaBase;

// Counts a key being handled for as long as it lives.
class KeyScope
{
public:
    explicit KeyScope(int &depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~KeyScope() { --m_depth; }
    KeyScope(const KeyScope &) = delete;
    KeyScope &operator=(const KeyScope &) = delete;

private:
    int &m_depth;
};

QAccessibleInterface *plainEditorAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("korvane::EditorComponent") && object &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
    }
    return nullptr;
}

} // namespace

void SourceEditor::installAccessibilityFactory()
{
    QAccessible::installFactory(plainEditorAccessible);
}

bool SourceEditor::event(QEvent *event)
{
    const bool keys = isKeyInput(event);
    if (!keys && event->type() != QEvent::InputMethod) {
        return QWidget::event(event);
    }
    if (keys && m_component->passedOn(event)) {
        return QWidget::event(event); // the focused component left it to the parents
    }
    // Sent to the editor itself: the component takes it here, and what it leaves goes on from
    // here to the parents, as from any widget.
    m_component->take(event);
    if (keys) {
        m_component->passedOn(event);
    }
    return true;
}

void SourceEditor::keyPressed(QKeyEvent *event)
{
    {
        const KeyScope scope(m_keyDepth);
        handleKey(event);
    }
    endAction();
}

void SourceEditor::leftIntoLineAbove()
{
    const TextPosition c = caret();
    if (c.column == 1 && c.line > 1) {
        // One column past the end: the component's own step left then lands on the end.
        const int above = c.line - 1;
        setCaret({above, lineColumns(above) + 2});
    }
}

void SourceEditor::handleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left) {
        leftIntoLineAbove();
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool handled =
        typeThrough(event) || wrapListKey(event) ||
        (plain && ((event->key() == Qt::Key_Tab && !completionShown() && smartTab()) ||
                   (event->key() == Qt::Key_Backspace && smartTabDelete())));
    if (handled) {
        event->accept();
    } else if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) &&
               !event->text().isEmpty()) {
        // A Ctrl or Alt chord is a command or nothing: the component types the chord's character
        // when no command of its own takes the key, so it gets the key without the character.
        QKeyEvent keyOnly(event->type(), event->key(), event->modifiers(), QString(),
                          event->isAutoRepeat(), ushort(event->count()));
        keyOnly.setAccepted(false);
        m_component->keyPressDefault(&keyOnly);
        event->setAccepted(keyOnly.isAccepted());
    } else {
        m_component->keyPressDefault(event);
        if (event->text().size() == 1) {
            if (m_tagsClosed) {
                closeTag(event->text().front());
            }
            completeAfterTyping(event->text().front());
        }
    }
}

void SourceEditor::keyReleased(QKeyEvent *event)
{
    m_component->keyReleaseDefault(event);
    Q_EMIT keyUp(event);
}

void SourceEditor::inputMethodUsed(QInputMethodEvent *event)
{
    m_component->inputMethodDefault(event);
    endAction();
}

void SourceEditor::mousePressed(QMouseEvent *event)
{
    // Alt-drag selects a column, as on other desktops; the component's own modifier is Ctrl.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier)) {
        QMouseEvent remapped(event->type(), event->position(), event->globalPosition(),
                             event->button(), event->buttons(),
                             (event->modifiers() & ~Qt::AltModifier) | Qt::ControlModifier);
        m_component->mousePressDefault(&remapped);
    } else {
        m_component->mousePressDefault(event);
    }
    endAction();
}

void SourceEditor::mouseMoved(QMouseEvent *event)
{
    m_component->mouseMoveDefault(event);
    reportCaret();
}

void SourceEditor::mouseReleased(QMouseEvent *event)
{
    m_component->mouseReleaseDefault(event);
    endAction();
}

void SourceEditor::dragEntered(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    m_component->dragEnterDefault(event);
}

void SourceEditor::dragMoved(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    m_component->dragMoveDefault(event);
}

void SourceEditor::dropped(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        Q_EMIT filesDropped(files);
        return;
    }
    m_component->dropDefault(event);
    endAction();
}

void SourceEditor::contextMenuAsked(QContextMenuEvent *event)
{
    // The program shows its own menu; the component's would bypass its commands.
    Q_EMIT contextMenuWanted(event->globalPos());
    event->accept();
}

void SourceEditor::resized()
{
    m_gutter->viewChanged();
}

void SourceEditor::trimLineLeft()
{
    const int caretLine = caret().line - 1;
    const int lines = lineCount();
    const int left = m_lastCaretLine;
    const bool edited = m_caretLineEdited;
    const int previousCount = m_lastLineCount;
    const bool actionEdited = std::exchange(m_actionEdited, false);
    followCaretLine(caretLine);
    // The line an edit brought the caret to (the indent Enter made) counts as edited.
    if (actionEdited) {
        m_caretLineEdited = true;
    }
    m_lastLineCount = lines;
    // Lines were joined or removed: the line the caret left is no longer where it was. A line
    // that was not edited keeps its blanks: moving through a file does not change it.
    if (left == caretLine || !edited || lines < previousCount || left >= lines) {
        return;
    }
    if (send(B::SCI_GETSELECTIONS) > 1 || send(B::SCI_SELECTIONISRECTANGLE)) {
        return;
    }
    const long start = send(B::SCI_POSITIONFROMLINE, left);
    const long end = send(B::SCI_GETLINEENDPOSITION, left);
    long p = end;
    while (p > start && QByteArrayView(" \t").contains(char(send(B::SCI_GETCHARAT, p - 1)))) {
        --p;
    }
    if (p < end) {
        m_trimming = true;
        send(B::SCI_DELETERANGE, p, end - p);
        m_trimming = false;
    }
}

QString SourceEditor::guideLineAbove(int line) const
{
    for (int above = line - 1; above >= 1; --above) {
        QString text = lineAt(above);
        if (!isBlankLine(text)) {
            return text;
        }
    }
    return {};
}

bool SourceEditor::onlyBlanksBeforeCaret() const
{
    const TextPosition c = caret();
    const long pos = send(B::SCI_GETCURRENTPOS);
    const long lineStart = send(B::SCI_POSITIONFROMLINE, c.line - 1);
    const auto *raw =
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, lineStart, pos - lineStart));
    return isBlankLine(QString::fromUtf8(raw, pos - lineStart));
}

bool SourceEditor::singleCaret() const
{
    return !hasSelection() && send(B::SCI_GETSELECTIONS) == 1 && !send(B::SCI_SELECTIONISRECTANGLE);
}

bool SourceEditor::smartTab()
{
    if (!singleCaret()) {
        return false;
    }
    const TextPosition c = caret();
    const int target = smartTabColumn(guideLineAbove(c.line), c.column, kTabWidth);
    int virtualSpace = 0;
    const qsizetype pos = positionOf(c, &virtualSpace);
    // Blanks fill the virtual space first, then reach the target.
    insertBlanks(pos, virtualSpace + target - c.column);
    return true;
}

void SourceEditor::insertBlanks(qsizetype position, int count)
{
    const QByteArray blanks(count, ' ');
    send(B::SCI_INSERTTEXT, position, reinterpret_cast<long>(blanks.constData()));
    send(B::SCI_GOTOPOS, position + blanks.size());
}

bool SourceEditor::smartTabDelete()
{
    const TextPosition c = caret();
    if (!singleCaret() || c.column <= 1 || !onlyBlanksBeforeCaret()) {
        return false;
    }
    const TextPosition target{c.line,
                              smartTabDeleteColumn(guideLineAbove(c.line), c.column, kTabWidth)};
    int ignored = 0;
    const qsizetype from = positionOf(target, &ignored);
    const qsizetype to = positionOf(c, &ignored);
    if (to > from) {
        send(B::SCI_DELETERANGE, from, to - from);
    }
    // Blanks beyond the line end are only virtual: stepping back over them changes no text.
    setCaret(target);
    return true;
}

QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

} // namespace korvane
