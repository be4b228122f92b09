#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace korvalen::test {

// Puts an executable shell script at file that stands in for an outside program: each start
// appends its arguments to log, and nothing else happens. When a gate is given, the first
// start of all waits until a file is at gate (a minute at most) before it ends: its batch
// stays running meanwhile. Neither path may hold a single quote.
void installRecorder(const std::filesystem::path& file, const std::filesystem::path& log,
                     const std::filesystem::path& gate = {});

// The arguments of each start recorded in log, in the order they happened; none when there
// is no log.
std::vector<std::vector<std::string>> recordedCalls(const std::filesystem::path& log);

// The calls recorded in log once there are count of them, or those there are when timeout
// has passed first.
std::vector<std::vector<std::string>> waitForRecordedCalls(const std::filesystem::path& log,
                                                           std::size_t count,
                                                           std::chrono::milliseconds timeout);

}  // namespace korvalen::test
