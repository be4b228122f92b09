/*
 * Checks collectDroppedFiles, which turns dropped paths into the files that match the given
 * patterns plus a count of dropped items that added none. It also checks dropWouldAdd, which
 * answers the same question while a drag is still over the list, and localPathOfUrl, which maps a
 * file URL to the bytes of a local path. Each drop case builds its tree in a TempDir first. It
 * then compares the collected files with the expected ones, both turned into native UTF-8 paths,
 * and expects dropWouldAdd to be true exactly when something was added.
 */
#include "formats/dropped_files.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/temp_dir.h"

namespace korvalen {
namespace {

// The patterns of an encoding list and a decoding list; as ExtensionInCapitals and b.MP4 show,
// they match regardless of case.
const std::vector<std::string> kWav = {"*.wav"};
const std::vector<std::string> kCompressed = {"*.mp3", "*.mp4", "*.wv", "*.tta"};

// A drop: the tree of files made first, the dropped paths relative to it (a trailing '/'
// makes a folder), and what the list gets.
struct DropCase {
    const char* name;
    std::vector<std::string> tree;
    std::vector<std::string> dropped;
    std::vector<std::string> patterns;
    // The expected files in order, relative to the test's folder.
    std::vector<std::string> added;
    // Counts dropped items rather than files, so a folder without a match counts once.
    std::size_t leftOut;
};

// Lets gtest print a case by its name alone.
void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

// The path as UTF-8 with the system's separators, so that paths compare on Windows too.
std::string native(const std::filesystem::path& path) {
    // make_preferred turns '/' into '\' on Windows and changes nothing on POSIX; the char8_t text
    // is copied byte for byte into a std::string.
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

std::vector<std::string> native(const std::vector<std::string>& paths) {
    std::vector<std::string> result;
    for (const std::string& path : paths) {
        result.push_back(native(test::utf8Path(path)));
    }
    return result;
}

class Dropped : public testing::TestWithParam<DropCase> {
  protected:
    test::TempDir dir;
    // Gives the absolute native path of a relative test path.
    std::string at(const std::string& relative) const {
        return native(dir.path() / test::utf8Path(relative));
    }
    std::vector<std::string> all(const std::vector<std::string>& relative) const {
        std::vector<std::string> paths;
        for (const std::string& path : relative) {
            paths.push_back(at(path));
        }
        return paths;
    }
};

TEST_P(Dropped, AddTheMatchingFilesInOrderAndCountWhatIsLeftOut) {
    const DropCase& c = GetParam();
    for (const std::string& path : c.tree) {
        // A trailing '/' makes a folder that can stay empty; any other entry is written as a small
        // file.
        if (path.ends_with('/')) {
            std::filesystem::create_directories(test::utf8Path(at(path)));
        } else {
            dir.write(path, "RIFF");
        }
    }
    const DroppedFiles result = collectDroppedFiles(all(c.dropped), c.patterns);
    EXPECT_EQ(native(result.files), all(c.added));
    EXPECT_EQ(result.leftOut, c.leftOut);
    // A limit of 1000 is far above any tree here, so dropWouldAdd must agree with whether anything
    // was added.
    EXPECT_EQ(dropWouldAdd(all(c.dropped), c.patterns, 1000), !c.added.empty());
}

// Files keep the order they were dropped in, duplicates included, and folder contents are sorted
// by path at any depth. Hidden entries inside a folder are skipped, but a hidden file dropped by
// itself is added, and .wvc does not match *.wv. Each missing path, and each folder without a
// match, is one left out.
INSTANTIATE_TEST_SUITE_P(
    Drops, Dropped,
    testing::Values(
        DropCase{"FilesInTheOrderDropped",
                 {"m/b.wav", "m/a.wav"},
                 {"m/b.wav", "m/a.wav"},
                 kWav,
                 {"m/b.wav", "m/a.wav"},
                 0},
        DropCase{
            "DuplicatesKept", {"m/a.wav"}, {"m/a.wav", "m/a.wav"}, kWav, {"m/a.wav", "m/a.wav"}, 0},
        DropCase{"ExtensionInCapitals", {"m/C.WAV"}, {"m/C.WAV"}, kWav, {"m/C.WAV"}, 0},
        DropCase{"TextAndMp3LeftOutWhileEncoding",
                 {"m/a.wav", "m/notes.txt", "m/x.mp3"},
                 {"m/notes.txt", "m/a.wav", "m/x.mp3"},
                 kWav,
                 {"m/a.wav"},
                 2},
        DropCase{"NothingMatches", {"m/notes.txt"}, {"m/notes.txt"}, kWav, {}, 1},
        DropCase{"CompressedFilesWhileDecoding",
                 {"m/a.mp3", "m/b.MP4", "m/c.wv", "m/d.tta", "m/e.wav", "m/c.wvc"},
                 {"m/a.mp3", "m/b.MP4", "m/c.wv", "m/d.tta", "m/e.wav", "m/c.wvc"},
                 kCompressed,
                 {"m/a.mp3", "m/b.MP4", "m/c.wv", "m/d.tta"},
                 2},
        DropCase{"FolderAtAnyDepthSortedByPath",
                 {"album/03.wav", "album/01 朝.wav", "album/cd2/01.wav", "album/cd2/deep/x.WAV",
                  "album/02.wav", "album/cover.jpg"},
                 {"album"},
                 kWav,
                 {"album/01 朝.wav", "album/02.wav", "album/03.wav", "album/cd2/01.wav",
                  "album/cd2/deep/x.WAV"},
                 0},
        DropCase{"FolderWithATrailingSeparator",
                 {"album/b.wav", "album/a.wav"},
                 {"album/"},
                 kWav,
                 {"album/a.wav", "album/b.wav"},
                 0},
        DropCase{"HiddenEntriesInAFolderAreNotLookedAt",
                 {"album/01.wav", "album/._01.wav", "album/.cache/02.wav"},
                 {"album"},
                 kWav,
                 {"album/01.wav"},
                 0},
        DropCase{
            "AHiddenFileDroppedItselfIsAdded", {"m/.a.wav"}, {"m/.a.wav"}, kWav, {"m/.a.wav"}, 0},
        DropCase{"FolderWithoutAMatchIsOneLeftOut",
                 {"docs/a.txt", "docs/b.txt", "empty/"},
                 {"docs", "empty"},
                 kWav,
                 {},
                 2},
        DropCase{"FilesAndFoldersKeepTheOrderDropped",
                 {"z.wav", "album/2.wav", "album/1.wav", "a.wav"},
                 {"z.wav", "album", "a.wav"},
                 kWav,
                 {"z.wav", "album/1.wav", "album/2.wav", "a.wav"},
                 0},
        DropCase{"AFolderNamedLikeAFileIsAFolder",
                 {"take.wav/inner.wav"},
                 {"take.wav"},
                 kWav,
                 {"take.wav/inner.wav"},
                 0},
        DropCase{"APathThatIsGoneIsOneLeftOut",
                 {"m/a.wav"},
                 {"m/gone.wav", "m/a.wav", "gone/"},
                 kWav,
                 {"m/a.wav"},
                 2}),
    [](const auto& row) { return row.param.name; });

// While the drag is over the list, a folder is looked into only so far: past the limit it
// counts as adding, and the drop decides.
TEST(DropWouldAdd, LooksIntoFoldersOnlyAsFarAsTheLimit) {
    // Twenty non-matching files: a limit of 21 lets dropWouldAdd see all of them and answer false,
    // while a limit of 5 stops early and answers true. collectDroppedFiles takes no limit and
    // counts the folder as one left out.
    const test::TempDir dir;
    for (int i = 0; i < 20; ++i) {
        dir.write("docs/" + std::to_string(i) + ".txt");
    }
    const std::vector<std::string> docs = {native(dir.path() / "docs")};
    EXPECT_FALSE(dropWouldAdd(docs, kWav, 21));
    EXPECT_TRUE(dropWouldAdd(docs, kWav, 5));
    EXPECT_EQ(collectDroppedFiles(docs, kWav).leftOut, 1u);
}

// The path a dropped URL names, as bytes: a file name need not be UTF-8.
struct UrlCase {
    const char* name;
    const char* url;
    // nullopt when the URL names no local path.
    std::optional<std::string> path;
};

void PrintTo(const UrlCase& c, std::ostream* out) {
    *out << c.name;
}

class DroppedUrls : public testing::TestWithParam<UrlCase> {};

TEST_P(DroppedUrls, NameTheBytesOfTheirPath) {
    EXPECT_EQ(localPathOfUrl(GetParam().url), GetParam().path);
}

// Percent escapes with two hex digits of either case become raw bytes even when the result is not
// UTF-8, and a % without two hex digits stays as written. An empty host or localhost is accepted,
// and the scheme is matched regardless of case. Another host, another scheme, no path or an
// encoded NUL give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Drops, DroppedUrls,
    testing::Values(
        UrlCase{"APlainPath", "file:///home/me/a.wav", "/home/me/a.wav"},
        UrlCase{"PercentEncodedUtf8", "file:///m/01%20%E6%9C%9D.wav", "/m/01 朝.wav"},
        UrlCase{"ABytePathThatIsNotUtf8", "file:///m/caf%E9.wav", "/m/caf\xe9.wav"},
        UrlCase{"LowerCaseHexAndAnEncodedPercent", "file:///m/100%25%c3%a9.wav",
                "/m/100%\xc3\xa9.wav"},
        UrlCase{"EncodedQuestionMarkAndHash", "file:///m/a%3Fb%23c.wav", "/m/a?b#c.wav"},
        UrlCase{"TheLocalHost", "file://localhost/m/a.wav", "/m/a.wav"},
        UrlCase{"SchemeInCapitals", "FILE:///m/a.wav", "/m/a.wav"},
        UrlCase{"APercentWithoutTwoDigitsStays", "file:///m/a%zz%4.wav", "/m/a%zz%4.wav"},
        UrlCase{"AnotherHost", "file://server/share/a.wav", std::nullopt},
        UrlCase{"AWebLink", "https://example.org/a.wav", std::nullopt},
        UrlCase{"NoPath", "file://", std::nullopt},
        UrlCase{"AnEncodedNulByte", "file:///m/a%00.wav", std::nullopt}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
