/*
 * Reads the go-to-line entry by hand and turns it into a caret. goToLine relies on parseLineNumber
 * for all checking and then only clamps the line.
 */
#include "core/search/go_to_line.h"

#include <algorithm>
#include <limits>

namespace korvane {

std::optional<int> parseLineNumber(QStringView entry)
{
    qsizetype i = 0;
    while (i < entry.size() && (entry[i] == u' ' || entry[i] == u'\t')) {
        ++i;
    }
    bool negative = false;
    if (i < entry.size() && (entry[i] == u'+' || entry[i] == u'-')) {
        negative = entry[i] == u'-';
        ++i;
    }
    // A blank entry or a lone sign has no digits.
    if (i == entry.size()) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the smallest int, which has no positive twin, fits.
    long long value = 0;
    constexpr long long kLowest = std::numeric_limits<int>::min();
    for (; i < entry.size(); ++i) {
        const char16_t c = entry[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // "-2147483648" reaches exactly kLowest and fits; "2147483648" reaches the same value, but
        // its negation exceeds the int maximum and is rejected below.
        value = value * 10 - (c - u'0');
        if (value < kLowest) {
            return std::nullopt;
        }
    }
    if (!negative) {
        if (-value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(-value);
    }
    return static_cast<int>(value);
}

GoToLineResult goToLine(QStringView entry, TextPosition caret, int lineCount)
{
    const std::optional<int> number = parseLineNumber(entry);
    if (!number) {
        return {false, caret};
    }
    return {true, {std::clamp(*number, 1, std::max(lineCount, 1)), caret.column}};
}

} // namespace korvane
