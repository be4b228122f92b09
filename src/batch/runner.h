#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "jobs_count.h"

namespace korvalen::batch {

// How korvalen-batch runs one batch file.
struct RunOptions {
    std::string batchPath;
    // How many lines run at once. With 1 each line has the terminal, as under sh; with more,
    // a line reads nothing and its output is kept and shown when it fails.
    std::size_t jobs = 1;
    int in = STDIN_FILENO;
    int out = STDOUT_FILENO;
    int err = STDERR_FILENO;
    // Starts a keeper of lines as fork() does; tests make it fail as under resource limits.
    std::function<pid_t()> fork = [] { return ::fork(); };
    // The first wait before a line that could not be started is tried again.
    std::chrono::milliseconds retryDelay{100};
    // How long the lines get to end on the signal that stops the batch before they are killed.
    std::chrono::milliseconds killGrace{3000};
};

// Runs the batch file's lines (a plain line that names its program by path as that program,
// any other as /bin/sh -c LINE), the largest input first, shows each line's result, the
// progress and a summary, and returns the exit status: 0 when every line succeeded, 1 when any
// did not, 2 when the file cannot be read or another runner runs
// the same batch, unchanged, from the same folder. A line is done when every process it started has
// ended. When a line did not succeed and standard input is a terminal, it waits for Enter
// first. SIGINT, SIGTERM and SIGHUP stop it and every process the lines started.
int runBatch(const RunOptions& options);

// The number of processors this process may run on.
std::size_t usableProcessors();

}  // namespace korvalen::batch
