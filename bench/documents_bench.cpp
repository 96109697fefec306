// Document switching: a switch costs the text it shows, never the number of open documents.
#include "support/bench_program.h"
#include "support/html_generator.h"

#include <QTabBar>

using namespace korvane;

namespace {

using bench::BenchProgram;

// Switching between two neighbouring small documents while `range(0)` documents are open.
void BM_SwitchAmongOpenDocuments(benchmark::State &state)
{
    BenchProgram p;
    const QByteArray page = bench::generateHtml(2000);
    for (int i = 0; i < state.range(0); ++i) {
        if (i > 0) {
            p.window->documents().NewDocument();
        }
        p.window->editor()->insertAtCursor(QString::fromUtf8(page));
    }
    const int a = int((state.range(0) - 1) / 2);
    int next = a + 1;
    p.window->documents().tabBar()->setCurrentIndex(a);
    for (auto _ : state) {
        p.window->documents().tabBar()->setCurrentIndex(next);
        next = next == a ? a + 1 : a;
    }
}
BENCHMARK(BM_SwitchAmongOpenDocuments)->Arg(2)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

const QByteArray &page20Mb()
{
    static const QByteArray page = bench::generateHtml(20 << 20);
    return page;
}

// The reference: loading 20 MB into the editor once.
void BM_Load20MbIntoEditor(benchmark::State &state)
{
    SourceEditor editor;
    for (auto _ : state) {
        editor.loadBytes(page20Mb());
        editor.loadBytes({});
    }
}
BENCHMARK(BM_Load20MbIntoEditor)->Unit(benchmark::kMillisecond);

// Switching from a small document to a 20 MB one that was edited, and back.
void BM_SwitchTo20MbDocumentAndBack(benchmark::State &state)
{
    BenchProgram p;
    p.window->editor()->loadBytes(page20Mb());
    p.window->editor()->insertAtCursor("x");
    p.window->documents().NewDocument();
    for (auto _ : state) {
        p.window->documents().tabBar()->setCurrentIndex(0);
        p.window->documents().tabBar()->setCurrentIndex(1);
    }
}
BENCHMARK(BM_SwitchTo20MbDocumentAndBack)->Unit(benchmark::kMillisecond);

} // namespace
