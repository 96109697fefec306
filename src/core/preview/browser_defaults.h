#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// The full path of the first of `programs` found on the PATH, or `otherwise` when none is
// installed. Looked up at each call, so the answer follows the PATH as it stands.
QString installedProgram(const QStringList &programs, const QString &otherwise = QString());

// The initial browser paths of the settings: the matching browser when one is installed,
// otherwise the text a first start has always had.
QString defaultInternetExplorerPath();
QString defaultMozillaFirefoxPath();
QString defaultOperaPath();
QString defaultNetscapePath();

} // namespace korvane
