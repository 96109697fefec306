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

} // namespace korvane::bench
