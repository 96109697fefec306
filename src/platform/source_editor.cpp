#include "platform/source_editor.h"

#include "core/errors/errors.h"
#include "core/text/smart_tabs.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace korvane {

namespace {

constexpr int kFontPixelSize = 14;
constexpr int kTabWidth = 8;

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
    if (className == QLatin1String("korvane::SourceEditor") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
    }
    return nullptr;
}

QByteArray editorLineEnds(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.toUtf8();
}

} // namespace

void SourceEditor::installAccessibilityFactory()
{
    QAccessible::installFactory(plainEditorAccessible);
}

SourceEditor::SourceEditor(QWidget *parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolUnix);

    // The component sizes fonts in points only.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kFontPixelSize * 72.0 / std::max(1, logicalDpiY()));
    setFont(font);
    setMarginsFont(font);

    setMarginWidth(1, 0);
    // Sized in the font just set.
    m_gutter.refresh();

    setAutoIndent(true);
    setTabWidth(kTabWidth);
    setIndentationsUseTabs(false);
    setTabIndents(true);
    setBackspaceUnindents(true);
    setBraceMatching(SloppyBraceMatch);

    send(SCI_SETSCROLLWIDTH, 1);
    send(SCI_SETSCROLLWIDTHTRACKING, 1);
    // The lines in view keep their measured layout between paints, not only the caret's line: a
    // paint then measures only what changed, which on long lines is most of a key's cost.
    send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    send(SCI_SETVIRTUALSPACEOPTIONS, SCVS_USERACCESSIBLE | SCVS_RECTANGULARSELECTION);
    send(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 1);
    send(SCI_SETADDITIONALSELECTIONTYPING, 1);
    send(SCI_SETMULTIPLESELECTION, 0);

    // The program keeps its own history.
    send(SCI_SETUNDOCOLLECTION, 0);
    send(SCI_EMPTYUNDOBUFFER);
    for (auto command : {QsciCommand::Undo, QsciCommand::Redo}) {
        if (QsciCommand *c = standardCommands()->find(command)) {
            c->setKey(0);
            c->setAlternateKey(0);
        }
    }

    // Only the before-change notifications: the after-change ones make the component do work in
    // proportion to the caret's position on every edit.
    send(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });
}

long SourceEditor::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return SendScintilla(message, wParam, lParam);
}

QByteArray SourceEditor::bytes() const
{
    return bytesView().toByteArray();
}

QByteArrayView SourceEditor::bytesView() const
{
    const auto *raw = reinterpret_cast<const char *>(send(SCI_GETCHARACTERPOINTER));
    return {raw, byteLength()};
}

qsizetype SourceEditor::byteLength() const
{
    return send(SCI_GETLENGTH);
}

int SourceEditor::lineCount() const
{
    return int(send(SCI_GETLINECOUNT));
}

QString SourceEditor::lineAt(int line) const
{
    if (line < 1 || line > lineCount()) {
        return {};
    }
    const long start = send(SCI_POSITIONFROMLINE, line - 1);
    const long end = send(SCI_GETLINEENDPOSITION, line - 1);
    const auto *raw = reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(raw, end - start);
}

int SourceEditor::lineColumns(int line) const
{
    if (line < 1 || line > lineCount()) {
        return 0;
    }
    return int(send(SCI_GETCOLUMN, send(SCI_GETLINEENDPOSITION, line - 1)));
}

QByteArray SourceEditor::crlfBytes() const
{
    const QByteArray text = bytes();
    QByteArray out;
    if (text.isEmpty()) {
        return out;
    }
    out.reserve(text.size() + lineCount() + 2);
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = text.indexOf('\n', start);
        const qsizetype end = nl < 0 ? text.size() : nl;
        out.append(text.constData() + start, end - start);
        out.append("\r\n", 2);
        if (nl < 0) {
            return out;
        }
        start = nl + 1;
    }
}

void SourceEditor::loadBytes(const QByteArray &editorText)
{
    m_silent = true;
    // A new text is writable; the owner makes it read-only again where it must stay so.
    setReadOnly(false);
    send(SCI_CLEARALL);
    // Room to type in: without it the component grows its text and style buffers a few keys
    // later, a copy of the whole text at a key press that the process keeps for good.
    send(SCI_ALLOCATE, editorText.size() + editorText.size() / 64 + 65536);
    send(SCI_APPENDTEXT, editorText.size(), reinterpret_cast<long>(editorText.constData()));
    send(SCI_EMPTYUNDOBUFFER);
    send(SCI_SETSAVEPOINT);
    send(SCI_GOTOPOS, 0);
    m_silent = false;
    m_edits = {};
    m_pendingInsertLength = 0;
    m_lastCaretLine = 0;
    m_caretLineEdited = false;
    m_actionEdited = false;
    m_lastLineCount = lineCount();
    m_gutter.linesReplaced();
    m_gutter.textChanged();
    forgetReportedCaret();
}

