// The Debian package as a user meets it: its file list and fields, lintian's verdict, and the
// program unpacked into a read-only root and run from there by a user who is not root, on a
// display of its own, converting a WAV file with the lame that Debian put on the PATH.
//   korvalen_package_tests PACKAGE.deb [GoogleTest options]
// ctest runs it through support/as_test_user.sh, so that as root it runs as korvalen-test.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "base/names.h"
#include "controls/list_box.h"
#include "forms/main_window.h"
#include "platform/host.h"
#include "platform/version_block_posix.h"
#include "qt/application.h"
#include "qt/seams.h"
#include "support/gui_fixture.h"
#include "support/run_command.h"
#include "support/temp_dir.h"
#include "support/wav.h"

extern char** environ;

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::runCommand;
using test::shellWord;
using namespace std::chrono_literals;

std::string gPackage;  // the package's path, from the command line

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// Waits until ready() holds, up to the time given; returns whether it did.
bool waitFor(const std::function<bool()>& ready, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// A process started here with its output into a file, ended by its id when the object goes.
class Process {
  public:
    Process(const std::vector<std::string>& command, const fs::path& log, int channel = -1) {
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (channel >= 0) {
            posix_spawn_file_actions_adddup2(&actions, channel, 3);
        }
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

  private:
    pid_t pid_ = -1;
};

// An X server of the test's own, with a free display number that the server picks.
class Display {
  public:
    explicit Display(const fs::path& log) {
        int channel[2];
        if (::pipe(channel) != 0) {
            return;
        }
        server_ = std::make_unique<Process>(
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0",
                                     "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"},
            log, channel[1]);
        ::close(channel[1]);
        std::string number;
        char c = 0;
        while (::read(channel[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(channel[0]);
        if (!number.empty()) {
            name_ = ":" + number;
        }
    }
    // Empty when the server did not start.
    const std::string& name() const { return name_; }

  private:
    std::unique_ptr<Process> server_;
    std::string name_;
};

// One line of `dpkg-deb -c`: the mode, the owner, the path without its leading "." and the
// target of a link.
struct Member {
    std::string mode;
    std::string owner;
    std::string target;
};

std::map<std::string, Member> members(const std::string& listing) {
    std::map<std::string, Member> result;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Member member;
        std::string size, date, time, path, arrow;
        words >> member.mode >> member.owner >> size >> date >> time >> path >> arrow >>
            member.target;
        result[path.substr(1)] = member;
    }
    return result;
}

std::string field(const std::string& name) {
    return trimmed(runCommand("dpkg-deb -f " + shellWord(gPackage) + " " + name).out);
}

std::string version() {
    return KORVALEN_VERSION;
}

constexpr const char* kAppId = "org.example.korvalen";

class Package : public testing::Test {};

TEST_F(Package, HoldsTheProgramsTheLauncherAndTheDesktopFilesUnderUsr) {
    const test::CommandResult list = runCommand("dpkg-deb -c " + shellWord(gPackage));
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::map<std::string, Member> files = members(list.out);

    std::map<std::string, std::string> expected{
        {"/usr/bin/korvalen", "lrwxrwxrwx"},
        {"/usr/lib/korvalen/korvalen", "-rwxr-xr-x"},
        // Installed for the system: the program writes nothing into its own folder.
        {"/usr/lib/korvalen/" + std::string(kSystemInstallMarker), "-rw-r--r--"},
        {std::string("/usr/share/applications/") + kAppId + ".desktop", "-rw-r--r--"},
        {std::string("/usr/share/icons/hicolor/scalable/apps/") + kAppId + ".svg", "-rw-r--r--"},
        {std::string("/usr/share/metainfo/") + kAppId + ".metainfo.xml", "-rw-r--r--"},
        {"/usr/share/man/man1/korvalen.1.gz", "-rw-r--r--"},
        {"/usr/share/man/ja/man1/korvalen.1.gz", "-rw-r--r--"},
        {"/usr/share/doc/korvalen/copyright", "-rw-r--r--"},
        {"/usr/share/doc/korvalen/changelog.gz", "-rw-r--r--"},
    };
    if (KORVALEN_BATCH_RUNNER) {
        expected["/usr/lib/korvalen/korvalen-batch"] = "-rwxr-xr-x";
    }
    std::map<std::string, std::string> found;
    for (const auto& [path, member] : files) {
        EXPECT_EQ(member.owner, "root/root") << path;
        if (member.mode.front() == 'd') {
            EXPECT_EQ(member.mode, "drwxr-xr-x") << path;
        } else {
            found[path] = member.mode;
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(files.count("/usr/lib/korvalen/Codec/"), 0u) << "no empty Codec folder";
    EXPECT_EQ(files.at("/usr/bin/korvalen").target, "../lib/korvalen/korvalen");
}

TEST_F(Package, IsNamedAndVersionedAsTheProjectAndTakesItsDependenciesFromTheLibraries) {
    const std::string architecture = trimmed(runCommand("dpkg --print-architecture").out);
    EXPECT_EQ(fs::path(gPackage).filename(), "korvalen_" + version() + "_" + architecture + ".deb");
    EXPECT_EQ(field("Package"), "korvalen");
    EXPECT_EQ(field("Version"), version());
    EXPECT_EQ(field("Architecture"), architecture);
    EXPECT_EQ(field("Section"), "sound");
    EXPECT_EQ(field("Recommends"),
              "lame, wavpack, xterm, fonts-dejavu-core, fonts-noto-cjk, qt6-translations-l10n");
    const std::string depends = field("Depends");
    for (const char* library : {"libc6 ", "libstdc++6 ", "libqt6core6 ", "libqt6widgets6 "}) {
        EXPECT_NE((depends + " ").find(library), std::string::npos) << library << " in " << depends;
    }
}

TEST_F(Package, LintianFindsNoError) {
    const test::CommandResult lintian =
        runCommand("lintian --fail-on error " + shellWord(gPackage));
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out << lintian.err;
    EXPECT_EQ(lintian.out.find("E: "), std::string::npos) << lintian.out;
    std::cout << "lintian: " << (lintian.out.empty() ? "nothing to report\n" : lintian.out);
}

// The package unpacked into a root of its own that nobody may write.
class Unpacked : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new test::TempDir;
        const test::CommandResult unpack =
            runCommand("dpkg-deb -x " + shellWord(gPackage) + " " + shellWord(root().string()) +
                       " && chmod -R a-w " + shellWord(root().string()));
        ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    }
    static void TearDownTestSuite() {
        delete scratch;
        scratch = nullptr;
    }
    static fs::path root() { return scratch->path() / "root"; }
    static fs::path program() { return root() / "usr/lib/korvalen/korvalen"; }

    static inline test::TempDir* scratch = nullptr;
};

TEST_F(Unpacked, TheProgramIsStrippedAndCarriesTheProjectsVersion) {
    const auto block = version_block::readElfSection(program().string(), ".korvalen.version");
    ASSERT_TRUE(block.has_value()) << "strip keeps the version block";
    const auto entries = version_block::parse(*block);
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(version_block::query(*entries, "\\StringFileInfo\\041103a4\\FileVersion"), version());
    EXPECT_FALSE(version_block::readElfSection(program().string(), ".symtab").has_value());
    EXPECT_FALSE(version_block::readElfSection(program().string(), ".debug_info").has_value());
}

TEST_F(Unpacked, TheDesktopEntryStartsTheLauncherAndTheChangelogNamesThisVersion) {
    const fs::path entry = root() / "usr/share/applications" / (std::string(kAppId) + ".desktop");
    const test::CommandResult valid = runCommand("desktop-file-validate " + shellWord(entry));
    EXPECT_EQ(valid.out + valid.err, "");
    EXPECT_NE(test::readFile(entry).find("\nExec=\"/usr/bin/korvalen\"\n"), std::string::npos);

    const test::CommandResult changelog = runCommand(
        "gzip -dc " + shellWord((root() / "usr/share/doc/korvalen/changelog.gz").string()));
    EXPECT_TRUE(changelog.out.starts_with("korvalen (" + version() + ") ")) << changelog.out;
    EXPECT_TRUE(test::readFile(root() / "usr/share/doc/korvalen/copyright")
                    .starts_with("Format: https://www.debian.org/doc/packaging-manuals/"
                                 "copyright-format/1.0/\n"));
}

// The middle of a control of the main window, in the window's own coordinates.
QPoint centreOf(const MainWindow& form, std::string_view name) {
    const QWidget* control = form.findChild<QWidget*>(test::objectName(name));
    return control->mapTo(&form, control->rect().center());
}

// xdotool on the test's display; its output without the line end.
std::string xdotool(const std::string& display, const std::string& arguments) {
    return trimmed(
        runCommand("DISPLAY=" + display + " timeout 20 xdotool " + arguments + " 2>&1").out);
}

// The visible windows of a process, as xdotool lists them. Each of Qt's has a name; the
// pattern "." leaves out the root window, which the search also lists.
std::vector<std::string> windowsOf(const std::string& display, pid_t pid) {
    std::istringstream lines(
        xdotool(display, "search --onlyvisible --pid " + std::to_string(pid) + " ."));
    std::vector<std::string> windows;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
            windows.push_back(line);
        }
    }
    return windows;
}

// Every path below the folder with its kind, size, permissions and time of last change.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::ostringstream state;
        state << static_cast<int>(status.type()) << " "
              << static_cast<unsigned>(status.permissions()) << " "
              << entry.last_write_time().time_since_epoch().count();
        if (fs::is_regular_file(status)) {
            state << " " << entry.file_size();
        }
        entries[entry.path().string()] = state.str();
    }
    return entries;
}

