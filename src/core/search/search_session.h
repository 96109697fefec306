#pragma once

#include "core/search/folded_text.h"
#include "core/search/search_options.h"
#include "core/search/search_pattern.h"
#include "core/text/text_position.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace korvane {

// A span [start, end) of byte offsets into the linear text of a session.
struct ByteSpan
{
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const ByteSpan &, const ByteSpan &) = default;
};

// The outcome of one find. A match selects [start, end): downwards the anchor is the start and
// the caret the end, upwards the other way round. When nothing is found every position is the
// caret the search began from and nothing is to be selected.
struct FindResult
{
    bool found = false;
    TextPosition start;
    TextPosition end;
    TextPosition anchor;
    TextPosition caret;
    // The match as byte offsets into the editor text. A match that takes in the final line break
    // (a search text ending with an empty line) stops at the end of the text, as its selection.
    qsizetype startByte = 0;
    qsizetype endByte = 0;
};

// The document as search sees it, built once from the editor text and valid while that text does
// not change: the caller drops the session on any edit. It reads the editor text as the linear
// text (a line break after every line, the last one included) and holds its case-folded form
// (built on the first search that ignores case), a line-start index and a character index, so
// that one find costs in proportion to the distance it walks, not to the document's size.
//
// The session shares the caller's QByteArray (no copy; a later change to the caller's array
// detaches it). Memory beyond that: the folded text, about the text's size, once needed; 8 bytes
// per line and per 4 KB of text for the indexes. Nothing here throws; out-of-range carets are
// brought into the document (line into 1..lineCount(), column at least 1).
//
// Text form: UTF-8, lines separated by a single LF, no line end after the last line. Positions
// count lines and columns from 1, one column per character (Unicode code point); a caret column
// beyond its line's end stands at that line's break. Byte offsets count from 0 in the editor
// text; character offsets, like the carets of the linear view, count from 1.
class SearchSession
{
public:
    explicit SearchSession(const QByteArray &editorText);
    ~SearchSession();
    SearchSession(const SearchSession &) = delete;
    SearchSession &operator=(const SearchSession &) = delete;

    // The editor text. The linear text is this with one more line break at the end, at the
    // offset textSize(); that break is not stored.
    QByteArrayView text() const { return m_text; }
    qsizetype textSize() const { return m_text.size(); }
    int lineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // Length of a line in characters, the line break not included.
    int lineLength(int line) const;

    // The byte offset a caret stands before; a column beyond the line's end gives its line break.
    qsizetype byteOffset(TextPosition caret) const;
    // The caret before a byte offset; offsets past the end give the end of the last line.
    TextPosition position(qsizetype byteOffset) const;

    // The 1-based character offset of a caret in the linear text: characters before it plus one.
    qsizetype caretOffset(TextPosition caret) const;
    // The caret standing before a 1-based character offset of the linear text. An offset past the
    // last line break lands beyond the end of the last line; one below 1 gives line 1, column 1.
    TextPosition offsetToCaret(qsizetype offset) const;

    // The caret after the direction switch: moved forward (Down) or back (Up) by the length of the
    // selection between `anchor` and `caret`, each line break counted as one character.
    TextPosition directionSwitchCaret(TextPosition caret, TextPosition anchor,
                                      SearchDirection direction) const;

    // Finds the next match from `caret`: downwards the first one starting at or after it,
    // upwards the last one ending at or before it (overlapping occurrences are seen). With whole
    // words on, a candidate touching a letter is passed over and the search goes on beyond it.
    FindResult find(const SearchPattern &pattern, TextPosition caret,
                    SearchDirection direction) const;

    // The building blocks of find and replace-all, in byte offsets of the linear text, without
    // the whole-word rule: the first occurrence starting at or after `from`, and the last one
    // ending at or before `limit`. An occurrence made of the final line break alone is no
    // occurrence: that break is not part of the document.
    std::optional<ByteSpan> nextOccurrence(const SearchPattern &pattern, qsizetype from) const;
    std::optional<ByteSpan> previousOccurrence(const SearchPattern &pattern, qsizetype limit) const;
    // Whether the character ending at, or starting at, a byte offset of the linear text is a
    // letter.
    bool letterBefore(qsizetype offset) const;
    bool letterAt(qsizetype offset) const;

private:
    qsizetype lineStart(int line) const { return m_lineStarts[line - 1]; }
    qsizetype lineBreak(int line) const;
    qsizetype charactersBefore(qsizetype offset) const;
    qsizetype charactersBetween(qsizetype from, qsizetype to) const;
    qsizetype byteOfCharacter(qsizetype index) const;
    int lineOf(qsizetype offset) const;
    const FoldedText &folded() const;
    QByteArrayView haystack(const SearchPattern &pattern) const;
    qsizetype toHaystack(const SearchPattern &pattern, qsizetype offset) const;
    qsizetype fromHaystack(const SearchPattern &pattern, qsizetype offset) const;

    QByteArray m_text; // shared with the caller's copy, never written
    std::vector<qsizetype> m_lineStarts;
    std::vector<qsizetype> m_blockCharacters; // characters before each block of the linear text
    mutable std::unique_ptr<FoldedText> m_folded;
};

} // namespace korvane
