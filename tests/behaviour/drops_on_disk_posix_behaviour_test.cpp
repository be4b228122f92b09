// Drops of what lies on the disk as it lies there: names that are bytes rather than UTF-8, and
// folders and files that cannot be opened. Rows that need the rights of a user other than
// root skip as root and run in the ctest entry window_as_user.
#include <filesystem>

#include "behaviour/window_test.h"
#include "support/environment.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// File names are bytes: a file manager sends each in the drag's URL list percent-encoded as it
// is, UTF-8 or not. Folders that cannot be opened, and files in them, are left out, each
// dropped item counted once; a drag of only such items is taken so that the drop says why.
struct DiskDropCase {
    const char* name;
    std::vector<std::string> dropped;  // below the test's folder, as bytes
    bool taken;
    std::vector<std::string> added;
    std::size_t leftOut;  // said after the drop; none when 0
    bool needsAUser = false;
};

void PrintTo(const DiskDropCase& c, std::ostream* out) {
    *out << c.name;
}

class DropsOnDisk : public test::WindowTest, public testing::WithParamInterface<DiskDropCase> {
  protected:
    DropsOnDisk() {
        for (const char* file :
             {"music/01.wav", "music/x.mp3", "music/notes.txt", "docs/readme.txt",
              "bytes/caf\xe9.wav", "bytes/cafe.wav", "listed/a.wav", "closed/b.wav", "deep/c.wav",
              "deep/listed/d.wav", "m/secret.wav"}) {
            files.write(file, "RIFF");
        }
    }
    void SetUp() override {
        if (GetParam().needsAUser && test::runsAsRoot()) {
            GTEST_SKIP() << test::kNeedsAUser;
        }
        constexpr auto kListOnly = fs::perms::owner_read | fs::perms::group_read;
        fs::permissions(files.path() / "listed", kListOnly);
        fs::permissions(files.path() / "deep/listed", kListOnly);
        fs::permissions(files.path() / "closed", fs::perms::none);
        fs::permissions(files.path() / "m/secret.wav", fs::perms::none);
    }

    std::string bytesAt(const std::string& relative) const {
        return files.path().string() + "/" + relative;
    }
    test::DropAnswer dropBytes(const std::vector<std::string>& relative) {
        std::vector<std::string> paths;
        for (const std::string& path : relative) {
            paths.push_back(bytesAt(path));
        }
        return window->drop(names::ListBox_input, paths);
    }

    test::TempDir files;
};

TEST_P(DropsOnDisk, AddWhatCanBeOpenedAsItsBytesAndCountEachItemLeftOutOnce) {
    const DiskDropCase& c = GetParam();
    const test::DropAnswer answer = dropBytes(c.dropped);
    EXPECT_EQ(answer.takenWhileOver, c.taken);
    // A drop that adds nothing is taken only to say why.
    EXPECT_EQ(answer.dropped, c.taken && !c.added.empty());
    std::vector<std::string> added;
    for (const std::string& file : c.added) {
        added.push_back(bytesAt(file));
    }
    EXPECT_EQ(window->items(names::ListBox_input), added);
    window->settle();
    if (c.leftOut == 0) {
        EXPECT_TRUE(seams.messages.empty());
    } else {
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_TRUE(seams.messages[0].text.starts_with(std::to_string(c.leftOut) + "個"))
            << seams.messages[0].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, DropsOnDisk,
    testing::Values(
        DiskDropCase{"ANameThatIsNotUtf8", {"bytes/caf\xe9.wav"}, true, {"bytes/caf\xe9.wav"}, 0},
        DiskDropCase{"ANameThatIsNotUtf8AmongItemsLeftOut",
                     {"music/notes.txt", "bytes/caf\xe9.wav", "music/x.mp3", "docs"},
                     true,
                     {"bytes/caf\xe9.wav"},
                     3},
        DiskDropCase{"ANameThatIsNotUtf8InADroppedFolder",
                     {"bytes"},
                     true,
                     {"bytes/cafe.wav", "bytes/caf\xe9.wav"},
                     0},
        DiskDropCase{"AFolderThatCanBeListedButNotEntered", {"listed"}, true, {}, 1, true},
        DiskDropCase{"AFolderThatCanBeListedButNotEnteredAmongOthers",
                     {"listed", "music/01.wav"},
                     true,
                     {"music/01.wav"},
                     1,
                     true},
        DiskDropCase{"AFolderThatCannotBeOpenedAmongOthers",
                     {"closed", "music/01.wav", "listed"},
                     true,
                     {"music/01.wav"},
                     2,
                     true},
        DiskDropCase{
            "AFolderHoldingOneThatCannotBeEntered", {"deep"}, true, {"deep/c.wav"}, 0, true},
        DiskDropCase{"AFileThatCannotBeRead",
                     {"m/secret.wav", "music/01.wav"},
                     true,
                     {"music/01.wav"},
                     1,
                     true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
