/*
 * Measures start-up and peak memory in a child process. probe() starts this same executable with
 * one argument. runProbe(), called early in main(), recognises the argument, builds the Qt
 * application and runs probeWindow or probeMemory. These print "name value" lines and return an
 * exit code that probe() checks before parsing the lines into a map. A fresh process keeps earlier
 * benchmarks' windows and allocations out of both measures.
 */
#include "probes.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "bench_window.h"
#include "qt/application.h"
#include "qt/dialogs.h"
#include "qt/seams.h"

namespace korvalen::bench {
namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Notes whether a paint event has reached the widget it watches.
class PaintWatch : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returns false so the paint still reaches the window; painted stays true once set.
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

int probeWindow(Clock::time_point mainStarted) {
    ProgramFolder folder;
    const std::string folderText = folder.text();
    CountingHost host(folderText);
    // Taken after the folder and host exist, so window_ms covers only the seams and the window;
    // main_ms also includes the application set-up.
    const Clock::time_point start = Clock::now();
    QtSeams seams;
    MainWindow form(host, seams);
    PaintWatch watch;
    form.installEventFilter(&watch);
    form.show();
    // The paint event reaches the filter before the window paints; the loop returns once
    // it has been handled.
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    // The ten-second deadline makes a window that never paints end the probe with code 1 instead
    // of hanging.
    while (!watch.painted && Clock::now() < deadline) {
        QCoreApplication::processEvents();
    }
    if (!watch.painted) {
        std::fprintf(stderr, "the main window was never painted\n");
        return 1;
    }
    std::printf("window_ms %.3f\nmain_ms %.3f\n", millisecondsSince(start),
                millisecondsSince(mainStarted));
    return 0;
}

int probeMemory(int count) {
    BenchWindow window;
    window.addFiles(wavFiles(count));
    if (window.listed() != count) {
        std::fprintf(stderr, "%d files listed instead of %d\n", window.listed(), count);
        return 1;
    }
    // VmHWM only grows, so converted_mb is never below listed_mb.
    const double listed = peakResidentBytes();
    window.convert();
    // The counting host records launches; one Convert must give exactly one.
    if (window.launches() != 1) {
        std::fprintf(stderr, "Convert launched no batch\n");
        return 1;
    }
    const double converted = peakResidentBytes();
    std::printf("listed_mb %.1f\nconverted_mb %.1f\n", listed / (1024 * 1024),
                converted / (1024 * 1024));
    return 0;
}

}  // namespace

std::optional<int> runProbe(int argc, char** argv, Clock::time_point mainStarted) {
    constexpr const char* kMemory = "--probe-memory=";
    // Any other command line returns nothing, and main() goes on to the benchmarks.
    if (argc != 2 || (std::strcmp(argv[1], "--probe-window") != 0 &&
                      std::strncmp(argv[1], kMemory, std::strlen(kMemory)) != 0)) {
        return std::nullopt;
    }
    const std::string argument = argv[1];
    // Qt gets only the program name, never the probe argument.
    int qtArgc = 1;
    Application application(qtArgc, argv);
    setUpApplication(application);
    Dialogs::setScripted(true);
    if (argument == "--probe-window") {
        return probeWindow(mainStarted);
    }
    // "--probe-memory=100000" gives 100000; a non-numeric rest makes stoi throw.
    return probeMemory(std::stoi(argument.substr(std::strlen(kMemory))));
}

std::map<std::string, double> probe(const QString& argument) {
    QProcess process;
    // The child's error output goes straight to ours, and its standard output is kept for parsing.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {argument});
    // 120000 ms is two minutes; a timeout, crash or non-zero exit throws with the argument.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error("the probe " + argument.toStdString() + " failed");
    }
    std::map<std::string, double> values;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        // simplified() trims and collapses spaces. Lines without exactly two words are skipped, a
        // non-number reads as 0, and a repeated name keeps its last value.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 2) {
            values[words[0].toStdString()] = words[1].toDouble();
        }
    }
    return values;
}

}  // namespace korvalen::bench
