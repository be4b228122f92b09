// Where the batch goes on POSIX: the program folder while the user may write there, otherwise
// the user's own folder, made on first need. These depend on the rights to folders, which
// root does not have to respect: they run as another user (see support/environment.h).
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/host.h"
#include "platform/places.h"
#include "support/environment.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// Owner may list and enter but not add entries, and group and others get nothing. On the program
// folder it makes SystemHost fall back to the user's folder; on a home or XDG folder it makes
// creation fail.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

// Keeps the permission bits and the setuid, setgid and sticky bits but drops the file-type bits,
// so a directory made with rwx for its owner alone compares equal to 0700u.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class BatchFolder : public testing::Test {
  protected:
    // HOME points at a fresh folder and XDG_DATA_HOME is removed, so the user's folder is expected
    // at <home>/.local/share/korvalen/ unless a test sets the variable again.
    void SetUp() override {
        // Root passes permission checks whatever the mode bits say, so a read-only program folder
        // would not force the fallback these tests look at.
        if (test::runsAsRoot()) {
            GTEST_SKIP() << test::kNeedsAUser;
        }
        environment.set("HOME", home.path().string());
        environment.set("XDG_DATA_HOME", std::nullopt);
    }
    // The tests make the program folder read-only; giving the owner all rights back lets the
    // temporary folder be removed afterwards.
    void TearDown() override { fs::permissions(program.path(), fs::perms::owner_all); }

    test::TempDir program;
    test::TempDir home;
    test::ScopedEnvironment environment;
    // Members are built in declaration order, so program exists before the host is given its
    // folder. folder() ends in a separator, as the expected paths built by appending
    // ".local/share/korvalen/" show.
    SystemHost host{program.folder()};
};

// Three calls on one host follow the folder's rights both ways, so the choice is made anew on each
// call and is not kept from the first.
TEST_F(BatchFolder, IsTheProgramFolderWhileTheUserMayWriteThereAskedEachTime) {
    EXPECT_EQ(host.batchFolder(), program.folder());
    fs::permissions(program.path(), kReadOnlyFolder);
    const std::string user = home.folder() + ".local/share/korvalen/";
    EXPECT_EQ(host.batchFolder(), user);
    fs::permissions(program.path(), fs::perms::owner_all);
    EXPECT_EQ(host.batchFolder(), program.folder());
}

TEST_F(BatchFolder, MakesTheUsersFolderOnFirstNeedOpenToTheUserOnly) {
    fs::permissions(program.path(), kReadOnlyFolder);
    EXPECT_EQ(host.userFolder(), home.folder() + ".local/share/korvalen/");
    // userFolder only works out the path; nothing below the home exists until batchFolder needs
    // it.
    EXPECT_FALSE(fs::exists(home.path() / ".local")) << "only asking makes nothing";
    // This call creates each missing level, and each of the three levels must come out with mode
    // 0700.
    EXPECT_EQ(host.batchFolder(), host.userFolder());
    for (const char* made : {".local", ".local/share", ".local/share/korvalen"}) {
        EXPECT_TRUE(fs::is_directory(home.path() / made)) << made;
        EXPECT_EQ(modeOf(home.path() / made), 0700u) << made;
    }
    EXPECT_EQ(host.batchFolder(), host.userFolder()) << "once made it is found";
}

