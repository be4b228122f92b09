#include "line_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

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

volatile sig_atomic_t gSupervisorInterrupted = 0;

void onSupervisorSignal(int signal) {
    gSupervisorInterrupted = signal;
}

// Every signal the runner changes, back to its default, and the signal mask cleared: what a
// line's process does before it runs the shell.
void resetSignals(bool ignoreStop) {
    for (const int signal :
         {SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTTOU, SIGTTIN, SIGTSTP}) {
        ::signal(signal, SIG_DFL);
    }
    if (ignoreStop) {
        ::signal(SIGTSTP, SIG_IGN);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void execShell(const char* text) {
    ::close_range(3, ~0U, 0);
    ::execl("/bin/sh", "sh", "-c", "--", text, static_cast<char*>(nullptr));
    ::_exit(127);
}

}  // namespace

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

void runLine(const char* text, const LineStart& start) {
    if (start.capture >= 0) {
        // A session of its own has no terminal: the line can neither read the terminal nor
        // open it, and its output goes to the capture.
        ::setsid();
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(start.capture, STDOUT_FILENO);
        ::dup2(start.capture, STDERR_FILENO);
        resetSignals(false);
        execShell(text);
    }
    if (start.in != STDIN_FILENO) {
        ::dup2(start.in, STDIN_FILENO);
    }
    if (start.out != STDOUT_FILENO) {
        ::dup2(start.out, STDOUT_FILENO);
    }
    if (start.err != STDERR_FILENO) {
        ::dup2(start.err, STDERR_FILENO);
    }
    if (!start.handOver) {
        ::setsid();
        if (::isatty(STDIN_FILENO) == 1) {
            const int devNull = ::open("/dev/null", O_RDONLY);
            ::dup2(devNull, STDIN_FILENO);
        }
        resetSignals(false);
        execShell(text);
    }
    ::setpgid(0, 0);
    ::tcsetpgrp(STDIN_FILENO, ::getpid());
    // This process stays as the line's supervisor in its process group: Ctrl+C reaches it
    // too, so that the runner learns of it even when the encoder catches the signal and exits
    // with a status of its own. Ctrl+Z is ignored by the whole group.
    pid_t shell;
    while ((shell = ::fork()) < 0) {
        ::usleep(100000);
    }
    if (shell == 0) {
        resetSignals(true);
        execShell(text);
    }
    ::close_range(3, ~0U, 0);
    struct sigaction action {};
    action.sa_handler = onSupervisorSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGQUIT, &action, nullptr);
    ::signal(SIGTSTP, SIG_IGN);
    for (const int signal : {SIGCHLD, SIGTERM, SIGHUP, SIGPIPE}) {
        ::signal(signal, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int status = 0;
    while (::waitpid(shell, &status, 0) < 0 && errno == EINTR) {
    }
    int endSignal = gSupervisorInterrupted;
    if (endSignal == 0 && WIFSIGNALED(status)) {
        endSignal = WTERMSIG(status);
    }
    if (endSignal != 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(endSignal, SIG_DFL);
        ::kill(::getpid(), endSignal);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace korvalen::batch
