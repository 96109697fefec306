/*
 * Starts the program detached, passing the argument list as given rather than through a shell.
 */
#include "platform/launcher.h"

#include <QProcess>

namespace korvane {

bool ProcessLauncher::start(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace korvane
