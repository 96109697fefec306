#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace korvane {

class Prompts;
class Launcher;
class SystemInfo;

// What the main window is given from outside: its program folder (where settings/, lang/, web/ ...
// live), the command-line arguments after the program name (the first already made absolute
// against the folder the user started in), and the platform services. Tests give a temporary
// folder and fakes.
struct ProgramContext
{
    QString programFolder;
    QStringList arguments;
    Prompts *prompts = nullptr;
    Launcher *launcher = nullptr;
    SystemInfo *system = nullptr;
    // Ends the event loop at once (the exit command).
    std::function<void()> endEventLoop;
};

// Makes a command-line file argument absolute against the folder the user started in.
QString resolveArgument(const QString &argument, const QString &startFolder);

} // namespace korvane
