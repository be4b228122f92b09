#include "table.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "cases.h"

namespace korvalen::bench {
namespace {

// The three load averages of the machine.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string milliseconds(double value) {
    return format(value < 10 ? "%.2f ms" : "%.1f ms", value);
}

double counter(const std::map<std::string, double>& counters, const std::string& name) {
    const auto found = counters.find(name);
    return found != counters.end() ? found->second : 0;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool TableReporter::ReportContext(const Context&) {
    loadBefore_ = loadAverage();
    return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    const Run* chosen = nullptr;
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : runs.size() == 1) {
            chosen = &run;
        }
    }
    if (chosen == nullptr && !runs.empty() && runs.front().error_occurred) {
        chosen = &runs.front();
    }
    if (chosen == nullptr) {
        return;
    }
    Result result;
    result.name = chosen->run_name.function_name;
    result.items = chosen->run_name.args.empty() ? 0 : std::stol(chosen->run_name.args);
    result.milliseconds = chosen->GetAdjustedRealTime();
    for (const auto& [name, value] : chosen->counters) {
        result.counters[name] = value.value;
    }
    result.error = chosen->error_occurred ? chosen->error_message : std::string();
    result.repetitions = chosen->repetitions;
    std::cerr << "  " << chosen->run_name.function_name
              << (chosen->run_name.args.empty() ? "" : "/" + chosen->run_name.args) << "\n";
    results_.push_back(std::move(result));
}

void TableReporter::printRow(const std::string& what, long items, const std::string& median,
                             const std::string& floor, const std::string& ratio,
                             const std::string& cpuRatio, const std::string& target, bool checked,
                             bool met) {
    const std::string count = items > 0 ? std::to_string(items) : std::string();
    const char* verdict = !checked ? "" : met ? "met" : "MISSED";
    char line[256];
    std::snprintf(line, sizeof line, "%-34s %7s %10s %10s %7s %9s   %-13s %s", what.c_str(),
                  count.c_str(), median.c_str(), floor.c_str(), ratio.c_str(), cpuRatio.c_str(),
                  target.c_str(), verdict);
    std::string text = line;
    text.erase(text.find_last_not_of(' ') + 1);
    out_ << text << "\n";
    if (checked && !met) {
        ++missed_;
    }
}

void TableReporter::printResult(const Result& r) {
    const bool large = r.items == kLargeList;
    if (!r.error.empty()) {
        printRow(r.name + ": " + r.error, r.items, "failed", "", "", "", "", true, false);
        return;
    }
    if (startsWith(r.name, kConvertPrefix)) {
        std::string caption(r.name.substr(kConvertPrefix.size()));
        for (const FormatCase& c : kFormatCases) {
            if (c.key == caption) {
                caption = c.caption;
            }
        }
        const double floor = counter(r.counters, "floor_ms");
        const double ratio = floor > 0 ? r.milliseconds / floor : 0;
        const double floorCpu = counter(r.counters, "floor_cpu_ms");
        const double cpuRatio = floorCpu > 0 ? counter(r.counters, "cpu_ms") / floorCpu : 0;
        printRow("Convert " + caption, r.items, milliseconds(r.milliseconds), milliseconds(floor),
                 format("%.2fx", ratio), format("%.2fx", cpuRatio),
                 large ? format("<= %.0fx floor", kConvertFloorRatio) : "", large,
                 ratio <= kConvertFloorRatio);
    } else if (r.name == kAddFiles) {
        printRow("Files added in one dialog", r.items, milliseconds(r.milliseconds), "", "", "",
                 format("<= %.0f ms", kAddFilesMs), large, r.milliseconds <= kAddFilesMs);
    } else if (r.name == kStartup) {
        printRow("Window built and shown", 0, milliseconds(r.milliseconds), "", "", "",
                 format("<= %.0f ms", kWindowMs), true, r.milliseconds <= kWindowMs);
        printRow("  the same from the start of main()", 0,
                 milliseconds(counter(r.counters, "main_ms")), "", "", "", "", false, true);
    } else if (r.name == kMemory) {
        for (const auto& [key, caption] :
             {std::pair("listed_mb", "Peak memory, files listed"),
              std::pair("converted_mb", "Peak memory, after their Convert")}) {
            const double megabytes = counter(r.counters, key);
            printRow(caption, r.items, format("%.1f MB", megabytes), "", "", "",
                     format("< %.0f MB", kPeakMemoryMb), large, megabytes < kPeakMemoryMb);
        }
    }
}

void TableReporter::Finalize() {
    long repetitions = 1;
    for (const Result& r : results_) {
        repetitions = std::max(repetitions, r.repetitions);
    }
    out_ << "Korvalen benchmark, " << (repetitions > 1 ? "median of " : "")
         << (repetitions > 1 ? std::to_string(repetitions) + " repetitions" : "one run")
         << ", wall-clock time; load average " << loadBefore_ << " before, " << loadAverage()
         << " after\n\n";
    printRow("measure", 0, "median", "floor", "ratio", "cpu ratio", "target", false, true);
    for (const Result& r : results_) {
        printResult(r);
    }
    out_.flush();
}

}  // namespace korvalen::bench
