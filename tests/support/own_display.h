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

  private:
    std::string name_;
    pid_t server_ = -1;
};

}  // namespace korvalen::test
