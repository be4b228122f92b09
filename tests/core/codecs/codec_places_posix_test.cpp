// Codec discovery over the three places of a POSIX system, on real folders: the user's Codec
// folder, the program folder's, and the PATH.
#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/codec_discovery.h"
#include "platform/host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// What stands at a name.
enum class Kind { File, Program, Folder, BrokenLink, LinkToProgram };

// One filesystem entry that make creates under the case's root before the scan.
struct Entry {
    const char* at;  // below the case's root, e.g. "user/Codec/lame" or "bin/lame"
    Kind kind;
};

// In every text "{}" stands for the case's root folder (without its separator).
struct PlacesCase {
    const char* name;
    std::vector<Entry> entries;
    // The PATH value searched as the third place, expanded like the other texts.
    const char* pathVariable;
    // Expected list: a name found outside the program folder's Codec carries its full path in
    // parentheses, and one found there stands bare.
    Names listed;
    // Expected path fields, left empty when nothing should be found.
    const char* lame = "";
    const char* neroEnc = "";
    const char* neroEncSse2Found = "";
    bool userFolder = true;  // whether there is a user's folder
};

// gtest prints the parameter through this in failure messages, so only the case's name is shown.
void PrintTo(const PlacesCase& c, std::ostream* out) {
    *out << c.name;
}

class CodecPlacesOnDisk : public testing::TestWithParam<PlacesCase> {
  protected:
    // Replaces every "{}" with the root path, which has no trailing separator, so "{}/bin" becomes
    // that path followed by "/bin".
    std::string expand(std::string text) const {
        for (auto at = text.find("{}"); at != std::string::npos; at = text.find("{}", at)) {
            text.replace(at, 2, root.path().string());
        }
        return text;
    }

    // Creates the parent folders first, then the entry. It is one of a directory, a symbolic link
    // to root/nowhere (which is never created), a link to a script under elsewhere/, or a script
    // whose permissions decide whether it may run.
    void make(const Entry& entry) const {
        const fs::path path = root.path() / entry.at;
        fs::create_directories(path.parent_path());
        switch (entry.kind) {
            case Kind::Folder:
                fs::create_directories(path);
                break;
            case Kind::BrokenLink:
                fs::create_symlink(root.path() / "nowhere", path);
                break;
            case Kind::LinkToProgram:
                root.write("elsewhere/program", "#!/bin/sh\n");
                fs::permissions(root.path() / "elsewhere/program", fs::perms::owner_all);
                fs::create_symlink(root.path() / "elsewhere/program", path);
                break;
            case Kind::File:
            case Kind::Program:
                root.write(entry.at, "#!/bin/sh\n");
                // A Program gets owner read, write and execute plus group read; a File gets only
                // owner read and write. The cases expect such a File to count in a Codec folder
                // but to be passed by on the PATH.
                fs::permissions(path, entry.kind == Kind::Program
                                          ? fs::perms::owner_all | fs::perms::group_read
                                          : fs::perms::owner_read | fs::perms::owner_write);
                break;
        }
    }

    // A fresh temporary root for each test, since gtest builds a new fixture for every test.
    test::TempDir root;
};

TEST_P(CodecPlacesOnDisk, TheFirstPlaceThatHoldsAProgramWinsAndTheListSaysWhere) {
    const PlacesCase& c = GetParam();
    for (const Entry& entry : c.entries) {
        make(entry);
    }
    // The program folder is root/program/ with its separator; the user's folder, when present, is
    // root/user/.
    const SystemHost host(root.folder() + "program/");
    // Every path probed, to see that no relative PATH entry is tried.
    Names probed;
    // Places go in the order user's folder, program folder, PATH, and an empty user folder stands
    // for none. The first predicate logs each probe before answering.
    const CodecScan scan = searchCodecs(
        {c.userFolder ? root.folder() + "user/" : "", host.programFolder(), expand(c.pathVariable)},
        PathStyle::Posix,
        [&](const std::string& path) {
            probed.push_back(path);
            return host.fileExists(path);
        },
        [&](const std::string& path) { return host.isRunnable(path); });

    Names listed;
    for (const std::string& name : c.listed) {
        listed.push_back(expand(name));
    }
    EXPECT_EQ(scan.listed, listed);
    EXPECT_EQ(scan.paths.lame, expand(c.lame));
    EXPECT_EQ(scan.paths.neroEnc, expand(c.neroEnc));
    EXPECT_EQ(scan.paths.neroEncSse2Found, expand(c.neroEncSse2Found));
    // Every probe must be absolute, so empty and relative PATH entries such as "bin", "./bin" and
    // "." must be skipped rather than tried against the working directory.
    for (const std::string& path : probed) {
        EXPECT_EQ(path.front(), '/') << path;
    }
}

