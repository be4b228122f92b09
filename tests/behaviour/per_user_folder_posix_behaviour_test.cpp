// Convert when the program folder is read-only to the user, as in a system install: the batch
// goes into the user's own folder, made on first need, and the encoders come from the user's
// Codec folder, the program folder's and the PATH. Root may write anywhere: these tests skip
// as root and run as another user in the ctest entry window_as_user.
#include <filesystem>

#include "behaviour/window_test.h"
#include "support/environment.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;

class PerUserFolder : public test::WindowTest {
  protected:
    void SetUp() override {
        if (test::runsAsRoot()) {
            GTEST_SKIP() << test::kNeedsAUser;
        }
        // The host's own rules over this test's home; a PATH of the test's own.
        host.userFolderValue.reset();
        host.searchPathValue = (home.path() / "bin").string();
        environment.set("HOME", home.path().string());
        environment.set("XDG_DATA_HOME", std::nullopt);
        addFiles({"/m/a.wav"});
        setOutputFolder("/out");
    }
    void TearDown() override {
        fs::permissions(program.path(), fs::perms::owner_all);
        fs::permissions(home.path(), fs::perms::owner_all);
    }

    // An executable file named name in the folder below the home.
    std::string put(const std::string& folder, const std::string& name) const {
        const fs::path path = home.write(folder + "/" + name, "#!/bin/sh\n");
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }
    std::string lameLine(const std::string& lame) const {
        return "\"" + lame +
               "\" -b 128 -q 5 -m j -e n --replaygain-fast \"/m/a.wav\" \"/out/a.mp3\"\n";
    }
    test::Strings codecList() const { return window->items(names::ListBoxCodec); }

    test::TempDir home;
    test::ScopedEnvironment environment;
};

TEST_F(PerUserFolder, TheBatchStaysInTheProgramFolderWhileTheUserMayWriteThere) {
    const std::string lame = put("bin", "lame");
    click(names::SpeedButton_convert);
    ASSERT_TRUE(seams.messages.empty());
    EXPECT_EQ(batchText(), lameLine(lame));
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].path, program.folder() + "temp.sh");
    EXPECT_FALSE(fs::exists(home.path() / ".local")) << "nothing made that is not needed";
    EXPECT_EQ(codecList(), test::Strings{"lame (" + lame + ")"});
}

struct UserFolderCase {
    const char* name;
    std::optional<std::string> xdgDataHome;  // "{}" stands for the home
    const char* folder;                      // below the home
};

void PrintTo(const UserFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class PerUserFolderPlaces : public PerUserFolder,
                            public testing::WithParamInterface<UserFolderCase> {};

TEST_P(PerUserFolderPlaces, AReadOnlyProgramFolderSendsTheBatchToTheUsersFolder) {
    const UserFolderCase& c = GetParam();
    if (c.xdgDataHome) {
        std::string value = *c.xdgDataHome;
        if (value.starts_with("{}")) {
            value.replace(0, 2, home.path().string());
        }
        environment.set("XDG_DATA_HOME", value);
    }
    const std::string lame = put("bin", "lame");
    installCodec("wavpack", "");
    fs::permissions(program.path(), kReadOnlyFolder);
    click(names::SpeedButton_convert);

    ASSERT_TRUE(seams.messages.empty());
    const fs::path user = home.path() / c.folder;
    EXPECT_EQ(test::readFile(user / "temp.sh"), lameLine(lame)) << "made on first need";
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].path, (user / "temp.sh").string());
    EXPECT_FALSE(fs::exists(program.path() / "temp.sh"));

    // The Codec folder there is the user's, and comes first.
    const std::string mine = put(std::string(c.folder) + "/Codec", "lame");
    click(names::SpeedButton_convert);
    EXPECT_EQ(test::readFile(user / "temp.sh"), lameLine(mine));
    EXPECT_EQ(codecList(), (test::Strings{"lame (" + mine + ")", "wavpack"}));
    EXPECT_EQ(host.launches.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PerUserFolderPlaces,
    testing::Values(UserFolderCase{"XdgDataHomeUnset", std::nullopt, ".local/share/korvalen"},
                    UserFolderCase{"XdgDataHomeEmpty", "", ".local/share/korvalen"},
                    UserFolderCase{"XdgDataHomeRelative", "data", ".local/share/korvalen"},
                    UserFolderCase{"XdgDataHome", "{}/data", "data/korvalen"}),
    [](const auto& row) { return row.param.name; });

TEST_F(PerUserFolder, AUsersFolderThatCannotBeMadeShowsTheErrorLaunchesNothingKeepsTheOldBatch) {
    click(names::SpeedButton_convert);
    const std::string oldBatch = batchText();
    ASSERT_FALSE(oldBatch.empty());
    addFiles({"/m/b.wav"});
    const test::Strings items = window->items(names::ListBox_input);

    fs::permissions(program.path(), kReadOnlyFolder);
    fs::permissions(home.path(), kReadOnlyFolder);
    click(names::SpeedButton_convert);

    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::Stop);
    EXPECT_EQ(seams.messages[0].text, "Cannot create folder \"" + home.folder() +
                                          ".local/share/korvalen\". Permission denied");
    EXPECT_EQ(host.launches.size(), 1u) << "only the first Convert launched";
    EXPECT_EQ(batchText(), oldBatch);
    EXPECT_EQ(window->items(names::ListBox_input), items);
    EXPECT_EQ(window->text(names::ComboBox_output), "/out");

    // Once the home may be written, the same window makes the batch there.
    seams.messages.clear();
    fs::permissions(home.path(), fs::perms::owner_all);
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    const std::string batch = test::readFile(home.path() / ".local/share/korvalen/temp.sh");
    EXPECT_EQ(std::count(batch.begin(), batch.end(), '\n'), 2);
    EXPECT_EQ(host.launches.size(), 2u);
}

}  // namespace
}  // namespace korvalen
