#pragma once

// POSIX only: the environment of the process and who runs it.

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace korvalen::test {

// Sets or unsets environment variables and puts back what they were when it goes.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    // nullopt unsets the variable.
    void set(const std::string& name, const std::optional<std::string>& value) {
        if (saved_.count(name) == 0) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Root may write into any folder, so a test of what a read-only folder does needs another
// user: these tests skip as root, and ctest runs them again as the user korvalen-test
// (tests/support/as_test_user.sh).
inline bool runsAsRoot() {
    return ::geteuid() == 0;
}
inline constexpr const char* kNeedsAUser =
    "root may write into any folder; the ctest entries *_as_user run this as korvalen-test";

}  // namespace korvalen::test
