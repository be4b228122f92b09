/*
 * Checks searchCodecs against an in-memory set of present files and against real temporary
 * folders. SearchCodecs builds the present paths with codecPath and answers the scan's existence
 * probes from that set. It expects the listed names as programFileName gives them, plus every path
 * field, for both styles. The on-disk tests point SystemHost at a TempDir program folder and probe
 * with its fileExists. The Windows test passes all three places and checks that only the program
 * folder's Codec is searched.
 */
#include "codecs/codec_discovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

using Names = std::vector<std::string>;

// present and listed hold base names; neroEnc is the base name expected in paths.neroEnc, empty
// when no build is expected.
struct ScanCase {
    const char* name;
    Names present;  // base names in the Codec folder
    Names listed;   // base names expected in the list
    const char* neroEnc;
};

class SearchCodecs : public testing::TestWithParam<std::tuple<ScanCase, PathStyle>> {};

TEST_P(SearchCodecs, ListsInScanOrderAndKeepsTheLaterNeroBuild) {
    const auto& [c, style] = GetParam();
    const std::string folder = style == PathStyle::Windows ? R"(C:\Tools\)" : "/opt/k/";
    std::set<std::string> files;
    for (const std::string& base : c.present) {
        // codecPath must produce the exact strings the scan probes, or the set lookup never
        // matches.
        files.insert(codecPath(folder, base, style));
    }
    const CodecScan scan =
        searchCodecs(folder, style, [&](const std::string& path) { return files.count(path) > 0; });

    Names expected;
    for (const std::string& base : c.listed) {
        expected.push_back(programFileName(base, style));
    }
    EXPECT_EQ(scan.listed, expected);
    // Expected path for a base name: its codecPath if that file was present, otherwise empty.
    const auto pathOf = [&](const char* base) {
        return files.count(codecPath(folder, base, style)) ? codecPath(folder, base, style)
                                                           : std::string();
    };
    EXPECT_EQ(scan.paths.lame, pathOf("lame"));
    EXPECT_EQ(scan.paths.faac, pathOf("faac"));
    EXPECT_EQ(scan.paths.wavPack, pathOf("wavpack"));
    EXPECT_EQ(scan.paths.wvUnpack, pathOf("wvunpack"));
    EXPECT_EQ(scan.paths.ttaEnc, pathOf("ttaenc"));
    EXPECT_EQ(scan.paths.neroDec, pathOf("neroAacDec"));
    // *c.neroEnc is false for an empty C string, which means no build is expected.
    EXPECT_EQ(scan.paths.neroEnc, *c.neroEnc ? codecPath(folder, c.neroEnc, style) : "");
}

// The nine base names in the order the scan is expected to list them; wvselfx can be listed but
// has no path field to check.
const Names kAll{"lame",      "faac",   "wavpack",         "wvunpack",
                 "wvselfx",   "ttaenc", "neroAacEnc_SSE2", "neroAacEnc",
                 "neroAacDec"};

// The rows pin these rules. The list follows kAll's order, not the order the files were added.
// With both builds present, the SSE2 one is listed first while paths.neroEnc keeps the plain one,
// the later of the two. A lone wvselfx is listed yet sets no path.
INSTANTIATE_TEST_SUITE_P(
    Folders, SearchCodecs,
    testing::Combine(
        testing::Values(
            ScanCase{"Empty", {}, {}, ""}, ScanCase{"AllNine", kAll, kAll, "neroAacEnc"},
            ScanCase{"OnlySse2Nero", {"neroAacEnc_SSE2"}, {"neroAacEnc_SSE2"}, "neroAacEnc_SSE2"},
            ScanCase{"OnlyPlainNero", {"neroAacEnc"}, {"neroAacEnc"}, "neroAacEnc"},
            ScanCase{"BothNeroBuildsListSse2First",
                     {"neroAacEnc", "neroAacEnc_SSE2"},
                     {"neroAacEnc_SSE2", "neroAacEnc"},
                     "neroAacEnc"},
            ScanCase{"OnlySelfExtractorIsListedWithoutAPath", {"wvselfx"}, {"wvselfx"}, ""},
            ScanCase{"OrderOfTheTableNotOfTheFolder",
                     {"neroAacDec", "ttaenc", "lame"},
                     {"lame", "ttaenc", "neroAacDec"},
                     ""}),
        testing::Values(PathStyle::Windows, PathStyle::Posix)),
    [](const auto& row) {
        // Names join case and style, e.g. "EmptyWindows", so each pair gets a unique name.
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == PathStyle::Windows ? "Windows" : "Posix");
    });

