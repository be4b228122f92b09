#pragma once

#include <signal.h>

#include <iterator>

namespace korvalen::batch {

// The signals that stop the batch, and SIGCHLD, which the runner's loop learns of through a
// pipe.
inline constexpr int kWatchedSignals[] = {SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Installs the runner's signal handling for its lifetime and puts back what was there before:
// each watched signal is written as one byte into a pipe whose read end the loop polls; a
// closed output and taking the terminal back from a line are ignored.
class SignalPipe {
  public:
    SignalPipe();
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    int readEnd() const { return pipe_[0]; }

  private:
    int pipe_[2];
    struct sigaction saved_[std::size(kWatchedSignals)]{};
    struct sigaction savedPipe_ {};
    struct sigaction savedTtou_ {};
};

// How a line's process is set up. With a capture (a pipe's write end) the line runs in a
// session of its own, reads nothing and writes into the capture; without one it writes to out
// and err, and reads in only when handOver gives its process group the terminal.
struct LineStart {
    int capture = -1;
    bool handOver = false;
    int in = 0;
    int out = 1;
    int err = 2;
};

// Run in the child after fork: sets the line's process up and runs /bin/sh -c text. With the
// terminal handed over, this process stays as the line's supervisor in its process group and
// ends as the shell did.
[[noreturn]] void runLine(const char* text, const LineStart& start);

}  // namespace korvalen::batch
