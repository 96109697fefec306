#pragma once

#include "platform/toolkit_translation.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace korvane {

class Prompts;
class Launcher;
class SystemInfo;

// What the main window is given from outside: its program folder (where settings/, lang/, web/ ...
// live), the files named on the command line (absolute, in the order given) and the names given
// there that could not be opened, and the platform services. Tests give a temporary folder and
// fakes.
struct ProgramContext
{
    QString programFolder;
    QStringList arguments;
    Prompts *prompts = nullptr;
    Launcher *launcher = nullptr;
    SystemInfo *system = nullptr;
    // Ends the event loop at once (the exit command).
    std::function<void()> endEventLoop;
    // Names from the command line that were not opened: reported once at the first show.
    QStringList unopened;
    // Shipped files the user had changed, with a newer version put beside them as "<name>.new"
    // (relative to the program folder): told once at the first show.
    QStringList newBeside;
    // Where the toolkit's own translations lie (its dialogs follow the interface language).
    QString toolkitTranslations = ToolkitTranslation::defaultFolder();
};

} // namespace korvane
