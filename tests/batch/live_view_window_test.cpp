// The runner in the terminal window Convert opens, on an X server of the test's own, under a
// Japanese locale (the ctest entry live_view_window_as_user runs it as a user who is not
// root): while the real lame runs on two files, the window's title tells how far the batch is,
// and with KORVALEN_SCREENSHOT set the screen is saved there as a PNG file to look at, with
// the progress bar and the running lines below it.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "runner_process.h"
#include "support/own_display.h"
#include "support/temp_dir.h"
#include "support/wav.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(LiveViewWindow, UnderAJapaneseLocaleShowsTheRunningLinesAndTheirProgress) {
    using test::shellOutput;
    ASSERT_FALSE(shellOutput("command -v xterm Xvfb xdotool lame").empty())
        << "xterm, Xvfb, xdotool and lame must be installed (scripts/test installs them)";
    const test::OwnDisplay display(260);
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
    const pid_t terminal = display.startTerminal(
        batch, test::fileArgument("korvalen-batch", KORVALEN_BATCH_FILE), dir.path());
    for (const auto& input : slow) {
        ASSERT_TRUE(input->feed()) << "lame did not open its input";
    }
    ASSERT_FALSE(display.waitForWindow("^Korvalen 1/3").empty())
        << "no window titled \"Korvalen 1/3\" while two lines run: " << display.namedWindows();
    // The running lines have run a second or two when the screen is taken.
    std::this_thread::sleep_for(2500ms);
    display.saveScreenIfAsked();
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
        test::stopProgram(terminal);
    }
    for (const char* name : {"01 朝", "02 昼", "03 夜 long take"}) {
        std::error_code error;
        EXPECT_GT(fs::file_size(dir.path() / "mp3" / (std::string(name) + ".mp3"), error), 1000u)
            << name;
    }
}

}  // namespace
}  // namespace korvalen::batch
