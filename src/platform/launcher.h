#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvane {

// Starts other programs without waiting for them. Always a program and its argument list, never a
// shell command line, so no file name can change what runs.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // True when the process started.
    virtual bool start(const QString &program, const QStringList &arguments) = 0;
    // Opens a file or folder with the program the desktop associates with it.
    bool openWithDesktop(const QString &path) { return start(QStringLiteral("xdg-open"), {path}); }
};

class ProcessLauncher : public Launcher
{
public:
    bool start(const QString &program, const QStringList &arguments) override;
};

// Records what would have been started; answers `result`.
class FakeLauncher : public Launcher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };
    QList<Started> started;
    bool result = true;

    bool start(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return result;
    }
};

} // namespace korvane
