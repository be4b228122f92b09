#pragma once

// POSIX only: another user than the one the tests run as, who plants folders and files where
// the tests' user looks, as a second person on the same machine could.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace korvalen::test {

class OtherUser {
  public:
    // The other user when there is one: as root, the user nobody; run by as_test_user.sh
    // --second-user, korvalen-other. None otherwise, and the test skips.
    static std::optional<OtherUser> find();

    uid_t uid() const { return uid_; }
    // The user's name as the system knows it, or the number.
    std::string name() const;
    // Runs the program with its arguments as that user, e.g. {"mkdir", "-m", "777", path}, and
    // returns its exit status (-1 when it could not be run).
    int run(const std::vector<std::string>& words) const;
    // Removes what the user made below the folder, which only its hand can.
    void removeItsEntries(const std::string& folder) const;

  private:
    OtherUser(uid_t uid, std::string pipes) : uid_(uid), pipes_(std::move(pipes)) {}

    uid_t uid_;
    std::string pipes_;  // empty: root runs the command with the user's ids
};

inline constexpr const char* kNeedsASecondUser =
    "needs another user: run as root, or through as_test_user.sh --second-user";

}  // namespace korvalen::test
