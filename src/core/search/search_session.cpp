/*
 * Answers find requests over one unchanging editor text with two indexes built in the constructor:
 * the byte offset where each line starts, and the count of characters before each 4096-byte block.
 * Caret and offset conversions combine these indexes with short UTF-8 scans, so each costs a
 * binary search plus a bounded scan. Occurrence searches run Boyer-Moore-Horspool over the text or
 * its folded form, built on first need, moving offsets in and out through haystack, toHaystack and
 * fromHaystack. find adds the whole-word rule and the selection's direction on top.
 */
#include "core/search/search_session.h"

#include "core/search/case_folding.h"
#include "core/search/utf8.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace korvane {

namespace {

// The character index keeps one count per block; finding a character costs at most a block scan.
constexpr qsizetype kBlock = 4096;
// Distances up to this many bytes or characters are cheaper to scan than to look up.
constexpr qsizetype kScanLimit = 2 * kBlock;

} // namespace

SearchSession::SearchSession(const QByteArray &editorText)
    : m_text(editorText)
{
    const char *const data = m_text.constData();
    const qsizetype size = m_text.size();
    m_lineStarts.push_back(0);
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        const void *hit = std::memchr(p, '\n', static_cast<size_t>(end - p));
        if (hit == nullptr) {
            break;
        }
        p = static_cast<const char *>(hit) + 1;
        m_lineStarts.push_back(p - data);
    }

    m_blockCharacters.reserve(size / kBlock + 1);
    qsizetype count = 0;
    // One entry per block, size / kBlock + 1 in all, so charactersBefore(textSize()) always finds
    // its block: with 8192 bytes the third entry stands for the empty block at byte 8192.
    for (qsizetype block = 0; block <= size / kBlock; ++block) {
        m_blockCharacters.push_back(count);
        const qsizetype from = block * kBlock;
        const qsizetype to = std::min(size, from + kBlock);
        count += utf8::countCharacters(data + from, data + to);
    }
}

SearchSession::~SearchSession() = default;

qsizetype SearchSession::lineBreak(int line) const
{
    // m_lineStarts[line] is the start of the next line, so one byte before it is this line's LF;
    // the last line's break is the unstored one at textSize().
    return line < lineCount() ? m_lineStarts[line] - 1 : textSize();
}

int SearchSession::lineLength(int line) const
{
    if (line < 1 || line > lineCount()) {
        return 0;
    }
    return static_cast<int>(charactersBetween(lineStart(line), lineBreak(line)));
}

qsizetype SearchSession::charactersBefore(qsizetype offset) const
{
    // Any offset past the stored text stands after the unstored final break: all characters plus
    // one.
    if (offset > textSize()) {
        return charactersBefore(textSize()) + 1; // the final line break
    }
    const qsizetype block = offset / kBlock;
    const char *data = m_text.constData();
    return m_blockCharacters[block] + utf8::countCharacters(data + block * kBlock, data + offset);
}

qsizetype SearchSession::charactersBetween(qsizetype from, qsizetype to) const
{
    // Short spans inside the stored text are counted directly; longer ones, or ones reaching the
    // unstored break, take two index lookups.
    if (to - from <= kScanLimit && to <= textSize()) {
        const char *data = m_text.constData();
        return utf8::countCharacters(data + from, data + to);
    }
    return charactersBefore(to) - charactersBefore(from);
}

qsizetype SearchSession::byteOfCharacter(qsizetype index) const
{
    // upper_bound picks the last block whose count is at most index, so the scan stays within one
    // block; an index at or past the character total scans to the end and gives size.
    const auto after = std::upper_bound(m_blockCharacters.begin(), m_blockCharacters.end(), index);
    const qsizetype block = (after - m_blockCharacters.begin()) - 1;
    const char *data = m_text.constData();
    const qsizetype size = textSize();
    qsizetype count = m_blockCharacters[block];
    for (qsizetype pos = block * kBlock; pos < size; ++pos) {
        if (!utf8::isContinuation(data[pos])) {
            if (count == index) {
                return pos;
            }
            ++count;
        }
    }
    return size;
}

