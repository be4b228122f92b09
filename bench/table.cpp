/*
 * Collects one Result per benchmark as Google Benchmark reports it and prints the whole table in
 * Finalize, once every benchmark has run. ReportContext notes the load average at the start, for
 * the heading to show beside the load at the end. printResult turns each Result into one or more
 * Rows by its benchmark name and decides which rows are checked against a target. printRow lays
 * out a row and counts each checked row that missed in missed_.
 */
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
    // When the file cannot be read the three strings stay empty.
    return one + " " + five + " " + fifteen;
}

std::string format(const char* pattern, double value) {
    char text[64];
    // Text longer than the 64-byte buffer is truncated.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string milliseconds(double value) {
    // Below 10 ms two decimals, otherwise one: 3.456 gives "3.46 ms", 123.44 gives "123.4 ms".
    return format(value < 10 ? "%.2f ms" : "%.1f ms", value);
}

double counter(const std::map<std::string, double>& counters, const std::string& name) {
    const auto found = counters.find(name);
    // A missing counter reads as 0.
    return found != counters.end() ? found->second : 0;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr clamps when the text is shorter than the prefix, which then just compares unequal.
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
        // With repetitions, the median aggregate is chosen; with a single run, that run. The last
        // match wins.
        if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : runs.size() == 1) {
            chosen = &run;
        }
    }
    // A benchmark that failed before any aggregate still gets a row, from its first run.
    if (chosen == nullptr && !runs.empty() && runs.front().error_occurred) {
        chosen = &runs.front();
    }
    if (chosen == nullptr) {
        return;
    }
    Result result;
    result.name = chosen->run_name.function_name;
    // The single Arg arrives as text, "10000" giving 10000; benchmarks without an Arg give 0.
    result.items = chosen->run_name.args.empty() ? 0 : std::stol(chosen->run_name.args);
    // The time per iteration in the benchmark's unit, milliseconds for every benchmark registered
    // here.
    result.milliseconds = chosen->GetAdjustedRealTime();
    for (const auto& [name, value] : chosen->counters) {
        result.counters[name] = value.value;
    }
    result.error = chosen->error_occurred ? chosen->error_message : std::string();
    result.repetitions = chosen->repetitions;
    // Progress goes to the error stream, leaving the table on standard output unbroken.
    std::cerr << "  " << chosen->run_name.function_name
              << (chosen->run_name.args.empty() ? "" : "/" + chosen->run_name.args) << "\n";
    results_.push_back(std::move(result));
}

void TableReporter::printRow(const Row& row) {
    const std::string count = row.items > 0 ? std::to_string(row.items) : std::string();
    // Unchecked rows print no verdict.
    const char* verdict = !row.checked ? "" : row.met ? "met" : "MISSED";
    char line[256];
    std::snprintf(line, sizeof line, "%-32s %6s %9s %9s %9s %6s %9s  %-13s %s", row.what.c_str(),
                  count.c_str(), row.median.c_str(), row.cpu.c_str(), row.floor.c_str(),
                  row.ratio.c_str(), row.unsynced.c_str(), row.target.c_str(), verdict);
    std::string text = line;
    // Removes the padding left by empty trailing columns.
    text.erase(text.find_last_not_of(' ') + 1);
    out_ << text << "\n";
    if (row.checked && !row.met) {
        ++missed_;
    }
}

