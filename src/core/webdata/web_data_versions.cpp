#include "core/webdata/web_data_versions.h"

#include <algorithm>

namespace korvane {

namespace {

// The first entries of each page are the classic versions that stored settings name by their
// index, so new versions only ever go at the end; the last one of each page covers today's
// language and is where a first start begins.
constexpr WebDataVersion kVersions[] = {
    {WebDataKind::Html, u"HTML 4.0 Transitional"},
    {WebDataKind::Html, u"HTML 4.0 Strict"},
    {WebDataKind::Html, u"XHTML 1.0 Transitional"},
    {WebDataKind::Html, u"XHTML 1.0 Strict"},
    {WebDataKind::Html, u"HTML 5"},
    {WebDataKind::Css, u"CSS 1"},
    {WebDataKind::Css, u"CSS 2"},
    {WebDataKind::Css, u"CSS 3"},
    {WebDataKind::Script, u"JavaScript 1.3"},
    {WebDataKind::Script, u"JavaScript ES2023"},
    {WebDataKind::Php, u"PHP 3"},
    {WebDataKind::Php, u"PHP 4"},
    {WebDataKind::Php, u"PHP 8"},
};

} // namespace

std::span<const WebDataVersion> webDataVersions()
{
    return kVersions;
}

QStringList webDataVersionNames(WebDataKind kind)
{
    QStringList names;
    for (const WebDataVersion &version : kVersions) {
        if (version.kind == kind) {
            names.append(version.name.toString());
        }
    }
    return names;
}

int defaultWebDataVersionIndex(WebDataKind kind)
{
    const auto count = std::ranges::count(kVersions, kind, &WebDataVersion::kind);
    return int(count) - 1;
}

QString defaultWebDataVersion(WebDataKind kind)
{
    const QStringList names = webDataVersionNames(kind);
    return names.isEmpty() ? QString() : names.last();
}

int shownWebDataVersionIndex(WebDataKind kind, int stored)
{
    const int last = defaultWebDataVersionIndex(kind);
    return stored >= 0 && stored <= last ? stored : last;
}

QString webDataFilePath(const QString &webFolder, const QString &version)
{
    return webFolder + u'/' + version + QStringLiteral(".kvw");
}

} // namespace korvane
