#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace korvalen::bench {

// Collects the median of every benchmark (or its one run, without repetitions) and prints
// them at the end as one table, beside the targets and whether they were met.
class TableReporter : public benchmark::BenchmarkReporter {
  public:
    explicit TableReporter(std::ostream& out) : out_(out) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Whether every measured figure met its target (false when one failed to run).
    bool targetsMet() const { return missed_ == 0; }

  private:
    struct Result {
        std::string name;  // the benchmark's name without its argument
        long items = 0;
        double milliseconds = 0;
        std::map<std::string, double> counters;
        std::string error;
        long repetitions = 1;
    };

    // One line of the table; empty texts leave their columns blank.
    struct Row {
        std::string what;
        long items = 0;
        std::string median;
        std::string cpu;
        std::string floor;
        std::string ratio;
        std::string unsynced;
        std::string target;
        bool checked = false;  // whether the row has a target to meet
        bool met = true;
    };

    void printRow(const Row& row);
    void printResult(const Result& result);

    std::ostream& out_;
    std::vector<Result> results_;
    std::string loadBefore_;
    int missed_ = 0;
};

}  // namespace korvalen::bench