void SourceEditor::loadBytesAsPendingChange(const QByteArray &editorText)
{
    if (isReadOnly()) {
        return; // the component would refuse the change, and it must not be recorded either
    }
    finishPendingInsert();
    const QByteArray old = bytes();
    // Only the part between the common beginning and end changes, so the recorded change is as
    // small as the difference.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(old.size(), editorText.size());
    while (prefix < shorter && old[prefix] == editorText[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == editorText[editorText.size() - 1 - suffix]) {
        ++suffix;
    }
    TextEdit edit{prefix, old.mid(prefix, old.size() - prefix - suffix),
                  editorText.mid(prefix, editorText.size() - prefix - suffix)};
    if (edit.removed.isEmpty() && edit.inserted.isEmpty()) {
        return;
    }
    applySilently({edit});
    m_edits.add(std::move(edit));
}

void SourceEditor::applySilently(const std::vector<TextEdit> &edits)
{
    finishPendingInsert();
    m_silent = true;
    for (const TextEdit &e : edits) {
        if (e.position < 0 || e.position + e.removed.size() > byteLength()) {
            m_silent = false;
            throw ERangeError(QStringLiteral("A recorded change lies outside the text."));
        }
        send(SCI_SETTARGETRANGE, e.position, e.position + e.removed.size());
        send(SCI_REPLACETARGET, e.inserted.size(), reinterpret_cast<long>(e.inserted.constData()));
    }
    m_silent = false;
    // A state brought back is not an edit of the caret's line.
    m_caretLineEdited = false;
    m_lastLineCount = lineCount();
    m_gutter.linesReplaced();
    m_gutter.textChanged();
    forgetReportedCaret();
}

qsizetype SourceEditor::positionOf(TextPosition p, int *virtualSpace) const
{
    const int line = std::clamp(p.line, 1, lineCount()) - 1;
    const int column = std::max(p.column, 1) - 1;
    const long pos = send(SCI_FINDCOLUMN, line, column);
    const long reached = send(SCI_GETCOLUMN, pos);
    *virtualSpace = std::max(0, column - int(reached));
    return pos;
}

TextPosition SourceEditor::positionAt(qsizetype pos, int virtualSpace) const
{
    const long line = send(SCI_LINEFROMPOSITION, pos);
    const long column = send(SCI_GETCOLUMN, pos) + virtualSpace;
    return {int(line) + 1, int(column) + 1};
}

TextPosition SourceEditor::caret() const
{
    const long main = send(SCI_GETMAINSELECTION);
    return positionAt(send(SCI_GETSELECTIONNCARET, main),
                      int(send(SCI_GETSELECTIONNCARETVIRTUALSPACE, main)));
}

TextPosition SourceEditor::selectionAnchor() const
{
    const long main = send(SCI_GETMAINSELECTION);
    return positionAt(send(SCI_GETSELECTIONNANCHOR, main),
                      int(send(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)));
}

void SourceEditor::setCaret(TextPosition caret)
{
    setSelectionRange(caret, caret);
}

void SourceEditor::setSelectionRange(TextPosition anchor, TextPosition caret)
{
    int anchorVirtual = 0;
    int caretVirtual = 0;
    const qsizetype a = positionOf(anchor, &anchorVirtual);
    const qsizetype c = positionOf(caret, &caretVirtual);
    send(SCI_SETSELECTION, c, a);
    send(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caretVirtual);
    send(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, anchorVirtual);
    scrollCaretIntoView();
    followCaretLine(int(send(SCI_LINEFROMPOSITION, c)));
    reportCaret();
}

void SourceEditor::scrollCaretIntoView()
{
    // Scrolling lays out lines around the caret even when it is on screen already; skip it then.
    // The font is fixed-pitch, so the caret's column tells its place across without a layout.
    const long caretPos = send(SCI_GETCURRENTPOS);
    const long line = send(SCI_VISIBLEFROMDOCLINE, send(SCI_LINEFROMPOSITION, caretPos));
    const long first = send(SCI_GETFIRSTVISIBLELINE);
    const long column = send(SCI_GETCOLUMN, caretPos) +
                        send(SCI_GETSELECTIONNCARETVIRTUALSPACE, send(SCI_GETMAINSELECTION));
    const long cell = std::max(1L, send(SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<long>("m")));
    const long x = column * cell - send(SCI_GETXOFFSET);
    const long textWidth = viewport()->width() - marginWidth(0) - marginWidth(1);
    const bool lineShown = line >= first && line < first + send(SCI_LINESONSCREEN);
    const bool columnShown = x >= 0 && x + cell <= textWidth;
    if (!lineShown || !columnShown) {
        send(SCI_SCROLLCARET);
    }
}

void SourceEditor::insertAtCursor(const QString &text)
{
    const QByteArray utf8 = editorLineEnds(text);
    // A caret beyond the end of its line inserts where it stands: blanks fill the gap first, in
    // the same edit. Left alone, the component would put the text at the line end and the caret
    // on the next line.
    if (singleCaret()) {
        int virtualSpace = 0;
        const qsizetype pos = positionOf(caret(), &virtualSpace);
        if (virtualSpace > 0) {
            insertBlanks(pos, virtualSpace);
        }
    }
    if (!utf8.contains('\0')) {
        send(SCI_REPLACESEL, 0, reinterpret_cast<long>(utf8.constData()));
    } else {
        send(SCI_TARGETFROMSELECTION);
        const long start = send(SCI_GETTARGETSTART);
        send(SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
        send(SCI_GOTOPOS, start + utf8.size());
    }
    send(SCI_SCROLLCARET);
    endAction();
}

void SourceEditor::cutToClipboard()
{
    if (hasSelection()) {
        cut();
        endAction();
    }
}

void SourceEditor::copyToClipboard()
{
    if (hasSelection()) {
        copy();
    }
}

void SourceEditor::pasteFromClipboard()
{
    paste();
    endAction();
}

void SourceEditor::selectEverything()
{
    selectAll(true);
    reportCaret();
}

bool SourceEditor::hasSelection() const
{
    return send(SCI_GETSELECTIONEMPTY) == 0;
}

void SourceEditor::selectBytes(qsizetype anchor, qsizetype caret)
{
    send(SCI_SETSELECTION, caret, anchor);
    scrollCaretIntoView();
    followCaretLine(int(send(SCI_LINEFROMPOSITION, caret)));
    reportCaret();
}

void SourceEditor::replaceBytes(qsizetype start, qsizetype end, const QByteArray &text)
{
    send(SCI_SETTARGETRANGE, start, end);
    send(SCI_REPLACETARGET, text.size(), reinterpret_cast<long>(text.constData()));
    send(SCI_GOTOPOS, start + text.size());
    endAction();
}

QString SourceEditor::selectionText() const
{
    if (send(SCI_SELECTIONISRECTANGLE) || send(SCI_GETSELECTIONS) > 1) {
        return selectedText();
    }
    const long start = send(SCI_GETSELECTIONSTART);
    const long end = send(SCI_GETSELECTIONEND);
    const auto *raw = reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(raw, end - start);
}

bool SourceEditor::hasColumnSelection() const
{
    return send(SCI_SELECTIONISRECTANGLE) || send(SCI_GETSELECTIONS) > 1;
}

void SourceEditor::convertEachSelection(const std::function<QString(QStringView)> &convert)
{
    std::vector<std::pair<long, long>> ranges;
    const long count = send(SCI_GETSELECTIONS);
    for (long n = 0; n < count; ++n) {
        ranges.emplace_back(send(SCI_GETSELECTIONNSTART, n), send(SCI_GETSELECTIONNEND, n));
    }
    // From the last range back, so that a piece whose byte length changes leaves the places of
    // the pieces still to come as they were.
    std::sort(ranges.begin(), ranges.end(), std::greater<>());
    for (const auto &[start, end] : ranges) {
        if (start >= end) {
            continue;
        }
        const auto *raw =
            reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, start, end - start));
        const QByteArray piece(raw, end - start);
        const QByteArray converted = convert(QString::fromUtf8(piece)).toUtf8();
        if (converted != piece) {
            send(SCI_SETTARGETRANGE, start, end);
            send(SCI_REPLACETARGET, converted.size(),
                 reinterpret_cast<long>(converted.constData()));
        }
    }
    endAction();
}

