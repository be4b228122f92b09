/*
 * Checks composeWavPackCommand, which turns WavPackSettings and one item of a Job into a quoted
 * command line. jobFor and lineWith build the shared job and the expected line for a.wav in each
 * path style. Option rows pair a settings change with the expected options text, and
 * testing::Combine runs each row in both styles. The expectations fix the option order: either the
 * lossless quality option or the hybrid options -b, -c, -cc, -n, -r and -s, then -x, -e, -j, -i,
 * --blocksize, -m, -t, -d, -q and -y. Windows puts the output straight after the input, while
 * Posix puts -o before it.
 */
#include "lossless/wavpack_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/composer_cases.h"

namespace korvalen {
namespace {

// The job of the examples, in each path style.
Job jobFor(PathStyle style) {
    // These paths must match the literals in lineWith exactly, because every test compares whole
    // lines.
    Job job;
    job.style = style;
    if (style == PathStyle::Windows) {
        job.codecs.wavPack = R"(C:\Tools\Codec\wavpack.exe)";
        job.items = {R"(C:\Music\a.wav)"};
        job.outputFolder = R"(D:\Out)";
    } else {
        job.codecs.wavPack = "/opt/korvalen/Codec/wavpack";
        job.items = {"/music/a.wav"};
        job.outputFolder = "/out";
    }
    return job;
}

// The whole line for item a.wav: the options, the input, and the output named a + extension.
std::string lineWith(PathStyle style, const std::string& options, const std::string& extension) {
    // The extension argument includes its dot, so passing ".wv" gives "D:\Out\a.wv". Only the
    // Posix branch adds -o before the output.
    if (style == PathStyle::Windows) {
        return R"("C:\Tools\Codec\wavpack.exe")" + options + R"( "C:\Music\a.wav" "D:\Out\a)" +
               extension + "\"";
    }
    return R"("/opt/korvalen/Codec/wavpack")" + options + R"( "/music/a.wav" -o "/out/a)" +
           extension + "\"";
}

// Default settings write -h and -j1. The JointStereoOff row shows that jointStereo 1 gives -j0, so
// the default value is some other one.
TEST(ComposeWavPackCommand, TheExamplesVerbatim) {
    const Job job = jobFor(PathStyle::Windows);
    EXPECT_EQ(composeWavPackCommand({}, job, 0),
              R"("C:\Tools\Codec\wavpack.exe" -h -j1 "C:\Music\a.wav" "D:\Out\a.wv")");

    // Turning lossless off drops the quality option. It writes -b with the default bitrate text,
    // 320 here, and -s0 because noise shaping is at its default off position.
    WavPackSettings hybrid;
    hybrid.lossless = false;
    EXPECT_EQ(composeWavPackCommand(hybrid, job, 0),
              R"("C:\Tools\Codec\wavpack.exe" -b320 -s0 -j1 "C:\Music\a.wav" "D:\Out\a.wv")");

    // quality 3 gives -hh and extraMode 6 gives -x6. selfExtracting adds -e and also changes the
    // output extension from .wv to .exe.
    WavPackSettings self;
    self.quality = 3;
    self.extraMode = 6;
    self.selfExtracting = true;
    EXPECT_EQ(composeWavPackCommand(self, job, 0),
              R"("C:\Tools\Codec\wavpack.exe" -hh -x6 -e -j1 "C:\Music\a.wav" "D:\Out\a.exe")");
}

TEST(ComposeWavPackCommand, PosixNamesTheOutputAfterDashO) {
    EXPECT_EQ(composeWavPackCommand({}, jobFor(PathStyle::Posix), 0),
              R"("/opt/korvalen/Codec/wavpack" -h -j1 "/music/a.wav" -o "/out/a.wv")");
}

// extension stays at .wv except in rows that set selfExtracting, which give .exe.
struct OptionCase {
    const char* name;
    std::function<void(WavPackSettings&)> change;
    const char* options;  // everything between the quoted encoder and the quoted input
    const char* extension = ".wv";
};

class WavPackOptions : public testing::TestWithParam<std::tuple<OptionCase, PathStyle>> {};

