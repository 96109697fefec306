#pragma once

#include "app/tf.h"
#include "platform/launcher.h"
#include "platform/scripted_prompts.h"
#include "platform/source_editor.h"
#include "platform/system_info.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace korvane::bench {

// A shown main window in a temporary program folder with scripted dialogs, for benchmarks that
// drive the running editor.
struct BenchProgram
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    FakeLauncher launcher;
    FakeSystemInfo system;
    std::unique_ptr<TF> window;

    BenchProgram()
    {
        window = std::make_unique<TF>(
            ProgramContext{folder.path(), {}, &prompts, &launcher, &system, [] {}, {}, {}});
        window->show();
    }
};

// Resident memory of this process in bytes, from /proc.
inline qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// The most this process has held resident since the last resetPeakResident(), from /proc.
inline qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return 0;
}

// Starts the peak over from what is resident now.
inline void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) {
        refs.write("5");
    }
}

} // namespace korvane::bench
