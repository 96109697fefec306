#include "platform/source_editor.h"

#include "core/errors/errors.h"
#include "platform/component_reads.h"
#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"
#include "platform/syntax_highlighting.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QFontDatabase>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

using B = QsciScintillaBase;

constexpr int kFontPixelSize = 14;

QByteArray editorLineEnds(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.toUtf8();
}

} // namespace

SourceEditor::SourceEditor(QWidget *parent)
    : QWidget(parent)
    // Made as a window of its own, then placed in this one: the component lays out its view at
    // the size it is made with, and a window's size is what an editor not yet shown measures by.
    , m_component(new EditorComponent(*this, nullptr))
{
    m_component->setParent(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_component);
    setFocusProxy(m_component);
    m_gutter = std::make_unique<LineNumberGutter>(*m_component);
    setUpComponent();
    // Takes the font and colours just set as the editor's own.
    m_highlighting = new SyntaxHighlighting(m_component);
    connect(m_component, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });
}

SourceEditor::~SourceEditor()
{
    // The component outlives this object's members while the widget lets go of its children.
    disconnect(m_component, nullptr, this, nullptr);
    m_gutter.reset();
}

void SourceEditor::setUpComponent()
{
    QsciScintilla &c = *m_component;
    c.setUtf8(true);
    c.setEolMode(QsciScintilla::EolUnix);

    // The component sizes fonts in points only.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kFontPixelSize * 72.0 / std::max(1, logicalDpiY()));
    c.setFont(font);
    c.setMarginsFont(font);

    c.setMarginWidth(1, 0);
    // Sized in the font just set.
    m_gutter->refresh();

    c.setAutoIndent(true);
    c.setTabWidth(kTabWidth);
    c.setIndentationsUseTabs(false);
    c.setTabIndents(true);
    c.setBackspaceUnindents(true);
    c.setBraceMatching(QsciScintilla::SloppyBraceMatch);

    send(B::SCI_SETSCROLLWIDTH, 1);
    send(B::SCI_SETSCROLLWIDTHTRACKING, 1);
    // The lines in view keep their measured layout between paints, not only the caret's line: a
    // paint then measures only what changed, which on long lines is most of a key's cost.
    send(B::SCI_SETLAYOUTCACHE, B::SC_CACHE_PAGE);
    // A line edited is measured anew whole; the pieces of it measured before are kept in this
    // cache, which at the component's size of a thousand is used up long before a pasted line of
    // a megabyte is: a quarter less work at each key on one.
    send(B::SCI_SETPOSITIONCACHE, 1 << 14);
    // A jump far into a coloured page colours only a little of the text before it is painted;
    // the colours up to the view follow in idle time, in pieces, while the window answers.
    send(B::SCI_SETIDLESTYLING, B::SC_IDLESTYLING_TOVISIBLE);
    send(B::SCI_SETVIRTUALSPACEOPTIONS, B::SCVS_USERACCESSIBLE | B::SCVS_RECTANGULARSELECTION);
    send(B::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 1);
    send(B::SCI_SETADDITIONALSELECTIONTYPING, 1);
    send(B::SCI_SETMULTIPLESELECTION, 0);

    // The program keeps its own history.
    send(B::SCI_SETUNDOCOLLECTION, 0);
    send(B::SCI_EMPTYUNDOBUFFER);
    // Besides the history, the component's editing keys that no menu shows are off: a key that
    // cuts a line (Ctrl+L) or swaps two should never surprise. The line commands and the zoom
    // the program offers in its menus take their keys from there.
    for (auto command : {QsciCommand::Undo,
                         QsciCommand::Redo,
                         QsciCommand::LineCut,
                         QsciCommand::LineCopy,
                         QsciCommand::LineTranspose,
                         QsciCommand::LineDelete,
                         QsciCommand::LineDuplicate,
                         QsciCommand::SelectionDuplicate,
                         QsciCommand::SelectionLowerCase,
                         QsciCommand::SelectionUpperCase,
                         QsciCommand::DeleteLineLeft,
                         QsciCommand::DeleteLineRight,
                         QsciCommand::MoveSelectedLinesUp,
                         QsciCommand::MoveSelectedLinesDown,
                         QsciCommand::ZoomIn,
                         QsciCommand::ZoomOut,
                         QsciCommand::Formfeed,
                         QsciCommand::ReverseLines,
                         QsciCommand::WordPartLeft,
                         QsciCommand::WordPartLeftExtend,
                         QsciCommand::WordPartRight,
                         QsciCommand::WordPartRightExtend,
                         QsciCommand::ParaDown,
                         QsciCommand::ParaDownExtend,
                         QsciCommand::ParaUp,
                         QsciCommand::ParaUpExtend}) {
        if (QsciCommand *k = c.standardCommands()->find(command)) {
            k->setKey(0);
            k->setAlternateKey(0);
        }
    }

    setUpCompletion();

    m_tagIndicator = c.indicatorDefine(QsciScintilla::StraightBoxIndicator);
    c.setIndicatorForegroundColor(QColor(0, 120, 215, 90), m_tagIndicator);

    // Only the before-change notifications: the after-change ones make the component do work in
    // proportion to the caret's position on every edit.
    send(B::SCI_SETMODEVENTMASK, B::SC_MOD_BEFOREINSERT | B::SC_MOD_BEFOREDELETE);
}

