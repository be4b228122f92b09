/*
 * Tests SystemHost's file operations on real files in a temporary folder, and posixLaunchCommand,
 * which chooses how to run a script. launchWith gives posixLaunchCommand a lookup from program
 * names to installed paths, so each test states exactly which terminals exist. The expected
 * vectors show the rules: a preferred terminal with its own option before the runner and the
 * script, extra options for xterm, the runner alone when there is no display or terminal, and
 * /bin/sh when the runner is empty.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// fileExists is true only for a regular file; both a folder and a missing path give false.
TEST(SystemHostFiles, AFolderIsNotAFile) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "lame");
    const auto file = dir.write("faac");
    SystemHost host(dir.folder());
    EXPECT_FALSE(host.fileExists((dir.path() / "lame").string()));
    EXPECT_TRUE(host.fileExists(file.string()));
    EXPECT_FALSE(host.fileExists((dir.path() / "absent").string()));
}

// Owner-only read permission does not stop writeFile, and the shorter new text replaces the longer
// old text entirely. The last check asserts that the folder's first entry is the file itself.
TEST(SystemHostFiles, WriteReplacesAReadOnlyFileWhole) {
    test::TempDir dir;
    const auto path = dir.write("temp.sh", "old old old old\n");
    fs::permissions(path, fs::perms::owner_read);
    SystemHost host(dir.folder());
    host.writeFile(path.string(), "new\n");
    EXPECT_EQ(test::readFile(path), "new\n");
    EXPECT_EQ(fs::directory_iterator(dir.path())->path(), path) << "no temporary file is left";
}

// Hidden leaves the owner-write bit clear, and Normal sets it again.
TEST(SystemHostFiles, NormalMakesTheFileWritableByItsOwner) {
    test::TempDir dir;
    const auto path = dir.write("temp.sh");
    fs::permissions(path, fs::perms::owner_read);
    SystemHost host(dir.folder());
    host.setAttributes(path.string(), FileAttributes::Hidden);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
    host.setAttributes(path.string(), FileAttributes::Normal);
    EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

// The test is skipped as root because root can write into the folder. With only read and execute
// left on the folder, writeFile must throw FileWriteError naming the path and the system's reason,
// and the old content must stay.
TEST(SystemHostFiles, AnUnwritableFolderFailsNamingTheFileAndTheReason) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    test::TempDir dir;
    const auto path = dir.write("temp.sh", "old\n");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    SystemHost host(dir.folder());
    try {
        host.writeFile(path.string(), "new\n");
        FAIL() << "the write should fail";
    } catch (const FileWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Permission denied"), std::string::npos);
    }
    EXPECT_EQ(test::readFile(path), "old\n");
}

// Fixes the exact message: Cannot create file, the path in quotes, a full stop, then the system's
// reason.
TEST(SystemHostFiles, AMissingFolderFailsNamingTheFileAndTheReason) {
    test::TempDir dir;
    const std::string path = (dir.path() / "gone" / "temp.sh").string();
    SystemHost host(dir.folder());
    try {
        host.writeFile(path, "new\n");
        FAIL() << "the write should fail";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + path + "\". No such file or directory");
    }
}

// folderOf keeps the trailing slash.
TEST(ExecutablePath, NamesThisTestProgram) {
    EXPECT_EQ(fs::path(executablePath()).filename(), "korvalen_core_tests");
    EXPECT_EQ(folderOf("/a/b/c"), "/a/b/");
}

using Command = std::vector<std::string>;

// A name missing from installed gives an empty string, which the launcher treats as not installed.
// display defaults to true and runner to a fixed path.
Command launchWith(std::map<std::string, std::string> installed, ShowCommand show,
                   bool display = true, const std::string& runner = "/p/korvalen-batch") {
    return posixLaunchCommand("/p/temp.sh", runner, show, display, [&](std::string_view name) {
        const auto found = installed.find(std::string(name));
        return found == installed.end() ? std::string() : found->second;
    });
}

// What xterm is given besides: UTF-8 whatever the locale, and a font with the Japanese glyphs
// for wide characters.
Command xtermWith(const std::string& program, std::initializer_list<std::string> before = {}) {
    // Options passed in before, such as -iconic, go right after the program and ahead of the
    // shared options. -e then passes the runner and the script.
    Command command{program};
    command.insert(command.end(), before);
    command.insert(command.end(),
                   {"+lc", "-u8", "-fa", "Monospace:lang=en", "-fd", "Noto Sans Mono CJK JP", "-fs",
                    "11", "-e", "/p/korvalen-batch", "/p/temp.sh"});
    return command;
}

// x-terminal-emulator is preferred over xterm, and gnome-terminal over konsole. Each takes its own
// separator: -e, -- or -x. Minimized adds nothing for xfce4-terminal.
TEST(PosixLaunchCommand, TakesTheFirstTerminalFoundRunningTheRunner) {
    EXPECT_EQ(launchWith({{"xterm", "/usr/bin/xterm"}, {"x-terminal-emulator", "/usr/bin/xte"}},
                         ShowCommand::Normal),
              (Command{"/usr/bin/xte", "-e", "/p/korvalen-batch", "/p/temp.sh"}));
    EXPECT_EQ(launchWith({{"konsole", "/k"}, {"gnome-terminal", "/g"}}, ShowCommand::Normal),
              (Command{"/g", "--", "/p/korvalen-batch", "/p/temp.sh"}));
    EXPECT_EQ(launchWith({{"xfce4-terminal", "/x"}}, ShowCommand::Minimized),
              (Command{"/x", "-x", "/p/korvalen-batch", "/p/temp.sh"}));
}

TEST(PosixLaunchCommand, StartsXtermInUtf8WithAJapaneseFontAndIconifiedWhenMinimised) {
    EXPECT_EQ(launchWith({{"xterm", "/usr/bin/xterm"}}, ShowCommand::Minimized),
              xtermWith("/usr/bin/xterm", {"-iconic"}));
    EXPECT_EQ(launchWith({{"xterm", "/usr/bin/xterm"}}, ShowCommand::Normal),
              xtermWith("/usr/bin/xterm"));
}

// When x-terminal-emulator is a link, the name of its target decides. A target named lxterm gets
// the xterm options, while gnome-terminal.wrapper gets only -e.
TEST(PosixLaunchCommand, StartsATerminalLinkedToXtermAsXterm) {
    test::TempDir dir;
    const auto linkTo = [&](const std::string& target) {
        std::ofstream(dir.path() / target) << "#!/bin/sh\n";
        const fs::path link = dir.path() / ("x-terminal-emulator-" + target);
        fs::create_symlink(dir.path() / target, link);
        return link.string();
    };
    const std::string lxterm = linkTo("lxterm");
    EXPECT_EQ(launchWith({{"x-terminal-emulator", lxterm}}, ShowCommand::Minimized),
              xtermWith(lxterm, {"-iconic"}));
    const std::string gnome = linkTo("gnome-terminal.wrapper");
    EXPECT_EQ(launchWith({{"x-terminal-emulator", gnome}}, ShowCommand::Minimized),
              (Command{gnome, "-e", "/p/korvalen-batch", "/p/temp.sh"}));
}

// With display false, an installed xterm is ignored. With no terminal installed, the runner runs
// alone even when there is a display.
TEST(PosixLaunchCommand, RunsTheRunnerAloneWithoutADisplayOrATerminal) {
    EXPECT_EQ(launchWith({{"xterm", "/usr/bin/xterm"}}, ShowCommand::Normal, false),
              (Command{"/p/korvalen-batch", "/p/temp.sh"}));
    EXPECT_EQ(launchWith({}, ShowCommand::Normal), (Command{"/p/korvalen-batch", "/p/temp.sh"}));
}

// An empty runner is replaced by /bin/sh, both inside a terminal and on its own.
TEST(PosixLaunchCommand, RunsTheShellWhenThereIsNoRunner) {
    EXPECT_EQ(launchWith({{"gnome-terminal", "/g"}}, ShowCommand::Normal, true, ""),
              (Command{"/g", "--", "/bin/sh", "/p/temp.sh"}));
    EXPECT_EQ(launchWith({}, ShowCommand::Normal, true, ""), (Command{"/bin/sh", "/p/temp.sh"}));
}

}  // namespace
}  // namespace korvalen
