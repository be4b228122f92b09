#include "scheduler.h"

#include <algorithm>
#include <unordered_map>

namespace korvalen::batch {

Scheduler::Scheduler(const std::vector<Needs>& lines, std::size_t limit)
    : limit_(std::max<std::size_t>(limit, 1)),
      ended_(lines.size()),
      files_(lines.size()),
      alone_(lines.size()) {
    std::unordered_map<std::string, std::size_t> numbers;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (const std::string& file : lines[line].files) {
            const auto [found, added] = numbers.emplace(file, numbers.size());
            if (added) {
                holders_.emplace_back();
            }
            std::deque<std::size_t>& holders = holders_[found->second];
            // A line naming a file twice holds it once.
            if (holders.empty() || holders.back() != line) {
                holders.push_back(line);
                files_[line].push_back(found->second);
            }
        }
        alone_[line] = lines[line].alone;
        if (lines[line].alone) {
            aloneLines_.push_back(line);
        }
        waiting_.push_back(line);
    }
}

bool Scheduler::mayStart(std::size_t line) const {
    if (alone_[line]) {
        return running_ == 0 && firstUnfinished_ == line;
    }
    return std::all_of(files_[line].begin(), files_[line].end(),
                       [&](std::size_t file) { return holders_[file].front() == line; });
}

std::optional<std::size_t> Scheduler::next() {
    if (stopped_ || running_ >= limit_) {
        return std::nullopt;
    }
    const std::size_t barrier = aloneLines_.empty() ? ended_.size() : aloneLines_.front();
    for (auto it = waiting_.begin(); it != waiting_.end() && *it <= barrier; ++it) {
        const std::size_t line = *it;
        if (mayStart(line)) {
            waiting_.erase(it);
            ++running_;
            return line;
        }
    }
    return std::nullopt;
}

void Scheduler::putBack(std::size_t line) {
    --running_;
    waiting_.insert(std::lower_bound(waiting_.begin(), waiting_.end(), line), line);
}

void Scheduler::finish(std::size_t line) {
    ended_[line] = true;
    --running_;
    ++finished_;
    for (const std::size_t file : files_[line]) {
        holders_[file].pop_front();
    }
    if (alone_[line]) {
        aloneLines_.pop_front();
    }
    while (firstUnfinished_ < ended_.size() && ended_[firstUnfinished_]) {
        ++firstUnfinished_;
    }
}

}  // namespace korvalen::batch