long SourceEditor::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return sendCounted(*m_component, message, wParam, lParam);
}

QByteArray SourceEditor::bytes() const
{
    return bytesView().toByteArray();
}

QByteArrayView SourceEditor::bytesView() const
{
    const auto *raw = reinterpret_cast<const char *>(send(B::SCI_GETCHARACTERPOINTER));
    return {raw, byteLength()};
}

qsizetype SourceEditor::byteLength() const
{
    return send(B::SCI_GETLENGTH);
}

int SourceEditor::lineCount() const
{
    return int(send(B::SCI_GETLINECOUNT));
}

QString SourceEditor::lineAt(int line) const
{
    if (line < 1 || line > lineCount()) {
        return {};
    }
    const long start = send(B::SCI_POSITIONFROMLINE, line - 1);
    const long end = send(B::SCI_GETLINEENDPOSITION, line - 1);
    const auto *raw =
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(raw, end - start);
}

int SourceEditor::lineColumns(int line) const
{
    if (line < 1 || line > lineCount()) {
        return 0;
    }
    return int(send(B::SCI_GETCOLUMN, send(B::SCI_GETLINEENDPOSITION, line - 1)));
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
    beginLoading(editorText.size());
    appendLoading(editorText);
    endLoading();
}

void SourceEditor::beginLoading(qsizetype bytes)
{
    m_silent = true;
    // Not painted until it is whole: a paint colours the lines in view, and from then on the
    // component keeps colouring notes for every line that arrives, a fifth more memory on a page
    // of short lines.
    m_component->setUpdatesEnabled(false);
    // A new text is writable; the owner makes it read-only again where it must stay so.
    setReadOnly(false);
    send(B::SCI_CLEARALL);
    // Room to type in: without it the component grows its text and style buffers a few keys
    // later, a copy of the whole text at a key press that the process keeps for good. A few
    // megabytes are more than anyone types or pastes at once into a page already huge.
    send(B::SCI_ALLOCATE, bytes + std::min<qsizetype>(bytes / 64, qsizetype(4) << 20) + 65536);
}

void SourceEditor::appendLoading(QByteArrayView piece)
{
    send(B::SCI_APPENDTEXT, piece.size(), reinterpret_cast<long>(piece.constData()));
}

