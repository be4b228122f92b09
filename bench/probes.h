#pragma once

#include <QString>
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace korvalen::bench {

using Clock = std::chrono::steady_clock;

// Start-up and peak memory are measured in a fresh process each time: this program run
// again with a probe argument, which prints "name value" lines and exits.
//   --probe-window      window_ms: the main window built and painted for the first time;
//                       main_ms: the same, counted from the start of main()
//   --probe-memory=N    listed_mb: the peak resident memory with N files listed;
//                       converted_mb: the same after a Convert of them to MP3

// Runs the probe the arguments ask for and returns the exit code; nothing when they ask
// for none. mainStarted is when main() began.
std::optional<int> runProbe(int argc, char** argv, Clock::time_point mainStarted);

// Runs this program with a probe argument and returns the values it printed; throws when
// it fails.
std::map<std::string, double> probe(const QString& argument);

}  // namespace korvalen::bench
