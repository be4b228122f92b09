/*
 * Runs the built program and scripts/run with the display variables removed and checks that each
 * prints one line to stderr, nothing to stdout, and exits with 1. A parameterized suite feeds
 * three environments through the same command and expected text. The last test builds a temporary
 * tree of executable scripts: a user Codec folder under XDG_DATA_HOME, a build Codec folder and
 * PATH folders. It then sources scripts/lib.sh to call show_encoders and compares its whole
 * listing against the expected text.
 */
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
    // Also the instance's test name, returned by the name generator below.
    const char* name;
    // Placed after the env -u options, so any assignment here sets one variable back after all
    // three were removed.
    const char* environment;  // for env(1)
    const char* reason;       // what the one line says
};

// Holds no state; each Display row becomes one instance of the test below.
class NoDisplay : public testing::TestWithParam<Display> {};

TEST_P(NoDisplay, TheProgramSaysSoInOneLineAndExitsWithOne) {
    const Display& display = GetParam();
    // env removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM first, so the program sees only
    // what the row sets.
    const test::CommandResult run =
        runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                   display.environment + " " + shellWord(KORVALEN_PROGRAM_FILE));
    EXPECT_EQ(run.exitCode, 1) << "no abort";
    // Compared whole, trailing newline included, so any further warning line on stderr fails the
    // test.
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

// PATH is cut down to /usr/bin:/bin, and the exact stderr and empty stdout show that the script
// stops at its display check before doing anything else.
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

// What scripts/run says before it starts the program: where the program will find each
// encoder, looking as the program does (the user's Codec folder, the program's, then the
// PATH), and each format still without one, with its Debian package.
TEST(FirstRun, ScriptsRunNamesTheEncodersFoundAndTheFormatsStillWithoutOne) {
    const test::TempDir folder;
    // Writes a shebang-only script and gives its owner read, write and execute permission, so the
    // lookup treats it as a program; returns its path.
    const auto program = [&](const std::string& relative) {
        const fs::path path = folder.write(relative, "#!/bin/sh\n");
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    };
    const std::string faac = program("bin/faac");
    const std::string mine = program("data/korvalen/Codec/ttaenc");
    const std::string lame = program("data/korvalen/Codec/lame");
    const std::string wavpack = program("build/Codec/wavpack");
    // Left without execute permission, so although early/ comes first on the PATH, the listing
    // reports neroAacDec as missing.
    folder.write("early/neroAacDec", "not a program that may run");
    const std::string codec = (folder.path() / "build/Codec").string();
    const std::string user = (folder.path() / "data/korvalen/Codec").string();
    // Contains an empty entry and a relative one; the expected listing finds faac only in bin, so
    // neither of those entries yields a match.
    const std::string path = (folder.path() / "early").string() +
                             "::relative:" + (folder.path() / "bin").string() + ":/usr/bin:/bin";

    // Runs from the source folder so that scripts/lib.sh resolves; "_" fills $0 and the build
    // Codec folder arrives as $1.
    const auto show = [&](const std::string& pathVariable) {
        return runCommand("cd " + shellWord(KORVALEN_SOURCE_DIR) +
                          " && XDG_DATA_HOME=" + shellWord((folder.path() / "data").string()) +
                          " PATH=" + shellWord(pathVariable) +
                          " /bin/bash -c 'source scripts/lib.sh && show_encoders \"$1\"' _ " +
                          shellWord(codec));
    };
    const test::CommandResult run = show(path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // lame and ttaenc come from the user folder, wavpack from the build Codec folder, faac from
    // bin and wvunpack from /usr/bin.
    EXPECT_EQ(run.out,
              "Encoders found in " + user + "/, " + codec +
                  "/ and on the PATH:\n"
                  "  lame             " +
                  lame +
                  "\n"
                  "  faac             " +
                  faac +
                  "\n"
                  "  wavpack          " +
                  wavpack +
                  "\n"
                  "  wvunpack         /usr/bin/wvunpack\n"
                  "  ttaenc           " +
                  mine +
                  "\n"
                  "No encoder yet for (put the program, or a link to it, into " +
                  user +
                  "/):\n"
                  "  AAC(Nero)                      neroAacEnc_SSE2 or neroAacEnc: not packaged "
                  "for Debian\n"
                  "  WV(WavPack), self-extracting   wvselfx: not packaged for Debian\n"
                  "  WAV from .mp4 and others       neroAacDec: not packaged for Debian\n");
    EXPECT_FALSE(fs::exists(folder.path() / "build/Codec/lame")) << "nothing is linked";

    // Without lame anywhere its formats are named with the package that brings it.
    fs::remove(lame);
    // The PATH is now bin alone, so neither /usr/bin nor the user folder supplies lame.
    const test::CommandResult again = show((folder.path() / "bin").string());
    for (const char* line :
         {"  MP3(LAME)                      lame: sudo apt-get install lame\n",
          "  WAV from .mp3                  lame: sudo apt-get install lame\n"}) {
        // Checked with find, since the rest of the listing differs from the first run.
        EXPECT_NE(again.out.find(line), std::string::npos) << again.out;
    }
}

}  // namespace
}  // namespace korvalen
