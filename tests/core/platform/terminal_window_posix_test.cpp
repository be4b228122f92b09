// The terminal that Convert opens, on an X server of the test's own, as a user who is not root
// (the ctest entry terminal_window_as_user runs it so), under a Japanese locale and under locales
// that are not UTF-8: its columns are as wide as a Latin font makes them, and its title tells
// how the batch went. With
// KORVALEN_SCREENSHOT set, the screen is saved there as a PNG file to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/own_display.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The locale the terminal starts under: xterm shows UTF-8 under each, also where the locale
// is not UTF-8 or not installed. The runner names the failure in the locale's language.
struct Locale {
    const char* name;
    const char* lang;
    const char* title;
};

class TerminalWindow : public testing::TestWithParam<Locale> {};

TEST_P(TerminalWindow, HasLatinColumnsAndTellsTheBatchInItsTitle) {
    using test::shellOutput;
    ASSERT_FALSE(shellOutput("command -v xterm Xvfb xdotool xwininfo").empty())
        << "xterm, Xvfb, xdotool and x11-utils must be installed (scripts/test installs them)";
    const test::OwnDisplay display(150);
    ASSERT_FALSE(display.name().empty()) << "no X server could be started";
    test::TempDir dir;
    // The last line fails, so that the window stays open on the summary. The second name is
    // written decomposed (NFD), as macOS writes names: ポスト.
    const fs::path batch =
        dir.write("temp.sh",
                  "\"/bin/true\" \"/in/01 朝.wav\" \"/out/01 朝.mp3\"\n"
                  "\"/bin/true\" \"/in/02 \u30DB\u309A\u30B9\u30C8.wav\" \"/out/02 昼.mp3\"\n"
                  "\"/bin/false\" \"/in/03 夜.wav\" \"/out/03 夜.mp3\"\n");
    const pid_t terminal =
        display.startTerminal(batch, test::fileArgument("korvalen-batch", KORVALEN_BATCH_FILE),
                              dir.path(), GetParam().lang);
    // xdotool matches a title's bytes as the terminal stored them, which need not be UTF-8
    // under a locale that is not; xwininfo reads the title as text.
    const std::string title = GetParam().title;
    const std::string window = display.waitForWindow("^Korvalen 3/3");
    ASSERT_FALSE(window.empty()) << "no window titled \"" << title
                                 << "\": " << display.namedWindows();
    std::string info;
    for (int wait = 0; wait < 100 && info.find('"' + title + '"') == std::string::npos; ++wait) {
        std::this_thread::sleep_for(100ms);
        info = display.output("xwininfo -id " + window);
    }
    EXPECT_NE(info.find('"' + title + '"'), std::string::npos) << info;
    std::this_thread::sleep_for(500ms);
    display.saveScreenIfAsked();
    const std::size_t at = info.find("Width: ");
    ASSERT_NE(at, std::string::npos) << info;
    // 80 columns of a Latin monospaced font at 11 points; a CJK font made it 1,270 pixels.
    EXPECT_LT(std::stoi(info.substr(at + 7)), 900) << info;
    EXPECT_GT(std::stoi(info.substr(at + 7)), 400) << info;
    test::stopProgram(terminal);
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalWindow,
                         testing::Values(Locale{"Japanese", "ja_JP.UTF-8", "Korvalen 3/3、失敗 1"},
                                         Locale{"C", "C", "Korvalen 3/3, 1 failed"},
                                         Locale{"Posix", "POSIX", "Korvalen 3/3, 1 failed"},
                                         Locale{"NotInstalled", "ja_JP.eucJP",
                                                "Korvalen 3/3、失敗 1"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
