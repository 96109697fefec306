// Reading INI files with many sections: a recent-files list edited by hand, or written by another
// program, may hold thousands. Reading must cost in proportion to the file, so the time per
// section stays flat from 1,000 to 10,000 sections. The shipped data files are read at every
// start and every change of version, so their loading is timed as it stands.
#include "core/documents/recent_files.h"
#include "core/ini/ini_file.h"
#include "core/l10n/language_file.h"
#include "core/webdata/web_data_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A file of the data laid out beside the built program: the benchmark runs from a folder below
// it, so the folders above the executable are searched. Empty when none holds the file.
QString shippedFile(const QString &relative)
{
    QDir dir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).dir();
    for (int up = 0; up < 4; ++up) {
        if (QFileInfo::exists(dir.filePath(relative))) {
            return dir.filePath(relative);
        }
        if (!dir.cdUp()) {
            break;
        }
    }
    return {};
}

// Times `load` on a shipped file; `load` gives something of what it read, so nothing is skipped.
template<class Load>
void timeShippedFile(benchmark::State &state, const QString &relative, Load load)
{
    const QString path = shippedFile(relative);
    if (path.isEmpty()) {
        state.SkipWithError("the data is not laid out beside the program");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(load(path));
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

// The biggest tag file shipped.
void BM_LoadTagFile(benchmark::State &state)
{
    timeShippedFile(state, QStringLiteral("web/HTML 5.kvw"),
                    [](const QString &path) { return WebDataFile::load(path).sections().size(); });
}
BENCHMARK(BM_LoadTagFile)->Unit(benchmark::kMicrosecond);

void BM_LoadLanguageFile(benchmark::State &state)
{
    timeShippedFile(state, QStringLiteral("lang/english.kvl"), [](const QString &path) {
        return LanguageFile::open(path).value(u"Menu", u"mnSubor");
    });
}
BENCHMARK(BM_LoadLanguageFile)->Unit(benchmark::kMicrosecond);

} // namespace
