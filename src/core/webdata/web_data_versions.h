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
// The entry a page starts with before any settings exist, and whenever the stored one is not in
// its list: the newest version it ships (the page's last entry).
QString defaultWebDataVersion(WebDataKind kind);
int defaultWebDataVersionIndex(WebDataKind kind);
// The drop-down index to show for a stored one: the stored index when the page lists it, else the
// default, so a page never shows an empty list.
int shownWebDataVersionIndex(WebDataKind kind, int stored);

// "<webFolder>/<version>.kvw".
QString webDataFilePath(const QString &webFolder, const QString &version);

} // namespace korvane
