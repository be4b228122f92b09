#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

#include "platform/host.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::runCommand;
using test::shellWord;

// `cmake --install` of this build into a prefix of its own, with a blank in its name as a
// user's home may have: outside the installing user's home, as /usr/local is.
class Install : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        root = new test::TempDir;
        fs::create_directories(root->path() / "home");
        const test::CommandResult run = install(prefix(), root->path() / "home");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    static test::CommandResult install(const fs::path& into, const fs::path& home) {
        return runCommand("HOME=" + shellWord(home.string()) + " " + shellWord(KORVALEN_CMAKE) +
                          " --install " + shellWord(KORVALEN_BINARY_DIR) + " --prefix " +
                          shellWord(into.string()));
    }
    static fs::path prefix() { return root->path() / "my programs"; }
    static std::string appId() { return QGuiApplication::desktopFileName().toStdString(); }

    static inline test::TempDir* root = nullptr;
};

TEST_F(Install, LaysOutAProgramFolderOfProgramsOnlyAndALauncherOnThePath) {
    const fs::path folder = prefix() / "lib/korvalen";
    EXPECT_TRUE(fs::is_regular_file(folder / "korvalen"));
    // Nothing but programs and the marker: no Codec folder, which the user's own and the PATH
    // replace.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        if (entry.path().filename() != kSystemInstallMarker) {
            EXPECT_NE(entry.status().permissions() & fs::perms::owner_exec, fs::perms::none)
                << entry.path();
        }
    }
    // The runner that the terminal starts on the batch file stands beside the program.
    EXPECT_TRUE(fs::is_regular_file(folder / "korvalen-batch"));

    // The launcher is a link, so that the program finds its own folder through it.
    const fs::path launcher = prefix() / "bin/korvalen";
    ASSERT_TRUE(fs::is_symlink(launcher));
    EXPECT_EQ(fs::read_symlink(launcher), "../lib/korvalen/korvalen") << "relative: movable";
    EXPECT_EQ(fs::canonical(launcher), fs::canonical(folder / "korvalen"));
}

// Where the prefix lies decides, at install time, whether the program keeps its batch beside
// it (the user's own program) or writes nothing into its folder (installed for the system).
TEST_F(Install, AProgramFolderOutsideTheInstallingUsersHomeIsMarkedAsInstalledForTheSystem) {
    const fs::path marker = prefix() / "lib/korvalen" / kSystemInstallMarker;
    EXPECT_TRUE(fs::is_regular_file(marker));
    const std::string manifest =
        "\n" + test::readFile(fs::path(KORVALEN_BINARY_DIR) / "install_manifest.txt") + "\n";
    EXPECT_NE(manifest.find("\n" + marker.string() + "\n"), std::string::npos)
        << "removed with the rest";

    const fs::path home = root->path() / "home";
    const fs::path own = home / ".local";
    const test::CommandResult inHome = install(own, home);
    ASSERT_EQ(inHome.exitCode, 0) << inHome.out << inHome.err;
    EXPECT_TRUE(fs::is_regular_file(own / "lib/korvalen/korvalen"));
    EXPECT_FALSE(fs::exists(own / "lib/korvalen" / kSystemInstallMarker));

    // Installed again into the same prefix from another home: for the system.
    const test::CommandResult elsewhere = install(own, root->path() / "elsewhere");
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.out << elsewhere.err;
    EXPECT_TRUE(fs::is_regular_file(own / "lib/korvalen" / kSystemInstallMarker));
    ASSERT_EQ(install(own, home).exitCode, 0);
    EXPECT_FALSE(fs::exists(own / "lib/korvalen" / kSystemInstallMarker));
}

TEST_F(Install, TheDesktopEntryIsValidAndStartsTheLauncher) {
    ASSERT_FALSE(appId().empty()) << "the program names its desktop entry";
    const fs::path entry = prefix() / "share/applications" / (appId() + ".desktop");
    ASSERT_TRUE(fs::is_regular_file(entry));
    const test::CommandResult valid = runCommand("desktop-file-validate " + shellWord(entry));
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out + valid.err, "") << "not even a hint";

    const std::string text = test::readFile(entry);
    EXPECT_NE(text.find("\nExec=\"" + (prefix() / "bin/korvalen").string() + "\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nIcon=" + appId() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTerminal=false\n"), std::string::npos) << text;
}

TEST_F(Install, TheManualPageCopyrightAndChangelogAreThereTheCompressedOnesWithoutATimeStamp) {
    EXPECT_TRUE(fs::is_regular_file(prefix() / "share/doc/korvalen/copyright"));
    for (const char* file : {"share/man/man1/korvalen.1.gz", "share/man/ja/man1/korvalen.1.gz",
                             "share/doc/korvalen/changelog.gz"}) {
        const std::string bytes = test::readFile(prefix() / file);
        ASSERT_GE(bytes.size(), 10u) << file;
        // The gzip header: no file name (flags 0) and no modification time.
        EXPECT_EQ(bytes.substr(0, 3), "\x1f\x8b\x08") << file;
        EXPECT_EQ(bytes.substr(3, 5), std::string(5, '\0')) << file;
    }
    const test::CommandResult page =
        runCommand("gzip -dc " + shellWord((prefix() / "share/man/man1/korvalen.1.gz").string()));
    EXPECT_TRUE(page.out.starts_with(".TH KORVALEN 1 2026-12-12 \"Korvalen " +
                                     QGuiApplication::applicationVersion().toStdString() + "\""))
        << page.out;
    // The Japanese page, as man shows it to a Japanese user: set without a warning.
    const std::string japanese = (prefix() / "share/man/ja/man1/korvalen.1.gz").string();
    EXPECT_NE(runCommand("gzip -dc " + shellWord(japanese))
                  .out.find(".TH KORVALEN 1 2026-12-13 \"Korvalen " +
                            QGuiApplication::applicationVersion().toStdString() +
                            "\" \"ユーザーコマンド\""),
              std::string::npos);
    const test::CommandResult shown = runCommand(
        "LANG=ja_JP.UTF-8 MANWIDTH=80 man --warnings=mac,break -l " + shellWord(japanese));
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.err, "") << "not even a warning";
    EXPECT_NE(shown.out.find("korvalen-batch"), std::string::npos) << shown.out;
}

TEST_F(Install, TheIconIsOurOwnScalableOne) {
    const fs::path icon = prefix() / "share/icons/hicolor/scalable/apps" / (appId() + ".svg");
    EXPECT_EQ(test::readFile(icon),
              test::readFile(fs::path(KORVALEN_SOURCE_DIR) / "resources/icons/korvalen.svg"));
}

TEST_F(Install, TheAppStreamMetadataIsValidAndNamesTheDesktopEntryAndTheVersion) {
    const fs::path metainfo = prefix() / "share/metainfo" / (appId() + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(metainfo));
    const test::CommandResult valid =
        runCommand("appstreamcli validate --no-net --pedantic " + shellWord(metainfo));
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out.find("W:"), std::string::npos) << valid.out;
    EXPECT_EQ(valid.out.find("I:"), std::string::npos) << valid.out;

    const std::string text = test::readFile(metainfo);
    EXPECT_NE(text.find("<id>" + appId() + "</id>"), std::string::npos);
    EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + appId() + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(text.find("<release version=\"" +
                        QGuiApplication::applicationVersion().toStdString() + "\""),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace korvalen
