#pragma once

#include "core/documents/text_delta.h"
#include "core/markup/completion_list.h"
#include "core/text/text_position.h"
#include "platform/line_number_gutter.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;

namespace korvane {

enum class Highlighter;
struct ColorSchemes;
class EditorComponent;
class SyntaxHighlighting;

// The local files a drag carries (absolute paths, in order); empty for a drag of text.
QStringList droppedFiles(const QMimeData *data);

// The source editor every document is shown in. Its text is held in the program's editor form:
// UTF-8, lines separated by LF. The component's own undo is off (the program keeps its own
// history), and loading a whole text is not an edit.
//
// Change tracking: every edit, typed or made by code, is collected as TextEdits from the
// component's before-change notifications (reading inserted bytes lazily), so nothing costs in
// proportion to the document per key. changed() is emitted once after each user action or editing
// call that changed the text; takeChanges() hands the collected edits over.
//
// The editing component inside is the editor's own affair: callers see text, caret, selection,
// edits, the look and the colouring through this class only. Its focus and keys go to the
// component, whether they reach the editor or the component itself.
class SourceEditor : public QWidget
{
    Q_OBJECT

public:
    explicit SourceEditor(QWidget *parent = nullptr);
    ~SourceEditor() override;

    // The whole text in editor form, and its lines.
    QByteArray bytes() const;
    // The same without a copy: the editor's own bytes, valid until the text next changes.
    QByteArrayView bytesView() const;
    qsizetype byteLength() const;
    int lineCount() const;
    QString lineAt(int line) const; // line from 1, without its line end
    // The number of columns the line holds (its characters).
    int lineColumns(int line) const;
    // The lines, each followed by CR LF.
    QByteArray crlfBytes() const;

    // Replaces the whole text without it counting as an edit: no changed(), nothing collected.
    // The editor is writable afterwards.
    void loadBytes(const QByteArray &editorText);
    // The same load in pieces, for a text too big to hold twice: begun with the size the text
    // will have, each piece appended in order, then ended. Until it ends nothing is recorded of
    // any change.
    void beginLoading(qsizetype bytes);
    void appendLoading(QByteArrayView piece);
    void endLoading();
    // Replaces the whole text like loadBytes, but keeps the replacement as a collected change, so
    // the next change check records it; changed() is not emitted. Nothing happens while the
    // editor is read-only.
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
    // Selects the column (rectangle) between two corners; either may lie beyond its line end.
    void setColumnSelection(TextPosition anchor, TextPosition caret);
    // Where a position's cell starts on the viewport, in its pixels.
    QPoint pointAt(TextPosition position) const;
    // The text's own area: the widget that takes clicks, drops and the mouse cursor.
    QWidget *viewport() const;
    // Replaces the bytes from `start` to `end` with `text` as one edit; the caret goes after it.
    void replaceBytes(qsizetype start, qsizetype end, const QByteArray &text);
    // Counts every change of the text, edits and loads alike: equal numbers mean an equal text.
    quint64 revision() const { return m_revision; }

    // Replaces the selection (or inserts at the caret) with `text` as one edit; the caret ends just
    // after it. Line ends in `text` (CR LF, CR, LF) become the editor's. A caret beyond the end
    // of its line inserts there, blanks filling the gap.
    void insertAtCursor(const QString &text);
    // Puts `before` and `after` around the selected text as one edit, the text itself untouched;
    // the wrapped text stays selected. Each piece of a column selection is wrapped on its own
    // line (pieces that hold no text are passed over) and stays selected. Without a selection
    // both go in at the caret, the caret between them. Line ends become the editor's.
    void wrapSelection(const QString &before, const QString &after);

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
    // Line commands, each one edit: the lines the selection touches, or the caret's line.
    void duplicateLines();
    void deleteLines();
    void moveLinesUp();
    void moveLinesDown();
    // Joins the touched lines (at least the caret's line and the next) into one, a blank between
    // each, the indent of the lines joined on dropped.
    void joinLines();
    // Comments out the touched lines in the language at their place (markup, a style sheet, a
    // script, PHP), or uncomments them when they are such a comment already; one edit.
    void toggleComment();
    // With the caret on a tag's name: the caret goes to its partner's name, or the whole element
    // is selected, caret at its end. False when the caret is on no tag with a partner.
    bool goToMatchingTag();
    bool selectElement();

