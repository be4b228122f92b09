#include "line_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "process_tree.h"

extern char** environ;

namespace korvalen::batch {
namespace {

// The write end of the signal pipe, for the handler.
int gSignalPipe = -1;

void onSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe, &byte, 1);
    errno = saved;
}

// The last signal the keeper got that would have stopped its line.
volatile sig_atomic_t gKeeperSignal = 0;
// Once a line with the terminal has ended but processes it started still run, the report of
// its end, sent again when Ctrl+C reaches the keeper, so that the runner stops the batch.
KeeperReport gOwnEnd;
volatile sig_atomic_t gOwnEnded = 0;
int gReportFd = -1;

void onKeeperSignal(int signal) {
    gKeeperSignal = signal;
    if (gOwnEnded != 0 && (signal == SIGINT || signal == SIGQUIT) && gReportFd >= 0) {
        KeeperReport again = gOwnEnd;
        again.terminalSignal = signal;
        [[maybe_unused]] const ssize_t written = ::write(gReportFd, &again, sizeof again);
    }
}

// How many descriptors of claims one line hands its keeper at most.
constexpr std::size_t kMostClaimFds = 128;

// The number of the next line and the descriptors of its claims, as sendLine sends them.
ssize_t receiveLine(int socket, std::uint32_t& number, std::vector<int>& claims) {
    iovec part{&number, sizeof number};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostClaimFds)];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    if (n > 0) {
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
                const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                for (std::size_t k = 0; k < count; ++k) {
                    int fd = -1;
                    std::memcpy(&fd, CMSG_DATA(header) + k * sizeof(int), sizeof fd);
                    claims.push_back(fd);
                }
            }
        }
    }
    return n;
}

// Set when the runner has died: the keeper's line must not run on unseen.
volatile sig_atomic_t gRunnerGone = 0;

void onRunnerGone(int) {
    gRunnerGone = 1;
}

// Kills every process below the keeper, waits until they are gone and ends the keeper.
[[noreturn]] void endLineAndExit() {
    for (int round = 0; round < 400; ++round) {
        const std::vector<pid_t> left = descendantsOf(::getpid());
        if (left.empty()) {
            break;
        }
        for (const pid_t pid : left) {
            ::kill(pid, SIGKILL);
        }
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        ::usleep(5000);
    }
    ::_exit(1);
}

void report(int fd, const KeeperReport& what) {
    while (::write(fd, &what, sizeof what) < 0 && errno == EINTR) {
    }
}

// Starts the line: its program directly when it is a plain line, else /bin/sh -c. A program
// that cannot be started that way (missing, not executable, a script without #!) is handed to
// the shell, which fails or runs it just as sh temp.sh would. Waits and tries again while the
// system lacks the resources for a process, and says so.
pid_t spawnLine(const KeeperStart& start, const LineCommand& line, int reportFd) {
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    // Every signal at its default (those the keeper changed or was handed ignored are set
    // back), but with the terminal Ctrl+Z is ignored by the whole group; an empty signal mask.
    static const sigset_t defaults = [&] {
        sigset_t changed;
        sigemptyset(&changed);
        for (int signal = 1; signal < NSIG; ++signal) {
            struct sigaction now {};
            if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_DFL &&
                !(start.handOver && signal == SIGTSTP)) {
                sigaddset(&changed, signal);
            }
        }
        return changed;
    }();
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const auto spawn = [&](const char* path, char* const* argv, char* const* environment) {
        pid_t pid = -1;
        bool told = false;
        int error;
        while ((error = ::posix_spawn(&pid, path, nullptr, &attributes, argv, environment)) ==
                   EAGAIN ||
               error == ENOMEM) {
            if (!told) {
                report(reportFd, {KeeperReport::Kind::Waiting, start.slot, 0, 0, 0, error});
                told = true;
            }
            ::usleep(100000);
        }
        return error == 0 ? pid : -1;
    };
    pid_t pid = -1;
    std::string shellText = line.text;
    if (!line.words.empty()) {
        pid = spawn(line.words[0], line.words.data(), start.environment);
        if (pid > 0) {
            ::posix_spawnattr_destroy(&attributes);
            return pid;
        }
        shellText = "exec " + shellText;
    }
    char sh[] = "sh";
    char dashC[] = "-c";
    char dashes[] = "--";
    char* const argv[] = {sh, dashC, dashes, shellText.data(), nullptr};
    pid = spawn("/bin/sh", argv, environ);
    ::posix_spawnattr_destroy(&attributes);
    return pid;
}

