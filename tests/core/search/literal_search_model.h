/*
 * Models find and replace over a document kept as lines split at LF. For searching, Editor builds
 * a linear text in which every line, the last included, ends with CR, and numbers its characters
 * from 1. The views before and from the caret are cut from that same text, so the length before
 * the caret plus an index into a view gives an index into the linear text. A found range is turned
 * back into carets by offsetToCaret, and replaceAll edits the LF-joined text by character index
 * and then splits it again.
 */
#pragma once

// A deliberately naive model of find and replace for cross-checking the search engine. It works
// on whole characters (UTF-32) and rebuilds "the text before the caret" and "the text from the
// caret" at every step, exactly as the loops are described, so it is slow but easy to trust.

#include "core/search/search_options.h"
#include "core/text/text_position.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane::model {

using Text = std::u32string;

inline Text toText(const QString &s)
{
    const QList<uint> ucs4 = s.toUcs4();
    return Text(ucs4.begin(), ucs4.end());
}

inline QString toQString(const Text &t)
{
    return QString::fromUcs4(t.data(), t.size());
}

// Because a letter is a character whose upper and lower case differ, a digit or underscore next to
// a match does not stop it being a whole word.
inline bool isLetter(char32_t c)
{
    return QChar::toUpper(c) != QChar::toLower(c);
}

// Each code point folds to exactly one code point, so a folded view has the same length as the
// linear text it came from and offsets still line up.
inline Text fold(Text t)
{
    for (char32_t &c : t) {
        c = QChar::toLower(c);
    }
    return t;
}

// For a match, anchor and caret are its two ends, with caret on the side the search moved toward.
// When nothing is found, both equal the starting caret.
struct Outcome
{
    bool found = false;
    TextPosition anchor;
    TextPosition caret;
};

class Editor
{
public:
    Editor(const QString &text, SearchOptions options)
        : m_options(options)
    {
        setText(toText(text));
    }

    Text text() const
    {
        Text t;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            t += (i ? U"\n" : U"") + m_lines[i];
        }
        return t;
    }

    // Outcome of one find from `caret`; the pattern is a box text (lines joined by CR).
    Outcome find(const QString &boxText, TextPosition caret, SearchDirection direction) const
    {
        Text p = toText(boxText);
        if (!m_options.matchCase) {
            p = fold(p);
        }
        const Outcome none{false, caret, caret};
        // An empty pattern never matches, so the caret stays put.
        if (p.empty()) {
            return none;
        }
        const Text linear = this->linear();
        TextPosition at = caret;
        for (;;) {
            Text view = direction == SearchDirection::Down ? fromCaret(at) : beforeCaret(at);
            if (!m_options.matchCase) {
                view = fold(view);
            }
            const long long b = static_cast<long long>(beforeCaret(at).size());
            long long start = 0; // 1-based offsets of the linear text
            if (direction == SearchDirection::Down) {
                const std::size_t c = view.find(p);
                // An occurrence of the final line break alone is not part of the document.
                if (c == Text::npos || b + static_cast<long long>(c) + 1 >= linearSize()) {
                    return none;
                }
                start = b + static_cast<long long>(c) + 1;
            } else {
                long long last = 0;
                // Every occurrence in the view is visited, overlapping ones included, so last ends
                // as the 1-based start of the rightmost occurrence lying wholly before the caret.
                for (std::size_t from = 0; (from = view.find(p, from)) != Text::npos; ++from) {
                    last = static_cast<long long>(from) + 1;
                }
                if (last == 0) {
                    return none;
                }
                start = last;
            }
            // end is one past the match, so linear[start - 2] is the character before it and
            // linear[end - 1] the one after. When end exceeds linearSize, the match reaches the
            // final CR and has no character after it.
            const long long end = start + static_cast<long long>(p.size());
            const bool rejected =
                m_options.wholeWords && ((start >= 2 && isLetter(linear[start - 2])) ||
                                         (end <= linearSize() && isLetter(linear[end - 1])));
            if (!rejected) {
                return direction == SearchDirection::Down
                           ? Outcome{true, offsetToCaret(start), offsetToCaret(end)}
                           : Outcome{true, offsetToCaret(end), offsetToCaret(start)};
            }
            // A rejected match is skipped as a whole: searching down resumes at its end and up at
            // its start, so occurrences overlapping it are never tried.
            at = offsetToCaret(direction == SearchDirection::Down ? end : start);
        }
    }

    // The replace-all loop: find, replace the selection, search on from the inserted text.
    // Returns the number of replacements; `caret` ends where the last search began.
    int replaceAll(const QString &boxText, const QString &replacement, TextPosition &caret,
                   SearchDirection direction)
    {
        const Text r = toText(replacement);
        int count = 0;
        for (Outcome o = find(boxText, caret, direction); o.found;
             o = find(boxText, caret, direction)) {
            const TextPosition start = direction == SearchDirection::Down ? o.anchor : o.caret;
            const TextPosition end = direction == SearchDirection::Down ? o.caret : o.anchor;
            Text t = text();
            const std::size_t from = index(t, start);
            const std::size_t to = index(t, end);
            Text inserted = r;
            std::replace(inserted.begin(), inserted.end(), U'\r', U'\n');
            t.replace(from, to - from, inserted);
            setText(t);
            // Down goes on after the inserted text and up before it, so neither direction searches
            // its own insertion.
            caret = direction == SearchDirection::Down ? positionOf(t, from + inserted.size())
                                                       : positionOf(t, from);
            ++count;
        }
        return count;
    }