int SearchSession::lineOf(qsizetype offset) const
{
    return static_cast<int>(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset) -
                            m_lineStarts.begin());
}

qsizetype SearchSession::byteOffset(TextPosition caret) const
{
    const int line = std::clamp(caret.line, 1, lineCount());
    const qsizetype start = lineStart(line);
    const qsizetype lineEnd = lineBreak(line);
    const qsizetype wanted = std::max(caret.column, 1) - 1;
    const char *data = m_text.constData();
    // Near the line start, skipCharacters walks the characters and stops at the line break, which
    // a column past the line's end therefore gets.
    if (wanted <= kScanLimit) {
        return utf8::skipCharacters(data + start, wanted, data + lineEnd) - data;
    }
    const qsizetype target = charactersBefore(start) + wanted;
    if (target >= charactersBefore(lineEnd)) {
        return lineEnd;
    }
    return byteOfCharacter(target);
}

TextPosition SearchSession::position(qsizetype byteOffset) const
{
    const qsizetype offset = std::clamp<qsizetype>(byteOffset, 0, textSize());
    const int line = lineOf(offset);
    return {line, 1 + static_cast<int>(charactersBetween(lineStart(line), offset))};
}

qsizetype SearchSession::caretOffset(TextPosition caret) const
{
    return charactersBefore(byteOffset(caret)) + 1;
}

TextPosition SearchSession::offsetToCaret(qsizetype offset) const
{
    const qsizetype index = offset - 1;
    if (index < 0) {
        return {1, 1};
    }
    if (index > charactersBefore(textSize())) {
        const int last = lineCount();
        return {last, static_cast<int>(offset - charactersBefore(lineStart(last)))};
    }
    const qsizetype byte = byteOfCharacter(index);
    const int line = lineOf(byte);
    return {line, static_cast<int>(index - charactersBefore(lineStart(line)) + 1)};
}

TextPosition SearchSession::directionSwitchCaret(TextPosition caret, TextPosition anchor,
                                                 SearchDirection direction) const
{
    // The direction alone decides: with anchor at offset 7 and caret at 10 the selection is 3
    // long, Down gives offset 13 and Up gives 7.
    const qsizetype at = caretOffset(caret);
    const qsizetype selected = std::abs(at - caretOffset(anchor));
    return offsetToCaret(direction == SearchDirection::Down ? at + selected : at - selected);
}

const FoldedText &SearchSession::folded() const
{
    // Built on the first call and kept for the session's life; const callers reach it through the
    // mutable pointer.
    if (!m_folded) {
        m_folded = std::make_unique<FoldedText>(m_text);
    }
    return *m_folded;
}

QByteArrayView SearchSession::haystack(const SearchPattern &pattern) const
{
    return pattern.options().matchCase ? QByteArrayView(m_text) : folded().text();
}

qsizetype SearchSession::toHaystack(const SearchPattern &pattern, qsizetype offset) const
{
    return pattern.options().matchCase ? offset : folded().toFolded(offset);
}

qsizetype SearchSession::fromHaystack(const SearchPattern &pattern, qsizetype offset) const
{
    return pattern.options().matchCase ? offset : folded().toOriginal(offset);
}

