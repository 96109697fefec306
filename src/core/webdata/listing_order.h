#pragma once

#include <QStringList>

namespace korvane {

// The order in which the sorted lists of the reference pages show their texts: alphabetical
// without regard to letter case, texts that differ only in case by their code points, equal texts
// in the order given.
QStringList inListingOrder(QStringList texts);

// True when `a` comes before `b` in that order.
bool listsBefore(const QString &a, const QString &b);

} // namespace korvane
