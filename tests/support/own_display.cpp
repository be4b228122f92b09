/*
 * Starts and stops helper programs in child processes, runs shell commands for their output, and
 * builds on these a private Xvfb server for end-to-end tests. OwnDisplay picks a free display
 * number in its constructor and keeps the server's pid until the destructor ends it. Every other
 * method runs its tool with DISPLAY set to that server's name, so they aim at that server only
 * while name() is non-empty.
 */
#include "support/own_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/host.h"
#include "platform/places.h"

namespace korvalen::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t startProgram(const std::vector<std::string>& command,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const fs::path& folder) {
    // The child changes only its own environment, standard streams and folder. The parent gets the
    // pid, or -1 when fork fails.
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                ::unsetenv(name.c_str());
            } else {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
        }
        // All three standard streams go to /dev/null, so the program cannot wait on input or write
        // into the test's output.
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        // A folder that cannot be entered exits 125 and a program that cannot be run exits 127, so
        // the two failures can be told apart by the status.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
            ::_exit(125);
        }
        // The pointers point into command, which the child's copy of memory keeps alive until
        // execvp replaces it.
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

void stopProgram(pid_t pid) {
    // A pid of zero or below, such as server_ = -1 when no server started, is skipped, so kill is
    // never sent to a process group.
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

std::string shellOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads until end of file. The result stays empty when popen fails, and the command's exit
        // status is not reported.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            out.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return out;
}

OwnDisplay::OwnDisplay(int first) {
    // Starts at an offset taken from the pid, so test processes running at once tend to try
    // different numbers. For example, first 90 and pid 1234 try 124 up to 189; numbers below the
    // offset are never tried.
    for (int number = first + ::getpid() % 50; number < first + 100; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // A socket or lock file for the number means another server holds it, or held it.
        if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            continue;
        }
        name_ = ":" + std::to_string(number);
        server_ =
            startProgram({"Xvfb", name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
        // Gives the server up to 100 × 50 ms, five seconds, to create its socket. A server that
        // never does is stopped, and the next number is tried.
        for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait) {
            std::this_thread::sleep_for(50ms);
        }
        if (fs::exists(socket)) {
            return;
        }
        stopProgram(server_);
        server_ = -1;
    }
    // No number worked: name() is empty and server_ is -1.
    name_.clear();
}

OwnDisplay::~OwnDisplay() {
    stopProgram(server_);
}

pid_t OwnDisplay::startTerminal(const fs::path& batch, const std::string& runner,
                                const fs::path& folder, const std::string& locale) const {
    const char* path = std::getenv("PATH");
    // The terminal is looked up on the test's own PATH, and only executable files count.
    const std::vector<std::string> command = posixLaunchCommand(
        batch.string(), runner, ShowCommand::Normal, true, [&](std::string_view program) {
            return findOnPath(program, path == nullptr ? "" : path, [](const std::string& file) {
                return ::access(file.c_str(), X_OK) == 0;
            });
        });
    // A command of two words or fewer is taken as no terminal found.
    if (command.size() <= 2) {
        throw std::runtime_error("no terminal found on the PATH");
    }
    // An empty value unsets LC_ALL and LC_CTYPE, so LANG alone sets the locale the terminal sees.
    return startProgram(command,
                        {{"DISPLAY", name_},
                         {"LANG", locale},
                         {"LC_ALL", ""},
                         {"LC_CTYPE", ""},
                         {"KORVALEN_JOBS", "2"}},
                        folder);
}

std::string OwnDisplay::waitForWindow(const std::string& titlePattern) const {
    std::string window;
    // Polls every 100 ms for at most 300 tries, 30 seconds, and keeps only the first window id
    // xdotool prints. The pattern sits between single quotes, so it must hold no single quote.
    for (int wait = 0; wait < 300 && window.empty(); ++wait) {
        std::this_thread::sleep_for(100ms);
        window = output("xdotool search --name '" + titlePattern + "' 2>/dev/null");
        window = window.substr(0, window.find('\n'));
    }
    return window;
}

std::string OwnDisplay::namedWindows() const {
    return output("xwininfo -root -tree | grep -v 'has no name'");
}

std::string OwnDisplay::output(const std::string& command) const {
    return shellOutput("DISPLAY=" + name_ + " " + command);
}

void OwnDisplay::saveScreenIfAsked() const {
    if (const char* shot = std::getenv("KORVALEN_SCREENSHOT"); shot != nullptr && *shot != '\0') {
        // The path sits between single quotes, so it must hold no single quote; a capture that
        // fails is not reported.
        output("import -window root '" + std::string(shot) + "'");
    }
}

}  // namespace korvalen::test
