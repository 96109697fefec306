// The tool pages on big inputs: a folder of many entries lists, and an outline of thousands of
// nodes fills its tree, each well under a visible pause (100 ms).
#include "core/shell/folder_browsing.h"
#include "panels/files_page.h"
#include "panels/outline_page.h"
#include "panels/tool_panel.h"
#include "support/bench_program.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

using namespace korvane;
using bench::BenchProgram;

namespace {

void BM_ListFolder(benchmark::State &state)
{
    BenchProgram p;
    const QString folder = p.folder.filePath(QStringLiteral("many/"));
    QDir().mkpath(folder);
    for (int i = 0; i < state.range(0); ++i) {
        QFile f(folder + QStringLiteral("page %1.html").arg(i));
        (void)f.open(QIODevice::WriteOnly);
    }
    auto *page = p.window->toolPanel()->page<FilesPage>();
    p.window->toolPanel()->setCurrentWidget(page);
    for (auto _ : state) {
        page->ListFolder(folder);
        QCoreApplication::processEvents();
    }
    state.counters["entries"] = double(page->lbxSubory->count());
}
BENCHMARK(BM_ListFolder)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The listing alone, without the list box.
void BM_FolderListing(benchmark::State &state)
{
    QTemporaryDir dir;
    for (int i = 0; i < state.range(0); ++i) {
        QFile f(dir.filePath(QStringLiteral("page %1.html").arg(i)));
        (void)f.open(QIODevice::WriteOnly);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(folderListing(dir.path() + u'/'));
    }
}
BENCHMARK(BM_FolderListing)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillOutline(benchmark::State &state)
{
    BenchProgram p;
    // Groups of 20 names, each name with two children: range(0) nodes in all.
    QByteArray outline;
    int nodes = 0;
    for (int g = 0; nodes < state.range(0); ++g) {
        outline += "Group " + QByteArray::number(g) + '\n';
        ++nodes;
        for (int n = 0; n < 20 && nodes < state.range(0); ++n) {
            outline += " name" + QByteArray::number(n) + "\n  first\n  second\n";
            nodes += 3;
        }
    }
    QDir().mkpath(p.folder.filePath(QStringLiteral("web")));
    for (const char *version : {"JavaScript 1.3", "JavaScript ES2023"}) {
        QFile f(p.folder.filePath(QStringLiteral("web/%1.kvw").arg(QLatin1String(version))));
        (void)f.open(QIODevice::WriteOnly);
        f.write(outline);
    }
    auto *page = p.window->toolPanel()->page<ScriptPage>();
    p.window->toolPanel()->setCurrentWidget(page);
    int version = 0;
    for (auto _ : state) {
        version = 1 - version;
        page->versions()->setCurrentIndex(version); // what a change of version does
        QCoreApplication::processEvents();
    }
    state.counters["nodes"] = double(nodes);
}
BENCHMARK(BM_FillOutline)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