TEST_P(WavPackOptions, ComposeTheWholeLine) {
    // Unpacks the (case, style) tuple that testing::Combine produces.
    const auto& [c, style] = GetParam();
    WavPackSettings settings;
    c.change(settings);
    EXPECT_EQ(composeWavPackCommand(settings, jobFor(style), 0),
              lineWith(style, c.options, c.extension));
}

using S = WavPackSettings;

// Hybrid mode with the noise-shaping slider at a position and its label showing the text
// of that position.
std::function<void(S&)> shaping(int position) {
    // position is captured by value because the returned function runs later, inside the test
    // body. The caption comes from wavPackNoiseShapingText, so the Shaping rows also check that
    // text: positions 0, 9, 10, 11 and 20 give -s-1.0, -s-0.1, -s0, -s0.1 and -s1.0.
    return [=](S& s) {
        s.lossless = false;
        s.noiseShaping = position;
        s.noiseShapingText = wavPackNoiseShapingText(position);
    };
}

// Each row starts from default settings and changes only the fields it names. The rows also fix
// what gets ignored: hybrid fields in lossless mode, quality in hybrid mode, the caption while
// shaping is at its off position, and the blockSize text unless blockSizeGiven is set.
const OptionCase kOptionCases[] = {
    {"QualityFast", [](S& s) { s.quality = 0; }, " -f -j1"},
    {"QualityNormalAddsNoQualityOption", [](S& s) { s.quality = 1; }, " -j1"},
    {"QualityNormalGoesStraightToExtraMode",
     [](S& s) {
         s.quality = 1;
         s.extraMode = 2;
     },
     " -x2 -j1"},
    {"QualityHighest", [](S& s) { s.quality = 3; }, " -hh -j1"},
    {"HybridTypedBitrate",
     [](S& s) {
         s.lossless = false;
         s.bitrate = "1024";
     },
     " -b1024 -s0 -j1"},
    {"HybridEmptiedBitrate",
     [](S& s) {
         s.lossless = false;
         // An emptied bitrate is written as a bare -b rather than being replaced by a default.
         s.bitrate = "";
     },
     " -b -s0 -j1"},
    {"HybridEveryOptionInOrder",
     [](S& s) {
         s.lossless = false;
         s.correctionFile = true;
         s.bestCompression = true;
         s.noiseCalculation = true;
         s.newRiffHeader = true;
         // Position 15 writes its caption, which gives -s0.5 at the end of the hybrid options.
         s.noiseShaping = 15;
         s.noiseShapingText = "0.5";
     },
     " -b320 -c -cc -n -r -s0.5 -j1"},
    {"HybridNoiseCalculationThenNewHeader",
     [](S& s) {
         s.lossless = false;
         s.noiseCalculation = true;
         s.newRiffHeader = true;
     },
     " -b320 -n -r -s0 -j1"},
    {"ShapingLowest", shaping(0), " -b320 -s-1.0 -j1"},
    {"ShapingJustBelowOff", shaping(9), " -b320 -s-0.1 -j1"},
    {"ShapingOff", shaping(10), " -b320 -s0 -j1"},
    {"ShapingJustAboveOff", shaping(11), " -b320 -s0.1 -j1"},
    {"ShapingHighest", shaping(20), " -b320 -s1.0 -j1"},
    {"ShapingOffNeverReadsTheCaption",
     [](S& s) {
         // noiseShaping keeps its default off position, so the 0.3 caption goes unused and -s0 is
         // written.
         s.lossless = false;
         s.noiseShapingText = "0.3";
     },
     " -b320 -s0 -j1"},
    {"HybridSettingsCountForNothingInLossless",
     [](S& s) {
         s.correctionFile = true;
         s.bestCompression = true;
         s.noiseCalculation = true;
         s.newRiffHeader = true;
         s.bitrate = "96";
         s.noiseShaping = 15;
         s.noiseShapingText = "0.5";
     },
     " -h -j1"},
    {"QualityCountsForNothingInHybrid",
     [](S& s) {
         s.lossless = false;
         s.quality = 0;
     },
     " -b320 -s0 -j1"},
    {"ExtraModeLowest", [](S& s) { s.extraMode = 1; }, " -h -x1 -j1"},
    {"JointStereoOff", [](S& s) { s.jointStereo = 1; }, " -h -j0"},
    {"BlockSizeCountsWhenChecked",
     [](S& s) {
         // --blocksize= takes the text only while blockSizeGiven is set. The next row shows that
         // the text on its own writes nothing.
         s.blockSizeGiven = true;
         s.blockSize = "4096";
     },
     " -h -j1 --blocksize=4096"},
    {"BlockSizeTextAloneCountsForNothing", [](S& s) { s.blockSize = "4096"; }, " -h -j1"},
    {"EveryCommonOptionInOrder",
     [](S& s) {
         s.extraMode = 3;
         s.selfExtracting = true;
         s.jointStereo = 1;
         s.ignoreLength = true;
         // blockSizeGiven is set without changing the text, so the default blockSize text, 1, is
         // written as --blocksize=1. Setting selfExtracting also changes the extension to .exe.
         s.blockSizeGiven = true;
         s.md5 = true;
         s.copyTimeStamp = true;
         s.deleteInput = true;
         s.quiet = true;
         s.yesToAll = true;
     },
     " -h -x3 -e -j0 -i --blocksize=1 -m -t -d -q -y", ".exe"},
    {"SelfExtractingInHybrid",
     [](S& s) {
         s.lossless = false;
         s.selfExtracting = true;
     },
     " -b320 -s0 -e -j1", ".exe"},
};