void SourceEditor::endLoading()
{
    m_component->setUpdatesEnabled(true);
    send(B::SCI_EMPTYUNDOBUFFER);
    send(B::SCI_SETSAVEPOINT);
    send(B::SCI_GOTOPOS, 0);
    m_silent = false;
    m_edits = {};
    m_pendingInsertLength = 0;
    m_lastCaretLine = 0;
    m_caretLineEdited = false;
    m_actionEdited = false;
    m_lastLineCount = lineCount();
    m_gutter->linesReplaced();
    m_gutter->textChanged();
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
        send(B::SCI_SETTARGETRANGE, e.position, e.position + e.removed.size());
        send(B::SCI_REPLACETARGET, e.inserted.size(),
             reinterpret_cast<long>(e.inserted.constData()));
    }
    m_silent = false;
    // A state brought back is not an edit of the caret's line.
    m_caretLineEdited = false;
    m_lastLineCount = lineCount();
    m_gutter->linesReplaced();
    m_gutter->textChanged();
    forgetReportedCaret();
}

qsizetype SourceEditor::positionOf(TextPosition p, int *virtualSpace) const
{
    const int line = std::clamp(p.line, 1, lineCount()) - 1;
    const int column = std::max(p.column, 1) - 1;
    const long pos = send(B::SCI_FINDCOLUMN, line, column);
    const long reached = send(B::SCI_GETCOLUMN, pos);
    *virtualSpace = std::max(0, column - int(reached));
    return pos;
}

TextPosition SourceEditor::positionAt(qsizetype pos, int virtualSpace) const
{
    const long line = send(B::SCI_LINEFROMPOSITION, pos);
    const long column = send(B::SCI_GETCOLUMN, pos) + virtualSpace;
    return {int(line) + 1, int(column) + 1};
}

