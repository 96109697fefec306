#pragma once

#include "core/documents/text_delta.h"
#include "core/text/text_position.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QColor>
#include <QKeySequence>
#include <QList>

#include <functional>

namespace korvane {

// The source editor every document is shown in. Its text is held in the program's editor form:
// UTF-8, lines separated by LF. The component's own undo is off (the program keeps its own
// history), and loading a whole text is not an edit.
//
// Change tracking: every edit, typed or made by code, is collected as TextEdits from the
// component's before-change notifications (reading inserted bytes lazily), so nothing costs in
// proportion to the document per key. changed() is emitted once after each user action or editing
// call that changed the text; takeChanges() hands the collected edits over.
class SourceEditor : public QsciScintilla
{
    Q_OBJECT

public:
    explicit SourceEditor(QWidget *parent = nullptr);

    // The whole text in editor form, and its lines.
    QByteArray bytes() const;
    qsizetype byteLength() const;
    int lineCount() const;
    QString lineAt(int line) const; // line from 1, without its line end
    // The number of columns the line holds (its characters).
    int lineColumns(int line) const;
    // The lines, each followed by CR LF.
    QByteArray crlfBytes() const;

    // Replaces the whole text without it counting as an edit: no changed(), nothing collected.
    void loadBytes(const QByteArray &editorText);
    // Replaces the whole text like loadBytes, but keeps the replacement as a collected change, so
    // the next change check records it; changed() is not emitted.
    void loadBytesAsPendingChange(const QByteArray &editorText);
    // Applies edits without them counting as an edit (used to step through the history).
    void applySilently(const std::vector<TextEdit> &edits);

    TextPosition caret() const;
    void setCaret(TextPosition caret);
    TextPosition selectionAnchor() const;
    void setSelectionRange(TextPosition anchor, TextPosition caret);
    bool hasSelection() const;
    // Selects by byte offsets of the text, anchored at `anchor`, with the caret at `caret`.
    void selectBytes(qsizetype anchor, qsizetype caret);
    // Replaces the bytes from `start` to `end` with `text` as one edit; the caret goes after it.
    void replaceBytes(qsizetype start, qsizetype end, const QByteArray &text);
    // Counts every change of the text, edits and loads alike: equal numbers mean an equal text.
    quint64 revision() const { return m_revision; }

    // Replaces the selection (or inserts at the caret) with `text` as one edit; the caret ends just
    // after it. Line ends in `text` (CR LF, CR, LF) become the editor's.
    void insertAtCursor(const QString &text);

    // The editor's own commands, each one user action: the clipboard, selecting, block indent.
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    void selectEverything();
    void indentSelectedLines();
    void unindentSelectedLines();
    // Selects from the bracket at or next to the caret to its partner, both included, with the
    // caret at the partner; false when no bracket of (), [] or {} stands there.
    bool selectToMatchingBracket();
    QString selectionText() const;
    // A column selection, or more than one selected range.
    bool hasColumnSelection() const;
    // Replaces every selected range by `convert` of its text, each in its place, as one edit.
    void convertEachSelection(const std::function<QString(QStringView)> &convert);

    bool hasChanges() const { return !m_edits.isEmpty() || m_pendingInsertLength > 0; }
    TextDelta takeChanges();

