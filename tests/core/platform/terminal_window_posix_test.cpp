// The terminal that Convert opens, on an X server of the test's own, as a user who is not root
// under a Japanese locale (the ctest entry terminal_window_as_user runs it so): its columns are
// as wide as a Latin font makes them, and its title tells how the batch went. With
// KORVALEN_SCREENSHOT set, the screen is saved there as a PNG file to look at.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/host.h"
#include "platform/places.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the shell command prints on its output.
std::string outputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            out.append(buffer, n);
        }
        ::pclose(pipe);
    }
    return out;
}

// Starts the program with the environment changed as given, its output thrown away.
pid_t start(const std::vector<std::string>& command,
            const std::vector<std::pair<std::string, std::string>>& environment,
            const fs::path& folder = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                ::unsetenv(name.c_str());
            } else {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
        }
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
            ::_exit(125);
        }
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

void stop(pid_t pid) {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

// The runner the ctest entry hands over (a copy the test user may run), or the build's own.
std::string runnerPath() {
    for (const std::string& argument : testing::internal::GetArgvs()) {
        if (fs::path(argument).filename() == "korvalen-batch") {
            return argument;
        }
    }
    return KORVALEN_BATCH_FILE;
}

// An X server of its own, on a display number no other server holds.
class OwnDisplay {
  public:
    OwnDisplay() {
        for (int number = 150 + ::getpid() % 50; number < 250; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (fs::exists(socket) || fs::exists(lock)) {
                continue;
            }
            name_ = ":" + std::to_string(number);
            server_ =
                start({"Xvfb", name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
            for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait) {
                std::this_thread::sleep_for(50ms);
            }
            if (fs::exists(socket)) {
                return;
            }
            stop(server_);
            server_ = -1;
        }
        name_.clear();
    }
    ~OwnDisplay() { stop(server_); }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    const std::string& name() const { return name_; }

  private:
    std::string name_;
    pid_t server_ = -1;
};

TEST(TerminalWindow, UnderAJapaneseLocaleHasLatinColumnsAndTellsTheBatchInItsTitle) {
    ASSERT_FALSE(outputOf("command -v xterm Xvfb xdotool xwininfo").empty())
        << "xterm, Xvfb, xdotool and x11-utils must be installed (scripts/test installs them)";
    const OwnDisplay display;
    ASSERT_FALSE(display.name().empty()) << "no X server could be started";
    test::TempDir dir;
    // The last line fails, so that the window stays open on the summary.
    const fs::path batch = dir.write("temp.sh",
                                     "\"/bin/true\" \"/in/01 朝.wav\" \"/out/01 朝.mp3\"\n"
                                     "\"/bin/true\" \"/in/02 昼.wav\" \"/out/02 昼.mp3\"\n"
                                     "\"/bin/false\" \"/in/03 夜.wav\" \"/out/03 夜.mp3\"\n");
    const char* path = std::getenv("PATH");
    const std::vector<std::string> command = posixLaunchCommand(
        batch.string(), runnerPath(), ShowCommand::Normal, true, [&](std::string_view name) {
            return findOnPath(name, path == nullptr ? "" : path, [](const std::string& file) {
                return ::access(file.c_str(), X_OK) == 0;
            });
        });
    ASSERT_GT(command.size(), 2u);
    const pid_t terminal = start(command,
                                 {{"DISPLAY", display.name()},
                                  {"LANG", "ja_JP.UTF-8"},
                                  {"LC_ALL", ""},
                                  {"LC_CTYPE", ""},
                                  {"KORVALEN_JOBS", "2"}},
                                 dir.path());
    const std::string x = "DISPLAY=" + display.name() + " ";
    std::string window;
    for (int wait = 0; wait < 300 && window.empty(); ++wait) {
        std::this_thread::sleep_for(100ms);
        window = outputOf(x + "xdotool search --name '^Korvalen 3/3, 1 failed$' 2>/dev/null");
        window = window.substr(0, window.find('\n'));
    }
    ASSERT_FALSE(window.empty()) << "no window titled \"Korvalen 3/3, 1 failed\": "
                                 << outputOf(x + "xwininfo -root -tree | grep -v 'has no name'");
    std::this_thread::sleep_for(500ms);
    if (const char* shot = std::getenv("KORVALEN_SCREENSHOT"); shot != nullptr && *shot != '\0') {
        outputOf(x + "import -window root '" + std::string(shot) + "'");
    }
    const std::string info = outputOf(x + "xwininfo -id " + window);
    const std::size_t at = info.find("Width: ");
    ASSERT_NE(at, std::string::npos) << info;
    // 80 columns of a Latin monospaced font at 11 points; a CJK font made it 1,270 pixels.
    EXPECT_LT(std::stoi(info.substr(at + 7)), 900) << info;
    EXPECT_GT(std::stoi(info.substr(at + 7)), 400) << info;
    stop(terminal);
}

}  // namespace
}  // namespace korvalen