TextPosition SourceEditor::caret() const
{
    const long main = send(B::SCI_GETMAINSELECTION);
    const long pos = send(B::SCI_GETSELECTIONNCARET, main);
    const long virtualSpace = send(B::SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
    // The revision counts changes before they are made, so nothing may ask for the caret
    // between a before-change notification and the change itself (none of ours does).
    CaretMemo &memo = m_caretMemo;
    if (memo.caret != pos || memo.caretVirtual != virtualSpace || memo.revision != m_revision) {
        memo = {pos, virtualSpace, m_revision, positionAt(pos, int(virtualSpace))};
    }
    return memo.position;
}

TextPosition SourceEditor::selectionAnchor() const
{
    const long main = send(B::SCI_GETMAINSELECTION);
    return positionAt(send(B::SCI_GETSELECTIONNANCHOR, main),
                      int(send(B::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)));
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
    send(B::SCI_SETSELECTION, c, a);
    send(B::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, caretVirtual);
    send(B::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, anchorVirtual);
    scrollCaretIntoView();
    followCaretLine(int(send(B::SCI_LINEFROMPOSITION, c)));
    reportCaret();
}

void SourceEditor::setColumnSelection(TextPosition anchor, TextPosition caret)
{
    int anchorVirtual = 0;
    int caretVirtual = 0;
    const qsizetype a = positionOf(anchor, &anchorVirtual);
    const qsizetype c = positionOf(caret, &caretVirtual);
    send(B::SCI_SETRECTANGULARSELECTIONANCHOR, a);
    send(B::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, anchorVirtual);
    send(B::SCI_SETRECTANGULARSELECTIONCARET, c);
    send(B::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, caretVirtual);
    scrollCaretIntoView();
    followCaretLine(int(send(B::SCI_LINEFROMPOSITION, c)));
    reportCaret();
}

void SourceEditor::scrollCaretIntoView()
{
    // Scrolling lays out lines around the caret even when it is on screen already; skip it then.
    // The font is fixed-pitch, so the caret's column tells its place across without a layout.
    const long caretPos = send(B::SCI_GETCURRENTPOS);
    const long line = send(B::SCI_VISIBLEFROMDOCLINE, send(B::SCI_LINEFROMPOSITION, caretPos));
    const long first = send(B::SCI_GETFIRSTVISIBLELINE);
    const long column = send(B::SCI_GETCOLUMN, caretPos) +
                        send(B::SCI_GETSELECTIONNCARETVIRTUALSPACE, send(B::SCI_GETMAINSELECTION));
    const long cell = cellWidth();
    const long x = column * cell - send(B::SCI_GETXOFFSET);
    const long textWidth = m_component->viewport()->width() - m_component->marginWidth(0) -
                           m_component->marginWidth(1);
    const bool lineShown = line >= first && line < first + send(B::SCI_LINESONSCREEN);
    const bool columnShown = x >= 0 && x + cell <= textWidth;
    if (!lineShown || !columnShown) {
        send(B::SCI_SCROLLCARET);
    }
}

long SourceEditor::cellWidth() const
{
    // What the width depends on: the default style's font, size, weight and slant, and the zoom.
    const auto measure = [this] {
        return std::max(1L, send(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, reinterpret_cast<long>("m")));
    };
    CellMemo now;
    if (send(B::SCI_STYLEGETFONT, B::STYLE_DEFAULT) >= long(now.font.size())) {
        return measure(); // a name too long to keep
    }
    send(B::SCI_STYLEGETFONT, B::STYLE_DEFAULT, reinterpret_cast<long>(now.font.data()));
    now.look = {send(B::SCI_STYLEGETSIZEFRACTIONAL, B::STYLE_DEFAULT),
                send(B::SCI_STYLEGETWEIGHT, B::STYLE_DEFAULT),
                send(B::SCI_STYLEGETITALIC, B::STYLE_DEFAULT), send(B::SCI_GETZOOM)};
    if (m_cellMemo.width <= 0 || m_cellMemo.font != now.font || m_cellMemo.look != now.look) {
        now.width = measure();
        m_cellMemo = now;
    }
    return m_cellMemo.width;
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
        send(B::SCI_REPLACESEL, 0, reinterpret_cast<long>(utf8.constData()));
    } else {
        send(B::SCI_TARGETFROMSELECTION);
        const long start = send(B::SCI_GETTARGETSTART);
        send(B::SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
        send(B::SCI_GOTOPOS, start + utf8.size());
    }
    send(B::SCI_SCROLLCARET);
    endAction();
}

void SourceEditor::wrapSelection(const QString &before, const QString &after)
{
    if (isReadOnly()) {
        return;
    }
    const QByteArray open = editorLineEnds(before);
    const QByteArray close = editorLineEnds(after);
    struct Piece
    {
        long anchor;
        long caret;
        bool main = false;
    };
    std::vector<Piece> pieces;
    if (singleCaret()) {
        int virtualSpace = 0;
        const qsizetype pos = positionOf(caret(), &virtualSpace);
        if (virtualSpace > 0) {
            insertBlanks(pos, virtualSpace);
        }
        const long at = send(B::SCI_GETCURRENTPOS);
        pieces.push_back({at, at, true});
    } else {
        const long main = send(B::SCI_GETMAINSELECTION);
        for (long n = 0, count = send(B::SCI_GETSELECTIONS); n < count; ++n) {
            const Piece piece{send(B::SCI_GETSELECTIONNANCHOR, n),
                              send(B::SCI_GETSELECTIONNCARET, n), n == main};
            if (piece.anchor != piece.caret) {
                pieces.push_back(piece);
            }
        }
        std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
            return std::min(a.anchor, a.caret) < std::min(b.anchor, b.caret);
        });
    }
    if (pieces.empty()) {
        return;
    }
    // From the last piece back, so the places of those before it stay where they were.
    const auto insert = [this](long at, const QByteArray &text) {
        send(B::SCI_SETTARGETRANGE, at, at);
        send(B::SCI_REPLACETARGET, text.size(), reinterpret_cast<long>(text.constData()));
    };
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        insert(std::max(piece->anchor, piece->caret), close);
        insert(std::min(piece->anchor, piece->caret), open);
    }
    // Each piece moved on by what went in before it, and by its own opening part.
    send(B::SCI_CLEARSELECTIONS);
    long main = long(pieces.size()) - 1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const long shift = long(i * (open.size() + close.size()) + open.size());
        send(i == 0 ? B::SCI_SETSELECTION : B::SCI_ADDSELECTION, pieces[i].caret + shift,
             pieces[i].anchor + shift);
        main = pieces[i].main ? long(i) : main;
    }
    send(B::SCI_SETMAINSELECTION, main);
    scrollCaretIntoView();
    // Within a key (a completion chosen with Enter), the key ends the edit.
    if (m_keyDepth == 0) {
        endAction();
    }
}