    // The gutter: the band left of the text that holds the line numbers. Widths are in pixels,
    // digits count the places of a line number. With automatic width the gutter is at least
    // gutterWidth() wide and grows so that the digits fit, and the digits grow with the highest
    // line number; without it the gutter keeps gutterWidth() and numbers may be cut. Numbering
    // from 0 or with leading zeros goes through per-line margin texts kept only for the visible
    // lines, so no setting costs in proportion to the document on a key or a caret move.
    void setGutterVisible(bool visible);
    bool gutterVisible() const { return m_gutter.visible; }
    // An invalid colour keeps the current one.
    void setGutterColor(const QColor &color);
    void setLineNumbersVisible(bool visible);
    bool lineNumbersVisible() const { return m_gutter.numbers; }
    void setGutterWidth(int pixels); // negative counts as 0
    int gutterWidth() const { return m_gutter.width; }
    void setGutterDigits(int digits); // brought into 2..12
    int gutterDigits() const { return m_gutter.digits; }
    void setGutterAutoSize(bool autoSize);
    bool gutterAutoSize() const { return m_gutter.autoSize; }
    void setLineNumbersFromZero(bool fromZero);
    bool lineNumbersFromZero() const { return m_gutter.fromZero; }
    void setLineNumbersLeadingZeros(bool leadingZeros);
    bool lineNumbersLeadingZeros() const { return m_gutter.leadingZeros; }
    // The width the gutter has now, in pixels (0 when hidden).
    int gutterPixelWidth() const;

    // A vertical line after `column` characters; a column of 0 or less shows no line. An
    // invalid colour keeps the current one.
    void setRightEdgeColumn(int column);
    void setRightEdgeColor(const QColor &color);
    // Extra pixels between lines, split above and below the text; negative counts as 0.
    void setExtraLineSpacing(int pixels);
    int extraLineSpacing() const { return m_extraLineSpacing; }

    // Removes the component's own bindings of these keys so that the program's commands get them.
    void releaseKeys(const QList<QKeySequence> &keys);

    // Makes the component's accessibility cost independent of the document size; call once at
    // start.
    static void installAccessibilityFactory();

Q_SIGNALS:
    void changed();
    void keyDown(QKeyEvent *event);
    void keyUp(QKeyEvent *event);
    void mouseDown(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);
    void contextMenuWanted(const QPoint &globalPosition);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    qsizetype positionOf(TextPosition p, int *virtualSpace) const;
    TextPosition positionAt(qsizetype pos, int virtualSpace) const;
    void onModified(int position, int type, int length);
    void finishPendingInsert();
    void trimLineLeft();
    // Notes the caret's line (from 0); moving to another line forgets that the last one was edited.
    void followCaretLine(int line);
    // Sets the gutter's width from the settings and the line count, then the visible numbers; with
    // `force` even when the digits needed did not change.
    void updateGutterWidth(bool force = false);
    // Chooses the kind of margin for the gutter settings and sizes it again.
    void applyGutter();
    // Whether line numbers are drawn as margin texts instead of the component's own numbers.
    bool numbersAsText() const;
    // Gives the visible lines their number texts when the view or the line count changed since
    // the last time (or always, with `force`).
    void refreshNumberTexts(bool force = false);
    void scrollCaretIntoView();
    // The lines (from 0) the selection touches; a selection ending at the start of a line leaves
    // that line out. Without a selection, the caret's line.
    std::pair<int, int> selectedLines() const;
    // Ends one user action: trims the line the caret left, then reports collected edits.
    void endAction();

    TextDelta m_edits;
    qsizetype m_pendingInsertPosition = 0;
    qsizetype m_pendingInsertLength = 0;
    bool m_silent = false;
    bool m_endQueued = false;
    int m_lastCaretLine = 0;
    bool m_caretLineEdited = false; // an edit touched m_lastCaretLine since the caret came there
    int m_lastLineCount = 1;
    int m_gutterDigits = 0;
    struct GutterSettings
    {
        bool visible = true;
        bool numbers = true;
        int width = 50;
        int digits = 3;
        bool autoSize = true;
        bool fromZero = false;
        bool leadingZeros = false;
    };
    GutterSettings m_gutter;
    // What the number texts were last made for; a change of any means the visible texts are stale.
    struct NumberTextsView
    {
        int firstLine = -1;
        int lastLine = -1;
        int lineCount = -1;
        int digits = -1;
    };
    NumberTextsView m_numberTexts;
    bool m_numberTextsStale = false; // lines were removed: texts may sit on the wrong lines
    int m_extraLineSpacing = 0;
    quint64 m_revision = 0;
};

} // namespace korvane
