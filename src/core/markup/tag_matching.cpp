/*
 * Finds the element tag whose name the caret stands on and the tag that pairs with it.
 * tagStartingAt reads one opening or closing tag from its "<", passing over quoted values, and
 * tagAt walks back from the caret to that "<". partnerOf scans forward from an opening tag or back
 * from a closing one. It counts same-named tags to follow nesting and skips comments whole.
 */
#include "core/markup/tag_matching.h"

#include "core/markup/tag_closing.h"

namespace korvane {

namespace {

// Bounds both the walk back from the caret and the length of one tag; a longer tag is not found.
constexpr qsizetype kLongestTag = 4096;

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The tag whose "<" is at `lt`, when it is an element's opening or closing tag.
std::optional<TagSpan> tagStartingAt(QByteArrayView text, qsizetype lt)
{
    TagSpan tag;
    tag.start = lt;
    qsizetype p = lt + 1;
    if (p < text.size() && text[p] == '/') {
        tag.closing = true;
        ++p;
    }
    if (p >= text.size() || !isMarkupNameStart(text[p])) {
        return std::nullopt;
    }
    tag.nameStart = p;
    while (p < text.size() && isMarkupNameChar(text[p])) {
        ++p;
    }
    tag.nameLength = p - tag.nameStart;
    // The ">" outside quoted attribute values ends the tag.
    char quote = 0;
    for (; p < text.size() && p - lt < kLongestTag; ++p) {
        const char c = text[p];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            return std::nullopt;
        } else if (c == '>') {
            tag.end = p + 1;
            const QByteArrayView name = text.sliced(tag.nameStart, tag.nameLength);
            // Closing tags are kept whatever their name; only the openings of void or self-closed
            // elements are dropped.
            if (!tag.closing && (text[p - 1] == '/' || isVoidElement(name))) {
                return std::nullopt;
            }
            return tag;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TagSpan> tagAt(QByteArrayView text, qsizetype pos)
{
    // A caret at the end of the text starts on its last byte; an empty text gives p = -1 and so
    // nullopt.
    qsizetype p = std::min(pos, text.size() - 1);
    // From the caret back over the name (and the "/") to the "<".
    for (qsizetype steps = 0; p >= 0 && steps < kLongestTag; --p, ++steps) {
        const char c = text[p];
        if (c == '<') {
            const std::optional<TagSpan> tag = tagStartingAt(text, p);
            // Only a caret on the "<", the "/" or the name counts: for "<div class>", positions 0
            // to 4 match and 5 does not.
            if (tag && pos <= tag->nameStart + tag->nameLength) {
                return tag;
            }
            return std::nullopt;
        }
        // The byte at the caret itself may be anything, as the caret stands before it.
        if (!isMarkupNameChar(c) && c != '/' && p != pos) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<TagSpan> partnerOf(QByteArrayView text, const TagSpan &tag)
{
    const QByteArrayView name = text.sliced(tag.nameStart, tag.nameLength);
    int depth = 0;
    if (!tag.closing) {
        for (qsizetype p = tag.end; p < text.size(); ++p) {
            if (text[p] != '<') {
                continue;
            }
            if (text.sliced(p).startsWith("<!--")) {
                const qsizetype close = text.indexOf("-->", p + 4);
                if (close < 0) {
                    return std::nullopt;
                }
                // p lands on the comment's ">" and the loop's ++p moves past it; an unclosed
                // comment leaves no partner.
                p = close + 2;
                continue;
            }
            const std::optional<TagSpan> other = tagStartingAt(text, p);
            if (!other || !sameName(text.sliced(other->nameStart, other->nameLength), name)) {
                continue;
            }
            if (!other->closing) {
                ++depth;
            } else if (depth-- == 0) {
                return other;
            }
        }
        return std::nullopt;
    }
    for (qsizetype p = tag.start - 1; p >= 0; --p) {
        const char c = text[p];
        if (c == '>' && p >= 2 && text[p - 1] == '-' && text[p - 2] == '-') {
            // Jumps to the comment's "<!--"; the loop's --p then moves before it, so nothing
            // inside the comment is read.
            p = text.first(p).lastIndexOf("<!--");
            if (p < 0) {
                return std::nullopt;
            }
            continue;
        }
        if (c != '<') {
            continue;
        }
        const std::optional<TagSpan> other = tagStartingAt(text, p);
        if (!other || !sameName(text.sliced(other->nameStart, other->nameLength), name)) {
            continue;
        }
        if (other->closing) {
            ++depth;
        } else if (depth-- == 0) {
            return other;
        }
    }
    return std::nullopt;
}

} // namespace korvane
