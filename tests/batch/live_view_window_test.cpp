// The runner in the terminal window Convert opens, on an X server of the test's own, under a
// Japanese locale (the ctest entry live_view_window_as_user runs it as a user who is not
// root): while the real lame runs on two files, the window's title tells how far the batch is,
// and with KORVALEN_SCREENSHOT set the screen is saved there as a PNG file to look at, with
// the progress bar and the running lines below it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/host.h"
#include "platform/places.h"
#include "runner_process.h"
#include "support/temp_dir.h"
#include "support/wav.h"

namespace korvalen::batch {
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

// Starts the program in the folder with the environment given added, its output thrown away.
pid_t start(const std::vector<std::string>& command, const test::Environment& environment,
            const fs::path& folder = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const auto& [name, value] : environment) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_CTYPE");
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

// Ends the process and waits for it.
void stop(pid_t pid) {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

// An X server of the test's own, on a display number no other server holds.
class OwnDisplay {
  public:
    OwnDisplay() {
        for (int number = 260 + ::getpid() % 50; number < 360; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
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

// The runner the ctest entry hands over (a copy the test user may run), or the build's own.
std::string runnerPath() {
    for (const std::string& argument : testing::internal::GetArgvs()) {
        if (fs::path(argument).filename() == "korvalen-batch") {
            return argument;
        }
    }
    return KORVALEN_BATCH_FILE;
}

TEST(LiveViewWindow, UnderAJapaneseLocaleShowsTheRunningLinesAndTheirProgress) {
    ASSERT_FALSE(outputOf("command -v xterm Xvfb xdotool lame").empty())
        << "xterm, Xvfb, xdotool and lame must be installed (scripts/test installs them)";
    const OwnDisplay display;
    ASSERT_FALSE(display.name().empty()) << "no X server could be started";
    test::TempDir dir;
    // The first file is whole; the other two come slowly, so that lame runs on them until
    // the screen has been looked at.
    dir.write("music/01 朝.wav", test::sineWav(0.5));
    std::vector<std::unique_ptr<test::SlowInput>> slow;
    std::string text;
    for (const char* name : {"01 朝", "02 昼", "03 夜 long take"}) {
        const fs::path input = dir.path() / "music" / (std::string(name) + ".wav");
        if (!fs::exists(input)) {
            slow.push_back(std::make_unique<test::SlowInput>(input, test::sineWav(20), 400000));
        }
        text += "\"/usr/bin/lame\" -b 128 -q 5 -m j -e n --replaygain-fast \"" + input.string() +
                "\" \"" + (dir.path() / "mp3" / (std::string(name) + ".mp3")).string() + "\"\n";
    }
    fs::create_directories(dir.path() / "mp3");
    const fs::path batch = dir.write("temp.sh", text);
    const char* path = std::getenv("PATH");
    const std::vector<std::string> command = posixLaunchCommand(
        batch.string(), runnerPath(), ShowCommand::Normal, true, [&](std::string_view name) {
            return findOnPath(name, path == nullptr ? "" : path, [](const std::string& file) {
                return ::access(file.c_str(), X_OK) == 0;
            });
        });
    const pid_t terminal = start(
        command, {{"DISPLAY", display.name()}, {"LANG", "ja_JP.UTF-8"}, {"KORVALEN_JOBS", "2"}},
        dir.path());
    for (const auto& input : slow) {
        ASSERT_TRUE(input->feed()) << "lame did not open its input";
    }
    const std::string x = "DISPLAY=" + display.name() + " ";
    std::string window;
    for (int wait = 0; wait < 300 && window.empty(); ++wait) {
        std::this_thread::sleep_for(100ms);
        window = outputOf(x + "xdotool search --name '^Korvalen 1/3' 2>/dev/null");
        window = window.substr(0, window.find('\n'));
    }
    ASSERT_FALSE(window.empty()) << "no window titled \"Korvalen 1/3\" while two lines run: "
                                 << outputOf(x + "xwininfo -root -tree | grep -v 'has no name'");
    // The running lines have run a second or two when the screen is taken.
    std::this_thread::sleep_for(2500ms);
    if (const char* shot = std::getenv("KORVALEN_SCREENSHOT"); shot != nullptr && *shot != '\0') {
        outputOf(x + "import -window root '" + std::string(shot) + "'");
    }
    for (const auto& input : slow) {
        input->finish();
    }
    // With every line ok, the runner ends and the window closes.
    int status = -1;
    for (int wait = 0; wait < 600; ++wait) {
        if (::waitpid(terminal, &status, WNOHANG) == terminal) {
            break;
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(WIFEXITED(status)) << "the window is still open";
    if (!WIFEXITED(status)) {
        stop(terminal);
    }
    for (const char* name : {"01 朝", "02 昼", "03 夜 long take"}) {
        std::error_code error;
        EXPECT_GT(fs::file_size(dir.path() / "mp3" / (std::string(name) + ".mp3"), error), 1000u)
            << name;
    }
}

}  // namespace
}  // namespace korvalen::batch