// Whether the text is a name the shell can hold: a letter or '_', then letters, digits and '_'.
bool isShellName(std::string_view name) {
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    return !name.empty() && letter(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

bool sendLine(int socket, std::uint32_t number, const std::vector<int>& claims) {
    iovec part{&number, sizeof number};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostClaimFds)];
    const std::size_t count = std::min(claims.size(), kMostClaimFds);
    if (count > 0) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(sizeof(int) * count);
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * count);
        std::memcpy(CMSG_DATA(header), claims.data(), sizeof(int) * count);
    }
    ssize_t n;
    while ((n = ::sendmsg(socket, &message, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
    }
    return n == sizeof number;
}

std::vector<std::string> shellEnvironment(char* const* environment) {
    std::vector<std::string> entries;
    std::string pwd;
    for (char* const* entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || !isShellName(text.substr(0, equals))) {
            continue;
        }
        if (text.substr(0, equals) == "PWD") {
            pwd = text.substr(equals + 1);
            continue;
        }
        entries.emplace_back(text);
    }
    struct stat given {};
    struct stat here {};
    const bool leadsHere = !pwd.empty() && pwd.front() == '/' && ::stat(pwd.c_str(), &given) == 0 &&
                           ::stat(".", &here) == 0 && given.st_dev == here.st_dev &&
                           given.st_ino == here.st_ino;
    if (!leadsHere) {
        char folder[PATH_MAX];
        pwd = ::getcwd(folder, sizeof folder) != nullptr ? folder : "";
    }
    if (!pwd.empty()) {
        entries.push_back("PWD=" + pwd);
    }
    return entries;
}

SignalPipe::SignalPipe() {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
    }
    gSignalPipe = pipe_[1];
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t k = 0; k < std::size(kWatchedSignals); ++k) {
        int flags = action.sa_flags;
        if (kWatchedSignals[k] == SIGCHLD) {
            action.sa_flags |= SA_NOCLDSTOP;
        }
        ::sigaction(kWatchedSignals[k], &action, &saved_[k]);
        action.sa_flags = flags;
    }
    // A closed output must not end the runner, and taking the terminal back from a line
    // must not stop it.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &savedPipe_);
    ::sigaction(SIGTTOU, &ignore, &savedTtou_);
}

