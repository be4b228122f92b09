#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::runCommand;
using test::shellWord;

// The environment of a user without a display, or with one that no server answers.
struct Display {
    const char* name;
    const char* environment;  // for env(1)
    const char* reason;       // what the one line says
};

class NoDisplay : public testing::TestWithParam<Display> {};

TEST_P(NoDisplay, TheProgramSaysSoInOneLineAndExitsWithOne) {
    const Display& display = GetParam();
    const test::CommandResult run =
        runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                   display.environment + " " + shellWord(KORVALEN_PROGRAM_FILE));
    EXPECT_EQ(run.exitCode, 1) << "no abort";
    EXPECT_EQ(run.err, std::string("korvalen: cannot open the window: ") + display.reason +
                           "; start Korvalen in a desktop session, or under xvfb-run\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    FirstRun, NoDisplay,
    testing::Values(
        Display{"Unset", "", "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)"},
        Display{"NoServer", "DISPLAY=:1999", "the display \":1999\" cannot be opened"},
        Display{"X11Asked", "QT_QPA_PLATFORM=xcb", "the platform \"xcb\" cannot be started"}),
    [](const auto& row) { return row.param.name; });

TEST(FirstRun, ScriptsRunWithoutADisplaySaysSoBeforeItInstallsOrBuildsAnything) {
    const test::CommandResult run =
        runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH=/usr/bin:/bin " +
                   shellWord(std::string(KORVALEN_SOURCE_DIR) + "/scripts/run"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "scripts/run: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
              "not set); run it in a desktop session\n");
    EXPECT_EQ(run.out, "");
}

// The Codec folder as scripts/run fills it: the encoders on the PATH are linked, what the user
// put there stays, and each format without its encoder is named with its Debian package.
TEST(FirstRun, TheEncodersFoundAreLinkedAndTheFormatsStillWithoutOneAreNamed) {
    const test::TempDir folder;
    const fs::path faac = folder.write("bin/faac", "#!/bin/sh\n");
    fs::permissions(faac, fs::perms::owner_all);
    const fs::path placed = folder.write("Codec/ttaenc", "#!/bin/sh\n");
    fs::permissions(placed, fs::perms::owner_all);
    const fs::path codec = folder.path() / "Codec";

    const test::CommandResult run =
        runCommand("cd " + shellWord(KORVALEN_SOURCE_DIR) +
                   " && PATH=" + shellWord((folder.path() / "bin").string()) +
                   ":/usr/bin:/bin bash -c 'source scripts/lib.sh && link_encoders \"$1\"' _ " +
                   shellWord(codec.string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    EXPECT_EQ(fs::read_symlink(codec / "faac"), faac);
    EXPECT_EQ(fs::read_symlink(codec / "lame"), "/usr/bin/lame");
    EXPECT_EQ(fs::read_symlink(codec / "wvunpack"), "/usr/bin/wvunpack");
    EXPECT_FALSE(fs::is_symlink(codec / "ttaenc")) << "what the user put there stays";
    const std::string c = codec.string();
    EXPECT_EQ(run.out,
              "Encoders in " + c +
                  "/:\n"
                  "  lame             -> /usr/bin/lame\n"
                  "  faac             -> " +
                  faac.string() +
                  "\n"
                  "  wavpack          -> /usr/bin/wavpack\n"
                  "  wvunpack         -> /usr/bin/wvunpack\n"
                  "  ttaenc           (a program placed there)\n"
                  "No encoder yet in " +
                  c +
                  "/ for (put the program, or a link to it, there):\n"
                  "  AAC(Nero)                      neroAacEnc_SSE2 or neroAacEnc: not packaged "
                  "for Debian\n"
                  "  WV(WavPack), self-extracting   wvselfx: not packaged for Debian\n"
                  "  WAV from .mp4 and others       neroAacDec: not packaged for Debian\n");

    // Without lame on the PATH its formats are named with the package that brings it.
    fs::remove(codec / "lame");
    const fs::path tools = folder.path() / "tools";
    fs::create_directories(tools);
    for (const char* tool : {"mkdir", "ln", "readlink"}) {
        fs::create_symlink(fs::path("/usr/bin") / tool, tools / tool);
    }
    const test::CommandResult again = runCommand(
        "cd " + shellWord(KORVALEN_SOURCE_DIR) + " && PATH=" + shellWord(tools.string()) +
        " /bin/bash -c 'source scripts/lib.sh && link_encoders \"$1\"' _ " + shellWord(c) +
        " | grep lame");
    EXPECT_EQ(again.out,
              "  MP3(LAME)                      lame: sudo apt-get install lame\n"
              "  WAV from .mp3                  lame: sudo apt-get install lame\n");
}

}  // namespace
}  // namespace korvalen
