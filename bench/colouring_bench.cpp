// How long the window goes without answering while a big page is coloured: opened, scrolled
// page by page and jumped in. The colours come in pieces between the user's keys; the figure
// is the longest of those pieces, together with whatever a key itself costs.
#include "support/bench_program.h"
#include "support/page_files.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace korvane;

namespace {

// Watches the event loop through a timer that asks to run every millisecond: the longest time
// between two of its turns is the longest the window kept a key or a click waiting.
class LoopWatch : public QObject
{
public:
    LoopWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastBusy = 0;
        m_longest = 0;
        m_timer.start();
    }

    // Runs the event loop until nothing but short pieces of work came for a while: the colours
    // have all come. Gives the seconds it ran.
    double runUntilQuiet()
    {
        const qint64 began = m_clock.nsecsElapsed();
        while (m_clock.nsecsElapsed() - m_lastBusy < QuietNs &&
               m_clock.nsecsElapsed() - began < LongestRunNs) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return double(m_lastBusy - std::min(began, m_lastBusy)) / 1e9;
    }

    // Runs the event loop for `ns` nanoseconds.
    void runFor(qint64 ns)
    {
        const qint64 until = m_clock.nsecsElapsed() + ns;
        while (m_clock.nsecsElapsed() < until) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    double longestMs()
    {
        tick(); // what ran since the last turn counts too
        return double(m_longest) / 1e6;
    }

private:
    // A turn longer than this is work going on, not the loop waiting.
    static constexpr qint64 BusyNs = 3'000'000;
    // Longer than the caret's blink, whose paint is the one work that never stops.
    static constexpr qint64 QuietNs = 700'000'000;
    static constexpr qint64 LongestRunNs = 60'000'000'000;

    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 gap = now - m_last;
        m_last = now;
        m_longest = std::max(m_longest, gap);
        if (gap > BusyNs) {
            m_lastBusy = now;
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastBusy = 0;
    qint64 m_longest = 0;
};

// The pace of Page Down held down: the keyboard's repeat.
constexpr qint64 RepeatNs = 33'000'000;
constexpr int PagesScrolled = 60;

// Opens the page and lets it colour, scrolls down page by page from the top, jumps to the middle
// and to the end, each time until the colours have all come. Counters: the longest wait in each
// (open_ms takes in reading the file into the editor, which is not colouring), and how long the
// colours ran after the jump to the end.
void BM_LongestWaitWhileColouring(benchmark::State &state)
{
    const QString &path = bench::pageFile(state.range(0) << 20, false);
    for (auto _ : state) {
        bench::BenchProgram p;
        LoopWatch watch;
        watch.start();
        p.window->files().OpenDocument(path);
        watch.runUntilQuiet();
        state.counters["open_ms"] = watch.longestMs();

        SourceEditor *editor = p.window->editor();
        watch.start();
        for (int i = 0; i < PagesScrolled; ++i) {
            QTest::keyClick(editor, Qt::Key_PageDown);
            watch.runFor(RepeatNs);
        }
        watch.runUntilQuiet();
        const double scroll = watch.longestMs();

        watch.start();
        editor->setCaret({editor->lineCount() / 2, 1});
        watch.runUntilQuiet();
        const double middle = watch.longestMs();

        watch.start();
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        state.counters["end_colour_s"] = watch.runUntilQuiet();
        const double end = watch.longestMs();

        state.counters["scroll_ms"] = scroll;
        state.counters["middle_ms"] = middle;
        state.counters["end_ms"] = end;
        state.SetIterationTime(std::max({scroll, middle, end}) / 1e3);
    }
}
BENCHMARK(BM_LongestWaitWhileColouring)
    ->Arg(50)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
