#pragma once

#include "core/shell/program_folder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace korvane {

// What the program was asked to do by its command line. The command line is read before the GUI
// toolkit sees it, so that a file named like one of the toolkit's own options (`-reverse`) is
// opened as a file; only `--help`/`-h` and `--version` are options, and `--` ends them.
struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    // Absolute paths of the files to open, in the order given.
    QStringList files;
    // Names that are no file on disk (missing, or not a regular file but also no folder);
    // shown as given. Folders are skipped silently.
    QStringList missing;
    // Arguments whose bytes are no valid text in the system's encoding, shown with the bad bytes
    // escaped.
    QStringList undecodable;
};

// Reads the arguments after the program name (raw bytes, as the system passed them). Relative
// names are taken from `startFolder`; a `file://` address names the local file it points to.
CommandLine parseCommandLine(const std::vector<QByteArray> &arguments, const QString &startFolder);

// The text printed for `--help`; `program` is the name the program was started by, `folder` the
// program folder it would use.
QString commandLineHelp(const QString &program, const ProgramFolder &folder);

} // namespace korvane
