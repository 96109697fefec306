// The window's own path on big pages: opening through the window's open command until the event
// loop is idle, typing at the end, saving through the save command, and what the process keeps
// of it. Each figure is also given against its reference measured in the same run: sed doing the
// tab expansion on the same file, or the same work on a 20 KB page.
#include "support/bench_program.h"
#include "support/html_generator.h"
#include "support/page_files.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <map>

using namespace korvane;

namespace {

// The caret to the end of the text, brought into view.
void toEnd(SourceEditor &editor)
{
    const int last = editor.lineCount();
    editor.setCaret({last, editor.lineColumns(last) + 1});
}

using bench::pageFile;
using bench::pageFolder;

const QString &page(qsizetype bytes)
{
    return pageFile(bytes, false);
}

const QString &singleLinePage(qsizetype bytes)
{
    return pageFile(bytes, true);
}

constexpr qsizetype Small = 20 << 10;

// Runs the event loop until nothing is left to do: pending events, the editor's idle work and a
// paint of the window.
void settle(TF &window)
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        window.repaint();
        window.editor()->viewport()->repaint();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// After a jump the colours up to the view arrive in idle pieces while the window answers; a key
// is timed once they are all there, so that its figure is the key's own and not the rest of that
// colouring. The event loop runs this long, which covers the largest page a key is timed on.
void settleColouring(TF &window)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    settle(window);
}