// Every option row is crossed with each path style that test::bothStyles yields.
INSTANTIATE_TEST_SUITE_P(Cases, WavPackOptions,
                         testing::Combine(testing::ValuesIn(kOptionCases), test::bothStyles()),
                         test::CaseAndStyleName());

// Rows showing how the output name comes from the item. Only the last extension is replaced, a
// name without a dot has the extension appended, a root folder doubles the separator, and the
// drive-relative C:a.b.wav is named from the part after the colon.
struct FileCase {
    const char* name;
    PathStyle style;
    bool selfExtracting;
    const char* wavPack;
    const char* folder;
    const char* item;
    const char* line;
};

class WavPackFiles : public testing::TestWithParam<FileCase> {};

TEST_P(WavPackFiles, NameTheOutputFromTheInput) {
    const FileCase& c = GetParam();
    Job job;
    job.style = c.style;
    job.codecs.wavPack = c.wavPack;
    job.outputFolder = c.folder;
    job.items = {c.item};
    WavPackSettings settings;
    settings.selfExtracting = c.selfExtracting;
    EXPECT_EQ(composeWavPackCommand(settings, job, 0), c.line);
}

// The SecondByteBackslash row checks that a name made of multibyte characters comes through whole
// into the output name. In the Posix row, the encoder, folder and item all get a backslash before
// $, backquote and double quote.
INSTANTIATE_TEST_SUITE_P(
    Names, WavPackFiles,
    testing::Values(
        FileCase{"OnlyTheLastExtensionIsReplaced", PathStyle::Windows, false,
                 R"(C:\Codec\wavpack.exe)", R"(D:\Out)", R"(C:\in\live.take2.wav)",
                 R"("C:\Codec\wavpack.exe" -h -j1 "C:\in\live.take2.wav" "D:\Out\live.take2.wv")"},
        FileCase{"NoExtensionGetsOneAppended", PathStyle::Windows, false, R"(C:\Codec\wavpack.exe)",
                 R"(D:\Out)", R"(C:\in\noext)",
                 R"("C:\Codec\wavpack.exe" -h -j1 "C:\in\noext" "D:\Out\noext.wv")"},
        FileCase{"SelfExtractingNoExtension", PathStyle::Windows, true, R"(C:\Codec\wavpack.exe)",
                 R"(D:\Out)", R"(C:\in\noext)",
                 R"("C:\Codec\wavpack.exe" -h -e -j1 "C:\in\noext" "D:\Out\noext.exe")"},
        FileCase{"DriveRootGivesTwoBackslashes", PathStyle::Windows, false,
                 R"(C:\Codec\wavpack.exe)", R"(D:\)", R"(C:\in\a.wav)",
                 R"("C:\Codec\wavpack.exe" -h -j1 "C:\in\a.wav" "D:\\a.wv")"},
        FileCase{"NameAfterADriveColon", PathStyle::Windows, false, R"(C:\Codec\wavpack.exe)",
                 R"(D:\Out)", R"(C:a.b.wav)",
                 R"("C:\Codec\wavpack.exe" -h -j1 "C:a.b.wav" "D:\Out\a.b.wv")"},
        FileCase{"EmptyEncoderPathGivesTwoQuotes", PathStyle::Windows, false, "", R"(D:\Out)",
                 R"(C:\in\a.wav)", R"("" -h -j1 "C:\in\a.wav" "D:\Out\a.wv")"},
        FileCase{"SecondByteBackslashNameStaysWhole", PathStyle::Windows, false,
                 R"(C:\Codec\wavpack.exe)", R"(D:\出力)", "C:\\in\\表 ソ.wav",
                 "\"C:\\Codec\\wavpack.exe\" -h -j1 \"C:\\in\\表 ソ.wav\" "
                 "\"D:\\出力\\表 ソ.wv\""},
        FileCase{"PosixOnlyTheLastExtensionIsReplaced", PathStyle::Posix, false, "/k/Codec/wavpack",
                 "/out", "/in/live.take2.wav",
                 R"("/k/Codec/wavpack" -h -j1 "/in/live.take2.wav" -o "/out/live.take2.wv")"},
        FileCase{"PosixSelfExtractingNoExtension", PathStyle::Posix, true, "/k/Codec/wavpack",
                 "/out", "/in/noext",
                 R"("/k/Codec/wavpack" -h -e -j1 "/in/noext" -o "/out/noext.exe")"},
        FileCase{"PosixRootFolderGivesTwoSlashes", PathStyle::Posix, false, "/k/Codec/wavpack", "/",
                 "/in/a.wav", R"("/k/Codec/wavpack" -h -j1 "/in/a.wav" -o "//a.wv")"},
        FileCase{"PosixEmptyEncoderPath", PathStyle::Posix, false, "", "/out", "/in/a.wav",
                 R"("" -h -j1 "/in/a.wav" -o "/out/a.wv")"},
        FileCase{
            "PosixShellCharactersEscapedInsideTheQuotes", PathStyle::Posix, false,
            "/k $x/Codec/wavpack", "/out/`d`", R"(/in/"a" $b.wav)",
            R"("/k \$x/Codec/wavpack" -h -j1 "/in/\"a\" \$b.wav" -o "/out/\`d\`/\"a\" \$b.wv")"}),
    [](const auto& row) { return row.param.name; });

// In Posix style, the typed bitrate and block size text are shell-escaped: ;, $ and the
// parentheses each get a backslash. Windows style writes the same text unchanged.
TEST(ComposeWavPackCommand, TypedValuesCannotEscapeIntoThePosixShell) {
    WavPackSettings settings;
    settings.lossless = false;
    settings.bitrate = "1;touch x";
    settings.blockSizeGiven = true;
    settings.blockSize = "$(rm y)";
    EXPECT_EQ(composeWavPackCommand(settings, jobFor(PathStyle::Posix), 0),
              lineWith(PathStyle::Posix, R"( -b1\;touch x -s0 -j1 --blocksize=\$\(rm y\))", ".wv"));
    EXPECT_EQ(composeWavPackCommand(settings, jobFor(PathStyle::Windows), 0),
              lineWith(PathStyle::Windows, " -b1;touch x -s0 -j1 --blocksize=$(rm y)", ".wv"));
}

// The options are the same for every index. The index only chooses the input, and the output takes
// that input's name inside the shared folder.
TEST(ComposeWavPackCommand, EachItemGetsItsOwnFilesAndTheSameOptions) {
    Job job = jobFor(PathStyle::Windows);
    job.items = {R"(C:\a\one.wav)", R"(C:\b\two.wav)"};
    WavPackSettings settings;
    settings.quality = 0;
    EXPECT_EQ(composeWavPackCommand(settings, job, 0),
              R"("C:\Tools\Codec\wavpack.exe" -f -j1 "C:\a\one.wav" "D:\Out\one.wv")");
    EXPECT_EQ(composeWavPackCommand(settings, job, 1),
              R"("C:\Tools\Codec\wavpack.exe" -f -j1 "C:\b\two.wav" "D:\Out\two.wv")");
}

}  // namespace
}  // namespace korvalen
