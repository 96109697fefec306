#include "platform/source_editor.h"

#include "core/documents/document.h"
#include "core/markup/comment_toggle.h"
#include "core/markup/tag_closing.h"
#include "core/markup/tag_matching.h"
#include "platform/editor_component.h"
#include "platform/line_number_gutter.h"

#include <QKeyEvent>

// The editor's line commands and the view's switches: wrap, visible blanks, folding, zoom.

namespace korvane {

namespace {

using B = QsciScintillaBase;

constexpr int kFoldMargin = 2;
// How far back typing looks for the tag being closed and the elements open: enough for any page
// written by hand, and a key on a huge page stays cheap.
constexpr long kTagWindow = 1 << 20;
constexpr long kFollowingLook = 256;
// How far a tag's partner is looked for on either side of the caret by the commands that go to
// it, and by the marks that follow every caret move: those must cost what a screen holds, not
// what the page does, and a partner further off is not on the screen to be seen anyway.
constexpr long kMatchWindow = 4L << 20;
constexpr long kMarkWindow = 64L << 10;
constexpr int kZoomMost = 20;
constexpr int kZoomLeast = -10;

} // namespace

void SourceEditor::duplicateLines()
{
    const auto [first, last] = selectedLines();
    const long start = send(B::SCI_POSITIONFROMLINE, first);
    const long end = send(B::SCI_GETLINEENDPOSITION, last);
    const auto *raw =
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start));
    const QByteArray copy = '\n' + QByteArray(raw, end - start);
    // The copy goes below, so the caret and selection stay on the lines they were on.
    send(B::SCI_INSERTTEXT, end, reinterpret_cast<long>(copy.constData()));
    endAction();
}

void SourceEditor::deleteLines()
{
    const auto [first, last] = selectedLines();
    long start = send(B::SCI_POSITIONFROMLINE, first);
    long end = send(B::SCI_POSITIONFROMLINE, last + 1);
    if (last + 1 >= lineCount()) {
        // The last line has no line end of its own: the one before it goes instead.
        end = byteLength();
        start = first > 0 ? send(B::SCI_GETLINEENDPOSITION, first - 1) : 0;
    }
    if (end > start) {
        send(B::SCI_DELETERANGE, start, end - start);
    }
    send(B::SCI_GOTOPOS, send(B::SCI_POSITIONFROMLINE, std::min(first, lineCount() - 1)));
    endAction();
}

void SourceEditor::moveLinesUp()
{
    if (selectedLines().first > 0) {
        send(B::SCI_MOVESELECTEDLINESUP);
    }
    endAction();
}

void SourceEditor::moveLinesDown()
{
    if (selectedLines().second + 1 < lineCount()) {
        send(B::SCI_MOVESELECTEDLINESDOWN);
    }
    endAction();
}

void SourceEditor::joinLines()
{
    auto [first, last] = selectedLines();
    last = std::min(std::max(last, first + 1), lineCount() - 1);
    if (last <= first) {
        return;
    }
    const long start = send(B::SCI_POSITIONFROMLINE, first);
    const long end = send(B::SCI_GETLINEENDPOSITION, last);
    const auto *raw =
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start));
    const QByteArrayView text(raw, end - start);
    QByteArray joined;
    joined.reserve(text.size());
    long caretAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            joined.append(text[i]);
            continue;
        }
        while (!joined.isEmpty() && (joined.back() == ' ' || joined.back() == '\t')) {
            joined.chop(1);
        }
        while (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) {
            ++i;
        }
        caretAt = long(joined.size());
        // An empty line joined on adds no blank of its own.
        if (!joined.isEmpty() && i + 1 < text.size() && text[i + 1] != '\n') {
            joined.append(' ');
        }
    }
    send(B::SCI_SETTARGETRANGE, start, end);
    send(B::SCI_REPLACETARGET, joined.size(), reinterpret_cast<long>(joined.constData()));
    send(B::SCI_GOTOPOS, start + caretAt);
    endAction();
}

void SourceEditor::toggleComment()
{
    const auto [first, last] = selectedLines();
    const long start = send(B::SCI_POSITIONFROMLINE, first);
    const long end = send(B::SCI_GETLINEENDPOSITION, last);
    const long from = std::max(0L, start - kTagWindow);
    const QByteArrayView before(
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, from, start - from)),
        start - from);
    CommentKind kind = CommentKind::Html;
    switch (highlighter()) {
    case Highlighter::Css:
        kind = CommentKind::Css;
        break;
    case Highlighter::JavaScript:
        kind = CommentKind::Line;
        break;
    case Highlighter::Html:
    case Highlighter::Php:
    case Highlighter::None:
        switch (embeddedCodeAt(before)) {
        case EmbeddedCode::Style:
            kind = CommentKind::Css;
            break;
        case EmbeddedCode::Script:
        case EmbeddedCode::Php:
            kind = CommentKind::Line;
            break;
        case EmbeddedCode::None:
            break;
        }
        break;
    }
    const auto *raw =
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, start, end - start));
    const QByteArray old(raw, end - start);
    const QByteArray toggled = toggledComment(old, kind);
    if (toggled == old) {
        return;
    }
    const bool selected = hasSelection();
    const long caretPos = send(B::SCI_GETCURRENTPOS);
    send(B::SCI_SETTARGETRANGE, start, end);
    send(B::SCI_REPLACETARGET, toggled.size(), reinterpret_cast<long>(toggled.constData()));
    const long newEnd = start + long(toggled.size());
    if (selected) {
        send(B::SCI_SETSEL, start, newEnd);
    } else {
        const long moved = caretPos + long(toggled.size()) - long(old.size());
        send(B::SCI_GOTOPOS, std::clamp(moved, start, newEnd));
    }
    endAction();
}

