#include "core/preview/browser_defaults.h"

#include <QStandardPaths>

namespace korvane {

QString installedProgram(const QStringList &programs, const QString &otherwise)
{
    for (const QString &program : programs) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return otherwise;
}

QString defaultInternetExplorerPath()
{
    // There is no such browser here; the path stays what it always was, and a preview through
    // it starts nothing.
    return QStringLiteral("C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE");
}

QString defaultMozillaFirefoxPath()
{
    // Debian installs the extended-support release under its own name.
    return installedProgram({QStringLiteral("firefox"), QStringLiteral("firefox-esr")});
}

QString defaultOperaPath()
{
    return installedProgram({QStringLiteral("opera")});
}

QString defaultNetscapePath()
{
    return QString();
}

} // namespace korvane
