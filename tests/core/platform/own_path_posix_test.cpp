// The check of the user's own folder and its Codec: the folder and what it holds are used only
// when no one else could have placed them or could change them. A second user plants folders,
// files and links where the user looks (as root: the user nobody; as korvalen-test: the user
// korvalen-other, through as_test_user.sh --second-user).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/folder_check_posix.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// A root of the case's own holding the user's home "home", a sticky folder "shared" that every
// user may add to, as /tmp, and whatever the case makes with the helpers below.
class OwnPath : public testing::Test {
  public:
    void SetUp() override {
        // find may return nothing when no second account can be used; the cases then skip, but the
        // folders are still made.
        other = test::OtherUser::find();
        fs::create_directories(root.path() / "home/data");
        // home and home/data start at 0700, so that in the base cases no one but the owner can
        // write anywhere on the path.
        mode("home", 0700);
        mode("home/data", 0700);
        fs::create_directories(root.path() / "shared");
        // 01777 makes the folder writable by all, with the sticky bit, so only an entry's owner
        // may remove or rename it.
        mode("shared", 01777);
        // The other user must reach the shared folder.
        mode("", 0755);
    }

    // What the other user made can only go by its hand.
    void TearDown() override {
        // With no second user, nothing was planted by one.
        if (!other) {
            return;
        }
        // Only shared is cleared, since every asOther call in the tables below makes its entries
        // there.
        other->removeItsEntries(at("shared").string());
    }

    // An empty relative path gives the root itself, which mode("", ...) in SetUp relies on.
    fs::path at(const std::string& relative) const { return root.path() / relative; }
    void mode(const std::string& relative, unsigned bits) const {
        // An ASSERT in a void helper ends only the helper, so the calling case carries on after a
        // failed chmod.
        ASSERT_EQ(::chmod(at(relative).c_str(), bits), 0) << relative;
    }
    void folder(const std::string& relative, unsigned bits) const {
        fs::create_directories(at(relative));
        // chmod runs after creation so the umask cannot trim the bits; only the last component
        // gets them, and folders made on the way keep the default.
        mode(relative, bits);
    }
    void program(const std::string& relative, unsigned bits) const {
        // The content is a script header; the check looks at owner and mode.
        root.write(relative, "#!/bin/sh\n");
        mode(relative, bits);
    }
    void link(const std::string& relative, const fs::path& target) const {
        // The target is stored as given: either an absolute path from at(), or relative text that
        // resolves from the link's own folder.
        fs::create_symlink(target, at(relative));
    }
    // The other user runs a program on paths below the root, written as "{}/...".
    void asOther(std::vector<std::string> words) const {
        for (std::string& word : words) {
            // Only a leading {} is replaced with the root's path; a {} anywhere else stays as
            // text.
            if (word.starts_with("{}")) {
                word.replace(0, 2, root.path().string());
            }
        }
        // other must hold a user here; OwnPathCases skips before make runs when it holds none.
        ASSERT_EQ(other->run(words), 0) << words.front();
    }

    FolderCheck check(const std::string& relative, PathKind kind) const {
        // The effective uid is the user the check works for, and home is the fixture's home, so
        // ownership faults name the second user.
        return checkOwnPath(at(relative).string(), kind, at("home").string(), ::geteuid());
    }

    test::TempDir root;
    // Empty when no second user is available.
    std::optional<test::OtherUser> other;
};

struct OwnPathCase {
    const char* name;
    // Builds the case's files on the fixture before the check runs.
    std::function<void(const OwnPath&)> make;
    const char* path;  // below the root
    PathKind kind;
    // at and mode are read only for the faults that carry them.
    FolderFault fault;
    const char* at = "";  // below the root: the folder, link or file at fault
    unsigned mode = 0;    // OthersMayWrite
};

// Prints only the name, so failure output names the case instead of dumping the struct's bytes,
// std::function included.
void PrintTo(const OwnPathCase& c, std::ostream* out) {
    *out << c.name;
}

