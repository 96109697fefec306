#include "core/webdata/web_data_versions.h"

namespace korvane {

namespace {

// The first entries of each page are the classic versions that stored settings name; the last
// one of each page covers today's language.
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

QString defaultWebDataVersion(WebDataKind kind)
{
    switch (kind) {
    case WebDataKind::Html:
        return QStringLiteral("XHTML 1.0 Transitional");
    case WebDataKind::Css:
        return QStringLiteral("CSS 1");
    case WebDataKind::Script:
        return QStringLiteral("JavaScript 1.3");
    case WebDataKind::Php:
        return QStringLiteral("PHP 4");
    }
    return {};
}

QString webDataFilePath(const QString &webFolder, const QString &version)
{
    return webFolder + u'/' + version + QStringLiteral(".kvw");
}

} // namespace korvane
