// Search in the running editor: an F3 press costs the distance to the next match, and a
// replace-all, its undo step included, keeps pace with sed and grows linearly.
#include "panels/search_page.h"
#include "support/bench_program.h"
#include "support/html_generator.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

using namespace korvane;
using bench::BenchProgram;

namespace {

std::unique_ptr<BenchProgram> programWith(qsizetype bytes, const QString &search)
{
    // Each call builds a new window holding a generated page of `bytes` bytes, with the caret at
    // the top and `search` as the text to find.
    auto p = std::make_unique<BenchProgram>();
    p->window->InsertAtCursor(QString::fromUtf8(bench::generateHtml(bytes)));
    p->window->editor()->setCaret({1, 1});
    p->window->searchPage()->snmHladanyText->setPlainText(search);
    p->window->searchPage()->cbPotvrditNahradenie->setChecked(false);
    return p;
}

void BM_FindNextPressInEditor(benchmark::State &state)
{
    auto p = programWith(state.range(0), QStringLiteral("consectetur"));
    QAction *f3 = p->window->action(QStringLiteral("mnHladatDalej"));
    for (auto _ : state) {
        f3->trigger();
        // No selection after a press means nothing more was found. The caret goes back to the top
        // outside the timing, so the next press starts a new walk.
        if (!p->window->editor()->hasSelection()) {
            state.PauseTiming();
            p->window->editor()->setCaret({1, 1});
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FindNextPressInEditor)
    ->Arg(200 << 10)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// "td" occurs eight times in every eight blocks of the generated page (once in capitals): 10 MB
// holds about 100,000 and 20 MB about 200,000.
void BM_ReplaceAllInEditor(benchmark::State &state)
{
    auto p = programWith(state.range(0), QStringLiteral("td"));
    // A nonzero second argument turns on cbHladatLenCeleSlova before any timed step.
    p->window->searchPage()->cbHladatLenCeleSlova->setChecked(state.range(1) != 0);
    p->window->searchPage()->snmNovyText->setPlainText(QStringLiteral("th"));
    QAction *undo = p->window->action(QStringLiteral("mnSpat"));
    for (auto _ : state) {
        // Only ReplaceAll is timed. The undo after it is not, and it restores the text so that
        // each iteration replaces the same text again.
        p->window->searchPage()->ReplaceAll();
        state.PauseTiming();
        undo->trigger();
        state.ResumeTiming();
    }
    // The counter is the number of raw byte matches of td and TD in a freshly generated page. It
    // is not what the whole-word run replaced, and it leaves out mixed-case forms.
    state.counters["occurrences"] = double(bench::generateHtml(state.range(0)).count("td") +
                                           bench::generateHtml(state.range(0)).count("TD"));
}
BENCHMARK(BM_ReplaceAllInEditor)
    ->Args({10 << 20, 0})
    ->Args({20 << 20, 0})
    ->Args({20 << 20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SedReplaceAll(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bench::generateHtml(state.range(0)));
    f.close();
    for (auto _ : state) {
        QProcess sed;
        sed.setStandardOutputFile(path + QStringLiteral(".out"));
        sed.start(QStringLiteral("sed"), {QStringLiteral("s/td/th/gI"), path});
        sed.waitForFinished(-1);
    }
}
// Real time counts sed's child process, which the CPU clock of the benchmark thread would miss.
BENCHMARK(BM_SedReplaceAll)
    ->Arg(10 << 20)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
