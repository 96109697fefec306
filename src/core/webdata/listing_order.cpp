/*
 * Texts are ordered in three passes. compareWords skips hyphens and apostrophes and weighs each
 * remaining character by group (sign, digit, letter) and then by its case-folded code. Ties go to
 * a case-insensitive compare and then a case-sensitive one. inListingOrder stable-sorts with
 * listsBefore, so texts that are equal under all three passes keep their given order.
 */
#include "core/webdata/listing_order.h"

#include <algorithm>

namespace korvane {

namespace {

bool skippedAtFirst(QChar c)
{
    return c == u'-' || c == u'\'';
}

// Signs, then digits, then letters; within each, by the case-folded character.
std::pair<int, char16_t> weight(QChar c)
{
    const int group = c.isLetter() ? 2 : c.isDigit() ? 1 : 0;
    return {group, c.toCaseFolded().unicode()};
}

int compareWords(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        while (i < a.size() && skippedAtFirst(a[i])) {
            ++i;
        }
        while (j < b.size() && skippedAtFirst(b[j])) {
            ++j;
        }
        // When either text runs out, the one that ran out comes first: both out gives 0, only a
        // out gives -1. For "background:" and "background-color:", the hyphen is skipped and ':'
        // (group 0) meets 'c' (group 2), so the colon text comes first.
        if (i == a.size() || j == b.size()) {
            return (i == a.size() ? 0 : 1) - (j == b.size() ? 0 : 1);
        }
        const auto wa = weight(a[i++]);
        const auto wb = weight(b[j++]);
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
    }
}

} // namespace

bool listsBefore(const QString &a, const QString &b)
{
    if (const int words = compareWords(a, b); words != 0) {
        return words < 0;
    }
    // This compare is reached only when the texts differ in skipped characters or in case, as with
    // "ab" and "a-b". Here the hyphens and apostrophes count again.
    if (const int blind = a.compare(b, Qt::CaseInsensitive); blind != 0) {
        return blind < 0;
    }
    return a.compare(b, Qt::CaseSensitive) < 0;
}

QStringList inListingOrder(QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(), listsBefore);
    return texts;
}

} // namespace korvane
