/*
 * Tracks the state of a batch run and turns it into display text. A platform loop calls started
 * when a line begins and ended when it finishes; a line that could not start reaches ended without
 * started. progress, runningLines, summary and endTitle read that state at any time. Lines are
 * 0-based indexes into labels_ and weights_, while LineResult::number is 1-based. Progress is
 * weighted by input size, so a large file counts for more than a small one.
 */
#include "batch_run.h"

#include <algorithm>

#include "lang/catalog.h"

namespace korvalen::batch {
namespace {

double secondsBetween(BatchRun::Clock::time_point from, BatchRun::Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

BatchRun::BatchRun(std::vector<std::string> labels, const std::vector<std::uint64_t>& inputSizes,
                   bool live, Clock::time_point started)
    : labels_(std::move(labels)), weights_(weightsOf(inputSizes)), live_(live), started_(started) {
    for (const std::uint64_t weight : weights_) {
        totalWeight_ += static_cast<double>(weight);
    }
}

// Worked example: sizes {100, 0, 300} give sum 400 over 2 sized inputs, so the average is 200 and
// the weights are {100, 200, 300}; all zeros give an average of 1, so each line weighs 1.
std::vector<std::uint64_t> BatchRun::weightsOf(const std::vector<std::uint64_t>& inputSizes) {
    std::uint64_t sum = 0;
    std::size_t sized = 0;
    for (const std::uint64_t size : inputSizes) {
        sum += size;
        sized += size > 0 ? 1 : 0;
    }
    const std::uint64_t average = sized == 0 ? 1 : std::max<std::uint64_t>(sum / sized, 1);
    std::vector<std::uint64_t> weights;
    weights.reserve(inputSizes.size());
    for (const std::uint64_t size : inputSizes) {
        weights.push_back(size > 0 ? size : average);
    }
    return weights;
}

void BatchRun::started(std::size_t line, Clock::time_point when) {
    running_.push_back({line, when});
}

std::vector<std::string> BatchRun::ended(LineResult result, const KeptOutput& output, int width,
                                         Clock::time_point when) {
    // LineResult numbers lines from 1, while running_ and weights_ are indexed from 0.
    const std::size_t line = result.number - 1;
    const auto found = std::find_if(running_.begin(), running_.end(),
                                    [line](const Started& s) { return s.line == line; });
    // A line that never started has no entry here, so its seconds stay as passed in and running_
    // is untouched.
    if (found != running_.end()) {
        result.seconds = secondsBetween(found->when, when);
        running_.erase(found);
    }
    result.output = output.text();
    ++done_;
    const auto weight = static_cast<double>(weights_[line]);
    doneWeight_ += weight;
    // Only successful lines feed the pace, so lines that fail quickly do not inflate it.
    if (result.outcome.kind == Outcome::Kind::Ok) {
        endedWeight_ += weight;
        endedSeconds_ += result.seconds;
    }

    std::vector<std::string> shown{resultLine(result, labels_.size(), width)};
    if (result.outcome.fault) {
        shown.push_back("    " + faultText(*result.outcome.fault));
    }
    // A line that was stopped shows no output: what it wrote was cut short.
    if (result.outcome.kind == Outcome::Kind::Failed && !live_) {
        const std::vector<std::string> last = failureLines(output, width);
        shown.insert(shown.end(), last.begin(), last.end());
    }
    if (result.outcome.kind == Outcome::Kind::Ok) {
        ++succeeded_;
    } else {
        // The summary shows only the last line of the output: only that is kept.
        const std::vector<std::string> last = outputLines(result.output, 1);
        // An interrupted line keeps no output; others keep only their last output line.
        result.output = last.empty() || result.outcome.kind == Outcome::Kind::Interrupted
                            ? std::string()
                            : last.back();
        unsuccessful_.push_back(std::move(result));
    }
    return shown;
}

Progress BatchRun::progress(Clock::time_point now) const {
    Progress progress;
    progress.done = done_;
    progress.failed = unsuccessful_.size();
    progress.running = running_.size();
    progress.total = labels_.size();
    progress.spent = secondsBetween(started_, now);
    double done = doneWeight_;
    // The pace is weight per second of successful lines. Each running line adds pace × elapsed,
    // capped at 95% of its weight so it never looks finished: at a pace of 1000 per second, a line
    // of weight 10000 running for 20 s adds min(20000, 9500) = 9500.
    if (endedSeconds_ > 0) {
        const double pace = endedWeight_ / endedSeconds_;
        for (const Started& line : running_) {
            const auto weight = static_cast<double>(weights_[line.line]);
            done += std::min(pace * secondsBetween(line.when, now), 0.95 * weight);
        }
    }
    progress.share = totalWeight_ > 0 ? done / totalWeight_ : 0;
    // Time left scales the time spent by the share still to go: 60 s spent at share 0.25 gives 180
    // s. With nothing done yet, left keeps its default.
    if (progress.done == progress.total) {
        progress.left = 0;
    } else if (progress.done > 0 && progress.share > 0) {
        progress.left = progress.spent * (1 - progress.share) / progress.share;
    }
    return progress;
}

std::vector<std::string> BatchRun::runningLines(int width, int height,
                                                Clock::time_point now) const {
    std::vector<Started> running = running_;
    std::stable_sort(running.begin(), running.end(),
                     [](const Started& a, const Started& b) { return a.when < b.when; });
    std::vector<std::string> shown;
    // Two rows are kept for the progress bar and the results line, leaving at least one row.
    const auto room = static_cast<std::size_t>(std::max(height - 2, 1));
    for (std::size_t k = 0; k < running.size(); ++k) {
        // With room 3 and 5 lines running, two lines are shown and the third row reads "and 3
        // more".
        if (k + 1 == room && running.size() > room) {
            shown.push_back(lang::fillIn(lang::translate("… and {} more running"),
                                         {std::to_string(running.size() - k)}));
            break;
        }
        shown.push_back(runningLine(running[k].line + 1, labels_.size(), labels_[running[k].line],
                                    secondsBetween(running[k].when, now), width));
    }
    return shown;
}

std::vector<std::string> BatchRun::summary(std::size_t notStarted, int width,
                                           Clock::time_point now) {
    // Lines end in any order; the summary lists them by line number.
    std::sort(unsuccessful_.begin(), unsuccessful_.end(),
              [](const LineResult& a, const LineResult& b) { return a.number < b.number; });
    return summaryLines(unsuccessful_, labels_.size(), succeeded_, notStarted,
                        secondsBetween(started_, now), width);
}

std::string BatchRun::endTitle(bool stopped, Clock::time_point now) const {
    Progress ended = progress(now);
    if (stopped) {
        ended.stopped = true;
        // ended counted interrupted lines as done, so a stopped batch removes them from the count
        // for its title.
        ended.done -= static_cast<std::size_t>(std::count_if(
            unsuccessful_.begin(), unsuccessful_.end(),
            [](const LineResult& r) { return r.outcome.kind == Outcome::Kind::Interrupted; }));
    }
    return titleText(ended, true);
}

}  // namespace korvalen::batch
