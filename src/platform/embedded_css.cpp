#include "platform/embedded_css.h"

#include "core/text/css_tokens.h"
#include "platform/component_reads.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

#include <algorithm>

namespace korvane {

namespace {

using B = QsciScintillaBase;

// How far above the view a <style> element may begin and still colour the view.
constexpr long kLookBack = 256 * 1024;
// The most text in view that is restyled: the lines of a minified page run for megabytes, and
// restyling all of one at every key would cost in proportion to the page.
constexpr long kMostInView = 256 * 1024;

// The lexer's styles of a page that may hold a sheet's text: plain text and markup.
constexpr int kLastMarkupStyle = 31;
constexpr int kTagStyle = 1;
constexpr int kAttributeStyle = 3;
constexpr int kInTagStyle = 8;
constexpr int kDoubleQuotedStyle = 6;
constexpr int kSingleQuotedStyle = 7;

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

// Whether `text` holds the word `name` at `at`, letter case ignored, not as part of a longer name.
bool wordAt(QByteArrayView text, qsizetype at, QByteArrayView name)
{
    if (at < 0 || at + name.size() > text.size()) {
        return false;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        if ((text[at + i] | 0x20) != name[i]) {
            return false;
        }
    }
    return at + name.size() == text.size() || !isNameChar(text[at + name.size()]);
}

} // namespace

EmbeddedCss::EmbeddedCss(QsciScintilla *editor)
    : m_editor(editor)
{}

long EmbeddedCss::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return sendCounted(*m_editor, message, wParam, lParam);
}

void EmbeddedCss::restyle(long start, long end)
{
    const long styled = send(B::SCI_GETENDSTYLED);
    // The character before where the lexer resumes stays the lexer's.
    const long limit = std::min(end, styled - 1);
    if (limit <= start || limit - start > kMostInView) {
        return;
    }
    restyleBlocks(sheetBeginning(start), start, limit);
    restyleAttributes(start, limit);
    send(B::SCI_STARTSTYLING, static_cast<unsigned long>(styled), 0);
}

void EmbeddedCss::textChanging(long position)
{
    if (position < m_lookBack.before) {
        m_lookBack = {};
    }
}

