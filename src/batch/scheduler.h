#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvalen::batch {

// What the order of one line depends on: the files it holds, whether it must run alone, and
// how long it is expected to take, in any unit (the size of its input).
struct Needs {
    std::vector<std::string> files;
    bool alone = false;
    std::uint64_t weight = 0;
};

// Decides which lines of a batch may start. A line may start when fewer than the limit run, no
// line before it that has not ended shares a file with it, and no line that runs alone stands
// before it unended; a line that runs alone starts when every line before it has ended. Among
// the lines that may start, the earliest goes first, or with longestFirst the one of the
// largest weight (the earliest among equals): lines that share a file keep batch order all the
// same.
class Scheduler {
  public:
    Scheduler(const std::vector<Needs>& lines, std::size_t limit, bool longestFirst = false);

    // The next line that may start now, marked running; nullopt when none may.
    std::optional<std::size_t> next();
    // A line that could not be started after all waits again, in its place.
    void putBack(std::size_t line);
    // A line that cannot start for a reason outside the batch waits, in its place, but is not
    // offered again until the lines set aside are put back.
    void setAside(std::size_t line);
    // The lines set aside may be offered again.
    void putBackAside();
    // A running line has ended.
    void finish(std::size_t line);
    // No further line starts.
    void stop() { stopped_ = true; }

    std::size_t running() const { return running_; }
    std::size_t finished() const { return finished_; }
    // The lines not started yet.
    std::size_t waiting() const { return waiting_; }

  private:
    // A line that may start as far as its files go becomes ready, unless an unended line that
    // runs alone stands before it.
    void becameFree(std::size_t line);
    // The next line that runs alone and has not ended; the lines before it are ready now.
    void moveBarrier();

    std::size_t limit_;
    bool longestFirst_;
    std::vector<std::uint64_t> weight_;
    std::vector<bool> alone_;
    std::vector<bool> started_;
    std::vector<bool> ended_;
    std::vector<bool> aside_;
    std::vector<std::size_t> setAside_;
    // For each line and each of its files, the next line that holds the file, or kNone: the
    // lines that hold a file end in batch order.
    static constexpr std::size_t kNone = ~std::size_t{0};
    std::vector<std::vector<std::size_t>> nextHolder_;
    // For each line, the files it holds where an earlier line comes first.
    std::vector<std::size_t> blocked_;
    // The lines that may start, by rank: the largest weight first with longestFirst, then
    // batch order.
    std::set<std::pair<std::uint64_t, std::size_t>> ready_;
    std::size_t barrier_ = 0;  // the first unended line that runs alone, or the end
    std::size_t running_ = 0;
    std::size_t finished_ = 0;
    std::size_t waiting_ = 0;
    std::size_t firstUnfinished_ = 0;
    bool stopped_ = false;
};

}  // namespace korvalen::batch
