/*
 * Checks composeLameCommand, which builds a quoted command line from LameSettings and one item of
 * a Job. Default settings give -b 128 -q 5 -m j -e n --replaygain-fast. Each option row changes
 * some settings and compares the whole line in both path styles, using test::sampleJob for the
 * job. The expectations fix the option order: the bitrate mode options, -t, the limits, -F,
 * --resample, -q, -m, the ATH options, the ISO option, --nohist, the header flags, -e and the
 * ReplayGain option. File rows cover how the output is named from the item, and the last two tests
 * cover duplicate names and shell escaping.
 */
#include "mp3/lame_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/composer_cases.h"

namespace korvalen {
namespace {

// The paths must match those of test::sampleJob, as the default-line test shows. Unlike the
// WavPack line, the Posix line has no -o before the output.
std::string lineWith(PathStyle style, const std::string& options) {
    if (style == PathStyle::Windows) {
        return R"("C:\Tools\Codec\lame.exe")" + options + R"( "C:\in\song.wav" "D:\out\song.mp3")";
    }
    return R"("/opt/korvalen/Codec/lame")" + options + R"( "/in/song.wav" "/out/song.mp3")";
}

// With default settings, the CBR slider gives -b 128 and no --resample is written, because the
// default MPEG version writes none unless autoFrequency is set.
TEST(ComposeLameCommand, StartUpSettingsGiveTheDefaultLine) {
    EXPECT_EQ(composeLameCommand({}, test::sampleJob(PathStyle::Windows), 0),
              R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast )"
              R"("C:\in\song.wav" "D:\out\song.mp3")");
    EXPECT_EQ(composeLameCommand({}, test::sampleJob(PathStyle::Posix), 0),
              R"("/opt/korvalen/Codec/lame" -b 128 -q 5 -m j -e n --replaygain-fast )"
              R"("/in/song.wav" "/out/song.mp3")");
}

struct OptionCase {
    const char* name;
    std::function<void(LameSettings&)> change;
    const char* options;  // everything between the quoted encoder and the quoted input
};

class LameOptions : public testing::TestWithParam<std::tuple<OptionCase, PathStyle>> {};

TEST_P(LameOptions, ComposeTheWholeLine) {
    const auto& [c, style] = GetParam();
    LameSettings settings;
    c.change(settings);
    EXPECT_EQ(composeLameCommand(settings, test::sampleJob(style), 0), lineWith(style, c.options));
}

// These are the options every row keeps from the defaults. tail appends them, so a test only has
// to spell out what comes before -q.
constexpr const char* kTail = " -q 5 -m j -e n --replaygain-fast";

std::string tail(const std::string& head) {
    return head + kTail;
}

using S = LameSettings;

// With mpegVersion 0, 1 or 2, the version's own entries in frequency, maxIndex and minIndex are
// read and --resample is written. The default version reads the limit entry that autoLimitLists
// picks; the rows that leave it alone set index 2.
const OptionCase kOptionCases[] = {
    {"Mpeg1SliderAtZero",
     [](S& s) {
         // Position 0 under version 0 gives -b 32. frequency[0] left at its default gives
         // --resample 44, between 32 for choice 0 and 48 for choice 2.
         s.mpegVersion = 0;
         s.cbrPosition = 0;
     },
     " -b 32 --resample 44 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg2SliderAtTop",
     [](S& s) {
         // Top position 13 gives -b 160 for version 1 and also for version 2 in the next row,
         // while the default position gives -b 80. Each version's default frequency resamples to
         // 24 or 12.
         s.mpegVersion = 1;
         s.cbrPosition = 13;
     },
     " -b 160 --resample 24 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg25SliderAtTop",
     [](S& s) {
         s.mpegVersion = 2;
         s.cbrPosition = 13;
     },
     " -b 160 --resample 12 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg2SliderAtEight", [](S& s) { s.mpegVersion = 1; },
     " -b 80 --resample 24 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg1FirstFrequency",
     [](S& s) {
         s.mpegVersion = 0;
         s.frequency[0] = 0;
     },
     " -b 128 --resample 32 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg1LastFrequency",
     [](S& s) {
         s.mpegVersion = 0;
         s.frequency[0] = 2;
     },
     " -b 128 --resample 48 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg2FirstFrequency",
     [](S& s) {
         s.mpegVersion = 1;
         s.frequency[1] = 0;
     },
     " -b 80 --resample 16 -q 5 -m j -e n --replaygain-fast"},
    {"Mpeg25At11025",
     [](S& s) {
         s.mpegVersion = 2;
         s.frequency[2] = 1;
     },
     " -b 80 --resample 11 -q 5 -m j -e n --replaygain-fast"},
    {"FreeFormatCbrIgnoresVersionAndSlider",
     [](S& s) {
         // freeFormat writes --freeformat and puts the typed freeFormatBitrate in place of the
         // slider's value. The version still decides --resample 24.
         s.freeFormat = true;
         s.freeFormatBitrate = "640";
         s.mpegVersion = 1;
         s.cbrPosition = 13;
     },
     " --freeformat -b 640 --resample 24 -q 5 -m j -e n --replaygain-fast"},
    {"CbrWritesNoLimits",
     [](S& s) {
         // In CBR mode, the limit indices and limitMin write nothing.
         s.maxIndex[2] = 14;
         s.minIndex[2] = 0;
         s.limitMin = true;
     },
     " -b 128 -q 5 -m j -e n --replaygain-fast"},
    {"AbrWithAllLimitsAutomatic",
     [](S& s) {
         // ABR with the default limits writes only --abr and the default abrBitrate text, 128.
         // limitMin adds no -F because no minimum is set.
         s.mode = S::Mode::Abr;
         s.limitMin = true;
     },
     " --abr 128 -q 5 -m j -e n --replaygain-fast"},
    {"EmptiedAbrEdit",
     [](S& s) {
         s.mode = S::Mode::Abr;
         // An emptied abrBitrate leaves --abr, its separating space and nothing else, so two
         // spaces come before -q.
         s.abrBitrate = "";
     },
     " --abr  -q 5 -m j -e n --replaygain-fast"},
    {"VbrMpeg2WithLimitsAndForcedMinimum",
     [](S& s) {
         // For version 1, maxIndex 7 gives -B 64 and minIndex 1 gives -b 16. Because a minimum is
         // present, limitMin adds -F after both. VBR writes -V with vbrPosition (default 4), and
         // --vbr-old while vbrOld is set.
         s.mode = S::Mode::Vbr;
         s.mpegVersion = 1;
         s.maxIndex[1] = 7;
         s.minIndex[1] = 1;
         s.limitMin = true;
     },
     " -V 4 --vbr-old -B 64 -b 16 -F --resample 24 -q 5 -m j -e n --replaygain-fast"},
    {"VbrMpeg1Limits",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         s.mpegVersion = 0;
         s.maxIndex[0] = 13;
         s.minIndex[0] = 0;
     },
     " -V 4 --vbr-old -B 320 -b 32 --resample 44 -q 5 -m j -e n --replaygain-fast"},
    {"VbrAutomaticMaximum",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         s.maxIndex[2] = 14;
     },
     " -V 4 --vbr-old -B 192 -q 5 -m j -e n --replaygain-fast"},
    {"VbrAutomaticMinimum",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         s.minIndex[2] = 17;
     },
     " -V 4 --vbr-old -b 320 -q 5 -m j -e n --replaygain-fast"},
    {"ForcedMinimumNeedsAMinimum",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         // Only a maximum is set (-B 8 from index 0), so limitMin writes nothing; -F appears only
         // alongside -b.
         s.maxIndex[2] = 0;
         s.limitMin = true;
     },
     " -V 4 --vbr-old -B 8 -q 5 -m j -e n --replaygain-fast"},
    {"MaximumBelowMinimumIsWrittenAsChosen",
     [](S& s) {
         // Index 0 gives 8 and index 17 gives 320. Both are written as chosen even though the
         // maximum is below the minimum, and ABR writes limits just as VBR does.
         s.mode = S::Mode::Abr;
         s.maxIndex[2] = 0;
         s.minIndex[2] = 17;
     },
     " --abr 128 -B 8 -b 320 -q 5 -m j -e n --replaygain-fast"},
    {"VbrNewAlgorithmAtZero",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         s.vbrPosition = 0;
         // -V takes the slider position directly, and clearing vbrOld switches to --vbr-new.
         s.vbrOld = false;
     },
     " -V 0 --vbr-new -q 5 -m j -e n --replaygain-fast"},
    {"VbrAtNine",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         s.vbrPosition = 9;
     },
     " -V 9 --vbr-old -q 5 -m j -e n --replaygain-fast"},
    {"TagRemoveFollowsTheAlgorithmInVbr",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         // -t goes between the algorithm option and the limits, and the next row shows it is
         // written only in VBR. maxIndex 10 in list 2 gives -B 112.
         s.tagRemove = true;
         s.maxIndex[2] = 10;
     },
     " -V 4 --vbr-old -t -B 112 -q 5 -m j -e n --replaygain-fast"},
    {"TagRemoveCountsOnlyInVbr",
     [](S& s) {
         s.mode = S::Mode::Abr;
         s.tagRemove = true;
     },
     " --abr 128 -q 5 -m j -e n --replaygain-fast"},
    {"AutomaticVersionResamplesToTheChosenFrequency", [](S& s) { s.autoFrequency = 7; },
     " -b 128 --resample 44.1 -q 5 -m j -e n --replaygain-fast"},
    {"AutomaticVersionLowestFrequency", [](S& s) { s.autoFrequency = 0; },
     " -b 128 --resample 8 -q 5 -m j -e n --replaygain-fast"},
    {"AutomaticVersionLimitsFollowTheShownLists",
     [](S& s) {
         s.mode = S::Mode::Vbr;
         // With the default version, autoFrequency picks the --resample text: 7 gives 44.1, 4
         // gives 22.05 and 0 gives 8. autoLimitLists 1 makes the maximum come from maxIndex[1],
         // where 12 gives -B 144, and maxIndex[2] is ignored.
         s.autoFrequency = 4;
         s.autoLimitLists = 1;
         s.maxIndex[1] = 12;
         s.maxIndex[2] = 0;
     },
     " -V 4 --vbr-old -B 144 --resample 22.05 -q 5 -m j -e n --replaygain-fast"},
    {"FixedVersionIgnoresTheAutomaticFrequency",
     [](S& s) {
         // A fixed version resamples from its own frequency entry and ignores autoFrequency.
         s.mpegVersion = 0;
         s.autoFrequency = 0;
     },
     " -b 128 --resample 44 -q 5 -m j -e n --replaygain-fast"},
    {"SpeedAtZero", [](S& s) { s.speedPosition = 0; }, " -b 128 -q 0 -m j -e n --replaygain-fast"},
    {"SpeedAtNine", [](S& s) { s.speedPosition = 9; }, " -b 128 -q 9 -m j -e n --replaygain-fast"},
    {"ChannelModeMono", [](S& s) { s.channelMode = 0; },
     " -b 128 -q 5 -m m -e n --replaygain-fast"},
    {"ChannelModeStereo", [](S& s) { s.channelMode = 1; },
     " -b 128 -q 5 -m s -e n --replaygain-fast"},
    {"ChannelModeForcedMs", [](S& s) { s.channelMode = 3; },
     " -b 128 -q 5 -m f -e n --replaygain-fast"},
    {"ChannelModeDual", [](S& s) { s.channelMode = 4; },
     " -b 128 -q 5 -m d -e n --replaygain-fast"},
    {"ChannelModeIntensity", [](S& s) { s.channelMode = 5; },
     " -b 128 -q 5 -m i -e n --replaygain-fast"},
    {"ChannelModeAutomatic", [](S& s) { s.channelMode = 6; },
     " -b 128 -q 5 -m a -e n --replaygain-fast"},
    {"AllFourAthBoxesInTestOrder",
     [](S& s) {
         // The four ATH options follow -m in this order, and --athlower takes the athLowerBy text.
         s.noAth = s.athShort = s.athOnly = s.athLower = true;
         s.athLowerBy = "3";
     },
     " -b 128 -q 5 -m j --noath --athshort --athonly --athlower 3 -e n --replaygain-fast"},
    {"EmptiedAthEdit",
     [](S& s) {
         s.athLower = true;
         // An emptied value gives two spaces. The next row shows that out-of-range text is written
         // as typed.
         s.athLowerBy = "";
     },
     " -b 128 -q 5 -m j --athlower  -e n --replaygain-fast"},
    {"AthAboveItsRangeIsWrittenAsTyped",
     [](S& s) {
         s.athLower = true;
         s.athLowerBy = "250";
     },
     " -b 128 -q 5 -m j --athlower 250 -e n --replaygain-fast"},
    {"NoHistogramNeedsTheProgressBox",
     [](S& s) {
         // --nohist is written only while check is set, which it is by default. It goes between
         // the ISO option and -c.
         s.noHistogram = true;
         s.check = false;
     },
     " -b 128 -q 5 -m j -e n --replaygain-fast"},
    {"NoHistogramBetweenIsoAndCopyright",
     [](S& s) {
         s.noHistogram = true;
         s.iso = true;
         s.copyright = true;
     },
     " -b 128 -q 5 -m j --strictly-enforce-ISO --nohist -c -e n --replaygain-fast"},
    {"HeaderAndStreamFlagsInOrder",
     [](S& s) { s.copyright = s.copy = s.errorProtection = s.noReservoir = true; },
     " -b 128 -q 5 -m j -c -o -pt --nores -e n --replaygain-fast"},
    {"AthLowerAloneFollowsTheModeAndPrecedesIso",
     [](S& s) {
         // The ATH option goes after -m m and before the ISO option.
         s.athLower = true;
         s.athLowerBy = "12";
         s.iso = true;
         s.channelMode = 0;
     },
     " -b 128 -q 5 -m m --athlower 12 --strictly-enforce-ISO -e n --replaygain-fast"},
    {"ErrorProtection", [](S& s) { s.errorProtection = true; },
     " -b 128 -q 5 -m j -pt -e n --replaygain-fast"},
    {"DeEmphasis5015", [](S& s) { s.deEmphasis = 1; }, " -b 128 -q 5 -m j -e 5 --replaygain-fast"},
    {"DeEmphasisCitt", [](S& s) { s.deEmphasis = 2; }, " -b 128 -q 5 -m j -e c --replaygain-fast"},
    {"ReplayGainAccurate", [](S& s) { s.replayGain = 1; },
     " -b 128 -q 5 -m j -e n --replaygain-accurate"},
    {"ReplayGainNone", [](S& s) { s.replayGain = 2; }, " -b 128 -q 5 -m j -e n --noreplaygain"},
};

