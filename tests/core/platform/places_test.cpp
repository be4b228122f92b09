/*
 * Checks two helpers that take environment values as plain arguments: one builds the program's
 * data folder from an XDG data home or a home folder, the other keeps the usable entries of a
 * search-path value. Taking values as arguments lets each rule be tested without touching the real
 * environment.
 */
#include "platform/places.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

struct UserFolderCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* folder;
};

class UserDataFolder : public testing::TestWithParam<UserFolderCase> {};

TEST_P(UserDataFolder, FollowsTheXdgRules) {
    const UserFolderCase& c = GetParam();
    // A relative data home counts as unset and the home is used instead; a home that is not
    // absolute gives an empty string, meaning no folder.
    EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.folder);
}

// Every non-empty result in the table ends with a separator, with none doubled: the root as home
// gives /.local/share/korvalen/.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserDataFolder,
    testing::Values(UserFolderCase{"XdgDataHome", "/data/me", "/home/me", "/data/me/korvalen/"},
                    UserFolderCase{"XdgDataHomeWithASeparator", "/data/me/", "/home/me",
                                   "/data/me/korvalen/"},
                    UserFolderCase{"UnsetIsTheHomesLocalShare", "", "/home/me",
                                   "/home/me/.local/share/korvalen/"},
                    UserFolderCase{"RelativeCountsAsUnset", "data", "/home/me/",
                                   "/home/me/.local/share/korvalen/"},
                    UserFolderCase{"TheRootAsHome", "", "/", "/.local/share/korvalen/"},
                    UserFolderCase{"NoAbsoluteHomeIsNoFolder", "", "me", ""},
                    UserFolderCase{"NeitherIsNoFolder", "", "", ""}),
    [](const auto& row) { return row.param.name; });

struct PathCase {
    const char* name;
    const char* variable;
    std::vector<std::string> folders;
};

class SearchPathFolders : public testing::TestWithParam<PathCase> {};

TEST_P(SearchPathFolders, KeepsTheAbsoluteEntriesInOrder) {
    EXPECT_EQ(searchPathFolders(GetParam().variable), GetParam().folders);
}

// Empty and relative entries are dropped, the order is kept, and blanks are not trimmed: " /bin"
// is relative and dropped, while "/usr/bin " is kept with its trailing space.
INSTANTIATE_TEST_SUITE_P(
    Values, SearchPathFolders,
    testing::Values(
        PathCase{"Empty", "", {}}, PathCase{"One", "/usr/bin", {"/usr/bin"}},
        PathCase{"InOrder", "/usr/local/bin:/usr/bin:/bin", {"/usr/local/bin", "/usr/bin", "/bin"}},
        PathCase{"EmptyEntriesAnywhere", ":/usr/bin::/bin:", {"/usr/bin", "/bin"}},
        PathCase{"RelativeEntries", ".:bin:./x:../y:/bin", {"/bin"}},
        PathCase{"BlanksAreNotTrimmed", " /bin:/usr/bin ", {"/usr/bin "}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
