#include "benchmarks.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "bench_window.h"
#include "cases.h"
#include "probes.h"

namespace korvalen::bench {
namespace {

std::unique_ptr<BenchWindow>& sharedWindowSlot() {
    static std::unique_ptr<BenchWindow> window;
    return window;
}

// One window for every in-process benchmark: a list once filled serves the next format.
BenchWindow& sharedWindow() {
    auto& window = sharedWindowSlot();
    if (!window) {
        window = std::make_unique<BenchWindow>();
    }
    return *window;
}

double secondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// The processor time this thread has used, in the kernel too, in seconds: unlike the wall
// clock it does not grow while other processes have the processor.
double threadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The floor: the batch's bytes written to the same folder in one call and, as Convert makes
// sure of its batch before it takes the name, synced to the disk; without the sync when
// synced is false.
void writeInOneCall(const std::string& path, const std::string& bytes, bool synced) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        (!synced || ::fsync(fd) == 0);
    if (fd < 0 || ::close(fd) != 0 || !written) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Convert of the list at its size. Each Convert is followed by the floor and by the write
// without the sync, so that all three see the same load of the machine.
void convertBenchmark(benchmark::State& state, OutputFormat format) {
    BenchWindow& window = sharedWindow();
    const auto count = static_cast<int>(state.range(0));
    window.pickFormat(format);
    window.fillList(count);
    const int launches = window.launches();
    window.convert();
    const std::string bytes = readWhole(window.batchPath());
    if (window.launches() != launches + 1 ||
        std::count(bytes.begin(), bytes.end(), '\n') != count) {
        state.SkipWithError("Convert did not write a line for every item");
        return;
    }
    const std::string floorPath = window.programFolder() + "floor.sh";
    const std::string unsyncedPath = window.programFolder() + "unsynced.sh";
    double convertCpu = 0;
    double floorSeconds = 0;
    double unsyncedSeconds = 0;
    for (auto _ : state) {
        const double startCpu = threadSeconds();
        const Clock::time_point start = Clock::now();
        window.convert();
        const Clock::time_point converted = Clock::now();
        convertCpu += threadSeconds() - startCpu;
        try {
            writeInOneCall(floorPath, bytes, true);
            const Clock::time_point floored = Clock::now();
            writeInOneCall(unsyncedPath, bytes, false);
            floorSeconds += secondsBetween(converted, floored);
            unsyncedSeconds += secondsBetween(floored, Clock::now());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        state.SetIterationTime(secondsBetween(start, converted));
    }
    const auto perIteration = [](double seconds) {
        return benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    };
    state.counters["cpu_ms"] = perIteration(convertCpu);
    state.counters["floor_ms"] = perIteration(floorSeconds);
    state.counters["unsynced_ms"] = perIteration(unsyncedSeconds);
    state.SetItemsProcessed(state.iterations() * count);
}

// The list filled from empty in one confirmed file-open dialog, laid out and painted.
void addFilesBenchmark(benchmark::State& state) {
    BenchWindow& window = sharedWindow();
    const auto count = static_cast<int>(state.range(0));
    window.pickFormat(OutputFormat::Mp3);
    const QStringList files = wavFiles(count);
    for (auto _ : state) {
        window.clearList();
        const Clock::time_point start = Clock::now();
        window.addFiles(files);
        state.SetIterationTime(secondsBetween(start, Clock::now()));
    }
    if (window.listed() != count) {
        state.SkipWithError("the files were not all listed");
    }
}

// Files dropped onto the emptied list from a file manager, each as its own URL or as the one
// folder that holds them, laid out and painted.
void dropBenchmark(benchmark::State& state, bool asFolder) {
    BenchWindow& window = sharedWindow();
    const auto count = static_cast<int>(state.range(0));
    window.pickFormat(OutputFormat::Mp3);
    const std::filesystem::path folder =
        std::filesystem::path(window.programFolder()) / ("dropped " + std::to_string(count));
    static std::map<int, QStringList> written;
    if (!written.contains(count)) {
        written[count] = writeWavFiles(folder, count);
    }
    const QByteArray uris =
        uriList(asFolder ? QStringList{QString::fromStdString(folder.string())} : written[count]);
    for (auto _ : state) {
        window.clearList();
        const Clock::time_point start = Clock::now();
        const bool taken = window.drop(uris);
        state.SetIterationTime(secondsBetween(start, Clock::now()));
        if (!taken) {
            state.SkipWithError("the drop was refused");
            break;
        }
    }
    if (window.listed() != count) {
        state.SkipWithError("the files were not all listed");
    }
}

// The main window built and shown in a fresh process.
void startupBenchmark(benchmark::State& state) {
    double fromMain = 0;
    for (auto _ : state) {
        try {
            const auto values = probe(QStringLiteral("--probe-window"));
            state.SetIterationTime(values.at("window_ms") / 1000);
            fromMain += values.at("main_ms");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["main_ms"] = benchmark::Counter(fromMain, benchmark::Counter::kAvgIterations);
}

// The peak memory of a fresh process with the list filled, and after a Convert of it.
void memoryBenchmark(benchmark::State& state) {
    const QString argument = QStringLiteral("--probe-memory=%1").arg(state.range(0));
    for (auto _ : state) {
        try {
            const Clock::time_point start = Clock::now();
            const auto values = probe(argument);
            state.SetIterationTime(secondsBetween(start, Clock::now()));
            state.counters["listed_mb"] = values.at("listed_mb");
            state.counters["converted_mb"] = values.at("converted_mb");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

}  // namespace

void registerBenchmarks() {
    benchmark::RegisterBenchmark(std::string(kStartup).c_str(), startupBenchmark)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(std::string(kMemory).c_str(), memoryBenchmark)
        ->Arg(kLargeList)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(std::string(kAddFiles).c_str(), addFilesBenchmark)
        ->Arg(kDropSize)
        ->Arg(kLargeList)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(std::string(kDropFiles).c_str(), dropBenchmark, false)
        ->Arg(kDropSize)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(std::string(kDropFolder).c_str(), dropBenchmark, true)
        ->Arg(kDropSize)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const FormatCase& format : kFormatCases) {
        auto* convert = benchmark::RegisterBenchmark(
            (std::string(kConvertPrefix) + std::string(format.key)).c_str(), convertBenchmark,
            format.format);
        for (const int size : kConvertSizes) {
            convert->Arg(size);
        }
        convert->UseManualTime()->Unit(benchmark::kMillisecond);
    }
}

void closeSharedWindow() {
    sharedWindowSlot().reset();
}

}  // namespace korvalen::bench
