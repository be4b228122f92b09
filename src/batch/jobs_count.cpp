/*
 * Parses KORVALEN_JOBS strictly: the whole text must be digits forming a number from 1 to 1024, so
 * "8" passes while " 8", "8x" and "0" do not.
 */
#include "jobs_count.h"

#include <charconv>

namespace korvalen::batch {

std::optional<std::size_t> parseJobs(std::string_view text) {
    std::size_t jobs = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, jobs);
    if (text.empty() || error != std::errc() || stop != end || jobs < 1 || jobs > 1024) {
        return std::nullopt;
    }
    return jobs;
}

}  // namespace korvalen::batch
