/*
 * Trims code units at or below the space from both ends, returning a slice of the view without
 * copying.
 */
#include "core/text/ini_trim.h"

namespace korvane {

QStringView trimIniBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c.unicode() <= u' '; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    // Stops at begin, so an all-blank text gives an empty view.
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace korvane
