/*
 * Checks composeFaacCommand line by line: the start-up line in both path styles, single setting
 * changes each run under both styles, item and folder naming, and Posix shell escaping. Option
 * cases give only the text between the quoted encoder and the quoted input. lineWith wraps that
 * text in the paths test::sampleJob uses, so the two must agree on every path.
 */
#include "aac/faac_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/composer_cases.h"

namespace korvalen {
namespace {

std::string lineWith(PathStyle style, const std::string& options) {
    if (style == PathStyle::Windows) {
        return R"("C:\Tools\Codec\faac.exe")" + options + R"( "C:\in\song.wav" "D:\out\song.aac")";
    }
    return R"("/opt/korvalen/Codec/faac")" + options + R"( "/in/song.wav" "/out/song.aac")";
}

TEST(ComposeFaacCommand, StartUpSettingsGiveTheDefaultLine) {
    EXPECT_EQ(composeFaacCommand({}, test::sampleJob(PathStyle::Windows), 0),
              R"("C:\Tools\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 0 )"
              R"("C:\in\song.wav" "D:\out\song.aac")");
    EXPECT_EQ(composeFaacCommand({}, test::sampleJob(PathStyle::Posix), 0),
              R"("/opt/korvalen/Codec/faac" -q 100 -c 16000 --obj-type LC --shortctl 0 )"
              R"("/in/song.wav" "/out/song.aac")");
}

struct OptionCase {
    const char* name;
    std::function<void(FaacSettings&)> change;
    const char* options;  // everything between the quoted encoder and the quoted input
};

class FaacOptions : public testing::TestWithParam<std::tuple<OptionCase, PathStyle>> {};

TEST_P(FaacOptions, ComposeTheWholeLine) {
    const auto& [c, style] = GetParam();
    FaacSettings settings;
    c.change(settings);
    EXPECT_EQ(composeFaacCommand(settings, test::sampleJob(style), 0), lineWith(style, c.options));
}

using S = FaacSettings;

// The band cases show band 0, 1 and 3 giving 8000, 11000 and 22050, start-up giving 16000, and -1
// giving the same 22050 as 3. Object type 1 gives Main, 2 gives LTP, and start-up gives LC.
const OptionCase kOptionCases[] = {
    {"QualityAtTheLowEnd", [](S& s) { s.quality = 10; },
     " -q 10 -c 16000 --obj-type LC --shortctl 0"},
    {"QualityAtTheHighEnd", [](S& s) { s.quality = 500; },
     " -q 500 -c 16000 --obj-type LC --shortctl 0"},
    {"AbrUsesTheEditNotTheSlider",
     [](S& s) {
         // With vbr off, -b carries the ABR edit's text and quality is ignored, so 250 never
         // appears.
         s.vbr = false;
         s.abrBitrate = "64";
         s.quality = 250;
     },
     " -b 64 -c 16000 --obj-type LC --shortctl 0"},
    {"AbrAboveTheUpDownRangeIsCopiedAsTyped",
     [](S& s) {
         s.vbr = false;
         // The text is copied as typed, with no range check.
         s.abrBitrate = "200";
     },
     " -b 200 -c 16000 --obj-type LC --shortctl 0"},
    {"EmptiedAbrEditLeavesTwoBlanks",
     [](S& s) {
         s.vbr = false;
         // An empty edit leaves -b followed by two blanks.
         s.abrBitrate = "";
     },
     " -b  -c 16000 --obj-type LC --shortctl 0"},
    {"Band8k", [](S& s) { s.band = 0; }, " -q 100 -c 8000 --obj-type LC --shortctl 0"},
    {"Band11k", [](S& s) { s.band = 1; }, " -q 100 -c 11000 --obj-type LC --shortctl 0"},
    {"Band22k", [](S& s) { s.band = 3; }, " -q 100 -c 22050 --obj-type LC --shortctl 0"},
    {"NoBandChosenTakesTheLast", [](S& s) { s.band = -1; },
     " -q 100 -c 22050 --obj-type LC --shortctl 0"},
    {"MainProfile", [](S& s) { s.objectType = 1; },
     " -q 100 -c 16000 --obj-type Main --shortctl 0"},
    {"LtpProfile", [](S& s) { s.objectType = 2; }, " -q 100 -c 16000 --obj-type LTP --shortctl 0"},
    {"ForcedMpeg4FollowsTheObjectType",
     [](S& s) {
         // --mpeg-vers appears only with forceMpeg set, right after --obj-type. Its value is the
         // list's text, and with the list untouched it is 2, as the last case shows.
         s.forceMpeg = true;
         s.mpegVersion = "4";
     },
     " -q 100 -c 16000 --obj-type LC --mpeg-vers 4 --shortctl 0"},
    {"UncheckedMpegAddsNothingWhateverTheList", [](S& s) { s.mpegVersion = "4"; },
     " -q 100 -c 16000 --obj-type LC --shortctl 0"},
    {"NoShortBlocks", [](S& s) { s.blockType = S::BlockType::NoShort; },
     " -q 100 -c 16000 --obj-type LC --shortctl 1"},
    {"NoLongBlocks", [](S& s) { s.blockType = S::BlockType::NoLong; },
     " -q 100 -c 16000 --obj-type LC --shortctl 2"},
    {"RawFollowsTheBlockType", [](S& s) { s.raw = true; },
     " -q 100 -c 16000 --obj-type LC --shortctl 0 -r"},
    {"EveryOptionInItsOrder",
     [](S& s) {
         // With every option on, the fixed order shows in full: -b, -c, --obj-type, --mpeg-vers,
         // --tns, --no-midside, --shortctl, then -r last.
         s.vbr = false;
         s.abrBitrate = "96";
         s.band = 0;
         s.objectType = 2;
         s.forceMpeg = true;
         s.tns = true;
         s.noMidSide = true;
         s.blockType = S::BlockType::NoShort;
         s.raw = true;
     },
     " -b 96 -c 8000 --obj-type LTP --mpeg-vers 2 --tns --no-midside --shortctl 1 -r"},
};

// Combine runs every option case once per path style, so each change is checked under both Windows
// and Posix quoting.
INSTANTIATE_TEST_SUITE_P(Settings, FaacOptions,
                         testing::Combine(testing::ValuesIn(kOptionCases), test::bothStyles()),
                         test::CaseAndStyleName());

struct FileCase {
    const char* name;
    PathStyle style;
    const char* faac;
    const char* folder;
    const char* item;
    const char* line;
};

class FaacFiles : public testing::TestWithParam<FileCase> {};

TEST_P(FaacFiles, CopyTheItemAndNameTheOutputAfterIt) {
    const FileCase& c = GetParam();
    Job job;
    job.style = c.style;
    job.codecs.faac = c.faac;
    job.outputFolder = c.folder;
    job.items = {c.item};
    // Empty braces give the start-up settings, so each row varies only the paths, and item 0 is
    // the only item.
    EXPECT_EQ(composeFaacCommand({}, job, 0), c.line);
}

// Windows rows copy Japanese text, spaces and % unchanged inside the quotes. Posix rows escape $,
// backtick and double quote with a backslash inside the quotes. In both styles an empty encoder
// path still yields a pair of quotes.
INSTANTIATE_TEST_SUITE_P(
    Names, FaacFiles,
    testing::Values(
        FileCase{
            "OnlyTheLastExtensionIsReplaced", PathStyle::Windows, R"(C:\Codec\faac.exe)",
            R"(D:\out)", R"(C:\in\b.c.wav)",
            R"("C:\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 0 "C:\in\b.c.wav" "D:\out\b.c.aac")"},
        FileCase{"EmptyEncoderPathGivesTwoQuotes", PathStyle::Windows, "", R"(D:\out)",
                 R"(C:\in\a.wav)",
                 R"("" -q 100 -c 16000 --obj-type LC --shortctl 0 "C:\in\a.wav" "D:\out\a.aac")"},
        FileCase{
            "JapaneseAndPercentCopiedUnchanged", PathStyle::Windows, R"(C:\Codec\faac.exe)",
            R"(D:\出力 先)", R"(C:\my music\100% 表.wav)",
            R"("C:\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 0 "C:\my music\100% 表.wav" "D:\出力 先\100% 表.aac")"},
        FileCase{
            "PosixOnlyTheLastExtensionIsReplaced", PathStyle::Posix, "/k/Codec/faac", "/out",
            "/in/b.c.wav",
            R"("/k/Codec/faac" -q 100 -c 16000 --obj-type LC --shortctl 0 "/in/b.c.wav" "/out/b.c.aac")"},
        FileCase{"PosixEmptyEncoderPath", PathStyle::Posix, "", "/out", "/in/a.wav",
                 R"("" -q 100 -c 16000 --obj-type LC --shortctl 0 "/in/a.wav" "/out/a.aac")"},
        FileCase{
            "PosixShellCharactersEscapedInsideTheQuotes", PathStyle::Posix, "/k $x/Codec/faac",
            "/out/`d`", R"(/in/"a" 表.wav)",
            R"("/k \$x/Codec/faac" -q 100 -c 16000 --obj-type LC --shortctl 0 "/in/\"a\" 表.wav" "/out/\`d\`/\"a\" 表.aac")"}),
    [](const auto& row) { return row.param.name; });

TEST(ComposeFaacCommand, PosixBitrateCannotEscapeIntoTheShell) {
    FaacSettings settings;
    settings.vbr = false;
    settings.abrBitrate = "1;touch x";
    const char* rest = " -c 16000 --obj-type LC --shortctl 0";
    // The bitrate sits outside quotes, so on Posix its ; becomes \; while the Windows line copies
    // it as typed. The space is left alone in both styles.
    EXPECT_EQ(composeFaacCommand(settings, test::sampleJob(PathStyle::Posix), 0),
              lineWith(PathStyle::Posix, std::string(R"( -b 1\;touch x)") + rest));
    EXPECT_EQ(composeFaacCommand(settings, test::sampleJob(PathStyle::Windows), 0),
              lineWith(PathStyle::Windows, std::string(" -b 1;touch x") + rest));
}

}  // namespace
}  // namespace korvalen