void SourceEditor::closeTag(QChar typed)
{
    if ((typed != QLatin1Char('>') && typed != QLatin1Char('/')) || !singleCaret() ||
        isReadOnly() || (highlighter() != Highlighter::Html && highlighter() != Highlighter::Php)) {
        return;
    }
    const long pos = send(B::SCI_GETCURRENTPOS);
    const auto [before, after] = textAroundCaret(kTagWindow, kFollowingLook);
    if (typed == QLatin1Char('>')) {
        const QByteArray closing = closingTagFor(before, after);
        if (!closing.isEmpty()) {
            // The caret stays between the tags.
            send(B::SCI_INSERTTEXT, pos, reinterpret_cast<long>(closing.constData()));
            send(B::SCI_GOTOPOS, pos);
        }
        return;
    }
    if (!before.endsWith("</")) {
        return;
    }
    const QByteArrayView outer = before.first(before.size() - 2);
    const QByteArray name = insideEmbeddedCode(outer) ? QByteArray() : innermostOpenElement(outer);
    if (name.isEmpty()) {
        return;
    }
    const QByteArray closing = "</" + name + '>';
    const QByteArray rest = name + '>';
    long end = pos + long(rest.size());
    if (after.startsWith(closing)) {
        // The closing tag typed is the one put in when the element was opened: step over it.
        send(B::SCI_DELETERANGE, pos - 2, 2);
        end = pos - 2 + long(closing.size());
    } else {
        send(B::SCI_INSERTTEXT, pos, reinterpret_cast<long>(rest.constData()));
    }
    send(B::SCI_GOTOPOS, end);
    m_typeThrough = rest;
    m_typeThroughAt = end;
    m_typeThroughRevision = m_revision;
}

std::pair<QByteArrayView, QByteArrayView> SourceEditor::textAroundCaret(long window,
                                                                        long following) const
{
    const long pos = send(B::SCI_GETCURRENTPOS);
    const long from = std::max(0L, pos - window);
    // Ending at the caret, the range leaves the component's gap where it is: no text moves, and
    // the range after it starts at the gap.
    const QByteArrayView before(
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, from, pos - from)), pos - from);
    const long length = std::min(following, long(byteLength()) - pos);
    const QByteArrayView after(
        reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, pos, length)), length);
    return {before, after};
}

bool SourceEditor::typeThrough(QKeyEvent *event)
{
    const bool pending = !m_typeThrough.isEmpty() && m_typeThroughRevision == m_revision &&
                         singleCaret() && send(B::SCI_GETCURRENTPOS) == m_typeThroughAt;
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_Meta || key == Qt::Key_AltGr) {
        return false; // the Shift of a ">" on its way
    }
    const QByteArray typed = event->text().toUtf8();
    if (!pending || typed.isEmpty() || !m_typeThrough.startsWith(typed)) {
        m_typeThrough.clear();
        return false;
    }
    m_typeThrough.remove(0, typed.size());
    return true;
}

std::optional<SourceEditor::TagPair> SourceEditor::tagPairAtCaret(long reach) const
{
    const Highlighter h = highlighter();
    if ((h != Highlighter::Html && h != Highlighter::Php) || !singleCaret()) {
        return std::nullopt;
    }
    const long pos = send(B::SCI_GETCURRENTPOS);
    const long length = byteLength();
    // A short look first: most carets stand on no tag, and that costs no more than this.
    long tagStart = -1;
    for (const long window : {std::min(4096L, reach), reach}) {
        // An opening tag's partner lies after it, and nothing before its "<" is read: a range
        // reaching far back over the caret would have the component move megabytes of text
        // here and back at the next key.
        const long from = tagStart >= 0 ? tagStart : std::max(0L, pos - window);
        const long to = std::min(length, pos + window);
        const QByteArrayView text(
            reinterpret_cast<const char *>(send(B::SCI_GETRANGEPOINTER, from, to - from)),
            to - from);
        const std::optional<TagSpan> tag = tagAt(text, pos - from);
        if (!tag) {
            return std::nullopt;
        }
        if (window != reach) {
            tagStart = tag->closing ? -1 : from + tag->start;
            continue;
        }
        const std::optional<TagSpan> partner = partnerOf(text, *tag);
        if (!partner) {
            return std::nullopt;
        }
        return TagPair{from + tag->start,     from + tag->end,     from + tag->nameStart,
                       from + partner->start, from + partner->end, from + partner->nameStart,
                       tag->nameLength};
    }
    return std::nullopt;
}