std::pair<int, int> SourceEditor::selectedLines() const
{
    const long start = send(SCI_GETSELECTIONSTART);
    const long end = send(SCI_GETSELECTIONEND);
    const int first = int(send(SCI_LINEFROMPOSITION, start));
    int last = int(send(SCI_LINEFROMPOSITION, end));
    if (last > first && send(SCI_POSITIONFROMLINE, last) == end) {
        --last;
    }
    return {first, last};
}

void SourceEditor::indentSelectedLines()
{
    const auto [first, last] = selectedLines();
    for (int line = first; line <= last; ++line) {
        indent(line);
    }
    endAction();
}

void SourceEditor::unindentSelectedLines()
{
    const auto [first, last] = selectedLines();
    for (int line = first; line <= last; ++line) {
        unindent(line);
    }
    endAction();
}

bool SourceEditor::selectToMatchingBracket()
{
    auto isBracket = [this](long pos) {
        const int c = int(send(SCI_GETCHARAT, pos));
        return pos >= 0 && pos < byteLength() && QByteArrayView("()[]{}").contains(char(c));
    };
    const long caretPos = send(SCI_GETCURRENTPOS);
    const long bracket =
        isBracket(caretPos) ? caretPos : (isBracket(caretPos - 1) ? caretPos - 1 : -1);
    const long partner = bracket < 0 ? -1 : send(SCI_BRACEMATCH, bracket, 0);
    if (partner < 0) {
        return false;
    }
    if (partner > bracket) {
        send(SCI_SETSEL, bracket, partner + 1);
    } else {
        send(SCI_SETSEL, bracket + 1, partner);
    }
    reportCaret();
    return true;
}

