#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace korvalen::test {

// The real file system under a program folder of the test's choosing; every call is
// recorded. A launch only records, or runs the batch with /bin/sh to its end before it
// returns, or launches it for real in a terminal, as the test chooses.
class RecordingHost : public SystemHost {
  public:
    struct Launch {
        std::string path;
        ShowCommand show;
    };

    explicit RecordingHost(std::string programFolder) : SystemHost(std::move(programFolder)) {}

    std::string userFolder() const override;
    std::string searchPath() const override;
    void setAttributes(const std::string& path, FileAttributes attributes) override;
    void writeFile(const std::string& path, const std::string& bytes) override;
    void launch(const std::string& path, ShowCommand show) override;
    // The text unchanged, unless it holds the character of unrepresentable.
    std::optional<std::string> toBatchCodePage(std::string_view utf8) const override;

    // "write", "launch", "normal" and "hidden", in the order they happened.
    std::vector<std::string> calls;
    std::vector<Launch> launches;
    enum class LaunchMode { Record, RunHere, Real };
    LaunchMode mode = LaunchMode::Record;
    // The folder RunHere runs the batch in; the test's own when empty.
    std::string workingFolder;
    // When set (POSIX only), each write runs in a child process that calls this first, to
    // lower a limit or give up its privileges; a failed write raises the child's error here.
    std::function<void()> writeRestriction;
    // A character the pretend batch code page lacks; none when empty.
    std::string unrepresentable;
    // The user's folder and the PATH the host reports: none, so that what this machine's user
    // and PATH hold stays out of the tests, unless a test sets them; nullopt for the real ones.
    std::optional<std::string> userFolderValue = std::string();
    std::optional<std::string> searchPathValue = std::string();
};

// Restrictions for RecordingHost::writeRestriction (POSIX only). A file-size limit, with the
// signal of a file grown too large ignored: a write fails partway, as on a full disk.
std::function<void()> fileSizeLimit(std::size_t bytes);
// Runs as an unprivileged user when running as root, who could write into any folder.
void giveUpPrivileges();

}  // namespace korvalen::test
