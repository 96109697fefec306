/*
 * Breaks over-long lines of editor text so that none is longer than a limit. firstLongLine finds
 * where the first such line starts; if there is none, nothing is copied. Otherwise breakLongLines
 * copies the bytes before that line unchanged and rebuilds the rest, cutting each long line into
 * pieces chosen by pieceLength and ending each piece with a '\n'.
 */
#include "core/text/long_lines.h"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {

// Where the first line longer than `limit` starts, or -1.
qsizetype firstLongLine(const QByteArray &text, qsizetype limit)
{
    // Only a line with more than `limit` bytes left from its start can be too long, so the loop
    // stops once the tail is short. For example, with limit 4 and "ab\nabcdef", "ab" fits and the
    // answer is 3.
    const char *const begin = text.constData();
    const char *const end = begin + text.size();
    const char *line = begin;
    while (end - line > limit) {
        const auto *nl = static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
        const char *lineEnd = nl ? nl : end;
        if (lineEnd - line > limit) {
            return line - begin;
        }
        if (!nl) {
            break;
        }
        line = nl + 1;
    }
    return -1;
}

bool isBreakAfter(char c)
{
    return c == ' ' || c == '>' || c == ';' || c == ',' || c == '}';
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the first piece of a line that starts at `line` and is longer than `limit`.
qsizetype pieceLength(const char *line, qsizetype limit)
{
    // A break character is looked for only in the final eighth of the limit, and always at least
    // one byte. With limit 10000 this means n from 10000 down to 8751; with limit 4 only n = 4 is
    // tried.
    const qsizetype shortest = limit - std::max<qsizetype>(limit / 8, 1);
    for (qsizetype n = limit; n > shortest; --n) {
        // line[n - 1] is the last byte of the piece, so the break character stays at the end of
        // that piece.
        if (isBreakAfter(line[n - 1])) {
            return n;
        }
    }
    qsizetype n = limit;
    // line[n] is the first byte of the next piece. While it is a UTF-8 continuation byte, the cut
    // moves back so that no sequence is split. Since the limit is at least 4, this moves back at
    // most 3 bytes, and n > 1 keeps each piece non-empty.
    while (n > 1 && isContinuation(line[n])) {
        --n;
    }
    return n;
}

} // namespace

bool breakLongLines(QByteArray &editorText, qsizetype limit)
{
    limit = std::max<qsizetype>(limit, 4); // room for a whole UTF-8 sequence
    qsizetype from = firstLongLine(editorText, limit);
    if (from < 0) {
        return false;
    }
    QByteArray out;
    // Each piece adds one '\n' at most every `limit` bytes, so this reserve normally avoids
    // regrowing the buffer.
    out.reserve(editorText.size() + editorText.size() / limit + 1);
    out.append(editorText.constData(), from);
    const char *const end = editorText.constData() + editorText.size();
    const char *p = editorText.constData() + from;
    while (p < end) {
        const auto *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *lineEnd = nl ? nl : end;
        while (lineEnd - p > limit) {
            const qsizetype n = pieceLength(p, limit);
            out.append(p, n);
            out.append('\n');
            p += n;
        }
        out.append(p, lineEnd - p);
        if (nl) {
            out.append('\n');
        }
        p = nl ? nl + 1 : end;
    }
    editorText = std::move(out);
    return true;
}

} // namespace korvane
