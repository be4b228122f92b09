#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace korvalen::batch {

// What the order of one line depends on: the files it names, and whether it must run alone.
struct Needs {
    std::vector<std::string> files;
    bool alone = false;
};

// Decides which lines of a batch may start. A line starts when fewer than the limit run, no
// line before it that has not ended shares a file with it, and no line that runs alone stands
// before it unended; a line that runs alone starts when every line before it has ended. Among
// the lines that may start, the earliest goes first.
class Scheduler {
  public:
    Scheduler(const std::vector<Needs>& lines, std::size_t limit);

    // The next line that may start now, marked running; nullopt when none may.
    std::optional<std::size_t> next();
    // A line that could not be started after all waits again, in its place.
    void putBack(std::size_t line);
    // A running line has ended.
    void finish(std::size_t line);
    // No further line starts.
    void stop() { stopped_ = true; }

    std::size_t running() const { return running_; }
    std::size_t finished() const { return finished_; }
    // The lines not started yet.
    std::size_t waiting() const { return waiting_.size(); }

  private:
    bool mayStart(std::size_t line) const;

    std::size_t limit_;
    std::vector<bool> ended_;
    std::vector<std::vector<std::size_t>> files_;  // the file numbers of each line
    std::vector<bool> alone_;
    // For each file number, the lines naming it that have not ended, in batch order.
    std::vector<std::deque<std::size_t>> holders_;
    // The lines that run alone and have not ended, in batch order.
    std::deque<std::size_t> aloneLines_;
    std::vector<std::size_t> waiting_;  // sorted
    std::size_t running_ = 0;
    std::size_t finished_ = 0;
    std::size_t firstUnfinished_ = 0;
    bool stopped_ = false;
};

}  // namespace korvalen::batch
