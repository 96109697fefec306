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
    // Absolute paths of the files to open, in the order given. A name that does not exist yet, in
    // a folder that does, is among them: it opens as a new document saved there.
    QStringList files;
    // Names that cannot be opened: in a folder that does not exist, not a regular file (but also
    // no folder), or a missing name starting with "-" (an option mistyped, more likely than a
    // file wanted); shown as given. Folders are skipped silently.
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
