#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kept_output.h"
#include "report.h"

namespace korvalen::batch {

// What a run of a batch has come to, apart from how its lines run: which lines run and since
// when, their results, the share done and the time left, and the texts that show it. Each
// platform's loop starts and ends the lines and tells it.
class BatchRun {
  public:
    using Clock = std::chrono::steady_clock;

    // The lines' labels and the sizes of their inputs (0 when unknown). live: one line at a
    // time with the terminal, its output not kept.
    BatchRun(std::vector<std::string> labels, const std::vector<std::uint64_t>& inputSizes,
             bool live, Clock::time_point started = Clock::now());

    // How much of the batch each line is: the size of its input; a line whose input cannot be
    // read counts as an average one, and when none can, each line counts one.
    static std::vector<std::uint64_t> weightsOf(const std::vector<std::uint64_t>& inputSizes);

    const std::vector<std::uint64_t>& weights() const { return weights_; }
    const std::string& label(std::size_t line) const { return labels_[line]; }
    std::size_t size() const { return labels_.size(); }
    std::size_t running() const { return running_.size(); }
    std::size_t unsuccessful() const { return unsuccessful_.size(); }

    // A line has started.
    void started(std::size_t line, Clock::time_point when = Clock::now());

    // A line has ended, or could not start (then it never was started): its result is counted
    // and what shows for it returned, its result line, the fault and, for a failed line whose
    // output was kept, the end of that output. result.seconds and result.output are filled in
    // here.
    std::vector<std::string> ended(LineResult result, const KeptOutput& output, int width,
                                   Clock::time_point when = Clock::now());

    // Where the batch stands; the running lines count with the part they may have done at the
    // pace of the lines that ended, short of their end.
    Progress progress(Clock::time_point now = Clock::now()) const;

    // The lines that run, the earliest started first, as many as height rows hold below the
    // progress bar and a line of results.
    std::vector<std::string> runningLines(int width, int height,
                                          Clock::time_point now = Clock::now()) const;

    // The summary once the batch has ended, notStarted lines never having started.
    std::vector<std::string> summary(std::size_t notStarted, int width,
                                     Clock::time_point now = Clock::now());

    // The title once the batch has ended; stopped: the user stopped it, and the lines it
    // interrupted do not count as done.
    std::string endTitle(bool stopped, Clock::time_point now = Clock::now()) const;

  private:
    struct Started {
        std::size_t line;
        Clock::time_point when;
    };

    std::vector<std::string> labels_;
    std::vector<std::uint64_t> weights_;
    bool live_;
    Clock::time_point started_;
    std::vector<Started> running_;
    std::vector<LineResult> unsuccessful_;
    std::size_t done_ = 0;
    std::size_t succeeded_ = 0;
    // The weights of all lines and of those that ended, and the time the successful ones took,
    // for the share done and the time left.
    double totalWeight_ = 0;
    double doneWeight_ = 0;
    double endedWeight_ = 0;
    double endedSeconds_ = 0;
};

}  // namespace korvalen::batch
