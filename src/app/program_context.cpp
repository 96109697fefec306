/*
 * Turns a command-line argument into a clean absolute path, read against the folder the user
 * started in.
 */
#include "app/program_context.h"

#include <QDir>

namespace korvane {

QString resolveArgument(const QString &argument, const QString &startFolder)
{
    if (argument.isEmpty()) {
        return argument;
    }
    // For example, "../a.txt" read against /home/u/src gives /home/u/a.txt.
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(argument));
}

} // namespace korvane