TextDelta SourceEditor::takeChanges()
{
    finishPendingInsert();
    return std::exchange(m_edits, TextDelta{});
}

void SourceEditor::releaseKeys(const QList<QKeySequence> &keys)
{
    for (QsciCommand *c : standardCommands()->commands()) {
        for (const QKeySequence &k : keys) {
            if (k.isEmpty()) {
                continue;
            }
            const int combined = k[0].toCombined();
            if (c->key() == combined) {
                c->setKey(0);
            }
            if (c->alternateKey() == combined) {
                c->setAlternateKey(0);
            }
        }
    }
}

void SourceEditor::onModified(int position, int type, int length)
{
    ++m_revision;
    if (m_silent) {
        return;
    }
    finishPendingInsert();
    // Only a line edited while the caret stood on it loses its trailing blanks when the caret
    // leaves. A caret moved there by code settles on its line at the first change of an action;
    // later changes of the same action (the indent after Enter's line break) come after the
    // caret has moved on and must not make it forget the line it came from.
    if (!m_trimming) {
        if (!m_actionEdited) {
            followCaretLine(int(send(SCI_LINEFROMPOSITION, send(SCI_GETCURRENTPOS))));
            m_actionEdited = true;
        }
        if (send(SCI_LINEFROMPOSITION, position) == m_lastCaretLine) {
            m_caretLineEdited = true;
        }
    }
    if (type & SC_MOD_BEFOREINSERT) {
        m_pendingInsertPosition = position;
        m_pendingInsertLength = length;
    } else if (type & SC_MOD_BEFOREDELETE) {
        const auto *raw =
            reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, position, length));
        QByteArray removed(raw, length);
        if (removed.contains('\n')) {
            m_gutter.linesReplaced();
        }
        m_edits.add({position, std::move(removed), {}});
    }
    if (!m_endQueued) {
        // Edits that arrive outside the handlers below (a component menu, say) are still reported.
        m_endQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_endQueued = false;
            if (hasChanges()) {
                endAction();
            }
        });
    }
}

void SourceEditor::finishPendingInsert()
{
    if (m_pendingInsertLength <= 0) {
        return;
    }
    const qsizetype length = m_pendingInsertLength;
    m_pendingInsertLength = 0;
    const auto *raw =
        reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, m_pendingInsertPosition, length));
    m_edits.add({m_pendingInsertPosition, {}, QByteArray(raw, length)});
}

void SourceEditor::followCaretLine(int line)
{
    if (line != m_lastCaretLine) {
        m_lastCaretLine = line;
        m_caretLineEdited = false;
    }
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
    if (send(SCI_GETSELECTIONS) > 1 || send(SCI_SELECTIONISRECTANGLE)) {
        return;
    }
    const long start = send(SCI_POSITIONFROMLINE, left);
    const long end = send(SCI_GETLINEENDPOSITION, left);
    long p = end;
    while (p > start && QByteArrayView(" \t").contains(char(send(SCI_GETCHARAT, p - 1)))) {
        --p;
    }
    if (p < end) {
        m_trimming = true;
        send(SCI_DELETERANGE, p, end - p);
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
    const long pos = send(SCI_GETCURRENTPOS);
    const long lineStart = send(SCI_POSITIONFROMLINE, c.line - 1);
    const auto *raw =
        reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, lineStart, pos - lineStart));
    return isBlankLine(QString::fromUtf8(raw, pos - lineStart));
}

