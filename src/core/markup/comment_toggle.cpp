/*
 * Toggles comments on a run of editor lines, working on raw bytes where only spaces and tabs count
 * as indent. toggledComment picks the marks for the kind. Block kinds wrap or unwrap the whole
 * trimmed text between two marks. The line kind adds or strips "//" on each line.
 */
#include "core/markup/comment_toggle.h"

#include <QList>

#include <algorithm>

namespace korvane {

namespace {

qsizetype indentOf(QByteArrayView line)
{
    qsizetype n = 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t')) {
        ++n;
    }
    return n;
}

bool isBlank(QByteArrayView line)
{
    return indentOf(line) == line.size();
}

QByteArray toggledLineComments(QByteArrayView text)
{
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    // The lines count as commented only if every non-blank one starts with "//" after its indent.
    // A selection of only blank lines also counts, and comes back unchanged.
    const bool commented = std::ranges::all_of(lines, [](const QByteArray &line) {
        return isBlank(line) || line.sliced(indentOf(line)).startsWith("//");
    });
    // The marks of added comments line up at the smallest indent.
    qsizetype column = -1;
    for (const QByteArray &line : lines) {
        if (!isBlank(line)) {
            column = column < 0 ? indentOf(line) : std::min(column, indentOf(line));
        }
    }
    QList<QByteArray> out;
    for (const QByteArray &line : lines) {
        if (isBlank(line)) {
            out.append(line);
        } else if (commented) {
            const qsizetype at = indentOf(line);
            // Removes "// " or a bare "//". For "  // x", at is 2 and line[4] is a space, so three
            // bytes go and "  x" is left.
            const qsizetype drop = line.size() > at + 2 && line[at + 2] == ' ' ? 3 : 2;
            out.append(line.first(at) + line.sliced(at + drop));
        } else {
            // For "  a" and "    b" the column is 2, giving "  // a" and "  //   b".
            out.append(line.first(column) + "// " + line.sliced(column));
        }
    }
    return out.join('\n');
}

QByteArray toggledBlockComment(QByteArrayView text, QByteArrayView open, QByteArrayView close)
{
    // The indent before the first text, and the spaces, tabs and line ends after the last, stay
    // outside the marks. Text made only of such bytes is returned as it was.
    const qsizetype start = indentOf(text);
    qsizetype end = text.size();
    while (end > start &&
           (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n')) {
        --end;
    }
    if (end <= start) {
        return text.toByteArray();
    }
    const QByteArrayView body = text.sliced(start, end - start);
    QByteArray out = text.first(start).toByteArray();
    // The size check keeps "<!-->" from counting as both marks, so it gets wrapped instead.
    if (body.startsWith(open) && body.endsWith(close) &&
        body.size() >= open.size() + close.size()) {
        QByteArrayView inner = body.sliced(open.size(), body.size() - open.size() - close.size());
        if (inner.startsWith(' ')) {
            inner = inner.sliced(1);
        }
        if (inner.endsWith(' ')) {
            inner.chop(1);
        }
        out += inner.toByteArray();
    } else {
        out += open.toByteArray() + ' ' + body.toByteArray() + ' ' + close.toByteArray();
    }
    return out + text.sliced(end).toByteArray();
}

} // namespace

QByteArray toggledComment(QByteArrayView lines, CommentKind kind)
{
    switch (kind) {
    case CommentKind::Html:
        return toggledBlockComment(lines, "<!--", "-->");
    case CommentKind::Css:
        return toggledBlockComment(lines, "/*", "*/");
    case CommentKind::Line:
        break;
    }
    return toggledLineComments(lines);
}

} // namespace korvane
