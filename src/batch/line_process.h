#pragma once

#include <signal.h>
#include <sys/types.h>

#include <iterator>
#include <string>
#include <vector>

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

// What a line's keeper tells the runner when the line's own process has ended, written whole
// into the report pipe.
struct OwnEnd {
    pid_t keeper = 0;
    int status = 0;  // as waitpid gives it
    // The signal the keeper itself got from the terminal while the line ran (Ctrl+C), or 0.
    int terminalSignal = 0;
    // Whether processes the line started still run.
    bool leftRunning = false;
};

// How a line's process is set up. With a capture (a pipe's write end) the line runs in a
// session of its own, reads nothing and writes into the capture; without one it writes to out
// and err, and reads in only when handOver gives its process group the terminal.
struct LineStart {
    // The program and its words, for a plain line that names its program by path: it starts
    // directly, without a shell. Null for a line that /bin/sh -c runs.
    char* const* words = nullptr;
    // The environment the program gets when it starts directly (see shellEnvironment).
    char* const* environment = nullptr;
    // The line's text, for /bin/sh -c.
    const char* text = "";
    int capture = -1;
    bool handOver = false;
    int in = 0;
    int out = 1;
    int err = 2;
    // The write end of the pipe that takes an OwnEnd; -1 for none.
    int report = -1;
};

// The environment /bin/sh hands the programs it starts, made from the given one: entries whose
// names the shell cannot hold are left out, and PWD names the working folder (kept as given
// when it is absolute and leads there, else the folder's real path).
std::vector<std::string> shellEnvironment(char* const* environment);

// Run in the child after fork: becomes the line's keeper. It sets the line's session or
// process group up, becomes the subreaper of whatever the line starts (so that no process of
// the line can leave it, whatever session it makes), starts the line, reports its own end and
// waits until every process the line started has ended. It ends as the line's own process
// did; with the terminal handed over, Ctrl+C reaching the keeper ends it with SIGINT, so that
// the runner learns of it even when the program catches the signal.
[[noreturn]] void keepLine(const LineStart& start);

}  // namespace korvalen::batch