bool SourceEditor::singleCaret() const
{
    return !hasSelection() && send(SCI_GETSELECTIONS) == 1 && !send(SCI_SELECTIONISRECTANGLE);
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
    send(SCI_INSERTTEXT, position, reinterpret_cast<long>(blanks.constData()));
    send(SCI_GOTOPOS, position + blanks.size());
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
        send(SCI_DELETERANGE, from, to - from);
    }
    // Blanks beyond the line end are only virtual: stepping back over them changes no text.
    setCaret(target);
    return true;
}

void SourceEditor::setRightEdgeColumn(int column)
{
    if (column <= 0) {
        setEdgeMode(EdgeNone);
        return;
    }
    setEdgeColumn(column);
    setEdgeMode(EdgeLine);
}

void SourceEditor::setRightEdgeColor(const QColor &color)
{
    if (color.isValid()) {
        setEdgeColor(color);
    }
}

void SourceEditor::setExtraLineSpacing(int pixels)
{
    m_extraLineSpacing = std::max(0, pixels);
    // The text stays centred in the taller line.
    setExtraAscent(m_extraLineSpacing - m_extraLineSpacing / 2);
    setExtraDescent(m_extraLineSpacing / 2);
}

void SourceEditor::resizeEvent(QResizeEvent *event)
{
    QsciScintilla::resizeEvent(event);
    m_gutter.viewChanged();
}

void SourceEditor::endAction()
{
    trimLineLeft();
    m_gutter.textChanged();
    if (hasChanges()) {
        Q_EMIT changed();
    }
    reportCaret();
}

void SourceEditor::reportCaret()
{
    if (m_keyDepth > 0) {
        return;
    }
    const TextPosition now = caret();
    const TextPosition anchor = selectionAnchor();
    if (now != m_reportedCaret || anchor != m_reportedAnchor) {
        m_reportedCaret = now;
        m_reportedAnchor = anchor;
        Q_EMIT caretMoved();
    }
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

void SourceEditor::keyPressEvent(QKeyEvent *event)
{
    {
        const KeyScope scope(m_keyDepth);
        handleKey(event);
    }
    endAction();
}

void SourceEditor::handleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left) {
        leftIntoLineAbove();
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool handled = plain && ((event->key() == Qt::Key_Tab && smartTab()) ||
                                   (event->key() == Qt::Key_Backspace && smartTabDelete()));
    if (handled) {
        event->accept();
    } else if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
        // An Alt chord is a command or nothing: the component types the chord's letter when no
        // command of its own takes the key, so it gets the key without the letter.
        QKeyEvent keyOnly(event->type(), event->key(), event->modifiers(), QString(),
                          event->isAutoRepeat(), ushort(event->count()));
        keyOnly.setAccepted(false);
        QsciScintilla::keyPressEvent(&keyOnly);
        event->setAccepted(keyOnly.isAccepted());
    } else {
        QsciScintilla::keyPressEvent(event);
    }
}

void SourceEditor::keyReleaseEvent(QKeyEvent *event)
{
    QsciScintilla::keyReleaseEvent(event);
    Q_EMIT keyUp(event);
}

void SourceEditor::inputMethodEvent(QInputMethodEvent *event)
{
    QsciScintilla::inputMethodEvent(event);
    endAction();
}

void SourceEditor::mousePressEvent(QMouseEvent *event)
{
    // Alt-drag selects a column, as on other desktops; the component's own modifier is Ctrl.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier)) {
        QMouseEvent remapped(event->type(), event->position(), event->globalPosition(),
                             event->button(), event->buttons(),
                             (event->modifiers() & ~Qt::AltModifier) | Qt::ControlModifier);
        QsciScintilla::mousePressEvent(&remapped);
    } else {
        QsciScintilla::mousePressEvent(event);
    }
    endAction();
}

void SourceEditor::mouseMoveEvent(QMouseEvent *event)
{
    QsciScintilla::mouseMoveEvent(event);
    reportCaret();
}

void SourceEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QsciScintilla::mouseReleaseEvent(event);
    endAction();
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

void SourceEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

void SourceEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
}

void SourceEditor::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        Q_EMIT filesDropped(files);
        return;
    }
    QsciScintilla::dropEvent(event);
    endAction();
}

} // namespace korvane

namespace korvane {

void SourceEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // The program shows its own menu; the component's would bypass its commands.
    Q_EMIT contextMenuWanted(event->globalPos());
    event->accept();
}

} // namespace korvane
