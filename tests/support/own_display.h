#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvalen::test {

// Starts the program (found through the PATH) in the folder, with the environment changed as
// given (an empty value unsets the variable), its input and output thrown away.
pid_t startProgram(const std::vector<std::string>& command,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const std::filesystem::path& folder = {});

// Ends the program started with startProgram and waits for it.
void stopProgram(pid_t pid);

// What the shell command prints on its output.
std::string shellOutput(const std::string& command);

// The argument of this test program that names a file of that name (a copy that
// tests/support/as_test_user.sh hands over, which the user may run), or else the fallback.
inline std::string fileArgument(std::string_view fileName, const std::string& fallback) {
    for (const std::string& argument : testing::internal::GetArgvs()) {
        if (std::filesystem::path(argument).filename() == fileName) {
            return argument;
        }
    }
    return fallback;
}

// An X server of a test's own (Xvfb, 1280×1024), on the first display number from first on
// that no other server holds, stopped at the end.
class OwnDisplay {
  public:
    explicit OwnDisplay(int first);
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // ":N"; empty when no server could be started.
    const std::string& name() const { return name_; }

    // Starts the terminal that Convert opens on the batch (the runner given), on this server
    // under the locale (LANG, LC_ALL and LC_CTYPE unset) with two lines at once, in the folder.
    pid_t startTerminal(const std::filesystem::path& batch, const std::string& runner,
                        const std::filesystem::path& folder,
                        const std::string& locale = "ja_JP.UTF-8") const;
    // The first window whose title matches the pattern (a regular expression), waited for up
    // to 30 seconds; empty when none shows.
    std::string waitForWindow(const std::string& titlePattern) const;
    // The windows on the server that have a name, for a failure's message.
    std::string namedWindows() const;
    // What the shell command prints, run with DISPLAY set to this server.
    std::string output(const std::string& command) const;
    // Saves the screen as a PNG file where KORVALEN_SCREENSHOT says, when it is set.
    void saveScreenIfAsked() const;

  private:
    std::string name_;
    pid_t server_ = -1;
};

}  // namespace korvalen::test
