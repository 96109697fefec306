// The one benchmark program: every benchmark of bench/ in it, run with an application object so
// that those driving windows can make them; --benchmark_filter picks some.
#include "platform/korvane_application.h"
#include "platform/source_editor.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    korvane::KorvaneApplication app(argc, argv);
    korvane::SourceEditor::installAccessibilityFactory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