private:
    // An empty text gives one empty line and a trailing LF gives a final empty line, so m_lines is
    // never empty, which offsetToCaret relies on when it calls back().
    void setText(const Text &t)
    {
        m_lines.clear();
        std::size_t from = 0;
        for (;;) {
            const std::size_t nl = t.find(U'\n', from);
            m_lines.push_back(t.substr(from, nl == Text::npos ? Text::npos : nl - from));
            if (nl == Text::npos) {
                break;
            }
            from = nl + 1;
        }
    }

    Text linear() const
    {
        Text t;
        for (const Text &line : m_lines) {
            t += line + U"\r";
        }
        return t;
    }

    long long linearSize() const { return static_cast<long long>(linear().size()); }

    // A column past the line's end is clipped here and yields an empty rest in fromCaret, so such
    // a caret acts as the line's end in both views.
    Text beforeCaret(TextPosition c) const
    {
        Text t;
        for (int y = 1; y < c.line; ++y) {
            t += m_lines[y - 1] + U"\r";
        }
        const Text &line = m_lines[c.line - 1];
        return t + line.substr(0, std::min<std::size_t>(c.column - 1, line.size()));
    }

    Text fromCaret(TextPosition c) const
    {
        const Text &line = m_lines[c.line - 1];
        Text t = c.column - 1 < static_cast<int>(line.size()) ? line.substr(c.column - 1) : Text();
        t += U"\r";
        for (std::size_t y = c.line; y < m_lines.size(); ++y) {
            t += m_lines[y] + U"\r";
        }
        return t;
    }

    // The editor cannot put a caret past its last line: an offset there ends the last line.
    TextPosition offsetToCaret(long long n) const
    {
        long long before = 0;
        for (std::size_t y = 0; y < m_lines.size(); ++y) {
            const long long len = static_cast<long long>(m_lines[y].size());
            // Each line takes its length plus one offsets, the extra one for its CR. Example: for
            // lines "ab" and "cd", n = 3 gives (1, 3) after "b", and n = 4 gives (2, 1).
            if (before + len + 1 >= n) {
                return {static_cast<int>(y) + 1, static_cast<int>(n - before)};
            }
            before += len + 1;
        }
        // Offsets past the final CR land here, at the end of the last line.
        return {static_cast<int>(m_lines.size()), static_cast<int>(m_lines.back().size()) + 1};
    }

    // Maps a caret to an index in the LF-joined text, clipping its column to the line's end;
    // positionOf below maps the other way.
    static std::size_t index(const Text &t, TextPosition p)
    {
        std::size_t i = 0;
        for (int y = 1; y < p.line; ++y) {
            i = t.find(U'\n', i) + 1;
        }
        const std::size_t lineEnd = std::min(t.find(U'\n', i), t.size());
        return std::min(i + p.column - 1, lineEnd);
    }

    // The line is one plus the number of LFs before i, and the column is one plus the number of
    // characters since the last of them.
    static TextPosition positionOf(const Text &t, std::size_t i)
    {
        const Text head = t.substr(0, i);
        const std::size_t nl = head.rfind(U'\n');
        const int line = 1 + static_cast<int>(std::count(head.begin(), head.end(), U'\n'));
        return {line, static_cast<int>(nl == Text::npos ? i : i - nl - 1) + 1};
    }

    std::vector<Text> m_lines;
    SearchOptions m_options;
};

} // namespace korvane::model
