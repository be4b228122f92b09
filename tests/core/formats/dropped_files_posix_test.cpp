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
    return text + "left out " + std::to_string(result.leftOut) + ", taken " +
           (dropWouldAdd(paths, {"*.wav"}, 1000) ? "yes" : "no");
}

TEST(DroppedFolders, ThatMayNotBeListedArePassedOverSilently) {
    const test::TempDir dir;
    const std::string album = dir.path().string() + "/album";
    dir.write("album/01.wav");
    dir.write("album/locked/02.wav");
    dir.write("locked/03.wav");
    fs::permissions(dir.path() / "album/locked", fs::perms::none);
    fs::permissions(dir.path() / "locked", fs::perms::none);

    EXPECT_EQ(withoutPrivileges([&] { return dropped({album}); }),
              album + "/01.wav\nleft out 0, taken yes");
    EXPECT_EQ(withoutPrivileges([&] { return dropped({dir.path().string() + "/locked"}); }),
              "left out 0, taken no");
}

}  // namespace
}  // namespace korvalen
