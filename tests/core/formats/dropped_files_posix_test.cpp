// Folders that may not be listed, as a user other than root meets them: the walk runs in a
// child process without privileges.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "formats/dropped_files.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// The text that run returns, run in a child process as an unprivileged user.
std::string withoutPrivileges(const std::function<std::string()>& run) {
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string text;
        try {
            test::giveUpPrivileges();
            text = run();
        } catch (const std::exception& error) {
            text = std::string("error: ") + error.what();
        }
        const ssize_t written = ::write(channel[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
}

// The added files one a line, then the number left out and whether a drag is taken.
std::string dropped(const std::vector<std::string>& paths) {
    const DroppedFiles result = collectDroppedFiles(paths, {"*.wav"});
    std::string text;
    for (const std::string& file : result.files) {
        text += file + "\n";
    }
    text += "left out " + std::to_string(result.leftOut);
    if (result.unreadable > 0) {
        text += " (" + std::to_string(result.unreadable) + " unreadable)";
    }
    return text + ", taken " + (dropWouldAdd(paths, {"*.wav"}, 1000) ? "yes" : "no");
}

// What cannot be opened is left out: a folder that may not be listed, or that may be listed but
// not entered (its files then cannot be opened), and a file that may not be read. Each dropped
// item that adds nothing counts once, and those that cannot be read are told apart and taken,
// so that the drop says why they add nothing.
struct RightsCase {
    const char* name;
    std::vector<std::string> dropped;  // below the test's folder
    std::string result;                // "{}" the test's folder
};

void PrintTo(const RightsCase& c, std::ostream* out) {
    *out << c.name;
}

class DroppedWithoutRights : public testing::TestWithParam<RightsCase> {
  protected:
    void SetUp() override {
        for (const char* file :
             {"album/01.wav", "album/locked/02.wav", "album/listed/03.wav", "locked/04.wav",
              "listed/05.wav", "m/secret.wav", "m/a.wav", "docs/readme.txt"}) {
            dir.write(file, "RIFF");
        }
        for (const char* folder : {"album/locked", "locked"}) {
            fs::permissions(dir.path() / folder, fs::perms::none);
        }
        for (const char* folder : {"album/listed", "listed"}) {
            fs::permissions(dir.path() / folder,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        fs::permissions(dir.path() / "m/secret.wav", fs::perms::none);
    }

    test::TempDir dir;
};

TEST_P(DroppedWithoutRights, LeaveOutWhatCannotBeOpenedAndCountEachDroppedItemOnce) {
    const RightsCase& c = GetParam();
    std::vector<std::string> paths;
    for (const std::string& path : c.dropped) {
        paths.push_back(dir.path().string() + "/" + path);
    }
    std::string expected = c.result;
    for (auto at = expected.find("{}"); at != std::string::npos; at = expected.find("{}", at)) {
        expected.replace(at, 2, dir.path().string());
    }
    EXPECT_EQ(withoutPrivileges([&] { return dropped(paths); }), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DroppedWithoutRights,
    testing::Values(
        RightsCase{"AFolderHoldingFoldersThatCannotBeEntered",
                   {"album"},
                   "{}/album/01.wav\nleft out 0, taken yes"},
        RightsCase{"AFolderThatMayNotBeListed", {"locked"}, "left out 1 (1 unreadable), taken yes"},
        RightsCase{"AFolderThatMayBeListedButNotEntered",
                   {"listed"},
                   "left out 1 (1 unreadable), taken yes"},
        RightsCase{
            "AFileThatMayNotBeRead", {"m/secret.wav"}, "left out 1 (1 unreadable), taken yes"},
        RightsCase{"AFolderHoldingNoneToAddBesideOneThatMayNotBeRead",
                   {"m/secret.wav", "docs"},
                   "left out 2 (1 unreadable), taken yes"},
        RightsCase{"EachAmongOthers",
                   {"locked", "m/a.wav", "listed", "m/secret.wav"},
                   "{}/m/a.wav\nleft out 3 (3 unreadable), taken yes"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
