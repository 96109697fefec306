// Find and replace-all over generated HTML documents of 200 KB to 20 MB, each next to the command
// line tool that does the same work on the same bytes (grep, sed), so that a run shows the ratio.
//
//   search_bench --benchmark_filter=Walk       walking through every occurrence of a word
//   search_bench --benchmark_filter=Press      one find-next press on a small and a big document
//   search_bench --benchmark_filter=Replace    replace-all, whole words off and on

#include "core/search/replace_all_plan.h"
#include "core/search/search_session.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

using namespace korvane;

namespace {

constexpr const char *kWord = "quokka";
constexpr qsizetype kMB = 1024 * 1024;

// An HTML page of about `bytes` bytes in the editor's form, in which the word occurs exactly
// `occurrences` times, evenly spread and in mixed case; every tenth occurrence is glued to a
// longer word, so that a whole-word search passes it over.
QByteArray generateHtml(qsizetype bytes, int occurrences)
{
    static const char *const words[] = {
        "lorem",  "ipsum",     "dolor",  "sit",      "amet",    "editor",    "markup", "page",
        "style",  "table",     "anchor", "heading",  "section", "article",   "footer", "header",
        "quick",  "brown",     "fox",    "jumps",    "over",    "lazy",      "dog",    "koala",
        "wombat", "kangaroo",  "emu",    "platypus", "dingo",   "cassowary", "numbat", "echidna",
        "caret",  "selection", "search", "replace",  "line",    "column",    "window", "tab"};
    static const char *const forms[] = {"quokka", "Quokka", "QUOKKA", "qUoKkA"};
    std::mt19937 random(42);
    std::uniform_int_distribution<int> pickWord(0, std::size(words) - 1);
    QByteArray html;
    html.reserve(bytes + 4096);
    html.append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                "<title>Generated page</title>\n</head>\n<body>\n");
    const qsizetype spacing = bytes / (occurrences + 1);
    qsizetype nextWord = spacing;
    int placed = 0;
    while (html.size() < bytes - 32) {
        html.append("<p class=\"note\" id=\"n");
        html.append(QByteArray::number(html.size() % 9973));
        html.append("\">");
        for (int i = 0; i < 9; ++i) {
            if (placed < occurrences && html.size() >= nextWord) {
                html.append(forms[placed % 4]);
                html.append(placed % 10 == 9 ? "s " : " ");
                ++placed;
                nextWord += spacing;
            }
            html.append(words[pickWord(random)]);
            html.append(i == 4 ? ", " : " ");
        }
        html.append("<b>tab</b></p>\n");
    }
    while (placed < occurrences) {
        html.append(forms[placed++ % 4]);
        html.append("\n");
    }
    html.append("</body>\n</html>");
    return html;
}

const QByteArray &document(qsizetype bytes, int occurrences)
{
    static std::map<std::pair<qsizetype, int>, QByteArray> cache;
    QByteArray &text = cache[{bytes, occurrences}];
    if (text.isEmpty()) {
        text = generateHtml(bytes, occurrences);
    }
    return text;
}

// The same document as a file, for the command line peers; removed when the program ends.
class DocumentFile
{
public:
    DocumentFile(qsizetype bytes, int occurrences)
        : m_path(std::filesystem::temp_directory_path() /
                 ("korvane-search-bench-" + std::to_string(bytes) + "-" +
                  std::to_string(occurrences) + ".html"))
    {
        const QByteArray &text = document(bytes, occurrences);
        std::ofstream(m_path, std::ios::binary).write(text.constData(), text.size());
    }
    ~DocumentFile() { std::filesystem::remove(m_path); }
    std::string path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

std::string fileFor(qsizetype bytes, int occurrences)
{
    static std::map<std::pair<qsizetype, int>, DocumentFile> files;
    auto it = files.find({bytes, occurrences});
    if (it == files.end()) {
        it = files.try_emplace({bytes, occurrences}, bytes, occurrences).first;
    }
    return it->second.path();
}

void runPeer(benchmark::State &state, const std::string &command)
{
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError(("failed: " + command).c_str());
            break;
        }
    }
}

// From the top through every occurrence, as F3 pressed again and again would, the session built
// on the first press included.
void BM_FindWalkEveryOccurrence(benchmark::State &state)
{
    const QByteArray &text = document(20 * kMB, 10000);
    const SearchPattern pattern(QString::fromLatin1(kWord), SearchOptions{false, false});
    qsizetype found = 0;
    for (auto _ : state) {
        const SearchSession session(text);
        found = 0;
        TextPosition caret{1, 1};
        for (FindResult r = session.find(pattern, caret, SearchDirection::Down); r.found;
             r = session.find(pattern, r.caret, SearchDirection::Down)) {
            ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["occurrences"] = static_cast<double>(found);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_FindWalkEveryOccurrence)->Unit(benchmark::kMillisecond);

void BM_FindWalkPeerGrep(benchmark::State &state)
{
    runPeer(state, std::string("grep -o -F -i ") + kWord + " '" + fileFor(20 * kMB, 10000) +
                       "' | wc -l > /dev/null");
}
BENCHMARK(BM_FindWalkPeerGrep)->Unit(benchmark::kMillisecond);

// One find-next press with the session kept: its cost follows the distance to the next match,
// which is the same in both documents, not the document's size.
void BM_FindNextPress(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) * 1024;
    const QByteArray &text = document(bytes, static_cast<int>(bytes / 2048));
    const SearchSession session(text);
    const SearchPattern pattern(QString::fromLatin1(kWord), SearchOptions{false, false});
    TextPosition caret{1, 1};
    for (auto _ : state) {
        const FindResult r = session.find(pattern, caret, SearchDirection::Down);
        caret = r.found ? r.caret : TextPosition{1, 1};
        benchmark::DoNotOptimize(caret);
    }
}
BENCHMARK(BM_FindNextPress)->Arg(200)->Arg(20 * 1024)->Unit(benchmark::kMicrosecond);

// The whole replace-all of a command: session, plan and the new text.
void BM_ReplaceAll(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) * kMB;
    const int occurrences = static_cast<int>(state.range(1));
    const bool wholeWords = state.range(2) != 0;
    const QByteArray &text = document(bytes, occurrences);
    const SearchPattern pattern(QString::fromLatin1(kWord), SearchOptions{false, wholeWords});
    qsizetype replaced = 0;
    for (auto _ : state) {
        const SearchSession session(text);
        const ReplaceAllPlan plan =
            planReplaceAll(session, pattern, u"wallaby", {1, 1}, SearchDirection::Down);
        const QByteArray result = plan.applyTo(text);
        replaced = plan.replacements;
        benchmark::DoNotOptimize(result.constData());
    }
    state.counters["replaced"] = static_cast<double>(replaced);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReplaceAll)
    ->ArgNames({"MB", "occurrences", "wholeWords"})
    ->Args({10, 100000, 0})
    ->Args({20, 200000, 0})
    ->Args({10, 200000, 0})
    ->Args({10, 100000, 1})
    ->Args({20, 200000, 1})
    ->Args({10, 200000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ReplaceAllPeerSed(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) * kMB;
    const int occurrences = static_cast<int>(state.range(1));
    runPeer(state, std::string("sed 's/") + kWord + "/wallaby/gI' '" + fileFor(bytes, occurrences) +
                       "' > /dev/null");
}
BENCHMARK(BM_ReplaceAllPeerSed)
    ->ArgNames({"MB", "occurrences"})
    ->Args({10, 100000})
    ->Args({20, 200000})
    ->Args({10, 200000})
    ->Unit(benchmark::kMillisecond);

} // namespace
