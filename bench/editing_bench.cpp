// The cost of an edit, a key release and undo/redo must not follow the document's size, and the
// history's memory must follow the size of the edits.
#include "support/bench_program.h"
#include "support/html_generator.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

using namespace korvane;
using bench::BenchProgram;

namespace {

const QByteArray &page(qsizetype bytes)
{
    static std::map<qsizetype, QByteArray> pages;
    auto it = pages.find(bytes);
    if (it == pages.end()) {
        it = pages.emplace(bytes, bench::generateHtml(bytes)).first;
    }
    return it->second;
}

// A window showing a document of `bytes` bytes with the caret in its middle.
std::unique_ptr<BenchProgram> programWith(qsizetype bytes)
{
    auto p = std::make_unique<BenchProgram>();
    p->window->InsertAtCursor(QString::fromUtf8(page(bytes)));
    p->window->editor()->setCaret({p->window->editor()->lineCount() / 2, 5});
    p->window->editor()->setFocus();
    return p;
}

void BM_TypeOneCharacter(benchmark::State &state)
{
    auto p = programWith(state.range(0));
    SourceEditor *editor = p->window->editor();
    int typed = 0;
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_A);
        if (++typed == 1000) {
            state.PauseTiming();
            for (; typed > 0; --typed) {
                QTest::keyClick(editor, Qt::Key_Backspace);
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TypeOneCharacter)
    ->Arg(20 << 10)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("median",
                        [](const std::vector<double> &v) {
                            std::vector<double> s = v;
                            std::nth_element(s.begin(), s.begin() + long(s.size() / 2), s.end());
                            return s[s.size() / 2];
                        })
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_KeyReleaseWithoutChange(benchmark::State &state)
{
    auto p = programWith(state.range(0));
    SourceEditor *editor = p->window->editor();
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_Shift);
    }
}
BENCHMARK(BM_KeyReleaseWithoutChange)
    ->Arg(20 << 10)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Moving the caret records nothing and must not cost more in a big document.
void BM_CaretMove(benchmark::State &state)
{
    auto p = programWith(state.range(0));
    SourceEditor *editor = p->window->editor();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(editor, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
    }
}
BENCHMARK(BM_CaretMove)
    ->Arg(20 << 10)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_UndoAndRedoOneCharacter(benchmark::State &state)
{
    auto p = programWith(state.range(0));
    QTest::keyClick(p->window->editor(), Qt::Key_A);
    QAction *undo = p->window->action(QStringLiteral("mnSpat"));
    QAction *redo = p->window->action(QStringLiteral("mnDopredu"));
    for (auto _ : state) {
        undo->trigger();
        redo->trigger();
    }
}
BENCHMARK(BM_UndoAndRedoOneCharacter)
    ->Arg(20 << 10)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same with a turn of the event loop after each step, as between two presses of the keys:
// what the window defers to that turn (the status bar, the paint) counts too.
void BM_UndoAndRedoWithEventLoop(benchmark::State &state)
{
    auto p = programWith(state.range(0));
    QTest::keyClick(p->window->editor(), Qt::Key_A);
    QAction *undo = p->window->action(QStringLiteral("mnSpat"));
    QAction *redo = p->window->action(QStringLiteral("mnDopredu"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        undo->trigger();
        QCoreApplication::processEvents();
        redo->trigger();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_UndoAndRedoWithEventLoop)
    ->Arg(20 << 10)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 1,000 one-character edits on a 10 MB document: the history's growth, and the process's.
void BM_HistoryMemoryOfThousandEdits(benchmark::State &state)
{
    for (auto _ : state) {
        auto p = programWith(10 << 20);
        const qint64 before = bench::residentBytes();
        const qint64 historyBefore = p->window->documents().current().history.byteSize();
        for (int i = 0; i < 1000; ++i) {
            QTest::keyClick(p->window->editor(), Qt::Key_A);
        }
        state.counters["history_growth_MB"] =
            double(p->window->documents().current().history.byteSize() - historyBefore) / 1e6;
        state.counters["rss_growth_MB"] = double(bench::residentBytes() - before) / 1e6;
    }
}
BENCHMARK(BM_HistoryMemoryOfThousandEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