void SourceEditor::cutToClipboard()
{
    if (hasSelection()) {
        m_component->cut();
        endAction();
    }
}

void SourceEditor::copyToClipboard()
{
    if (hasSelection()) {
        m_component->copy();
    }
}

void SourceEditor::pasteFromClipboard()
{
    m_component->paste();
    endAction();
}

void SourceEditor::selectEverything()
{
    m_component->selectAll(true);
    reportCaret();
}

bool SourceEditor::hasSelection() const
{
    return send(B::SCI_GETSELECTIONEMPTY) == 0;
}

void SourceEditor::selectBytes(qsizetype anchor, qsizetype caret)
{
    send(B::SCI_SETSELECTION, caret, anchor);
    scrollCaretIntoView();
    followCaretLine(int(send(B::SCI_LINEFROMPOSITION, caret)));
    reportCaret();
}

void SourceEditor::replaceBytes(qsizetype start, qsizetype end, const QByteArray &text)
{
    send(B::SCI_SETTARGETRANGE, start, end);
    send(B::SCI_REPLACETARGET, text.size(), reinterpret_cast<long>(text.constData()));
    send(B::SCI_GOTOPOS, start + text.size());
    endAction();
}

QString SourceEditor::selectionText() const
{
    if (send(B::SCI_SELECTIONISRECTANGLE) || send(B::SCI_GETSELECTIONS) > 1) {
        return m_component->selectedText();
    }
    const long start = send(B::SCI_GETSELECTIONSTART);
    const long end = send(B::SCI_GETSELECTIONEND);
    const auto *raw =
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(raw, end - start);
}

bool SourceEditor::hasColumnSelection() const
{
    return send(B::SCI_SELECTIONISRECTANGLE) || send(B::SCI_GETSELECTIONS) > 1;
}

void SourceEditor::convertEachSelection(const std::function<QString(QStringView)> &convert)
{
    std::vector<std::pair<long, long>> ranges;
    const long count = send(B::SCI_GETSELECTIONS);
    for (long n = 0; n < count; ++n) {
        ranges.emplace_back(send(B::SCI_GETSELECTIONNSTART, n), send(B::SCI_GETSELECTIONNEND, n));
    }
    // From the last range back, so that a piece whose byte length changes leaves the places of
    // the pieces still to come as they were.
    std::sort(ranges.begin(), ranges.end(), std::greater<>());
    for (const auto &[start, end] : ranges) {
        if (start >= end) {
            continue;
        }
        const auto *raw =
            reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start));
        const QByteArray piece(raw, end - start);
        const QByteArray converted = convert(QString::fromUtf8(piece)).toUtf8();
        if (converted != piece) {
            send(B::SCI_SETTARGETRANGE, start, end);
            send(B::SCI_REPLACETARGET, converted.size(),
                 reinterpret_cast<long>(converted.constData()));
        }
    }
    endAction();
}

std::pair<int, int> SourceEditor::selectedLines() const
{
    const long start = send(B::SCI_GETSELECTIONSTART);
    const long end = send(B::SCI_GETSELECTIONEND);
    const int first = int(send(B::SCI_LINEFROMPOSITION, start));
    int last = int(send(B::SCI_LINEFROMPOSITION, end));
    if (last > first && send(B::SCI_POSITIONFROMLINE, last) == end) {
        --last;
    }
    return {first, last};
}