std::optional<ByteSpan> SearchSession::nextOccurrence(const SearchPattern &pattern,
                                                      qsizetype from) const
{
    const QByteArrayView needle = pattern.bytes();
    // Starting at textSize() or later finds nothing: only the unstored break lies there, and an
    // occurrence of it alone does not count.
    if (needle.isEmpty() || from < 0 || from >= textSize()) {
        return std::nullopt;
    }
    const QByteArrayView hay = haystack(pattern);
    const qsizetype start = toHaystack(pattern, from);
    const char *const end = hay.data() + hay.size();
    const char *hit = std::search(hay.data() + start, end,
                                  std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
    if (hit != end) {
        const qsizetype at = hit - hay.data();
        return ByteSpan{fromHaystack(pattern, at), fromHaystack(pattern, at + needle.size())};
    }
    // The final line break is not stored: it can only end an occurrence, and one made of that
    // break alone is not part of the document.
    const QByteArrayView head = needle.first(needle.size() - 1);
    // A stored hit is one byte longer than head and ends by the text's end, so it starts before
    // the tail occurrence; checking the tail only after a miss keeps the earliest. With match
    // case, "bar\n" in "foo\nbar" gives {4, 8}, the end being the unstored break rather than a
    // mapped offset.
    if (needle.back() == '\n' && !head.isEmpty() && hay.size() - head.size() >= start &&
        hay.endsWith(head)) {
        return ByteSpan{fromHaystack(pattern, hay.size() - head.size()), textSize() + 1};
    }
    return std::nullopt;
}

std::optional<ByteSpan> SearchSession::previousOccurrence(const SearchPattern &pattern,
                                                          qsizetype limit) const
{
    const QByteArrayView needle = pattern.bytes();
    if (needle.isEmpty() || limit <= 0) {
        return std::nullopt;
    }
    const QByteArrayView hay = haystack(pattern);
    // Searching the reversed text for the reversed needle meets the occurrence with the latest
    // end first, which is also the one with the latest start.
    using Back = std::reverse_iterator<const char *>;
    // Limits past the text are cut to textSize(), so an upward search never takes in the unstored
    // break; the reverse walk starts at the byte before the limit.
    const Back begin(hay.data() + toHaystack(pattern, std::min(limit, textSize())));
    const Back end(hay.data());
    const Back hit = std::search(
        begin, end, std::boyer_moore_horspool_searcher(Back(needle.end()), Back(needle.begin())));
    if (hit == end) {
        return std::nullopt;
    }
    // hit points at the match's last byte, so its base is the match end: "ab" in "abcab" with
    // limit 5 gives end 5, start 3.
    const qsizetype matchEnd = hit.base() - hay.data();
    return ByteSpan{fromHaystack(pattern, matchEnd - needle.size()),
                    fromHaystack(pattern, matchEnd)};
}

bool SearchSession::letterBefore(qsizetype offset) const
{
    if (offset <= 0 || offset > textSize()) {
        return false; // nothing, or the final line break
    }
    const char *data = m_text.constData();
    return isLetter(utf8::decodeBefore(data, data + offset).character);
}

bool SearchSession::letterAt(qsizetype offset) const
{
    if (offset < 0 || offset >= textSize()) {
        return false; // the final line break, or nothing
    }
    const char *data = m_text.constData();
    return isLetter(utf8::decode(data + offset, data + textSize()).character);
}

FindResult SearchSession::find(const SearchPattern &pattern, TextPosition caret,
                               SearchDirection direction) const
{
    const bool wholeWords = pattern.options().wholeWords;
    const auto rejected = [&](const ByteSpan &s) {
        return wholeWords && (letterBefore(s.start) || letterAt(s.end));
    };
    const qsizetype at = byteOffset(caret);
    std::optional<ByteSpan> hit;
    if (direction == SearchDirection::Down) {
        // Each retry starts at the rejected candidate's end (down) or start (up), so the search
        // moves strictly on and stops; occurrences overlapping a rejected one are not looked at.
        hit = nextOccurrence(pattern, at);
        while (hit && rejected(*hit)) {
            hit = nextOccurrence(pattern, hit->end);
        }
    } else {
        hit = previousOccurrence(pattern, at);
        while (hit && rejected(*hit)) {
            hit = previousOccurrence(pattern, hit->start);
        }
    }
    if (!hit) {
        // Both byte offsets are the caret's clamped byte offset, while the positions keep the
        // caret as given.
        return {false, caret, caret, caret, caret, at, at};
    }
    FindResult result;
    result.found = true;
    result.startByte = hit->start;
    // A match taking in the unstored break stops at the text's end, so endByte and end stay inside
    // the document.
    result.endByte = std::min(hit->end, textSize());
    result.start = position(result.startByte);
    result.end = position(result.endByte);
    const bool down = direction == SearchDirection::Down;
    result.anchor = down ? result.start : result.end;
    result.caret = down ? result.end : result.start;
    return result;
}

} // namespace korvane