constexpr Kind kFile = Kind::File;
constexpr Kind kProgram = Kind::Program;

// The rows fix precedence: the user's Codec first, then the program's Codec, then the PATH folders
// from left to right; the first place holding the name wins. In a Codec folder any plain file
// counts. On the PATH, a directory or a file that may not run is passed by. A broken link is
// absent everywhere, and a link on the PATH is listed under the link's own path. When the builds
// come from two places, neroEnc keeps the later plain one and neroEncSse2Found remembers the SSE2
// one.
INSTANTIATE_TEST_SUITE_P(
    Places, CodecPlacesOnDisk,
    testing::Values(
        PlacesCase{
            "TheUsersCodecWinsOverTheProgramsAndThePath",
            {{"user/Codec/lame", kFile}, {"program/Codec/lame", kFile}, {"bin/lame", kProgram}},
            "{}/bin",
            {"lame ({}/user/Codec/lame)"},
            "{}/user/Codec/lame"},
        PlacesCase{"TheProgramsCodecWinsOverThePathAndIsListedBareAsEver",
                   {{"program/Codec/lame", kFile}, {"bin/lame", kProgram}},
                   "{}/bin",
                   {"lame"},
                   "{}/program/Codec/lame"},
        PlacesCase{
            "ThePathServesWhatNoCodecFolderHolds",
            {{"program/Codec/lame", kFile}, {"bin/wavpack", kProgram}, {"bin/wvunpack", kProgram}},
            "/nonexistent:{}/bin",
            {"lame", "wavpack ({}/bin/wavpack)", "wvunpack ({}/bin/wvunpack)"},
            "{}/program/Codec/lame"},
        PlacesCase{"TheFirstFolderOfThePathWins",
                   {{"bin/lame", kProgram}, {"sbin/lame", kProgram}},
                   "{}/sbin:{}/bin/",
                   {"lame ({}/sbin/lame)"},
                   "{}/sbin/lame"},
        PlacesCase{"EmptyAndRelativePathEntriesArePassedBy",
                   {{"bin/lame", kProgram}, {"sbin/lame", kProgram}},
                   ":bin::./bin:.:{}/sbin:",
                   {"lame ({}/sbin/lame)"},
                   "{}/sbin/lame"},
        PlacesCase{"AFolderNamedLikeAnEncoderOnThePathIsPassedBy",
                   {{"bin/lame", Kind::Folder}, {"sbin/lame", kProgram}},
                   "{}/bin:{}/sbin",
                   {"lame ({}/sbin/lame)"},
                   "{}/sbin/lame"},
        PlacesCase{"AFileOnThePathThatMayNotRunIsPassedBy",
                   {{"bin/lame", kFile}, {"bin/faac", kFile}, {"sbin/lame", kProgram}},
                   "{}/bin:{}/sbin",
                   {"lame ({}/sbin/lame)"},
                   "{}/sbin/lame"},
        PlacesCase{"InACodecFolderAFileCountsAsEver",
                   {{"user/Codec/faac", kFile}, {"program/Codec/ttaenc", kFile}},
                   "",
                   {"faac ({}/user/Codec/faac)", "ttaenc"}},
        PlacesCase{"ABrokenLinkIsAbsentWhereverItIs",
                   {{"user/Codec/lame", Kind::BrokenLink},
                    {"program/Codec/lame", Kind::BrokenLink},
                    {"bin/lame", Kind::BrokenLink},
                    {"sbin/lame", kProgram}},
                   "{}/bin:{}/sbin",
                   {"lame ({}/sbin/lame)"},
                   "{}/sbin/lame"},
        PlacesCase{"ALinkOnThePathIsListedAsTheLinkTheLineCalls",
                   {{"bin/lame", Kind::LinkToProgram}},
                   "{}/bin",
                   {"lame ({}/bin/lame)"},
                   "{}/bin/lame"},
        PlacesCase{
            "TheNeroBuildsFromTwoPlacesKeepTheLaterAndRememberBoth",
            {{"user/Codec/neroAacEnc_SSE2", kFile}, {"bin/neroAacEnc", kProgram}},
            "{}/bin",
            {"neroAacEnc_SSE2 ({}/user/Codec/neroAacEnc_SSE2)", "neroAacEnc ({}/bin/neroAacEnc)"},
            "",
            "{}/bin/neroAacEnc",
            "{}/user/Codec/neroAacEnc_SSE2"},
        PlacesCase{"WithoutAUsersFolderTheProgramsCodecAndThePath",
                   {{"user/Codec/lame", kFile}, {"bin/lame", kProgram}},
                   "{}/bin",
                   {"lame ({}/bin/lame)"},
                   "{}/bin/lame",
                   "",
                   "",
                   false}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