    QString selectionText() const;
    // A column selection, or more than one selected range.
    bool hasColumnSelection() const;
    // Replaces every selected range by `convert` of its text, each in its place, as one edit.
    void convertEachSelection(const std::function<QString(QStringView)> &convert);

    bool hasChanges() const { return !m_edits.isEmpty() || m_pendingInsertLength > 0; }
    TextDelta takeChanges();

    // A read-only editor takes no edit, typed or by call; the caret still moves.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // The line numbers left of the text.
    LineNumberGutter &gutter() { return *m_gutter; }
    const LineNumberGutter &gutter() const { return *m_gutter; }
    int gutterPixelWidth() const;

    // The look. The font and the text and background colours are the colouring's too: set while
    // a colouring is in force they reach its every style (token colours stay, a token without a
    // colour of its own takes these), and they stay when the colouring changes. These hide
    // QWidget's font(), which the component does not follow.
    void setFont(const QFont &font);
    QFont font() const;
    void setColor(const QColor &text);
    QColor color() const;
    void setPaper(const QColor &paper);
    QColor paper() const;
    // Selected text and its background.
    void setSelectionColors(const QColor &text, const QColor &background);
    // A vertical line after `column` characters; a column of 0 or less shows no line. An
    // invalid colour keeps the current one.
    void setRightEdgeColumn(int column);
    int rightEdgeColumn() const; // 0 when no line is shown
    void setRightEdgeColor(const QColor &color);
    QColor rightEdgeColor() const;
    // Extra pixels between lines, split above and below the text; negative counts as 0.
    void setExtraLineSpacing(int pixels);
    int extraLineSpacing() const;
    // Long lines broken at the window's edge (only on screen: the text keeps its lines).
    void setWordWrap(bool wrap);
    bool wordWrap() const;
    // Blanks and tabs shown as dots and arrows; line ends shown as their marks.
    void setBlanksShown(bool shown);
    bool blanksShown() const;
    void setLineEndsShown(bool shown);
    bool lineEndsShown() const;
    // A margin with the folding points of elements and braces.
    void setFoldMarginShown(bool shown);
    bool foldMarginShown() const;
    // Typing the ">" of an opening tag puts its closing tag after the caret, and "</" is
    // completed with the innermost open element's name; in the HTML and PHP colourings only.
    void setTagsClosed(bool closed) { m_tagsClosed = closed; }
    bool tagsClosed() const { return m_tagsClosed; }
    // Completion: a list of what fits the caret's place (tags, attributes, properties, values,
    // script and PHP names), from the reference data `source` hands over as the list opens, so it
    // is always that of the versions chosen then. Enter or Tab puts the chosen entry in as one
    // edit, Escape closes the list; a property chosen is followed by the list of its values.
    void setCompletionSource(std::function<CompletionReference()> source);
    // Opens the list at the caret; false when nothing fits there. With text selected in markup
    // it lists the tags, and the one chosen goes around the selection (an empty element replaces
    // it); typed letters then pick from the list and leave the selection as it is.
    bool showCompletion();
    bool completionShown() const;
    void closeCompletion();
    // The entries of the list shown, in its order; empty when none is.
    QStringList completionEntries() const;
    // Typing opens the list by itself: at a name's second character and after a property's ":".
    void setCompletionAutomatic(bool automatic) { m_completionAutomatic = automatic; }
    bool completionAutomatic() const { return m_completionAutomatic; }
    // The text's size in points above or below the font's own, 0 for the font's own.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    int zoom() const;
    // Without scroll bars, for an editor that only shows a sample.
    void setScrollBarsShown(bool shown);

    // The colouring: None shows the text in the editor's own colours; the others colour it by
    // `schemes` (see SyntaxHighlighting).
    void setHighlighter(Highlighter highlighter, const ColorSchemes &schemes);
    Highlighter highlighter() const;