void SourceEditor::markMatchingTags()
{
    const std::optional<TagPair> pair = tagPairAtCaret(kMarkWindow);
    const std::pair<qsizetype, qsizetype> marked = pair
                                                       ? std::pair{pair->tagName, pair->partnerName}
                                                       : std::pair<qsizetype, qsizetype>{-1, -1};
    if (marked == m_markedTags) {
        return;
    }
    send(B::SCI_SETINDICATORCURRENT, m_tagIndicator);
    for (const qsizetype at : {m_markedTags.first, m_markedTags.second}) {
        if (at >= 0 && at < byteLength()) {
            send(B::SCI_INDICATORCLEARRANGE, at, std::min<qsizetype>(256, byteLength() - at));
        }
    }
    m_markedTags = marked;
    if (pair) {
        send(B::SCI_INDICATORFILLRANGE, pair->tagName, pair->nameLength);
        send(B::SCI_INDICATORFILLRANGE, pair->partnerName, pair->nameLength);
    }
}

bool SourceEditor::goToMatchingTag()
{
    const std::optional<TagPair> pair = tagPairAtCaret(kMatchWindow);
    if (!pair) {
        return false;
    }
    selectBytes(pair->partnerName, pair->partnerName);
    return true;
}

bool SourceEditor::selectElement()
{
    const std::optional<TagPair> pair = tagPairAtCaret(kMatchWindow);
    if (!pair) {
        return false;
    }
    selectBytes(std::min(pair->tagStart, pair->partnerStart),
                std::max(pair->tagEnd, pair->partnerEnd));
    return true;
}

void SourceEditor::setWordWrap(bool wrap)
{
    send(B::SCI_SETWRAPMODE, wrap ? B::SC_WRAP_WORD : B::SC_WRAP_NONE);
    m_gutter->viewChanged();
}

bool SourceEditor::wordWrap() const
{
    return send(B::SCI_GETWRAPMODE) != B::SC_WRAP_NONE;
}

void SourceEditor::setBlanksShown(bool shown)
{
    send(B::SCI_SETVIEWWS, shown ? B::SCWS_VISIBLEALWAYS : B::SCWS_INVISIBLE);
}

bool SourceEditor::blanksShown() const
{
    return send(B::SCI_GETVIEWWS) != B::SCWS_INVISIBLE;
}

void SourceEditor::setLineEndsShown(bool shown)
{
    send(B::SCI_SETVIEWEOL, shown ? 1 : 0);
}

bool SourceEditor::lineEndsShown() const
{
    return send(B::SCI_GETVIEWEOL) != 0;
}

void SourceEditor::setFoldMarginShown(bool shown)
{
    if (shown == m_foldMargin) {
        return;
    }
    m_foldMargin = shown;
    if (shown) {
        m_component->setFolding(QsciScintilla::BoxedTreeFoldStyle, kFoldMargin);
    } else {
        // Folded lines would stay hidden with no margin to open them.
        send(B::SCI_FOLDALL, B::SC_FOLDACTION_EXPAND);
        m_component->setFolding(QsciScintilla::NoFoldStyle, kFoldMargin);
    }
    applyFolding();
}

bool SourceEditor::foldMarginShown() const
{
    return m_foldMargin;
}

void SourceEditor::applyFolding()
{
    // Only with the margin shown does the lexer do the work of marking where blocks start.
    const char *on = m_foldMargin ? "1" : "0";
    for (const char *property : {"fold", "fold.html", "fold.hypertext.comment", "fold.comment"}) {
        send(B::SCI_SETPROPERTY, reinterpret_cast<unsigned long>(property),
             reinterpret_cast<long>(on));
    }
    // A property that changes restyles from the start as far as the view needs, no further.
    send(B::SCI_SETPROPERTY, reinterpret_cast<unsigned long>("fold.compact"),
         reinterpret_cast<long>("0"));
}

void SourceEditor::zoomIn()
{
    send(B::SCI_SETZOOM, std::min(zoom() + 1, kZoomMost));
    m_gutter->refresh();
}

void SourceEditor::zoomOut()
{
    send(B::SCI_SETZOOM, std::max(zoom() - 1, kZoomLeast));
    m_gutter->refresh();
}

void SourceEditor::resetZoom()
{
    send(B::SCI_SETZOOM, 0);
    m_gutter->refresh();
}

int SourceEditor::zoom() const
{
    return int(send(B::SCI_GETZOOM));
}

} // namespace korvane