// XDG_DATA_HOME takes the place of <home>/.local/share. The folder already there keeps its 0755,
// and only the newly made korvalen folder is 0700.
TEST_F(BatchFolder, FollowsXdgDataHomeAndKeepsTheModeOfAFolderThatIsThere) {
    fs::create_directories(home.path() / "data");
    fs::permissions(home.path() / "data", fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    environment.set("XDG_DATA_HOME", (home.path() / "data").string());
    fs::permissions(program.path(), kReadOnlyFolder);
    EXPECT_EQ(host.batchFolder(), home.folder() + "data/korvalen/");
    EXPECT_EQ(modeOf(home.path() / "data"), 0755u);
    EXPECT_EQ(modeOf(home.path() / "data/korvalen"), 0700u);
}

// One way the user's folder cannot be made: prepare changes the home before the call, folder is
// the path the error must name, and reason is the text that follows it in the message.
struct Unmakeable {
    const char* name;
    const char* xdgDataHome;  // below the home; nullptr: unset
    std::function<void(const fs::path& home)> prepare;
    const char* folder;  // below the home
    const char* reason;
};

// Lets gtest show a failing case by its name rather than by the raw bytes of a struct that holds a
// std::function.
void PrintTo(const Unmakeable& c, std::ostream* out) {
    *out << c.name;
}

// Takes SetUp, the root skip and TearDown from BatchFolder, so each case starts with HOME set and
// XDG_DATA_HOME unset.
class UnmakeableBatchFolder : public BatchFolder, public testing::WithParamInterface<Unmakeable> {};

TEST_P(UnmakeableBatchFolder, FailsNamingTheFolderAndTheReasonAndMakesNothing) {
    const Unmakeable& c = GetParam();
    if (c.xdgDataHome != nullptr) {
        environment.set("XDG_DATA_HOME", (home.path() / c.xdgDataHome).string());
    }
    c.prepare(home.path());
    fs::permissions(program.path(), kReadOnlyFolder);
    // A return without an exception is reported as a failure; an exception of any other type
    // leaves the test and fails it as well.
    try {
        host.batchFolder();
        ADD_FAILURE() << "the folder cannot be made";
    } catch (const FileWriteError& error) {
        // The path that could not be made comes first, then a period, a blank and the reason, for
        // example: Cannot create folder "<home>/data/korvalen". Permission denied
        EXPECT_EQ(
            std::string(error.what()),
            "Cannot create folder \"" + (home.path() / c.folder).string() + "\". " + c.reason);
    }
    // prepare may have made the home read-only; giving its owner all rights back lets the check
    // below and the cleanup of the temporary folder run.
    fs::permissions(home.path(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(home.path() / c.folder));
}

// In the first case creation is stopped by the read-only home. In the second, a plain file named
// .local stands where a folder is needed, so the reason is that it is not a directory.
INSTANTIATE_TEST_SUITE_P(
    Homes, UnmakeableBatchFolder,
    testing::Values(Unmakeable{"AReadOnlyHome", nullptr,
                               [](const fs::path& home) { fs::permissions(home, kReadOnlyFolder); },
                               ".local/share/korvalen", "Permission denied"},
                    Unmakeable{"AFileInTheWay", nullptr,
                               [](const fs::path& home) { std::ofstream(home / ".local") << "x"; },
                               ".local/share/korvalen", "Not a directory"},
                    Unmakeable{"AReadOnlyXdgDataHome", "data",
                               [](const fs::path& home) {
                                   // The data folder exists but cannot take new entries, so the
                                   // error names data/korvalen with the reason Permission denied.
                                   fs::create_directories(home / "data");
                                   fs::permissions(home / "data", kReadOnlyFolder);
                               },
                               "data/korvalen", "Permission denied"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen

namespace korvalen {
namespace {

// Installed for the system, the program writes nothing into its own folder, whoever runs it:
// root too, who may write there.
class SystemInstall : public testing::Test {
  protected:
    // The marker file in the program folder marks a system install. There is no root skip here, so
    // these tests run as root as well.
    void SetUp() override {
        program.write(std::string(kSystemInstallMarker), "");
        environment.set("HOME", home.path().string());
        environment.set("XDG_DATA_HOME", std::nullopt);
    }

    test::TempDir program;
    test::TempDir home;
    test::ScopedEnvironment environment;
    SystemHost host{program.folder()};
};

TEST_F(SystemInstall, SendsTheBatchToTheUsersFolderThoughTheProgramFolderMayBeWritten) {
    // The program folder must be writable, so that the user's folder below is chosen because of
    // the marker and not because of the rights.
    ASSERT_EQ(::access(program.path().c_str(), W_OK), 0);
    EXPECT_EQ(host.batchFolder(), home.folder() + ".local/share/korvalen/");
    EXPECT_EQ(modeOf(home.path() / ".local/share/korvalen"), 0700u);
    // The program folder must hold exactly one entry, the marker written in SetUp, so the call
    // added nothing there.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1)
        << "the marker alone";
}

// fs::perms::all gives the XDG folder mode 0777. The error names the folder that would be made,
// its parent and that parent's mode in octal, and the korvalen folder is not made.
TEST_F(SystemInstall, MakesNothingBelowAFolderThatOthersMayWrite) {
    fs::create_directories(home.path() / "open");
    fs::permissions(home.path() / "open", fs::perms::all);
    environment.set("XDG_DATA_HOME", (home.path() / "open").string());
    try {
        host.batchFolder();
        ADD_FAILURE() << "the folder is not the user's alone";
    } catch (const UnsafeFolderError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "フォルダ \"" + home.folder() + "open/korvalen\" は、\"" + home.folder() +
                      "open\" に他のユーザーも書き込める (権限 0777) ため、変換を中止しました。");
    }
    EXPECT_FALSE(fs::exists(home.path() / "open/korvalen"));
}

}  // namespace
}  // namespace korvalen

namespace korvalen {
namespace {

// A HOME or XDG_DATA_HOME of root's that leads into the system's folders or the program's
// prefix is refused like any unsafe folder, before anything is made there.
struct SystemPlace {
    const char* name;
    const char* variable;
    // The value, from the test's folders: a program folder (the prefix) and a scratch folder.
    std::string (*value)(const fs::path& program, const fs::path& scratch);
    // The folder named in the message as the one at fault.
    std::string (*at)(const fs::path& program);
};

// The same setup as SystemInstall plus a scratch folder where a case can place a link; no root
// skip.
class UserFolderInASystemPlace : public testing::TestWithParam<SystemPlace> {
  protected:
    void SetUp() override {
        program.write(std::string(kSystemInstallMarker), "");
        environment.set("HOME", home.path().string());
        environment.set("XDG_DATA_HOME", std::nullopt);
    }

    test::TempDir program;
    test::TempDir home;
    test::TempDir scratch;
    test::ScopedEnvironment environment;
    SystemHost host{program.folder()};
};

TEST_P(UserFolderInASystemPlace, IsRefusedForRootTooAndNothingIsMade) {
    const SystemPlace& row = GetParam();
    environment.set(row.variable, row.value(program.path(), scratch.path()));
    // userFolder is read after the variable is set, so it reflects the case; it ends in a
    // separator.
    const std::string folder = host.userFolder();
    // Drops that trailing separator, since the message and the existence check use the bare path:
    // "/etc/korvalen/" becomes "/etc/korvalen".
    const std::string named = folder.substr(0, folder.size() - 1);
    try {
        host.batchFolder();
        ADD_FAILURE() << named << " lies in a folder of the system's";
    } catch (const UnsafeFolderError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "フォルダ \"" + named + "\" は、\"" + row.at(program.path()) +
                      "\" がシステムのフォルダの中にあるため、変換を中止しました。");
    }
    // The refusal comes before anything is created, so the folder that would have been the user's
    // does not exist.
    EXPECT_FALSE(fs::exists(named));
}

INSTANTIATE_TEST_SUITE_P(
    BatchFolder, UserFolderInASystemPlace,
    testing::Values(
        SystemPlace{"HomeBelowUsrLib", "HOME",
                    [](const fs::path&, const fs::path&) {
                        // A home under /usr/lib is refused for where it lies, and the message
                        // names /usr/lib as the folder at fault.
                        return std::string("/usr/lib/korvalen-no-such-home");
                    },
                    [](const fs::path&) { return std::string("/usr/lib"); }},
        SystemPlace{"DataHomeInEtc", "XDG_DATA_HOME",
                    [](const fs::path&, const fs::path&) { return std::string("/etc"); },
                    [](const fs::path&) { return std::string("/etc"); }},
        SystemPlace{"DataHomeALinkToUsrShare", "XDG_DATA_HOME",
                    [](const fs::path&, const fs::path& scratch) {
                        // The link itself lies in scratch, but the message must name its target
                        // /usr/share, so the check follows the link before judging the place.
                        fs::create_directory_symlink("/usr/share", scratch / "data");
                        return (scratch / "data").string();
                    },
                    [](const fs::path&) { return std::string("/usr/share"); }},
        SystemPlace{"DataHomeInTheProgramsPrefix", "XDG_DATA_HOME",
                    [](const fs::path& program, const fs::path&) {
                        // A program folder without lib/korvalen at its end is its own prefix, so
                        // program/share lies in the prefix and is itself named at fault.
                        fs::create_directory(program / "share");
                        return (program / "share").string();
                    },
                    [](const fs::path& program) { return (program / "share").string(); }}),
    [](const auto& row) { return std::string(row.param.name); });

// installPrefix drops a trailing lib/korvalen/ and the final separator, so "/usr/lib/korvalen/"
// gives "/usr". A folder that does not end in lib/korvalen gives itself without the separator.
TEST(InstallPrefix, IsTheFolderAboveLibKorvalenOrTheProgramFolder) {
    EXPECT_EQ(installPrefix("/usr/lib/korvalen/"), "/usr");
    EXPECT_EQ(installPrefix("/opt/korvalen/lib/korvalen/"), "/opt/korvalen");
    EXPECT_EQ(installPrefix("/opt/korvalen/"), "/opt/korvalen");
    // A path whose name merely begins with the same letters as a system folder, as /usrlocal/x
    // does, is not a system place. A prefix of "/" does not make every path one, while the prefix
    // itself is one.
    EXPECT_FALSE(isSystemPlace("/usrlocal/x", ""));
    EXPECT_FALSE(isSystemPlace("/home/a", "/"));
    EXPECT_TRUE(isSystemPlace("/opt/korvalen", "/opt/korvalen"));
}

}  // namespace
}  // namespace korvalen