class OwnPathCases : public OwnPath, public testing::WithParamInterface<OwnPathCase> {};

TEST_P(OwnPathCases, AreJudgedAsStrictModesJudges) {
    const OwnPathCase& c = GetParam();
    // The skip comes before make, because several make functions call asOther.
    if (!other) {
        GTEST_SKIP() << test::kNeedsASecondUser;
    }
    c.make(*this);
    const FolderCheck result = check(c.path, c.kind);
    EXPECT_EQ(result.fault, c.fault);
    if (c.fault != FolderFault::None && c.fault != FolderFault::Missing) {
        // With the default empty at this would be the root, so every row whose fault names a place
        // must set at.
        EXPECT_EQ(result.at, at(c.at).string());
    }
    if (c.fault == FolderFault::OthersMayWrite) {
        // mode must equal the bits chmod set, e.g. 0775 for home in AGroupWritableHome, so the
        // reported mode carries no file-type bits.
        EXPECT_EQ(result.mode, c.mode);
    }
    if (c.fault == FolderFault::OtherOwner) {
        // The owner is reported by user name, not by uid.
        EXPECT_EQ(result.owner, other->name());
    }
    if (c.fault == FolderFault::Unreadable) {
        // Only a non-empty reason is required; its wording is not pinned.
        EXPECT_FALSE(result.reason.empty());
    }
}

using K = PathKind;
using F = FolderFault;
// A folder of the test user inside the sticky shared folder, used as a link target.
constexpr const char* kSharedMine = "shared/mine";