TEST(SearchCodecsOnDisk, NoCodecFolderFindsNothing) {
    test::TempDir program;
    SystemHost host(program.folder());
    const CodecScan scan = searchCodecs(host.programFolder(), PathStyle::Posix,
                                        [&](const std::string& p) { return host.fileExists(p); });
    EXPECT_TRUE(scan.listed.empty());
    EXPECT_EQ(scan.paths.lame, "");
}

// The expected result needs the directory at Codec/lame to count as absent while the file
// Codec/faac counts, whatever its contents.
TEST(SearchCodecsOnDisk, AFolderNamedLikeAnEncoderIsNotAnEncoder) {
    test::TempDir program;
    std::filesystem::create_directories(program.path() / "Codec" / "lame");
    program.write("Codec/faac", "#!/bin/sh\n");
    SystemHost host(program.folder());
    const CodecScan scan = searchCodecs(host.programFolder(), PathStyle::Posix,
                                        [&](const std::string& p) { return host.fileExists(p); });
    EXPECT_EQ(scan.listed, Names{"faac"});
    EXPECT_EQ(scan.paths.lame, "");
    EXPECT_EQ(scan.paths.faac, program.folder() + "Codec/faac");
}

// Each call probes afresh: deleting Codec/lame between two scans removes it from the second list
// and from paths.lame.
TEST(SearchCodecsOnDisk, ARemovedEncoderIsGoneAtTheNextScan) {
    test::TempDir program;
    const auto lame = program.write("Codec/lame");
    program.write("Codec/wavpack");
    SystemHost host(program.folder());
    const auto scan = [&] {
        return searchCodecs(host.programFolder(), PathStyle::Posix,
                            [&](const std::string& p) { return host.fileExists(p); });
    };
    EXPECT_EQ(scan().listed, (Names{"lame", "wavpack"}));
    std::filesystem::remove(lame);
    const CodecScan after = scan();
    EXPECT_EQ(after.listed, Names{"wavpack"});
    EXPECT_EQ(after.paths.lame, "");
}

// The user's folder and the PATH do not exist for the Windows style: with every file present
// everywhere, the scan is the one of the program folder's Codec alone.
TEST(SearchCodecsWindows, LooksInTheProgramFoldersCodecOnly) {
    const auto everywhere = [](const std::string&) { return true; };
    // Windows-style paths for the user's folder, the program folder and a ';'-separated PATH, with
    // every probe answering true. The result must equal a scan of the program folder alone. With
    // both builds present, neroEnc holds the plain build and neroEncSse2Found the SSE2 one.
    const CodecScan scan = searchCodecs({R"(C:\Users\me\)", R"(C:\Tools\)", R"(C:\bin;C:\x)"},
                                        PathStyle::Windows, everywhere, everywhere);
    const CodecScan programOnly = searchCodecs(R"(C:\Tools\)", PathStyle::Windows, everywhere);
    Names expected;
    for (const std::string& base : kAll) {
        expected.push_back(base + ".exe");
    }
    EXPECT_EQ(scan.listed, expected);
    EXPECT_EQ(programOnly.listed, expected);
    EXPECT_EQ(scan.paths.lame, R"(C:\Tools\Codec\lame.exe)");
    EXPECT_EQ(scan.paths.neroEnc, R"(C:\Tools\Codec\neroAacEnc.exe)");
    EXPECT_EQ(scan.paths.neroEncSse2Found, R"(C:\Tools\Codec\neroAacEnc_SSE2.exe)");
}

}  // namespace
}  // namespace korvalen
