#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstdint>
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

// The signal a keeper gets when the runner dies.
inline constexpr int kRunnerGoneSignal = SIGUSR2;

// What a keeper tells the runner, written whole into the report pipe.
struct KeeperReport {
    enum class Kind : int {
        // The line's own process has ended; leftRunning says whether processes it started
        // still run.
        OwnEnd,
        // Every process of the line has ended: the keeper takes the next line.
        Done,
        // The system lacks the resources for a new process: the keeper waits and tries again.
        Waiting,
    };
    Kind kind = Kind::OwnEnd;
    int slot = 0;
    int status = 0;  // of the line's own process, as waitpid gives it
    // The signal the keeper itself got while the line had the terminal (Ctrl+C), or 0.
    int terminalSignal = 0;
    int leftRunning = 0;
    int error = 0;  // for Waiting: why
};

// How the runner starts one line: the program and its words for a plain line that names its
// program by path, which starts directly, without a shell; else the text for /bin/sh -c.
struct LineCommand {
    std::vector<char*> words;  // ending in nullptr; empty for /bin/sh -c
    const char* text = "";
};

// How a keeper is set up. With a capture (a pipe's write end) its lines run in a session of
// its own, read nothing and write into the capture; without one they write to out and err,
// and read in only when handOver puts the keeper's process group in charge of the terminal.
struct KeeperStart {
    int slot = 0;
    // The runner's process id: a keeper whose parent is another has lost its runner.
    pid_t runner = -1;
    // The keeper's end of the socket on which it gets the number of each line to run, with
    // the descriptors of its claims.
    int commands = -1;
    // The write end of the pipe that takes its reports.
    int reports = -1;
    int capture = -1;
    bool handOver = false;
    int in = 0;
    int out = 1;
    int err = 2;
    // What a program started without a shell finds in its environment (see shellEnvironment).
    char* const* environment = nullptr;
};

// Asks a keeper, through its command socket, to run the line of that number, and hands it the
// descriptors that hold the line's claims: it keeps them until every process of the line has
// ended, also should the runner die first. False when the keeper cannot be told.
bool sendLine(int socket, std::uint32_t number, const std::vector<int>& claims);

// The environment /bin/sh hands the programs it starts, made from the given one: entries whose
// names the shell cannot hold are left out, and PWD names the working folder (kept as given
// when it is absolute and leads there, else the folder's real path).
std::vector<std::string> shellEnvironment(char* const* environment);

// Run in the child after fork: becomes a keeper, which runs lines one after the other as the
// runner asks, until the command pipe closes. It is the subreaper of whatever its lines start,
// so that no process of a line can leave it, whatever session it makes. For each line it
// starts the program, reports the program's end, waits until every process the line started
// has ended and reports that. The lines' own processes get every signal at its default; the
// keeper notes the signals that stop a line and stays to reap what is left.
[[noreturn]] void keepLines(const KeeperStart& start, const std::vector<LineCommand>& lines);

}  // namespace korvalen::batch
