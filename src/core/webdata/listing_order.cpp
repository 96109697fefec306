#include "core/webdata/listing_order.h"

#include <algorithm>

namespace korvane {

bool listsBefore(const QString &a, const QString &b)
{
    const int blind = a.compare(b, Qt::CaseInsensitive);
    return blind != 0 ? blind < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

QStringList inListingOrder(QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(), listsBefore);
    return texts;
}

} // namespace korvane
