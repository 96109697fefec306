#pragma once

#include <QStringView>

namespace korvane {

// Trims a line or a name the way the program's INI-style files have always been trimmed: blanks
// and control characters, everything up to and including the space, and nothing else (a no-break
// space is text). Inline: the INI line reader calls it up to three times a line.
inline QStringView trimIniBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c.unicode() <= u' '; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace korvane
