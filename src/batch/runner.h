#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>

#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>

#include <functional>
#endif

namespace korvalen::batch {

// How korvalen-batch runs one batch file: one interface, with a POSIX half (runner.cpp: temp.sh,
// each line under a keeper process that is the subreaper of what it starts) and a Windows half
// (runner_win32.cpp: temp.bat, each line in a job object), chosen at build time.
struct RunOptions {
    std::filesystem::path batchPath;
    // How many lines run at once. With 1 each line has the terminal or console, as under sh or
    // cmd; with more, a line reads nothing and its output is kept and shown when it fails.
    std::size_t jobs = 1;
#ifndef _WIN32
    int in = STDIN_FILENO;
    int out = STDOUT_FILENO;
    int err = STDERR_FILENO;
    // Starts a keeper of lines as fork() does; tests make it fail as under resource limits.
    std::function<pid_t()> fork = [] { return ::fork(); };
    // The first wait before a line that could not be started is tried again.
    std::chrono::milliseconds retryDelay{100};
    // How long the lines get to end on the signal that stops the batch before they are killed.
    std::chrono::milliseconds killGrace{3000};
#endif
};

// Runs the batch file's lines, the largest input first and lines that name one file one after
// the other, shows each line's result, the progress and a summary, and returns the exit
// status: 0 when every line succeeded, 1 when any did not, 2 when the file cannot be read (or,
// on POSIX, another runner runs the same batch, unchanged, from the same folder). A line is
// done when every process it started has ended; a line that did not succeed takes back the
// files it made and names those it changed. When a line did not succeed and someone watches,
// it waits for Enter first.
// POSIX: a plain line that names its program by path starts as that program, any other as
// /bin/sh -c LINE; SIGINT, SIGTERM and SIGHUP stop it and every process the lines started.
// Windows: temp.bat is read in the ANSI code page, a line that starts a program by its path
// starts it directly with the arguments cmd would give it, any other runs alone through
// cmd.exe; Ctrl+C, Ctrl+Break and closing the console stop every line.
int runBatch(const RunOptions& options);

// The number of processors this process may run on.
std::size_t usableProcessors();

// Writes a line of the runner's own to its standard error, as the platform shows text.
void writeError(std::string_view line);

}  // namespace korvalen::batch
