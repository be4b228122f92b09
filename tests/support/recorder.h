#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvalen::test {

// One start of a recording stand-in: the process that started it and the arguments it got.
struct RecordedCall {
    std::string parent;
    std::vector<std::string> arguments;
};

// Puts an executable shell script at file that stands in for an outside program: each start
// appends its parent's process id and its arguments to log, and nothing else happens. log's
// path must hold no single quote.
void installRecorder(const std::filesystem::path& file, const std::filesystem::path& log);

// The calls recorded in log, in the order they happened; none when there is no log.
std::vector<RecordedCall> recordedCalls(const std::filesystem::path& log);

}  // namespace korvalen::test