// The median wall time of sed expanding the tabs of `path`, in seconds.
double sedSeconds(const QString &path)
{
    const QString out = QDir(pageFolder().path()).filePath(QStringLiteral("sed.out"));
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess sed;
        sed.setStandardOutputFile(out);
        sed.start(QStringLiteral("sed"), {QStringLiteral("s/\\t/        /g"), path});
        sed.waitForFinished(-1);
        runs.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    QFile::remove(out);
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

// Opens `path` through the window's open command and waits until the window is idle.
double openSeconds(TF &window, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    window.files().OpenDocument(path);
    settle(window);
    return double(timer.nsecsElapsed()) / 1e9;
}

void closeCurrent(TF &window)
{
    window.documents().CloseCurrentDocument();
    settle(window);
}

// The median time of three opens of `path`, each closed again.
double medianOpen(TF &window, const QString &path)
{
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        runs.push_back(openSeconds(window, path));
        closeCurrent(window);
    }
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

// Opens `path` at each iteration of the benchmark, timing only the open; the median time.
double timedOpens(benchmark::State &state, TF &window, const QString &path)
{
    std::vector<double> runs;
    for (auto _ : state) {
        const double seconds = openSeconds(window, path);
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
        state.PauseTiming();
        closeCurrent(window);
        state.ResumeTiming();
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Opening a page through the window, until idle. Counters: the cost above a 20 KB page, and that
// cost against the sed pass over the same file.
void BM_OpenPageThroughWindow(benchmark::State &state)
{
    const QString &path = page(state.range(0) << 20);
    bench::BenchProgram p;
    settle(*p.window);
    const double small = medianOpen(*p.window, page(Small));
    const double sed = sedSeconds(path);
    const double above = timedOpens(state, *p.window, path) - small;
    state.counters["above_small_s"] = above;
    state.counters["sed_s"] = sed;
    state.counters["x_sed"] = above / sed;
}
BENCHMARK(BM_OpenPageThroughWindow)
    ->Arg(50)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A minified page: the whole file on one line. Counter: against a page of ordinary lines of the
// same size, opened in the same run.
void BM_OpenSingleLinePageThroughWindow(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) << 20;
    bench::BenchProgram p;
    settle(*p.window);
    const double lined = medianOpen(*p.window, page(bytes));
    const double single = timedOpens(state, *p.window, singleLinePage(bytes));
    state.counters["lined_s"] = lined;
    state.counters["x_lined"] = single / lined;
}
BENCHMARK(BM_OpenSingleLinePageThroughWindow)
    ->Arg(50)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A key at the end of a minified page, until the window is idle again: the page is read-only
// (its lines are shown broken), so a caret key, and a typed one that is refused.
void BM_KeyInSingleLinePage(benchmark::State &state)
{
    bench::BenchProgram p;
    p.window->files().OpenDocument(singleLinePage(state.range(0) << 20));
    SourceEditor *editor = p.window->editor();
    toEnd(*editor);
    settleColouring(*p.window);
    int i = 0;
    for (auto _ : state) {
        QTest::keyClick(editor, i++ % 2 ? Qt::Key_X : Qt::Key_Left);
        settle(*p.window);
    }
}
BENCHMARK(BM_KeyInSingleLinePage)->Arg(50)->Iterations(10)->Unit(benchmark::kMillisecond);

// A page of a gigabyte (10^9 bytes), made for the run and removed after it, opened through the
// window until the window is idle; indented with tabs (range(0) 1), whose text in the editor is
// an eighth larger than the file, or with blanks (0). Counters: sed's pass over the same file and
// the open against it, and the most the process held resident while opening, per byte of the page
// (the whole process: what it held before and what it keeps once the page is open are given too).
// Run it alone: it needs the disk for the page and about three bytes of memory for each of its
// bytes.
void BM_OpenGigabytePage(benchmark::State &state)
{
    const qint64 bytes = 1'000'000'000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gigabyte.html"));
    if (!bench::writeHtmlFile(path, bytes, state.range(0) != 0)) {
        state.SkipWithError("The page cannot be written");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    QProcess sed;
    sed.setStandardOutputFile(QProcess::nullDevice());
    sed.start(QStringLiteral("sed"), {QStringLiteral("s/\\t/        /g"), path});
    sed.waitForFinished(-1);
    const double sedTime = double(timer.nsecsElapsed()) / 1e9;
    bench::BenchProgram p;
    settle(*p.window);
    double peak = 0;
    double seconds = 0;
    double base = 0;
    double kept = 0;
    for (auto _ : state) {
        base = double(bench::residentBytes());
        bench::resetPeakResident();
        seconds = openSeconds(*p.window, path);
        state.SetIterationTime(seconds);
        peak = double(bench::peakResidentBytes());
        kept = double(bench::residentBytes());
        state.PauseTiming();
        closeCurrent(*p.window);
        state.ResumeTiming();
    }
    state.counters["sed_s"] = sedTime;
    state.counters["x_sed"] = seconds / sedTime;
    const double size = double(QFileInfo(path).size());
    state.counters["peak_per_byte"] = peak / size;
    // Of it, what the window held before, and what the open page keeps.
    state.counters["before_per_byte"] = base / size;
    state.counters["kept_per_byte"] = kept / size;
}
BENCHMARK(BM_OpenGigabytePage)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Ctrl+End on a freshly opened, coloured page until the end is painted: what the user waits for
// before the window answers again. The colours of the view may follow after it in idle time.
void BM_JumpToEndOfPage(benchmark::State &state)
{
    const QString &path = page(state.range(0) << 20);
    bench::BenchProgram p;
    std::vector<double> runs;
    for (auto _ : state) {
        state.PauseTiming();
        p.window->files().OpenDocument(path);
        settle(*p.window);
        SourceEditor *editor = p.window->editor();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        editor->viewport()->repaint();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
        state.PauseTiming();
        closeCurrent(*p.window);
        state.ResumeTiming();
    }
    std::sort(runs.begin(), runs.end());
    state.counters["median_s"] = runs[runs.size() / 2];
}
BENCHMARK(BM_JumpToEndOfPage)
    ->Arg(10)
    ->Arg(20)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One key typed at the end of a page through the window, with the event loop after it: the cost of
// a key must not grow with the page.
void BM_KeyAtEndOfPage(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) << 10;
    bench::BenchProgram p;
    p.window->files().OpenDocument(page(bytes));
    SourceEditor *editor = p.window->editor();
    toEnd(*editor);
    settleColouring(*p.window);
    int i = 0;
    for (auto _ : state) {
        QTest::keyClick(editor, char('a' + i++ % 26));
        QCoreApplication::processEvents();
    }
}
// The keys go onto one line, whose layout each key measures again: a fixed count of them, so
// that two runs time the same lines.
BENCHMARK(BM_KeyAtEndOfPage)
    ->Arg(20)
    ->Arg(20 << 10)
    ->Arg(50 << 10)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

// The processor time of this process, in seconds: what a key costs, whichever thread did it.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A key typed at the end of a line of range(0) KB made by pasting a minified page into a new
// document, until the window is idle and painted: its processor time. A line typed or pasted is
// not broken as a file's long lines are, so the editor shows it whole.
void BM_KeyAtEndOfPastedLongLine(benchmark::State &state)
{
    QByteArray line = bench::generateHtml(state.range(0) << 10);
    line.replace('\n', ' ');
    bench::BenchProgram p;
    p.window->files().OpenDocument(page(Small));
    settle(*p.window);
    SourceEditor *editor = p.window->editor();
    editor->setCaret({editor->lineCount(), 1});
    p.window->InsertAtCursor(QString::fromUtf8(line));
    settleColouring(*p.window);
    std::vector<double> runs;
    int i = 0;
    for (auto _ : state) {
        const double before = processSeconds();
        QTest::keyClick(editor, char('a' + i++ % 26));
        settle(*p.window);
        const double seconds = processSeconds() - before;
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["median_cpu_ms"] = runs[runs.size() / 2] * 1000;
}
BENCHMARK(BM_KeyAtEndOfPastedLongLine)
    ->Arg(1 << 10)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Saving an opened page through the window's save command. Counter: against the sed pass.
void BM_SavePageThroughWindow(benchmark::State &state)
{
    const QString source = page(state.range(0) << 20);
    const QString path = QDir(pageFolder().path()).filePath(QStringLiteral("saved.html"));
    QFile::remove(path);
    QFile::copy(source, path);
    bench::BenchProgram p;
    p.window->files().OpenDocument(path);
    settle(*p.window);
    const double sed = sedSeconds(source);
    std::vector<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        p.window->files().SaveDocument();
        settle(*p.window);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["sed_s"] = sed;
    state.counters["x_sed"] = runs[runs.size() / 2] / sed;
    QFile::remove(path);
}
BENCHMARK(BM_SavePageThroughWindow)
    ->Arg(20)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct TypedAndSaved
{
    double seconds = 0;
    double saveSeconds = 0; // of it, the save
};

// The pace of typed keys: xdotool's, with which the figures this benchmark answers were taken
// from outside the program. A key that costs more than this shows in the total.
constexpr qint64 KeyPaceNs = 12'000'000;

// Types `count` characters at the end of the opened page at the typing pace, the event loop
// running between the keys, and saves it through the window.
TypedAndSaved typeAndSave(TF &window, int count)
{
    SourceEditor *editor = window.editor();
    // Going to the end colours the whole page once (its colours depend on all before), which is
    // not what is measured here.
    toEnd(*editor);
    settle(window);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const qint64 due = timer.nsecsElapsed() + KeyPaceNs;
        QTest::keyClick(editor, char('a' + i % 26));
        do {
            QCoreApplication::processEvents();
        } while (timer.nsecsElapsed() < due);
    }
    const qint64 typed = timer.nsecsElapsed();
    window.files().SaveDocument();
    settle(window);
    const qint64 all = timer.nsecsElapsed();
    return {double(all) / 1e9, double(all - typed) / 1e9};
}

// A copy of `source` that the window may save over.
QString scratchCopy(const QString &source, const QString &name)
{
    const QString path = QDir(pageFolder().path()).filePath(name);
    QFile::remove(path);
    QFile::copy(source, path);
    return path;
}

// 40 characters typed at the end of a big page and saved, against the same on a 20 KB page in
// the same run. Counters: save_s, of it the save alone; first_s, the first run after opening,
// when the editor would have to find room for the typed text.
void BM_TypeAndSave(benchmark::State &state)
{
    const QString smallPath = scratchCopy(page(Small), QStringLiteral("small-typed.html"));
    const QString bigPath = scratchCopy(page(state.range(0) << 20), QStringLiteral("typed.html"));
    bench::BenchProgram p;
    p.window->files().OpenDocument(smallPath);
    settle(*p.window);
    std::vector<double> small;
    for (int i = 0; i < 5; ++i) {
        small.push_back(typeAndSave(*p.window, 40).seconds);
    }
    std::sort(small.begin(), small.end());
    p.window->files().OpenDocument(bigPath);
    settle(*p.window);
    std::vector<double> big;
    std::vector<double> saves;
    for (auto _ : state) {
        const TypedAndSaved run = typeAndSave(*p.window, 40);
        state.SetIterationTime(run.seconds);
        big.push_back(run.seconds);
        saves.push_back(run.saveSeconds);
    }
    state.counters["first_s"] = big.front();
    std::sort(big.begin(), big.end());
    std::sort(saves.begin(), saves.end());
    state.counters["small_s"] = small[2];
    state.counters["save_s"] = saves[saves.size() / 2];
    state.counters["x_small"] = big[big.size() / 2] / small[2];
    QFile::remove(smallPath);
    QFile::remove(bigPath);
}
BENCHMARK(BM_TypeAndSave)->Arg(20)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the process keeps after 400 characters typed at the end of a big page and a save.
void BM_MemoryAfterTypingAndSaving(benchmark::State &state)
{
    const QString path = scratchCopy(page(state.range(0) << 20), QStringLiteral("grown.html"));
    bench::BenchProgram p;
    p.window->files().OpenDocument(path);
    settle(*p.window);
    double grown = 0;
    for (auto _ : state) {
        const qint64 before = bench::residentBytes();
        typeAndSave(*p.window, 400);
        settle(*p.window);
        grown = double(bench::residentBytes() - before) / (1 << 20);
    }
    state.counters["grown_MiB"] = grown;
    QFile::remove(path);
}
BENCHMARK(BM_MemoryAfterTypingAndSaving)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
