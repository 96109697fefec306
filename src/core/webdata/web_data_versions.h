#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace korvane {

// Which page of the tool panel a reference file serves, and so which format it has: HTML files are
// tag files, CSS files style files, script and PHP files outlines.
enum class WebDataKind { Html, Css, Script, Php };

struct WebDataVersion
{
    WebDataKind kind;
    QStringView name; // the drop-down entry, which is also the file's base name
};

// Every version of every page, each page's versions in the order its drop-down shows them.
std::span<const WebDataVersion> webDataVersions();
QStringList webDataVersionNames(WebDataKind kind);
// The entry a page starts with before any settings exist.
QString defaultWebDataVersion(WebDataKind kind);

// "<webFolder>/<version>.kvw".
QString webDataFilePath(const QString &webFolder, const QString &version);

} // namespace korvane
