#include "core/text/smart_tabs.h"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int nextTabStop(int column, int tabWidth)
{
    return (column - 1) / tabWidth * tabWidth + tabWidth + 1;
}

// The columns at which a word of `guide` starts, ascending.
std::vector<int> wordStarts(QStringView guide, int tabWidth)
{
    std::vector<int> starts;
    int column = 1;
    bool afterBlank = true;
    for (qsizetype i = 0; i < guide.size(); ++i) {
        const QChar c = guide[i];
        if (c.isLowSurrogate()) {
            continue; // the second half of a character already counted
        }
        if (isBlank(c)) {
            afterBlank = true;
            column = c == QLatin1Char('\t') ? nextTabStop(column, tabWidth) : column + 1;
            continue;
        }
        if (afterBlank) {
            starts.push_back(column);
        }
        afterBlank = false;
        ++column;
    }
    return starts;
}

} // namespace

int smartTabColumn(QStringView guide, int column, int tabWidth)
{
    tabWidth = std::max(1, tabWidth);
    column = std::max(1, column);
    const std::vector<int> starts = wordStarts(guide, tabWidth);
    const auto next = std::upper_bound(starts.begin(), starts.end(), column);
    return next != starts.end() ? *next : nextTabStop(column, tabWidth);
}

int smartTabDeleteColumn(QStringView guide, int column, int tabWidth)
{
    tabWidth = std::max(1, tabWidth);
    if (column <= 1) {
        return 1;
    }
    const std::vector<int> starts = wordStarts(guide, tabWidth);
    const int lastStart = starts.empty() ? 1 : starts.back();
    if (column > lastStart) {
        // Beyond the last word start Tab went from tab stop to tab stop; the nearest place
        // before the column is the greater of the last word start and the tab stop before it.
        const int stopBefore = (column - 2) / tabWidth * tabWidth + 1;
        return stopBefore > lastStart ? stopBefore : lastStart;
    }
    const auto before = std::lower_bound(starts.begin(), starts.end(), column);
    return before == starts.begin() ? 1 : *std::prev(before);
}

bool isBlankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isBlank);
}

} // namespace korvane