// Each row runs in both path styles. The single-line rows show -q taking speedPosition as it is;
// channelMode 0, 1, 3, 4, 5 and 6 giving m, s, f, d, i and a; deEmphasis 1 and 2 giving 5 and c;
// and replayGain 1 and 2 giving --replaygain-accurate and --noreplaygain.
INSTANTIATE_TEST_SUITE_P(Settings, LameOptions,
                         testing::Combine(testing::ValuesIn(kOptionCases), test::bothStyles()),
                         test::CaseAndStyleName());

struct FileCase {
    const char* name;
    PathStyle style;
    const char* lame;
    const char* folder;
    const char* item;
    const char* line;
};

class LameFiles : public testing::TestWithParam<FileCase> {};

TEST_P(LameFiles, CopyTheItemAndNameTheOutputAfterIt) {
    const FileCase& c = GetParam();
    Job job;
    job.style = c.style;
    job.codecs.lame = c.lame;
    job.outputFolder = c.folder;
    job.items = {c.item};
    // {} gives default settings, so every expected line carries the default options.
    EXPECT_EQ(composeLameCommand({}, job, 0), c.line);
}

// Only the last extension is replaced, a name without a dot gets .mp3 appended, and .wav becomes
// .mp3. A root folder doubles the separator, a folder of only blanks is used unchanged, and
// spaces, % and multibyte names are copied as they are. In Posix style, $, backquote, double quote
// and backslash each get a backslash inside the quotes.
INSTANTIATE_TEST_SUITE_P(
    Names, LameFiles,
    testing::Values(
        FileCase{
            "OnlyTheLastExtensionIsReplaced", PathStyle::Windows, R"(C:\Codec\lame.exe)",
            R"(D:\out)", R"(C:\in\b.c.wav)",
            R"("C:\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\b.c.wav" "D:\out\b.c.mp3")"},
        FileCase{
            "NoExtensionGetsOneAppended", PathStyle::Windows, R"(C:\Codec\lame.exe)", R"(D:\out)",
            R"(C:\in\noext)",
            R"("C:\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\noext" "D:\out\noext.mp3")"},
        FileCase{
            "NameThatIsOnlyAnExtension", PathStyle::Windows, R"(C:\Codec\lame.exe)", R"(D:\out)",
            R"(C:\in\.wav)",
            R"("C:\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\.wav" "D:\out\.mp3")"},
        FileCase{
            "DriveRootGivesTwoBackslashes", PathStyle::Windows, R"(C:\Codec\lame.exe)", R"(D:\)",
            R"(C:\in\b.c.wav)",
            R"("C:\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\b.c.wav" "D:\\b.c.mp3")"},
        FileCase{
            "SpacesPercentAndJapaneseCopiedUnchanged", PathStyle::Windows,
            R"(C:\Program Files\K\Codec\lame.exe)", R"(D:\出力 先)", R"(C:\my music\100% 曲.wav)",
            R"("C:\Program Files\K\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\my music\100% 曲.wav" "D:\出力 先\100% 曲.mp3")"},
        FileCase{"SecondByteBackslashNameStaysWhole", PathStyle::Windows, R"(C:\Codec\lame.exe)",
                 R"(D:\out)", "C:\\in\\表.wav",
                 "\"C:\\Codec\\lame.exe\" -b 128 -q 5 -m j -e n --replaygain-fast "
                 "\"C:\\in\\表.wav\" \"D:\\out\\表.mp3\""},
        FileCase{"EmptyEncoderPathGivesTwoQuotes", PathStyle::Windows, "", R"(D:\out)",
                 R"(C:\in\a.wav)",
                 R"("" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\a.wav" "D:\out\a.mp3")"},
        FileCase{
            "BlanksOnlyFolderIsUsedUnchanged", PathStyle::Windows, R"(C:\Codec\lame.exe)", "   ",
            R"(C:\in\a.wav)",
            R"("C:\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\a.wav" "   \a.mp3")"},
        FileCase{
            "PosixOnlyTheLastExtensionIsReplaced", PathStyle::Posix, "/k/Codec/lame", "/out",
            "/in/b.c.wav",
            R"("/k/Codec/lame" -b 128 -q 5 -m j -e n --replaygain-fast "/in/b.c.wav" "/out/b.c.mp3")"},
        FileCase{
            "PosixNoExtension", PathStyle::Posix, "/k/Codec/lame", "/out", "/in/noext",
            R"("/k/Codec/lame" -b 128 -q 5 -m j -e n --replaygain-fast "/in/noext" "/out/noext.mp3")"},
        FileCase{
            "PosixRootFolderGivesTwoSlashes", PathStyle::Posix, "/k/Codec/lame", "/", "/in/a.wav",
            R"("/k/Codec/lame" -b 128 -q 5 -m j -e n --replaygain-fast "/in/a.wav" "//a.mp3")"},
        FileCase{
            "PosixShellCharactersEscapedInsideTheQuotes", PathStyle::Posix, "/k $x/Codec/lame",
            "/out/`d`", R"(/in/"a" $b\c%.wav)",
            R"("/k \$x/Codec/lame" -b 128 -q 5 -m j -e n --replaygain-fast "/in/\"a\" \$b\\c%.wav" "/out/\`d\`/\"a\" \$b\\c%.mp3")"},
        FileCase{"PosixDoubleByteName", PathStyle::Posix, "/k/Codec/lame", "/out", "/in/表.wav",
                 "\"/k/Codec/lame\" -b 128 -q 5 -m j -e n --replaygain-fast \"/in/表.wav\" "
                 "\"/out/表.mp3\""},
        FileCase{"PosixEmptyEncoderPath", PathStyle::Posix, "", "/out", "/in/a.wav",
                 R"("" -b 128 -q 5 -m j -e n --replaygain-fast "/in/a.wav" "/out/a.mp3")"}),
    [](const auto& row) { return row.param.name; });

// The output path depends only on the file name and the output folder, so items with the same name
// in different folders collide on one output. The two lines still differ by their inputs.
TEST(ComposeLameCommand, TwoItemsOfTheSameNameGiveTheSameOutput) {
    Job job = test::sampleJob(PathStyle::Windows);
    job.items = {R"(C:\a\song.wav)", R"(C:\b\song.wav)"};
    const std::string first = composeLameCommand({}, job, 0);
    const std::string second = composeLameCommand({}, job, 1);
    EXPECT_TRUE(first.ends_with(R"( "D:\out\song.mp3")"));
    EXPECT_TRUE(second.ends_with(R"( "D:\out\song.mp3")"));
    EXPECT_NE(first, second);
}

// In Posix style, the ; typed into abrBitrate gets a backslash, while Windows style writes it as
// typed.
TEST(ComposeLameCommand, PosixValuesCannotEscapeIntoTheShell) {
    LameSettings settings;
    settings.mode = LameSettings::Mode::Abr;
    settings.abrBitrate = "1;touch x";
    EXPECT_EQ(composeLameCommand(settings, test::sampleJob(PathStyle::Posix), 0),
              lineWith(PathStyle::Posix, R"( --abr 1\;touch x)" + std::string(kTail)));
    EXPECT_EQ(composeLameCommand(settings, test::sampleJob(PathStyle::Windows), 0),
              lineWith(PathStyle::Windows, tail(" --abr 1;touch x")));
}

}  // namespace
}  // namespace korvalen