void SourceEditor::indentSelectedLines()
{
    const auto [first, last] = selectedLines();
    for (int line = first; line <= last; ++line) {
        m_component->indent(line);
    }
    endAction();
}

void SourceEditor::unindentSelectedLines()
{
    const auto [first, last] = selectedLines();
    for (int line = first; line <= last; ++line) {
        m_component->unindent(line);
    }
    endAction();
}

bool SourceEditor::selectToMatchingBracket()
{
    auto isBracket = [this](long pos) {
        const int c = int(send(B::SCI_GETCHARAT, pos));
        return pos >= 0 && pos < byteLength() && QByteArrayView("()[]{}").contains(char(c));
    };
    const long caretPos = send(B::SCI_GETCURRENTPOS);
    const long bracket =
        isBracket(caretPos) ? caretPos : (isBracket(caretPos - 1) ? caretPos - 1 : -1);
    const long partner = bracket < 0 ? -1 : send(B::SCI_BRACEMATCH, bracket, 0);
    if (partner < 0) {
        return false;
    }
    if (partner > bracket) {
        send(B::SCI_SETSEL, bracket, partner + 1);
    } else {
        send(B::SCI_SETSEL, bracket + 1, partner);
    }
    reportCaret();
    return true;
}

TextDelta SourceEditor::takeChanges()
{
    finishPendingInsert();
    return std::exchange(m_edits, TextDelta{});
}

void SourceEditor::onModified(int position, int type, int length)
{
    // The component adds notifications of its own to ours (the folding marks colouring sets);
    // they change no text.
    if (!(type & (B::SC_MOD_BEFOREINSERT | B::SC_MOD_BEFOREDELETE))) {
        return;
    }
    ++m_revision;
    m_highlighting->textChanging(position);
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
            followCaretLine(int(send(B::SCI_LINEFROMPOSITION, send(B::SCI_GETCURRENTPOS))));
            m_actionEdited = true;
        }
        if (send(B::SCI_LINEFROMPOSITION, position) == m_lastCaretLine) {
            m_caretLineEdited = true;
        }
    }
    if (type & B::SC_MOD_BEFOREINSERT) {
        m_pendingInsertPosition = position;
        m_pendingInsertLength = length;
    } else if (type & B::SC_MOD_BEFOREDELETE) {
        const auto *raw =
            reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, position, length));
        QByteArray removed(raw, length);
        if (removed.contains('\n')) {
            m_gutter->linesReplaced();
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
    const auto *raw = reinterpret_cast<const char *>(
        send(B::SCI_GETRANGEPOINTER, m_pendingInsertPosition, length));
    m_edits.add({m_pendingInsertPosition, {}, QByteArray(raw, length)});
}

void SourceEditor::followCaretLine(int line)
{
    if (line != m_lastCaretLine) {
        m_lastCaretLine = line;
        m_caretLineEdited = false;
    }
}

void SourceEditor::endAction()
{
    trimLineLeft();
    m_gutter->textChanged();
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
    // An edit may change the caret's line or column without moving its byte (a tab before it
    // replaced by a letter), so any change of the text counts as a move.
    const long main = send(B::SCI_GETMAINSELECTION);
    const CaretState now{send(B::SCI_GETSELECTIONNCARET, main),
                         send(B::SCI_GETSELECTIONNCARETVIRTUALSPACE, main),
                         send(B::SCI_GETSELECTIONNANCHOR, main),
                         send(B::SCI_GETSELECTIONNANCHORVIRTUALSPACE, main), m_revision};
    if (now != m_reported) {
        m_reported = now;
        markMatchingTags();
        Q_EMIT caretMoved();
    }
}

} // namespace korvane