SignalPipe::~SignalPipe() {
    for (std::size_t k = 0; k < std::size(kWatchedSignals); ++k) {
        ::sigaction(kWatchedSignals[k], &saved_[k], nullptr);
    }
    ::sigaction(SIGPIPE, &savedPipe_, nullptr);
    ::sigaction(SIGTTOU, &savedTtou_, nullptr);
    gSignalPipe = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void keepLines(const KeeperStart& start, const std::vector<LineCommand>& lines) {
    // The two pipes move above the standard descriptors, which are set up next; every other
    // descriptor of the runner is closed.
    const int commandFd = ::fcntl(start.commands, F_DUPFD_CLOEXEC, 3);
    const int reportFd = ::fcntl(start.reports, F_DUPFD_CLOEXEC, 3);
    if (start.capture >= 0) {
        // A session of its own has no terminal: the lines can neither read the terminal nor
        // open it, and their output goes to the capture.
        ::setsid();
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(start.capture, STDOUT_FILENO);
        ::dup2(start.capture, STDERR_FILENO);
    } else {
        if (start.in != STDIN_FILENO) {
            ::dup2(start.in, STDIN_FILENO);
        }
        if (start.out != STDOUT_FILENO) {
            ::dup2(start.out, STDOUT_FILENO);
        }
        if (start.err != STDERR_FILENO) {
            ::dup2(start.err, STDERR_FILENO);
        }
        if (start.handOver) {
            // A process group of its own, which the runner puts in charge of the terminal
            // while a line runs.
            ::setpgid(0, 0);
        } else {
            ::setsid();
            if (::isatty(STDIN_FILENO) == 1) {
                const int devNull = ::open("/dev/null", O_RDONLY);
                ::dup2(devNull, STDIN_FILENO);
            }
        }
    }
    for (int fd = 3; fd < std::max(commandFd, reportFd); ++fd) {
        if (fd != commandFd && fd != reportFd) {
            ::close(fd);
        }
    }
    ::close_range(static_cast<unsigned>(std::max(commandFd, reportFd)) + 1, ~0U, 0);

    // Whatever a line starts stays below the keeper, also after it leaves the line's session:
    // its orphans come here, not to init.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
    // Should the runner die, even by SIGKILL, the keeper hears of it and ends its line; a
    // runner that died before this was set is seen at once.
    struct sigaction gone {};
    gone.sa_handler = onRunnerGone;
    sigemptyset(&gone.sa_mask);
    ::sigaction(kRunnerGoneSignal, &gone, nullptr);
    ::prctl(PR_SET_PDEATHSIG, kRunnerGoneSignal, 0, 0, 0);
    if (::getppid() != start.runner) {
        ::_exit(1);
    }
    struct sigaction action {};
    action.sa_handler = onKeeperSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
    ::signal(SIGTSTP, start.handOver ? SIG_IGN : SIG_DFL);
    ::signal(SIGPIPE, SIG_IGN);
    // Taking the terminal back is the runner's; the keeper never writes to it.
    ::signal(SIGTTOU, SIG_IGN);
    for (const int signal : {SIGCHLD, SIGTTIN}) {
        ::signal(signal, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    std::vector<int> claims;
    while (true) {
        std::uint32_t number = 0;
        const ssize_t n = receiveLine(commandFd, number, claims);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n != sizeof number || number >= lines.size()) {
            ::_exit(0);
        }
        gKeeperSignal = 0;
        gOwnEnded = 0;
        const pid_t line = spawnLine(start, lines[number], reportFd);
        int status = 127 << 8;
        while (line > 0) {
            int any = 0;
            const pid_t done = ::waitpid(-1, &any, 0);
            if (done == line) {
                status = any;
                break;
            }
            if (gRunnerGone != 0) {
                endLineAndExit();
            }
            if (done < 0 && errno != EINTR) {
                break;
            }
        }
        // Zombies the line left are reaped; what still runs is the line's too.
        pid_t left;
        while ((left = ::waitpid(-1, nullptr, WNOHANG)) > 0) {
        }
        const auto terminalSignal = [&]() -> int {
            return start.handOver && (gKeeperSignal == SIGINT || gKeeperSignal == SIGQUIT)
                       ? gKeeperSignal
                       : 0;
        };
        gOwnEnd = {KeeperReport::Kind::OwnEnd, start.slot, status, 0, left == 0 ? 1 : 0, 0};
        gReportFd = start.handOver ? reportFd : -1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        gOwnEnded = 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        report(reportFd, {KeeperReport::Kind::OwnEnd, start.slot, status, terminalSignal(),
                          left == 0 ? 1 : 0, 0});
        while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
            if (gRunnerGone != 0) {
                endLineAndExit();
            }
        }
        gOwnEnded = 0;
        report(reportFd, {KeeperReport::Kind::Done, start.slot, status, terminalSignal(), 0, 0});
        // Every process of the line has ended: its claims may go.
        for (const int fd : claims) {
            ::close(fd);
        }
        claims.clear();
    }
}

}  // namespace korvalen::batch