EmbeddedCss::LookBack EmbeddedCss::lastSheetTag(long from, long to) const
{
    LookBack found{to, from, -1, false};
    if (to <= from) {
        return found;
    }
    // The text above the view only: a range over the caret would move the component's gap, and
    // megabytes of text with it, here and back at the next key.
    const auto *pointer = reinterpret_cast<const char *>(
        send(B::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    const QByteArrayView text(pointer, to - from);
    for (qsizetype at = text.lastIndexOf('<'); at >= 0;
         at = at == 0 ? -1 : text.lastIndexOf('<', at - 1)) {
        const bool opening = wordAt(text, at + 1, "style");
        if ((opening || wordAt(text, at + 1, "/style")) &&
            send(B::SCI_GETSTYLEAT, static_cast<unsigned long>(from + at)) == kTagStyle) {
            found.tag = from + at;
            found.opening = opening;
            break;
        }
    }
    return found;
}

long EmbeddedCss::sheetBeginning(long start)
{
    const long from = std::max(0L, start - kLookBack);
    // A tag is told by its name and the character after it ("</style" and one more): one that
    // ends where a search ended may be judged otherwise once the text after it is read.
    constexpr long kTagReach = 8;
    LookBack &known = m_lookBack;
    const bool reusable = known.before >= 0 && known.searchedFrom <= from;
    if (reusable && start >= known.before && known.tag < known.before - kTagReach) {
        // Moved down, or stayed: only what came above the view since needs a look.
        const LookBack more = lastSheetTag(std::max(from, known.before - kTagReach), start);
        known = more.tag >= 0 ? LookBack{start, known.searchedFrom, more.tag, more.opening}
                              : LookBack{start, known.searchedFrom, known.tag, known.opening};
    } else if (known.before >= 0 && start < known.before && known.tag >= 0 &&
               known.tag < start - kTagReach) {
        // Moved up, still below the last tag: nothing between it and the view.
        known.before = start;
    } else {
        known = lastSheetTag(from, start);
    }
    return known.opening && known.tag >= from ? known.tag : start;
}

void EmbeddedCss::restyleBlocks(long scan, long start, long limit)
{
    // From where the sheet in force begins: the view's own text in most cases, so that reading
    // it moves no more of the component's text than the view holds.
    const auto *pointer = reinterpret_cast<const char *>(
        send(B::SCI_GETRANGEPOINTER, static_cast<unsigned long>(scan), limit - scan));
    const long from = scan;
    // Read in place: styling moves no text, and this runs at every key and caret move.
    const QByteArrayView text(pointer, limit - from);
    const auto isTag = [&](qsizetype at, QByteArrayView name) {
        return wordAt(text, at + 1, name) &&
               send(B::SCI_GETSTYLEAT, static_cast<unsigned long>(from + at)) == kTagStyle;
    };
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype open = text.indexOf('<', at);
        while (open >= 0 && !isTag(open, "style")) {
            open = text.indexOf('<', open + 1);
        }
        const qsizetype body = open < 0 ? -1 : text.indexOf('>', open);
        if (body < 0) {
            return;
        }
        qsizetype close = text.indexOf('<', body);
        while (close >= 0 && !isTag(close, "/style")) {
            close = text.indexOf('<', close + 1);
        }
        const qsizetype bodyEnd = close < 0 ? text.size() : close;
        if (from + bodyEnd > start) {
            write(from + body + 1, from + bodyEnd, text.constData() + body + 1, true);
        }
        at = bodyEnd;
    }
}

void EmbeddedCss::restyleAttributes(long start, long limit)
{
    const QByteArray cells = readStyledText(*m_editor, start, limit);
    const long count = limit - start;
    const auto charAt = [&cells](long i) { return cells[qsizetype(2 * i)]; };
    const auto styleAt = [&cells](long i) {
        return int(static_cast<unsigned char>(cells[qsizetype(2 * i + 1)]));
    };
    QByteArray text(count, '\0');
    for (long i = 0; i < count; ++i) {
        text[qsizetype(i)] = charAt(i);
    }
    const QByteArray lower = text.toLower();
    for (qsizetype at = 0; (at = lower.indexOf("tyle", at + 1)) > 0;) {
        const long name = at - 1;
        if (!wordAt(text, name, "style") || styleAt(name) != kAttributeStyle ||
            (name > 0 && styleAt(name - 1) == kAttributeStyle)) {
            continue;
        }
        long quote = name + 5;
        while (quote < count && styleAt(quote) == kInTagStyle) {
            ++quote;
        }
        if (quote >= count || (charAt(quote) != '"' && charAt(quote) != '\'') ||
            (styleAt(quote) != kDoubleQuotedStyle && styleAt(quote) != kSingleQuotedStyle)) {
            continue;
        }
        long valueEnd = text.indexOf(charAt(quote), quote + 1);
        valueEnd = valueEnd < 0 ? count : valueEnd;
        write(start + quote + 1, start + valueEnd, text.constData() + quote + 1, false);
        at = valueEnd;
    }
}

// Gives [from, to) the styles of its sheet tokens, where the lexer left it plain, markup or a
// quoted value; a server block inside keeps its own styles, a line end the lexer's.
void EmbeddedCss::write(long from, long to, const char *text, bool sheet)
{
    if (to <= from) {
        return;
    }
    const std::vector<CssToken> tokens = cssTokens(
        QByteArrayView(text, to - from), sheet ? CssStart::Sheet : CssStart::Declarations);
    const QByteArray cells = readStyledText(*m_editor, from, to);
    QByteArray styles(to - from, '\0');
    bool changed = false;
    for (long i = 0; i < to - from; ++i) {
        const int old = static_cast<unsigned char>(cells[qsizetype(2 * i + 1)]);
        const bool plain = old <= kLastMarkupStyle || old >= kFirstStyle;
        const bool lineEnd = text[i] == '\n' || text[i] == '\r';
        const int style = plain && !lineEnd ? kFirstStyle + int(tokens[std::size_t(i)]) : old;
        styles[qsizetype(i)] = char(style);
        changed = changed || style != old;
    }
    if (changed) {
        send(B::SCI_STARTSTYLING, static_cast<unsigned long>(from), 0);
        send(B::SCI_SETSTYLINGEX, static_cast<unsigned long>(to - from),
             reinterpret_cast<long>(styles.constData()));
    }
}

} // namespace korvane
