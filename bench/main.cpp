// The benchmark of Convert at scale, list growth, start-up and peak memory, on the real
// widgets of Qt's offscreen platform. scripts/bench builds it in release mode and runs it;
// it takes Google Benchmark's options (--benchmark_filter, --benchmark_repetitions, ...) and
// exits with 1 when a target was missed.
#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

#include "benchmarks.h"
#include "probes.h"
#include "qt/application.h"
#include "qt/dialogs.h"
#include "table.h"

int main(int argc, char** argv) {
    using namespace korvalen;
    const bench::Clock::time_point mainStarted = bench::Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (const std::optional<int> code = bench::runProbe(argc, argv, mainStarted)) {
        return *code;
    }

    // Five repetitions unless the command line says otherwise: its options come later and
    // win.
    static char repetitions[] = "--benchmark_repetitions=5";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, repetitions);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    int qtArgc = 1;
    Application application(qtArgc, argv);
    setUpApplication(application);
    Dialogs::setScripted(true);

    bench::registerBenchmarks();
    bench::TableReporter table(std::cout);
    benchmark::RunSpecifiedBenchmarks(&table);
    bench::closeSharedWindow();
    benchmark::Shutdown();
    return table.targetsMet() ? 0 : 1;
}
