/*
 * Works out which lines of a batch may start, from each line's files, whether it runs alone and
 * its weight. The constructor links every line to the next line holding each of its files and
 * counts, per line, the earlier holders that must end first. A running line that ends lowers those
 * counts, moves the barrier when it was the one running alone, and lets lines whose counts reach
 * zero into the ready set. next() takes from that set, and falls back to the line at the barrier
 * only once nothing runs and every earlier line has ended.
 */
#include "scheduler.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

namespace korvalen::batch {

Scheduler::Scheduler(const std::vector<Needs>& lines, std::size_t limit, bool longestFirst)
    : limit_(std::max<std::size_t>(limit, 1)),
      longestFirst_(longestFirst),
      weight_(lines.size()),
      alone_(lines.size()),
      started_(lines.size()),
      ended_(lines.size()),
      aside_(lines.size()),
      nextHolder_(lines.size()),
      blocked_(lines.size()),
      waiting_(lines.size()) {
    // Gives each distinct file a number in order of first appearance; emplace keeps the existing
    // number when the file was seen before.
    std::unordered_map<std::string, std::size_t> numbers;
    // For each file number, the last line so far that holds it and where among its files.
    std::vector<std::pair<std::size_t, std::size_t>> last;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (const std::string& file : lines[line].files) {
            const auto [found, added] = numbers.emplace(file, numbers.size());
            if (added) {
                last.emplace_back(kNone, 0);
            }
            auto& [lastLine, at] = last[found->second];
            // A line naming a file twice holds it once.
            if (lastLine == line) {
                continue;
            }
            if (lastLine != kNone) {
                ++blocked_[line];
                nextHolder_[lastLine][at] = line;
            }
            lastLine = line;
            at = nextHolder_[line].size();
            nextHolder_[line].push_back(kNone);
        }
        alone_[line] = lines[line].alone;
        weight_[line] = lines[line].weight;
    }
    // The first line that runs alone, or lines.size() when there is none; only lines before it can
    // become ready now.
    barrier_ = std::find(alone_.begin(), alone_.end(), true) - alone_.begin();
    for (std::size_t line = 0; line < std::min(barrier_, lines.size()); ++line) {
        becameFree(line);
    }
}

void Scheduler::becameFree(std::size_t line) {
    if (blocked_[line] == 0 && !started_[line] && !alone_[line] && line < barrier_) {
        const std::uint64_t rank =
            longestFirst_ ? std::numeric_limits<std::uint64_t>::max() - weight_[line] : 0;
        ready_.emplace(rank, line);
    }
}

void Scheduler::moveBarrier() {
    const std::size_t before = barrier_;
    barrier_ = before + 1;
    while (barrier_ < alone_.size() && !alone_[barrier_]) {
        ++barrier_;
    }
    for (std::size_t line = before + 1; line < std::min(barrier_, alone_.size()); ++line) {
        becameFree(line);
    }
}

std::optional<std::size_t> Scheduler::next() {
    if (stopped_ || running_ >= limit_) {
        return std::nullopt;
    }
    std::size_t line = 0;
    if (!ready_.empty()) {
        line = ready_.begin()->second;
        ready_.erase(ready_.begin());
    } else if (barrier_ < alone_.size() && !started_[barrier_] && !aside_[barrier_] &&
               running_ == 0 && firstUnfinished_ == barrier_) {
        line = barrier_;
    } else {
        return std::nullopt;
    }
    started_[line] = true;
    ++running_;
    --waiting_;
    return line;
}

void Scheduler::putBack(std::size_t line) {
    started_[line] = false;
    --running_;
    ++waiting_;
    // Through becameFree, so a line that runs alone is not added to ready_ and is picked up again
    // by the barrier branch of next().
    becameFree(line);
}

void Scheduler::setAside(std::size_t line) {
    started_[line] = false;
    --running_;
    ++waiting_;
    aside_[line] = true;
    // No becameFree here, and aside_ also holds back the barrier branch, so the line stays
    // unoffered until putBackAside().
    setAside_.push_back(line);
}

void Scheduler::putBackAside() {
    for (const std::size_t line : std::exchange(setAside_, {})) {
        aside_[line] = false;
        becameFree(line);
    }
}

void Scheduler::finish(std::size_t line) {
    ended_[line] = true;
    --running_;
    ++finished_;
    for (const std::size_t after : nextHolder_[line]) {
        if (after != kNone) {
            --blocked_[after];
            becameFree(after);
        }
    }
    // Lines after the old barrier whose counts already reached zero were turned away by
    // becameFree; moveBarrier offers them again.
    if (line == barrier_) {
        moveBarrier();
    }
    while (firstUnfinished_ < ended_.size() && ended_[firstUnfinished_]) {
        ++firstUnfinished_;
    }
}

}  // namespace korvalen::batch
