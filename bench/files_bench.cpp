// Opening and saving a 50 MB page, against sed doing the tab expansion on the same file.
#include "core/text/document_file.h"
#include "support/bench_program.h"
#include "support/html_generator.h"

#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

using namespace korvane;

namespace {

// A 50 MB page indented with tabs, written once for the whole run.
const QString &fiftyMbFile()
{
    // The folder lives for the whole run, so the file written once below stays until the program
    // ends and is then removed with the folder.
    static QTemporaryDir dir;
    static const QString path = [] {
        QByteArray text = bench::generateHtml(50 << 20);
        // Each run of eight spaces becomes one tab and each line end becomes CR LF, so the file on
        // disk holds both tabs and CR LF line ends.
        text.replace("        ", "\t");
        text.replace("\n", "\r\n");
        const QString p = dir.filePath(QStringLiteral("big.html"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return p;
    }();
    return path;
}

void BM_SedExpandTabs(benchmark::State &state)
{
    // sed writes its result beside the page, so the page itself stays the same for every
    // iteration.
    const QString out = fiftyMbFile() + QStringLiteral(".sed");
    for (auto _ : state) {
        QProcess sed;
        sed.setStandardOutputFile(out);
        // QProcess passes the arguments without a shell, so sed receives the expression as written
        // and turns each tab back into eight spaces.
        sed.start(QStringLiteral("sed"), {QStringLiteral("s/\\t/        /g"), fiftyMbFile()});
        // A timeout of -1 waits however long sed takes.
        sed.waitForFinished(-1);
    }
    QFile::remove(out);
}
// Real time is needed because the work runs in a child process, whose time the benchmark thread's
// CPU clock would not count.
BENCHMARK(BM_SedExpandTabs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Open50Mb(benchmark::State &state)
{
    SourceEditor editor;
    // The resident size with an empty editor is the baseline, so the peak counts only what loading
    // adds.
    const qint64 empty = bench::residentBytes();
    qint64 peak = 0;
    for (auto _ : state) {
        DocumentFileText file = loadDocumentFile(fiftyMbFile());
        // std::exchange moves the text out of file and leaves it empty, so file.editorText does
        // not keep the text while the editor holds it.
        editor.loadBytes(std::exchange(file.editorText, {}));
        peak = std::max(peak, bench::residentBytes() - empty);
        state.PauseTiming();
        editor.loadBytes({});
        state.ResumeTiming();
    }
    // For example, a peak growth of 75 MB over a 50 MB file gives 1.5.
    state.counters["rss_over_file"] = double(peak) / double(QFileInfo(fiftyMbFile()).size());
}
BENCHMARK(BM_Open50Mb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save50Mb(benchmark::State &state)
{
    SourceEditor editor;
    DocumentFileText file = loadDocumentFile(fiftyMbFile());
    editor.loadBytes(file.editorText);
    const QString out = fiftyMbFile() + QStringLiteral(".saved");
    for (auto _ : state) {
        saveDocumentFile(out, editor.bytes(), file.form);
    }
    QFile::remove(out);
}
BENCHMARK(BM_Save50Mb)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same page with a second name: written in place, its old bytes copied aside first.
void BM_Save50MbHardLinked(benchmark::State &state)
{
    SourceEditor editor;
    DocumentFileText file = loadDocumentFile(fiftyMbFile());
    editor.loadBytes(file.editorText);
    const QString out = fiftyMbFile() + QStringLiteral(".linked");
    const QString link = out + QStringLiteral(".link");
    // The first save creates the file, so the hard link below has something to point to.
    saveDocumentFile(out, editor.bytes(), file.form);
    // If ::link fails, SkipWithError stops the benchmark before the loop runs.
    if (::link(QFile::encodeName(out).constData(), QFile::encodeName(link).constData()) != 0) {
        state.SkipWithError("no hard link here");
    }
    for (auto _ : state) {
        saveDocumentFile(out, editor.bytes(), file.form);
    }
    QFile::remove(out);
    // The second name is removed as well; removing out alone would leave the bytes on disk under
    // the link's name.
    QFile::remove(link);
}
BENCHMARK(BM_Save50MbHardLinked)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