    // Removes the component's own bindings of these keys so that the program's commands get them.
    void releaseKeys(const QList<QKeySequence> &keys);
    // Whether a command of the component's own takes `key` (its first chord).
    bool bindsKey(const QKeySequence &key) const;

    // Makes the component's accessibility cost independent of the document size; call once at
    // start.
    static void installAccessibilityFactory();

Q_SIGNALS:
    void changed();
    // The caret or the selection's anchor stands elsewhere than when last reported: after a key,
    // a click or drag, an edit, or a call that selects or places the caret. Emitted after
    // changed() for the same action; loads and silent edits report nothing, and the next move
    // after them is always reported.
    void caretMoved();
    void keyUp(QKeyEvent *event);
    void contextMenuWanted(const QPoint &globalPosition);
    // Files dragged from a file manager were dropped on the editor (absolute paths, in order);
    // dropped text still moves or copies text.
    void filesDropped(const QStringList &paths);

protected:
    // Key and input events sent to the editor itself go on to the component.
    bool event(QEvent *event) override;

private:
    friend class EditorComponent;
    friend EditorComponent &editorComponent(SourceEditor &editor);
    friend SyntaxHighlighting &editorHighlighting(SourceEditor &editor);

    // What the component hands over of its input (source_editor_input.cpp).
    void keyPressed(QKeyEvent *event);
    void keyReleased(QKeyEvent *event);
    void inputMethodUsed(QInputMethodEvent *event);
    void mousePressed(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void mouseReleased(QMouseEvent *event);
    void dragEntered(QDragEnterEvent *event);
    void dragMoved(QDragMoveEvent *event);
    void dropped(QDropEvent *event);
    void contextMenuAsked(QContextMenuEvent *event);
    void resized();

    void setUpComponent();
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    qsizetype positionOf(TextPosition p, int *virtualSpace) const;
    TextPosition positionAt(qsizetype pos, int virtualSpace) const;
    void onModified(int position, int type, int length);
    void finishPendingInsert();
    void trimLineLeft();
    // Tab and Backspace in leading blanks by the words of the nearest line above that holds
    // more than blanks; false when they do not apply (a selection, text before the caret).
    bool smartTab();
    // Puts `count` blanks in at `position` and the caret after them.
    void insertBlanks(qsizetype position, int count);
    bool smartTabDelete();
    QString guideLineAbove(int line) const; // line from 1; empty when there is none
    bool onlyBlanksBeforeCaret() const;
    bool singleCaret() const; // one caret, nothing selected
    // Notes the caret's line (from 0); moving to another line forgets that the last one was edited.
    void followCaretLine(int line);
    void scrollCaretIntoView();
    // The width of a character cell in pixels. Measuring it shapes text, which costs more than
    // the rest of placing the caret, so it is measured again only when the font in force or the
    // zoom changes.
    long cellWidth() const;
    // The lines (from 0) the selection touches; a selection ending at the start of a line leaves
    // that line out. Without a selection, the caret's line.
    std::pair<int, int> selectedLines() const;
    // Sets the properties that make the lexer in force mark its folding points.
    void applyFolding();
    bool m_foldMargin = false;
    // The text before the caret, as far back as `window` bytes, and after it, as far as
    // `following`: the editor's own bytes, valid until the text next changes.
    std::pair<QByteArrayView, QByteArrayView> textAroundCaret(long window, long following) const;
    // After `typed` went in at the caret: the closing tag or the name after "</".
    void closeTag(QChar typed);
    bool m_tagsClosed = true;
    // The tag at the caret and its partner, offsets into the whole text.
    struct TagPair
    {
        qsizetype tagStart = 0;
        qsizetype tagEnd = 0;
        qsizetype tagName = 0;
        qsizetype partnerStart = 0;
        qsizetype partnerEnd = 0;
        qsizetype partnerName = 0;
        qsizetype nameLength = 0;
    };
    // `reach` is how far on either side of the caret the partner is looked for.
    std::optional<TagPair> tagPairAtCaret(long reach) const;
    // Marks the names of the tag at the caret and of its partner.
    void markMatchingTags();
    // What "</" completed, still to come if the user types the tag on by hand: typed at the
    // place the completion left the caret, with no edit in between, those characters go nowhere.
    bool typeThrough(QKeyEvent *event);
    QByteArray m_typeThrough;
    long m_typeThroughAt = -1;
    quint64 m_typeThroughRevision = 0;
    int m_tagIndicator = -1;
    std::pair<qsizetype, qsizetype> m_markedTags{-1, -1};
    // Completion (source_editor_completion.cpp).
    void setUpCompletion();
    // Opens the list for the place at the caret; `typing` only for a name begun or a value.
    bool openCompletion(bool typing);
    bool showList(long position, const CompletionList &list);
    // After `typed` went in at the caret: opens the list when typing does.
    void completeAfterTyping(QChar typed);
    // The component's list reports the entry chosen: it goes in as its item says.
    void completionChosen(const char *selection, bool byEnter);
    bool openWrapList();
    // A letter or Backspace while the list of tags for a selection is shown: it picks from the
    // list instead of typing over the selection.
    bool wrapListKey(QKeyEvent *event);
    void wrapChosen(const CompletionItem &item);
    bool m_completionWraps = false; // the list shown is of tags to put around the selection
    QString m_wrapTyped;
    // Opens the list of the property's values once the choice that put it in has ended.
    void offerValuesAtCaret();
    std::function<CompletionReference()> m_completionSource;
    QHash<QString, CompletionItem> m_completionItems;
    QStringList m_completionShown;
    long m_completionStart = 0; // where the word the chosen entry replaces begins
    long m_completionAfter = 0; // the bytes after the caret it replaces as well
    bool m_completionAutomatic = true;
    // Ends one user action: trims the line the caret left, then reports collected edits and
    // where the caret went.
    void endAction();
    // Emits caretMoved() when the caret or anchor moved since last reported, unless a key is
    // being handled: that reports once at its end, after its edit.
    void reportCaret();
    void forgetReportedCaret() { m_reported = {}; }
    // A key's own work, without the end of the action.
    void handleKey(QKeyEvent *event);
    // From column 1 Left goes on to the end of the line above, as text editors on the desktop do.
    void leftIntoLineAbove();

    TextDelta m_edits;
    qsizetype m_pendingInsertPosition = 0;
    qsizetype m_pendingInsertLength = 0;
    bool m_silent = false;
    bool m_endQueued = false;
    int m_lastCaretLine = 0;
    bool m_caretLineEdited = false; // an edit touched m_lastCaretLine since the caret came there
    bool m_actionEdited = false;    // the current user action has changed the text
    bool m_trimming = false;
    int m_lastLineCount = 1;
    EditorComponent *m_component = nullptr;
    std::unique_ptr<LineNumberGutter> m_gutter;
    SyntaxHighlighting *m_highlighting = nullptr;
    quint64 m_revision = 0;
    static constexpr int kTabWidth = 8;
    int m_keyDepth = 0; // keys being handled (a key may start another through a command)
    // The caret and anchor last reported, as the component places them (bytes and virtual
    // cells: no line is measured), and the text they stood in.
    struct CaretState
    {
        long caret = -1;
        long caretVirtual = 0;
        long anchor = -1;
        long anchorVirtual = 0;
        quint64 revision = 0;
        friend bool operator==(const CaretState &, const CaretState &) = default;
    };
    CaretState m_reported;
    // The caret's line and column, asked for several times per key and each time counted from
    // its line's start, for the place and text they were counted in.
    struct CaretMemo
    {
        long caret = -1;
        long caretVirtual = 0;
        quint64 revision = 0;
        TextPosition position;
    };
    mutable CaretMemo m_caretMemo;
    // The cell width and the font and zoom it was measured in.
    struct CellMemo
    {
        std::array<char, 256> font{}; // with its ending zero
        std::array<long, 4> look{};
        long width = 0;
    };
    mutable CellMemo m_cellMemo;
};

} // namespace korvane
