// Reading INI files with many sections: a recent-files list edited by hand, or written by another
// program, may hold thousands. Reading must cost in proportion to the file, so the time per
// section stays flat from 1,000 to 10,000 sections.
#include "core/documents/recent_files.h"
#include "core/ini/ini_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

using namespace korvane;

namespace {

// A recent.ini of `sections` entries, one file per size for the whole run.
QString recentFile(int sections)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recent-%1.ini").arg(sections));
    if (!QFile::exists(path)) {
        QByteArray text;
        for (int i = 0; i < sections; ++i) {
            text += "[/home/user/sites/project-" + QByteArray::number(i % 97) + "/page-" +
                    QByteArray::number(i) + ".html]\r\n = \r\n\r\n";
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    return path;
}

void BM_ReadRecentList(benchmark::State &state)
{
    const QString path = recentFile(int(state.range(0)));
    for (auto _ : state) {
        IniFile ini(path);
        benchmark::DoNotOptimize(ini.sections().size());
    }
    state.SetComplexityN(state.range(0));
    state.counters["sections"] = double(state.range(0));
}
BENCHMARK(BM_ReadRecentList)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The start-up road: the list read, the menu filled, one file opened and added.
void BM_StartAndAddWithLongList(benchmark::State &state)
{
    const QString path = recentFile(int(state.range(0)));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("recent.ini"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(path, copy);
        state.ResumeTiming();
        RecentFiles recent(copy);
        recent.refreshRecentMenu();
        recent.addToRecent(QStringLiteral("/home/user/sites/new.html"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartAndAddWithLongList)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
