/*
 * Starts korvalen-batch, or any program, as a child for the tests and reports what it did.
 * runProgram forks, points standard input at /dev/null and the two outputs at files in a temporary
 * folder, execs, then waits with a time limit and reads both files back. Terminal runs the runner
 * in a pseudo-terminal of 24 rows by 80 columns and collects what it writes as the test waits,
 * types and asks for the exit status. Both go through execCommand, which points XDG_RUNTIME_DIR
 * and XDG_STATE_HOME into one folder per test process before applying the test's environment and
 * folder. SlowInput hands a named pipe its bytes in two parts, and processRuns and quoted serve
 * the tests directly.
 */
#include "runner_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>
#include <utility>

#include "support/temp_dir.h"

namespace korvalen::test {
namespace {

using Clock = std::chrono::steady_clock;

// The runner's path from the build comes first, as argv[0] and as the path execv takes.
std::vector<std::string> runnerCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{KORVALEN_BATCH_FILE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// Where the runners this test program starts keep their locks and journal: its own, so that a
// runner of a test that ctest runs beside this one does not hold this one's files.
const std::filesystem::path& runnersPlaces() {
    // Made on the first call and kept until the test program exits; the run folder is made
    // owner-only, as XDG_RUNTIME_DIR is expected to be.
    static const TempDir places;
    static const bool made = [] {
        std::filesystem::create_directories(places.path() / "run");
        std::filesystem::permissions(places.path() / "run", std::filesystem::perms::owner_all);
        return true;
    }();
    static_cast<void>(made);
    return places.path();
}

[[noreturn]] void execCommand(const std::vector<std::string>& command,
                              const Environment& environment, const std::filesystem::path& folder,
                              const std::filesystem::path& places) {
    ::setenv("XDG_RUNTIME_DIR", (places / "run").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (places / "state").c_str(), 1);
    // The test's variables are set after the two XDG ones, so a test can still override them.
    for (const auto& [name, value] : environment) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // This runs in the child after fork: _exit ends it without the parent's exit handlers or
    // buffer flushes, and 125 and 126 tell a failed chdir from a failed exec.
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        ::_exit(125);
    }
    // The pointers refer to the strings of command, which live until execv replaces the process.
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(126);
}

std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        int status = 0;
        // WNOHANG returns 0 while the child runs, so this polls every 10 ms up to the deadline; a
        // child ended by a signal gives -1, and a failed waitpid or the timeout gives nullopt.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 || Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

RunnerResult runRunner(const std::vector<std::string>& arguments, const Environment& environment,
                       const std::filesystem::path& folder) {
    return runProgram(runnerCommand(arguments), environment, folder);
}

RunnerResult runProgram(const std::vector<std::string>& command, const Environment& environment,
                        const std::filesystem::path& folder) {
    const std::filesystem::path& places = runnersPlaces();
    const TempDir outputs;
    const std::filesystem::path out = outputs.path() / "out";
    const std::filesystem::path err = outputs.path() / "err";
    const pid_t pid = ::fork();
    if (pid == 0) {
        // These descriptors are opened in the child only, so the test program's own outputs are
        // untouched.
        const int in = ::open("/dev/null", O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, STDIN_FILENO);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        execCommand(command, environment, folder, places);
    }
    RunnerResult result;
    // A run that has not ended within five minutes is reported as -1, and what it wrote so far is
    // still read.
    result.exitCode = waitExit(pid, std::chrono::minutes(5)).value_or(-1);
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

Terminal::Terminal(const std::vector<std::string>& arguments, const Environment& environment,
                   const std::filesystem::path& folder) {
    const std::filesystem::path& places = runnersPlaces();
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    // forkpty makes the child lead a new session whose controlling terminal is the
    // pseudo-terminal, sized 24 rows by 80 columns.
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        execCommand(runnerCommand(arguments), environment, folder, places);
    }
    // Non-blocking lets read drain whatever is buffered and stop as soon as nothing is left.
    if (master_ >= 0) {
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
    }
}

Terminal::~Terminal() {
    // Only a runner not yet reaped is killed, and it is then reaped so no zombie stays.
    if (!status_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitExit(pid_, std::chrono::seconds(10));
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

void Terminal::read(std::chrono::milliseconds timeout) {
    // Without a master the call still takes its time, so callers' deadline loops keep advancing.
    if (master_ < 0) {
        std::this_thread::sleep_for(timeout);
        return;
    }
    pollfd fd{master_, POLLIN, 0};
    // poll returns 0 when nothing came within the timeout, and output_ is then left as it was.
    if (::poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) {
        return;
    }
    char buffer[4096];
    // Reads until read returns 0 or fails, which with O_NONBLOCK happens once the buffer is empty.
    for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) {
        output_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool Terminal::waitFor(std::string_view text, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // The whole output is searched each round, so text that arrived in earlier reads counts as
    // well.
    while (output_.find(text) == std::string::npos) {
        if (Clock::now() >= deadline) {
            return false;
        }
        read(std::chrono::milliseconds(50));
    }
    return true;
}

void Terminal::type(std::string_view keys) {
    for (std::size_t sent = 0; sent < keys.size();) {
        // Writes again until every key is sent, since one write may take only part of them.
        const ssize_t n = ::write(master_, keys.data() + sent, keys.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        }
    }
}

bool Terminal::echoes() const {
    termios modes{};
    // The terminal's local modes are read through the master side; ECHO set means typed keys are
    // echoed back.
    return master_ >= 0 && ::tcgetattr(master_, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
}

void Terminal::close() {
    ::close(master_);
    master_ = -1;
}

std::optional<int> Terminal::exitCode(std::chrono::milliseconds timeout) {
    if (!status_) {
        const auto deadline = Clock::now() + timeout;
        while (!status_) {
            // The terminal is read meanwhile, so that the runner never blocks on a full one.
            read(std::chrono::milliseconds(20));
            // status_ is kept once waitpid has reaped the child, since a second waitpid on it
            // would fail; later calls return it at once, and the destructor then does not kill.
            status_ = waitExit(pid_, std::chrono::milliseconds(0));
            if (!status_ && Clock::now() >= deadline) {
                return std::nullopt;
            }
        }
    }
    return status_;
}

// first is clamped to the WAV's size, so feed never sends more than there is and finish sends what
// remains; with SIGPIPE ignored, a write to a pipe whose reader left fails and write returns
// false.
SlowInput::SlowInput(const std::filesystem::path& path, std::string wav, std::size_t first)
    : path_(path), wav_(std::move(wav)), first_(std::min(first, wav_.size())) {
    // A reader that went away must not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    ::mkfifo(path_.c_str(), 0600);
}

SlowInput::~SlowInput() {
    close();
}

bool SlowInput::feed(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // Opening without a reader fails at once; the encoder opens it when its line starts.
    while ((fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (errno != ENXIO || Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The first bytes get what is left of the same deadline that the open used.
    return write(std::string_view(wav_).substr(0, first_),
                 std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

void SlowInput::finish() {
    // Closing once the rest is written gives the reader the end of the file.
    write(std::string_view(wav_).substr(first_), std::chrono::seconds(60));
    close();
}

void SlowInput::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool SlowInput::write(std::string_view bytes, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // A full pipe gives EAGAIN; the loop then waits up to 50 ms for room and tries again until the
    // deadline, and returns true only when every byte went out.
    while (!bytes.empty() && fd_ >= 0) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        pollfd fd{fd_, POLLOUT, 0};
        if (Clock::now() >= deadline) {
            return false;
        }
        ::poll(&fd, 1, 50);
    }
    return bytes.empty();
}

bool processRuns(pid_t pid) {
    // kill with signal 0 only checks that the process exists, and a zombie still does, so its
    // state in /proc decides.
    if (::kill(pid, 0) != 0) {
        return false;
    }
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The state letter follows the last ')', since the name in parentheses may hold one itself;
    // for "42 (sh) Z 1" the letter at close + 2 is Z and the process counts as not running. A stat
    // text with no ')' counts as running.
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'Z';
}

std::string quoted(const std::string& text) {
    std::string word = "\"";
    for (const char c : text) {
        // Backslash, double quote, dollar and backquote keep a special meaning inside double
        // quotes in sh, so each gets a backslash: a$b becomes "a\$b".
        if (c == '\\' || c == '"' || c == '$' || c == '`') {
            word += '\\';
        }
        word += c;
    }
    return word + "\"";
}

}  // namespace korvalen::test