// What differs between two snapshots: each path made, changed or removed.
std::vector<std::string> changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> found;
    for (const auto& [path, state] : after) {
        const auto old = before.find(path);
        if (old == before.end()) {
            found.push_back("made " + path);
        } else if (old->second != state) {
            found.push_back("changed " + path);
        }
    }
    for (const auto& [path, state] : before) {
        if (after.count(path) == 0) {
            found.push_back("removed " + path);
        }
    }
    return found;
}

// The program unpacked below unpacked, started from its launcher with HOME in a folder of the
// test's own, as a person starts it: the add button's file dialog takes the WAV file's path,
// the output folder is typed, Convert is clicked. The batch goes into the user's folder, and
// the terminal runs it with the lame that Debian put on the PATH.
void convertAsAPersonDoes(const fs::path& unpacked) {
    ASSERT_TRUE(fs::is_regular_file("/usr/bin/lame")) << "scripts/test installs lame";
    test::TempDir work;
    const fs::path home = work.path() / "home";
    const fs::path input = work.write("music/take.wav", test::sineWav(1.0, 440.0));
    const fs::path output = work.path() / "out";
    fs::create_directories(home);
    fs::create_directories(output);
    const fs::path log = work.path() / "log";

    const Display display(log);
    ASSERT_FALSE(display.name().empty()) << test::readFile(log);
    Process korvalen(
        {"/usr/bin/env", "-i", "HOME=" + home.string(), "PATH=/usr/bin:/bin",
         "DISPLAY=" + display.name(), "LANG=C.UTF-8", (unpacked / "usr/bin/korvalen").string()},
        log);
    std::string window;
    ASSERT_TRUE(waitFor(
        [&] {
            const auto windows = windowsOf(display.name(), korvalen.pid());
            window = windows.empty() ? "" : windows.front();
            return !window.empty();
        },
        30s))
        << test::readFile(log);

    // Where the buttons are, from the same window built here.
    test::TempDir unused;
    SystemHost host(unused.folder());
    QtSeams seams;
    const MainWindow form(host, seams);
    const auto clickAt = [&](std::string_view name) {
        const QPoint at = centreOf(form, name);
        xdotool(display.name(), "windowfocus --sync " + window);
        xdotool(display.name(), "mousemove --sync --window " + window + " " +
                                    std::to_string(at.x()) + " " + std::to_string(at.y()) +
                                    " click 1");
    };

    // The add button opens the file dialog; the path typed into it adds the file.
    clickAt(names::SpeedButton_input);
    std::string dialog;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const std::string& w : windowsOf(display.name(), korvalen.pid())) {
                if (w != window) {
                    dialog = w;
                }
            }
            return !dialog.empty();
        },
        20s));
    xdotool(display.name(), "windowfocus --sync " + dialog);
    xdotool(display.name(), "type --delay 20 " + shellWord(input.string()));
    // A first Return may only close the list of completions.
    for (int press = 0; press < 3 && windowsOf(display.name(), korvalen.pid()).size() > 1;
         ++press) {
        xdotool(display.name(), "windowfocus --sync " + dialog + " key Return");
        waitFor([&] { return windowsOf(display.name(), korvalen.pid()).size() == 1; }, 3s);
    }
    ASSERT_EQ(windowsOf(display.name(), korvalen.pid()).size(), 1u) << "the dialog closed";

    clickAt(names::ComboBox_output);
    xdotool(display.name(), "type --delay 20 " + shellWord(output.string()));
    clickAt(names::SpeedButton_convert);

    const fs::path batch = home / ".local/share/korvalen/temp.sh";
    ASSERT_TRUE(waitFor([&] { return fs::exists(batch); }, 20s)) << test::readFile(log);
    EXPECT_EQ(test::readFile(batch),
              "\"/usr/bin/lame\" -b 128 -q 5 -m j -e n --replaygain-fast \"" + input.string() +
                  "\" \"" + (output / "take.mp3").string() + "\"\n");
    EXPECT_FALSE(fs::exists(unpacked / "usr/lib/korvalen/temp.sh"));

    // The terminal runs the batch; the MP3 is whole once it decodes to the second it holds.
    const fs::path mp3 = output / "take.mp3";
    const fs::path decoded = work.path() / "decoded.wav";
    const auto whole = [&] {
        if (!fs::exists(mp3) || runCommand("lame --quiet --decode " + shellWord(mp3.string()) +
                                           " " + shellWord(decoded.string()))
                                        .exitCode != 0) {
            return false;
        }
        return test::wavSamples(test::readFile(decoded)).size() >= 2u * 44100u;
    };
    EXPECT_TRUE(waitFor(whole, 90s)) << test::readFile(log);
    EXPECT_TRUE(korvalen.running()) << "the window goes on after Convert";
}

TEST_F(Unpacked, AConvertByAUserWritesIntoTheUsersFolderAndEncodesWithLameFromThePath) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write into the read-only root; run by as_test_user.sh";
    }
    ASSERT_NE(::access(program().parent_path().c_str(), W_OK), 0) << "the program folder is "
                                                                     "read-only";
    convertAsAPersonDoes(root());
}

// Root may write into the program folder, but the program is installed for the system: its
// batch goes into root's own folder as any user's does, and /usr stays as the package left it.
TEST_F(Unpacked, AConvertByRootWritesIntoRootsFolderAndLeavesUsrUnchanged) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "run as root by the ctest entry package_as_root";
    }
    const std::map<std::string, std::string> before = snapshot(root() / "usr");
    convertAsAPersonDoes(root());
    EXPECT_EQ(changes(before, snapshot(root() / "usr")), std::vector<std::string>{});
}

}  // namespace
}  // namespace korvalen

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PACKAGE.deb [GoogleTest options]\n", argv[0]);
        return 2;
    }
    korvalen::gPackage = argv[1];
    korvalen::Application application(argc, argv);
    korvalen::setUpApplication(application);
    return RUN_ALL_TESTS();
}
