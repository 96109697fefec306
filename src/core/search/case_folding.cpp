/*
 * ASCII is cased directly; other characters go through QChar's one-character mappings.
 */
#include "core/search/case_folding.h"

#include <QChar>

namespace korvane {

char32_t foldCharacter(char32_t c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    }
    return QChar::toLower(c);
}

bool isLetter(char32_t c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return QChar::toUpper(c) != QChar::toLower(c);
}

} // namespace korvane