INSTANTIATE_TEST_SUITE_P(
    Folders, OwnPathCases,
    testing::Values(
        OwnPathCase{"TheUsersFolderInTheHome",
                    [](const OwnPath& f) { f.folder("home/data/korvalen", 0700); },
                    "home/data/korvalen", K::Folder, F::None},
        OwnPathCase{"FoldersOthersMayOnlyRead",
                    [](const OwnPath& f) {
                        // With 0755 all the way down, others may read and enter but not write, and
                        // that is no fault.
                        f.mode("home", 0755);
                        f.mode("home/data", 0755);
                        f.folder("home/data/korvalen", 0755);
                    },
                    "home/data/korvalen", K::Folder, F::None},
        OwnPathCase{"GroupWritable", [](const OwnPath& f) { f.folder("home/data/korvalen", 0770); },
                    "home/data/korvalen", K::Folder, F::OthersMayWrite, "home/data/korvalen", 0770},
        OwnPathCase{"OtherWritable", [](const OwnPath& f) { f.folder("home/data/korvalen", 0702); },
                    "home/data/korvalen", K::Folder, F::OthersMayWrite, "home/data/korvalen", 0702},
        OwnPathCase{"AGroupWritableFolderAboveInTheHome",
                    [](const OwnPath& f) {
                        // A writable folder above the target counts as a fault, and the fault
                        // names home/data, not korvalen.
                        f.mode("home/data", 0770);
                        f.folder("home/data/korvalen", 0700);
                    },
                    "home/data/korvalen", K::Folder, F::OthersMayWrite, "home/data", 0770},
        OwnPathCase{"AGroupWritableHome",
                    [](const OwnPath& f) {
                        f.mode("home", 0775);
                        f.folder("home/data/korvalen", 0700);
                    },
                    "home/data/korvalen", K::Folder, F::OthersMayWrite, "home", 0775},
        // Outside the home, in a folder that every user may add to.
        OwnPathCase{"TheUsersFolderInAStickySharedFolder",
                    [](const OwnPath& f) { f.folder("shared/korvalen", 0700); }, "shared/korvalen",
                    K::Folder, F::None},
        OwnPathCase{"PlantedByAnotherUser",
                    [](const OwnPath& f) {
                        // The other user's folder is 0700, so its mode is fine, yet its owner
                        // alone is a fault.
                        f.asOther({"mkdir", "-m", "700", "{}/shared/korvalen"});
                    },
                    "shared/korvalen", K::Folder, F::OtherOwner, "shared/korvalen"},
        OwnPathCase{"PlantedByAnotherUserAndLeftOpen",
                    [](const OwnPath& f) {
                        // The folder is both open to all and owned by the other user, and
                        // OtherOwner is expected, so the owner is judged before the mode.
                        f.asOther({"mkdir", "-m", "777", "{}/shared/korvalen"});
                    },
                    "shared/korvalen", K::Folder, F::OtherOwner, "shared/korvalen"},
        OwnPathCase{"AWorldWritableFolderAboveThatIsNotSticky",
                    [](const OwnPath& f) {
                        // Unlike shared, open has no sticky bit, so any user could rename or
                        // replace korvalen inside it, and the fault names open.
                        f.folder("open", 0777);
                        f.folder("open/korvalen", 0700);
                    },
                    "open/korvalen", K::Folder, F::OthersMayWrite, "open", 0777},
        OwnPathCase{"AStickyFolderAboveOfAnotherUser",
                    [](const OwnPath& f) {
                        // The sticky bit does not protect against the folder's owner, who may
                        // still remove the test user's entries, so shared/theirs is the fault.
                        f.asOther({"mkdir", "-m", "1777", "{}/shared/theirs"});
                        f.folder("shared/theirs/korvalen", 0700);
                    },
                    "shared/theirs/korvalen", K::Folder, F::OtherOwner, "shared/theirs"},
        // Links are followed and what they lead to is judged.
        OwnPathCase{"ALinkToTheUsersOwnFolder",
                    [](const OwnPath& f) {
                        f.folder(kSharedMine, 0700);
                        // The link lies in a home only the user can write, so what decides is the
                        // target's owner and mode.
                        f.link("home/data/korvalen", f.at(kSharedMine));
                    },
                    "home/data/korvalen", K::Folder, F::None},
        OwnPathCase{"ARelativeLinkThroughDotDot",
                    [](const OwnPath& f) {
                        f.folder(kSharedMine, 0700);
                        // The link is resolved from home/data: two levels up is the root, then
                        // shared/mine.
                        f.link("home/data/korvalen", "../../shared/mine");
                    },
                    "home/data/korvalen", K::Folder, F::None},
        OwnPathCase{"ALinkToAGroupWritableFolder",
                    [](const OwnPath& f) {
                        f.folder(kSharedMine, 0770);
                        f.link("home/data/korvalen", f.at(kSharedMine));
                    },
                    "home/data/korvalen", K::Folder, F::OthersMayWrite, kSharedMine, 0770},
        OwnPathCase{"ALinkToAnOtherWritableFolder",
                    [](const OwnPath& f) {
                        f.folder(kSharedMine, 0777);
                        f.link("home/data/korvalen", f.at(kSharedMine));
                    },
                    "home/data/korvalen", K::Folder, F::OthersMayWrite, kSharedMine, 0777},
        OwnPathCase{"ALinkToAnotherUsersFolder",
                    [](const OwnPath& f) {
                        f.asOther({"mkdir", "-m", "755", "{}/shared/theirs"});
                        // The target is owned by the other user, so the fault names the target and
                        // not the link.
                        f.link("home/data/korvalen", f.at("shared/theirs"));
                    },
                    "home/data/korvalen", K::Folder, F::OtherOwner, "shared/theirs"},
        OwnPathCase{"ALinkThroughAFolderOfAnotherUser",
                    [](const OwnPath& f) {
                        f.asOther({"mkdir", "-m", "1777", "{}/shared/theirs"});
                        // The user's own 0700 folder sits inside the other user's folder, so that
                        // folder on the resolved path is the fault.
                        f.folder("shared/theirs/mine", 0700);
                        f.link("home/data/korvalen", f.at("shared/theirs/mine"));
                    },
                    "home/data/korvalen", K::Folder, F::OtherOwner, "shared/theirs"},
        OwnPathCase{"ALinkThatAnotherUserPlacedInASharedFolder",
                    [](const OwnPath& f) {
                        f.folder(kSharedMine, 0700);
                        // The link leads to the user's own folder, but the link itself belongs to
                        // the other user, so links are judged by their owner as well.
                        f.asOther({"ln", "-s", "{}/shared/mine", "{}/shared/korvalen"});
                    },
                    "shared/korvalen", K::Folder, F::OtherOwner, "shared/korvalen"},
        OwnPathCase{"ALinkInALinkedFolder",
                    [](const OwnPath& f) {
                        f.folder("shared/a", 0700);
                        // This link is made before its target exists; the other user creates the
                        // target on the next line.
                        f.link("shared/a/b", f.at("shared/theirs"));
                        f.asOther({"mkdir", "-m", "700", "{}/shared/theirs"});
                        // Two links in a row are followed, and the fault names the final target,
                        // not either link.
                        f.link("home/data/korvalen", f.at("shared/a/b"));
                    },
                    "home/data/korvalen", K::Folder, F::OtherOwner, "shared/theirs"},
        OwnPathCase{
            "ALinkLoop",
            [](const OwnPath& f) { f.link("home/data/korvalen", f.at("home/data/korvalen")); },
            "home/data/korvalen", K::Folder, F::Unreadable, "home/data/korvalen"},
        OwnPathCase{"AFileInTheWay",
                    [](const OwnPath& f) { f.program("home/data/korvalen", 0700); },
                    "home/data/korvalen", K::Folder, F::NotAFolder, "home/data/korvalen"},
        OwnPathCase{"Nothing", [](const OwnPath&) {}, "home/data/korvalen", K::Folder, F::Missing},
        // A folder above the one to be made: judged as a folder on the way.
        OwnPathCase{"AboveTheStickySharedFolder", [](const OwnPath&) {}, "shared", K::Above,
                    F::None},
        OwnPathCase{"AboveAnotherUsersFolder",
                    [](const OwnPath& f) {
                        // Kind Above judges a folder on the way to one still to be made, so it is
                        // checked although nothing exists below it.
                        f.asOther({"mkdir", "-m", "755", "{}/shared/theirs"});
                    },
                    "shared/theirs", K::Above, F::OtherOwner, "shared/theirs"}),
    [](const auto& row) { return row.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Programs, OwnPathCases,
    testing::Values(OwnPathCase{"TheUsersProgram",
                                [](const OwnPath& f) { f.program("home/data/Codec/lame", 0755); },
                                "home/data/Codec/lame", K::Program, F::None},
                    OwnPathCase{"AProgramOthersMayWrite",
                                [](const OwnPath& f) { f.program("home/data/Codec/lame", 0775); },
                                "home/data/Codec/lame", K::Program, F::OthersMayWrite,
                                "home/data/Codec/lame", 0775},
                    OwnPathCase{"ALinkToAProgramOfRoots",
                                [](const OwnPath& f) {
                                    // Codec is made directly because link() does not create parent
                                    // folders.
                                    fs::create_directories(f.at("home/data/Codec"));
                                    // /bin/sh belongs to root, and the check is expected to accept
                                    // root as the owner of a program.
                                    f.link("home/data/Codec/lame", "/bin/sh");
                                },
                                "home/data/Codec/lame", K::Program, F::None},
                    OwnPathCase{"ALinkToAnotherUsersProgram",
                                [](const OwnPath& f) {
                                    // cp runs as the other user, so the copy belongs to that user
                                    // even though its source does not.
                                    f.asOther({"cp", "/bin/true", "{}/shared/lame"});
                                    fs::create_directories(f.at("home/data/Codec"));
                                    f.link("home/data/Codec/lame", f.at("shared/lame"));
                                },
                                "home/data/Codec/lame", K::Program, F::OtherOwner, "shared/lame"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
