#pragma once

#include <QStringList>

namespace korvane {

// The order in which the sorted lists of the reference pages show their texts: alphabetical
// without regard to letter case, as a word list is sorted: hyphens and apostrophes count only
// when nothing else tells two texts apart ("background:" before "background-color:"), other
// signs come before digits and digits before letters ("<b></b>" before "<base />"). Texts that
// differ only in case go by their code points, equal texts keep the order given.
QStringList inListingOrder(QStringList texts);

// True when `a` comes before `b` in that order.
bool listsBefore(const QString &a, const QString &b);

} // namespace korvane