void TableReporter::printResult(const Result& r) {
    // Convert, add-files and memory rows are held to their targets only at the large list size.
    const bool large = r.items == kLargeList;
    // A failed benchmark always counts as a missed target.
    if (!r.error.empty()) {
        Row row;
        row.what = r.name + ": " + r.error;
        row.items = r.items;
        row.median = "failed";
        row.checked = true;
        row.met = false;
        printRow(row);
        return;
    }
    if (startsWith(r.name, kConvertPrefix)) {
        std::string caption(r.name.substr(kConvertPrefix.size()));
        // Maps the key to its caption; an unknown key stays as it is.
        for (const FormatCase& c : kFormatCases) {
            if (c.key == caption) {
                caption = c.caption;
            }
        }
        const double floor = counter(r.counters, "floor_ms");
        // Convert at 40 ms over a 10 ms floor gives 4.00x, within the 5x target. A missing floor
        // gives a ratio of 0, which counts as met.
        const double ratio = floor > 0 ? r.milliseconds / floor : 0;
        Row row;
        row.what = "Convert " + caption;
        row.items = r.items;
        row.median = milliseconds(r.milliseconds);
        row.cpu = milliseconds(counter(r.counters, "cpu_ms"));
        row.floor = milliseconds(floor);
        row.ratio = format("%.2fx", ratio);
        row.unsynced = milliseconds(counter(r.counters, "unsynced_ms"));
        row.target = large ? format("<= %.0fx floor", kConvertFloorRatio) : "";
        row.checked = large;
        // met is worked out at every size but counts only when the row is checked.
        row.met = ratio <= kConvertFloorRatio;
        printRow(row);
    } else if (r.name == kAddFiles) {
        Row row;
        row.what = "Files added in one dialog";
        row.items = r.items;
        row.median = milliseconds(r.milliseconds);
        row.target = format("<= %.0f ms", kAddFilesMs);
        row.checked = large;
        row.met = r.milliseconds <= kAddFilesMs;
        printRow(row);
    } else if (r.name == kDropFiles || r.name == kDropFolder) {
        Row row;
        row.what = r.name == kDropFiles ? "Files dropped" : "Folder of files dropped";
        row.items = r.items;
        row.median = milliseconds(r.milliseconds);
        row.target = format("<= %.0f ms", kDropMs);
        row.checked = r.items == kDropSize;
        row.met = r.milliseconds <= kDropMs;
        printRow(row);
    } else if (r.name == kStartup) {
        Row row;
        row.what = "Window built and shown";
        row.median = milliseconds(r.milliseconds);
        row.target = format("<= %.0f ms", kWindowMs);
        row.checked = true;
        row.met = r.milliseconds <= kWindowMs;
        printRow(row);
        // A second row with no target, never counted as missed.
        Row fromMain;
        fromMain.what = "  counted from main()";
        fromMain.median = milliseconds(counter(r.counters, "main_ms"));
        printRow(fromMain);
    } else if (r.name == kMemory) {
        for (const auto& [key, caption] :
             {std::pair("listed_mb", "Peak memory, files listed"),
              std::pair("converted_mb", "Peak memory, after their Convert")}) {
            const double megabytes = counter(r.counters, key);
            Row row;
            row.what = caption;
            row.items = r.items;
            row.median = format("%.1f MB", megabytes);
            row.target = format("< %.0f MB", kPeakMemoryMb);
            row.checked = large;
            row.met = megabytes < kPeakMemoryMb;
            printRow(row);
        }
    }
}

void TableReporter::Finalize() {
    // The largest repetition count among the results goes into the heading.
    long repetitions = 1;
    for (const Result& r : results_) {
        repetitions = std::max(repetitions, r.repetitions);
    }
    out_ << "Korvalen benchmark, "
         << (repetitions > 1 ? "medians of " + std::to_string(repetitions) + " repetitions"
                             : std::string("one run"))
         << "; load average " << loadBefore_ << " before, " << loadAverage() << " after\n\n";
    Row header;
    header.what = "measure";
    header.median = "median";
    header.cpu = "cpu";
    header.floor = "floor";
    header.ratio = "ratio";
    header.unsynced = "unsynced";
    header.target = "target";
    printRow(header);
    for (const Result& r : results_) {
        printResult(r);
    }
    out_ << "\nmedian: wall-clock time; cpu: the processor time of Convert itself; ratio: Convert /"
            " floor.\nfloor: the same bytes written to the same folder in one call and synced to "
            "the disk,\nas Convert syncs its batch; unsynced: the same without the sync.\n";
    out_.flush();
}

}  // namespace korvalen::bench
