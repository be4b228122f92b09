/*
 * Checks composeNeroCommand by comparing whole command lines for the Windows and POSIX path
 * styles, and checks neroEncoderPath by the bare path it returns. The NeroOptions suite applies
 * each kOptionCases change to default NeroSettings and composes item 0 of test::sampleJob. It
 * builds the expected line with lineWith, so a row states only the text between the quoted encoder
 * and " -if ". NeroFiles builds its own Job to check how the folders and the item become paths.
 * The other tests cover which encoder build heads the line and how typed values are escaped for
 * the POSIX shell.
 */
#include "aac/nero_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/composer_cases.h"

namespace korvalen {
namespace {

// Expected line for test::sampleJob's files, with options spliced in unchanged, so options must
// begin with a space: " -q 0.7" yields "...neroAacEnc_SSE2.exe" -q 0.7 -if .... It names the SSE2
// build, which default settings are expected to choose.
std::string lineWith(PathStyle style, const std::string& options) {
    if (style == PathStyle::Windows) {
        return R"("C:\Tools\Codec\neroAacEnc_SSE2.exe")" + options +
               R"( -if "C:\in\song.wav" -of "D:\out\song.mp4")";
    }
    return R"("/opt/korvalen/Codec/neroAacEnc_SSE2")" + options +
           R"( -if "/in/song.wav" -of "/out/song.mp4")";
}

// Default settings write quality as "0.500" and add no profile, two-pass or track options.
TEST(ComposeNeroCommand, StartUpSettingsGiveTheDefaultLine) {
    EXPECT_EQ(composeNeroCommand({}, test::sampleJob(PathStyle::Windows), 0),
              R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -q 0.500 )"
              R"(-if "C:\in\song.wav" -of "D:\out\song.mp4")");
    EXPECT_EQ(composeNeroCommand({}, test::sampleJob(PathStyle::Posix), 0),
              R"("/opt/korvalen/Codec/neroAacEnc_SSE2" -q 0.500 )"
              R"(-if "/in/song.wav" -of "/out/song.mp4")");
}

// One row: change is applied to a default NeroSettings, and options is the exact text the composer
// must then place after the encoder.
struct OptionCase {
    const char* name;
    std::function<void(NeroSettings&)> change;
    const char* options;  // everything between the quoted encoder and " -if "
};

class NeroOptions : public testing::TestWithParam<std::tuple<OptionCase, PathStyle>> {};

TEST_P(NeroOptions, ComposeTheWholeLine) {
    const auto& [c, style] = GetParam();
    NeroSettings settings;
    c.change(settings);
    EXPECT_EQ(composeNeroCommand(settings, test::sampleJob(style), 0), lineWith(style, c.options));
}

using S = NeroSettings;
using Mode = NeroSettings::Mode;

// The rows fix the mode rules. Vbr copies quality after -q exactly as typed, even when empty or
// out of range. Abr and Cbr multiply the bitrate by 1000: the default gives -br 128000, and 16
// gives -cbr 16000. -2pass appears only for Abr with twoPass, and -2passperiod only when
// twoPassPeriod is set as well. Profiles 1, 2 and 3 add -lc, -he and -hev2 after those options,
// and -hinttrack precedes -ignorelength.
const OptionCase kOptionCases[] = {
    {"TypedQualityIsCopiedNotReformatted", [](S& s) { s.quality = "0.7"; }, " -q 0.7"},
    {"EmptyQualityIsCopiedToo", [](S& s) { s.quality = ""; }, " -q "},
    {"QualityOutOfRangeIsCopiedToo", [](S& s) { s.quality = "5.000"; }, " -q 5.000"},
    {"VbrIgnoresTheTwoPassBoxes", [](S& s) { s.twoPass = s.twoPassPeriod = true; }, " -q 0.500"},
    {"AbrInBitsPerSecond", [](S& s) { s.mode = Mode::Abr; }, " -br 128000"},
    {"AbrTwoPassWithPeriodBeforeTheProfile",
     [](S& s) {
         s.mode = Mode::Abr;
         s.twoPass = s.twoPassPeriod = true;
         s.period = "500";
         s.profile = 2;
     },
     " -br 128000 -2pass -2passperiod 500 -he"},
    {"AbrTwoPassWithAnEmptiedPeriodWritesZero",
     [](S& s) {
         s.mode = Mode::Abr;
         s.twoPass = s.twoPassPeriod = true;
         // An emptied quality leaves "-q " with nothing after it, but an emptied period is written
         // as 0.
         s.period = "";
     },
     " -br 128000 -2pass -2passperiod 0"},
    {"AbrTwoPassWithoutPeriod",
     [](S& s) {
         s.mode = Mode::Abr;
         s.twoPass = true;
         s.period = "500";
     },
     " -br 128000 -2pass"},
    {"PeriodNeedsTwoPass",
     [](S& s) {
         s.mode = Mode::Abr;
         s.twoPassPeriod = true;
     },
     " -br 128000"},
    {"CbrAtTheLowEndIgnoresTwoPass",
     [](S& s) {
         s.mode = Mode::Cbr;
         // Cbr drops both two-pass boxes even though they are set.
         s.bitrate = 16;
         s.twoPass = s.twoPassPeriod = true;
     },
     " -cbr 16000"},
    {"CbrAtTheHighEnd",
     [](S& s) {
         s.mode = Mode::Cbr;
         s.bitrate = 512;
     },
     " -cbr 512000"},
    {"LcProfile", [](S& s) { s.profile = 1; }, " -q 0.500 -lc"},
    {"HeV2Profile", [](S& s) { s.profile = 3; }, " -q 0.500 -hev2"},
    {"HintTrackAndIgnoredLengthInOrder",
     [](S& s) {
         s.profile = 3;
         s.hintTrack = s.ignoreLength = true;
     },
     " -q 0.500 -hev2 -hinttrack -ignorelength"},
    {"IgnoredLengthAlone", [](S& s) { s.ignoreLength = true; }, " -q 0.500 -ignorelength"},
};

INSTANTIATE_TEST_SUITE_P(Settings, NeroOptions,
                         testing::Combine(testing::ValuesIn(kOptionCases), test::bothStyles()),
                         test::CaseAndStyleName());

TEST(ComposeNeroCommand, TheChosenBuildStartsTheLineWhateverTheScanFound) {
    NeroSettings plain;
    plain.sse2 = false;
    Job windows = test::sampleJob(PathStyle::Windows);
    windows.codecs.neroEnc = R"(C:\Tools\Codec\neroAacEnc_SSE2.exe)";
    EXPECT_EQ(
        composeNeroCommand(plain, windows, 0),
        R"("C:\Tools\Codec\neroAacEnc.exe" -q 0.500 -if "C:\in\song.wav" -of "D:\out\song.mp4")");
    windows.codecs.neroEnc.clear();
    EXPECT_EQ(composeNeroCommand({}, windows, 0), lineWith(PathStyle::Windows, " -q 0.500"));

    Job posix = test::sampleJob(PathStyle::Posix);
    EXPECT_EQ(
        composeNeroCommand(plain, posix, 0),
        R"("/opt/korvalen/Codec/neroAacEnc" -q 0.500 -if "/in/song.wav" -of "/out/song.mp4")");
    EXPECT_EQ(neroEncoderPath(plain, posix), "/opt/korvalen/Codec/neroAacEnc");
    EXPECT_EQ(neroEncoderPath({}, windows), R"(C:\Tools\Codec\neroAacEnc_SSE2.exe)");
}

// On POSIX a build may be found outside the program folder: the chosen build is taken from
// where the scan found it, and one found nowhere is named in the program folder's Codec.
TEST(ComposeNeroCommand, TheChosenBuildIsTheOneTheScanFoundWhereverItWas) {
    Job job = test::sampleJob(PathStyle::Posix);
    // Both found builds lie outside the program folder, and composing with defaults must use the
    // SSE2 path exactly as found.
    job.codecs.neroEncSse2Found = "/home/me/.local/share/korvalen/Codec/neroAacEnc_SSE2";
    job.codecs.neroEncPlainFound = "/usr/local/bin/neroAacEnc";
    NeroSettings plain;
    plain.sse2 = false;
    EXPECT_EQ(composeNeroCommand({}, job, 0),
              R"("/home/me/.local/share/korvalen/Codec/neroAacEnc_SSE2" -q 0.500 )"
              R"(-if "/in/song.wav" -of "/out/song.mp4")");
    EXPECT_EQ(neroEncoderPath(plain, job), "/usr/local/bin/neroAacEnc");
    // With no plain build found, the plain name falls back to the program folder's Codec, even
    // though an SSE2 build was found elsewhere.
    job.codecs.neroEncPlainFound.clear();
    EXPECT_EQ(neroEncoderPath(plain, job), "/opt/korvalen/Codec/neroAacEnc");
}

// Only a case's own paths make up the Job, so programFolder must end with its separator: "C:\K\"
// becomes "C:\K\Codec\...". The output folder gets a separator added.
struct FileCase {
    const char* name;
    PathStyle style;
    const char* programFolder;
    const char* folder;
    const char* item;
    const char* line;
};

class NeroFiles : public testing::TestWithParam<FileCase> {};

TEST_P(NeroFiles, CopyTheItemAndNameTheOutputAfterIt) {
    const FileCase& c = GetParam();
    Job job;
    job.style = c.style;
    job.programFolder = c.programFolder;
    job.outputFolder = c.folder;
    job.items = {c.item};
    EXPECT_EQ(composeNeroCommand({}, job, 0), c.line);
}

// The output path is the output folder, a separator, and the item's file name with only its last
// extension changed to .mp4, so b.c.wav gives b.c.mp4. Windows copies spaces, % and Japanese text
// unchanged. POSIX puts a backslash before $, backtick and double quote inside the quotes, so "/k
// $x/" becomes "/k \$x/".
INSTANTIATE_TEST_SUITE_P(
    Names, NeroFiles,
    testing::Values(
        FileCase{
            "OnlyTheLastExtensionIsReplaced", PathStyle::Windows, R"(C:\K\)", R"(D:\out)",
            R"(C:\in\b.c.wav)",
            R"("C:\K\Codec\neroAacEnc_SSE2.exe" -q 0.500 -if "C:\in\b.c.wav" -of "D:\out\b.c.mp4")"},
        FileCase{
            "SpacesPercentAndJapaneseCopiedUnchanged", PathStyle::Windows, R"(C:\Program Files\K\)",
            R"(D:\出力 先)", R"(C:\my music\100% 表.wav)",
            R"("C:\Program Files\K\Codec\neroAacEnc_SSE2.exe" -q 0.500 -if "C:\my music\100% 表.wav" -of "D:\出力 先\100% 表.mp4")"},
        FileCase{"PosixOnlyTheLastExtensionIsReplaced", PathStyle::Posix, "/k/", "/out",
                 "/in/b.c.wav",
                 R"("/k/Codec/neroAacEnc_SSE2" -q 0.500 -if "/in/b.c.wav" -of "/out/b.c.mp4")"},
        FileCase{
            "PosixShellCharactersEscapedInsideTheQuotes", PathStyle::Posix, "/k $x/", "/out/`d`",
            R"(/in/"a" 表.wav)",
            R"("/k \$x/Codec/neroAacEnc_SSE2" -q 0.500 -if "/in/\"a\" 表.wav" -of "/out/\`d\`/\"a\" 表.mp4")"}),
    [](const auto& row) { return row.param.name; });

// Quality and period stand outside quotes. On POSIX the expected lines put a backslash before $,
// (, ) and ;, while the Windows line keeps "0.5$(touch x)" as typed.
TEST(ComposeNeroCommand, PosixTypedValuesCannotEscapeIntoTheShell) {
    NeroSettings vbr;
    vbr.quality = "0.5$(touch x)";
    EXPECT_EQ(composeNeroCommand(vbr, test::sampleJob(PathStyle::Posix), 0),
              lineWith(PathStyle::Posix, R"( -q 0.5\$\(touch x\))"));
    EXPECT_EQ(composeNeroCommand(vbr, test::sampleJob(PathStyle::Windows), 0),
              lineWith(PathStyle::Windows, " -q 0.5$(touch x)"));

    NeroSettings abr;
    abr.mode = NeroSettings::Mode::Abr;
    abr.twoPass = abr.twoPassPeriod = true;
    abr.period = "5;rm y";
    EXPECT_EQ(composeNeroCommand(abr, test::sampleJob(PathStyle::Posix), 0),
              lineWith(PathStyle::Posix, R"( -br 128000 -2pass -2passperiod 5\;rm y)"));
}

}  // namespace
}  // namespace korvalen
