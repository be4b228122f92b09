/*
 * Checks the command lines that composeDecodeCommand and the per-decoder compose functions build
 * for one item of a Job. It covers which decoder the item's last extension picks, which
 * DecodeSettings reach that decoder and in what order, and how the input and output paths are
 * quoted. The helpers build a Job from a fixed Place for each PathStyle and rebuild the expected
 * line with lineOf, so that the parameterised suites run every case in both Windows and POSIX
 * styles. A few tests spell out whole literal lines, which pins details such as doubled blanks,
 * and decodeItemExtension is checked alongside as the upper-cased last extension.
 */
#include "decode/decode_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/composer_cases.h"

namespace korvalen {
namespace {

// The decoders in a Codec folder, the input folder and the output folder of each style.
struct Place {
    // Program names are appended to this directly in jobFor and lineOf, so the trailing separator
    // is what divides folder and program.
    std::string codec;  // ends in a separator
    // Empty in the POSIX style, where program paths have no suffix.
    std::string exe;    // the programs' suffix
    // Item names are appended directly, as with codec.
    std::string in;     // ends in a separator
    // Has no trailing separator, because the composer adds one; lineOf inserts separator(style)
    // before the output name to match.
    std::string out;
};

// Any style other than Windows gets the POSIX folders.
Place placeOf(PathStyle style) {
    if (style == PathStyle::Windows) {
        return {R"(C:\Tools\Codec\)", ".exe", R"(C:\Music\)", R"(D:\Out)"};
    }
    return {"/opt/korvalen/Codec/", "", "/music/", "/out"};
}

// A relative name written with slashes, in the style's separators.
std::string inStyle(std::string name, PathStyle style) {
    // Only '/' is replaced, so in the POSIX style the name comes back unchanged, and a backslash
    // already in a name stays in either style.
    for (char& c : name) {
        if (c == '/') {
            c = separator(style);
        }
    }
    return name;
}

// Sets all four decoder paths and makes one full input path per name; for example, Windows and
// "m/a.wv" give C:\Music\m\a.wv.
Job jobFor(PathStyle style, const std::vector<std::string>& names) {
    const Place place = placeOf(style);
    Job job;
    job.style = style;
    // These program names must match kPrograms in lineOf, or every lineOf expectation would differ
    // from the composed line.
    job.codecs.lame = place.codec + "lame" + place.exe;
    job.codecs.wvUnpack = place.codec + "wvunpack" + place.exe;
    job.codecs.ttaEnc = place.codec + "ttaenc" + place.exe;
    job.codecs.neroDec = place.codec + "neroAacDec" + place.exe;
    for (const std::string& name : names) {
        job.items.push_back(place.in + inStyle(name, style));
    }
    job.outputFolder = place.out;
    return job;
}

// The enumerator order indexes kPrograms in lineOf, so it must stay Lame, WvUnpack, Tta, Nero.
enum class Decoder { Lame, WvUnpack, Tta, Nero };

// Wraps the text in double quotes without escaping anything, so lineOf expectations hold only for
// names without the characters the POSIX composer escapes (see
// PosixShellCharactersStayInsideTheQuotes).
std::string quotedText(const std::string& text) {
    return '"' + text + '"';
}

// What stands before the quoted output: wvunpack on POSIX systems takes it after -o.
std::string outputWord(PathStyle style, Decoder decoder) {
    // The Nero decoder names its output after -of in both styles.
    if (decoder == Decoder::Nero) {
        return " -of ";
    }
    // Every other case is a single blank, such as wvunpack on Windows and every lame or ttaenc
    // line.
    return decoder == Decoder::WvUnpack && style == PathStyle::Posix ? " -o " : " ";
}

// The whole line a decoder writes for the item name with these options, in a style.
std::string lineOf(PathStyle style, Decoder decoder, const std::string& options,
                   const std::string& name, const std::string& outName) {
    // Joins the quoted program, the options exactly as given, " -if " for Nero or a blank
    // otherwise, the quoted input, outputWord and the quoted output; options therefore carry their
    // own leading blank.
    const Place place = placeOf(style);
    static const char* const kPrograms[] = {"lame", "wvunpack", "ttaenc", "neroAacDec"};
    return quotedText(place.codec + kPrograms[static_cast<int>(decoder)] + place.exe) + options +
           (decoder == Decoder::Nero ? " -if " : " ") +
           quotedText(place.in + inStyle(name, style)) + outputWord(style, decoder) +
           quotedText(place.out + separator(style) + inStyle(outName, style));
}

// The options each decoder writes at the panel's start-up settings.
std::string defaultOptions(Decoder decoder) {
    // The TTA default keeps a trailing blank, so a default TTA line has two blanks before the
    // quoted input; wvunpack and Nero add nothing.
    switch (decoder) {
        case Decoder::Lame:
            return " --decode";
        case Decoder::Tta:
            return " -d ";
        default:
            return "";
    }
}

// Literal Windows lines: item 0 at defaults, then item 1 with both lame boxes set, where -t is
// written before -x.
TEST(DecodeExamples, LameLinesAsWritten) {
    Job job = jobFor(PathStyle::Windows, {"a.mp3", "B.MP3"});
    EXPECT_EQ(composeDecodeCommand({}, job, 0),
              R"("C:\Tools\Codec\lame.exe" --decode "C:\Music\a.mp3" "D:\Out\a.wav")");
    DecodeSettings both;
    both.lameNoHeader = both.lameByteSwap = true;
    EXPECT_EQ(composeDecodeCommand(both, job, 1),
              R"("C:\Tools\Codec\lame.exe" --decode -t -x "C:\Music\B.MP3" "D:\Out\B.wav")");
}

// The composer writes the set boxes in its own fixed order, so -d comes before -t here.
TEST(DecodeExamples, WvUnpackLinesAsWritten) {
    Job job = jobFor(PathStyle::Windows, {"a.wv"});
    EXPECT_EQ(composeDecodeCommand({}, job, 0),
              R"("C:\Tools\Codec\wvunpack.exe" "C:\Music\a.wv" "D:\Out\a.wav")");
    DecodeSettings visible;
    WvUnpackOptions& o = visible.wvUnpack;
    o.b = o.t = o.d = o.r = o.i = o.q = o.y = true;
    EXPECT_EQ(
        composeDecodeCommand(visible, job, 0),
        R"("C:\Tools\Codec\wvunpack.exe" -b -d -i -q -r -t -y "C:\Music\a.wv" "D:\Out\a.wav")");
}

// Only wvunpack in the POSIX style puts -o before the output.
TEST(DecodeExamples, PosixWvUnpackNamesItsOutputAfterO) {
    DecodeSettings settings;
    settings.wvUnpack.y = true;
    EXPECT_EQ(composeDecodeCommand(settings, jobFor(PathStyle::Posix, {"a.wv"}), 0),
              R"("/opt/korvalen/Codec/wvunpack" -y "/music/a.wv" -o "/out/a.wav")");
}

// Item 1 is an .mp4, so the same settings give a Nero line with no TTA options. For TTA, -dx takes
// the place of -d, and -u and -s each carry a trailing blank, which doubles the blanks between
// options.
TEST(DecodeExamples, TtaAndNeroLinesAsWritten) {
    Job job = jobFor(PathStyle::Windows, {"a.tta", "b.mp4"});
    EXPECT_EQ(composeDecodeCommand({}, job, 0),
              R"("C:\Tools\Codec\ttaenc.exe" -d  "C:\Music\a.tta" "D:\Out\a.wav")");
    DecodeSettings all;
    all.ttaExtensible = all.ttaQuiet = all.ttaDeleteInput = true;
    EXPECT_EQ(composeDecodeCommand(all, job, 0),
              R"("C:\Tools\Codec\ttaenc.exe" -dx  -u  -s  "C:\Music\a.tta" "D:\Out\a.wav")");
    EXPECT_EQ(composeDecodeCommand(all, job, 1),
              R"("C:\Tools\Codec\neroAacDec.exe" -if "C:\Music\b.mp4" -of "D:\Out\b.wav")");
}

// Which decoder an item gets, by its name alone, at the start-up settings.
struct DispatchCase {
    const char* name;
    const char* item;  // below the input folder, slashes for separators
    // What decodeItemExtension must return: the last extension upper-cased with its dot, or empty
    // when no dot follows the last separator.
    const char* extension;
    Decoder decoder;
    // The output file name: the base name with its last extension replaced by .wav, or .wav
    // appended when there is none; any folder part of the item is dropped.
    const char* outName;
};

// Each case runs in both path styles through test::bothStyles.
class DecodeDispatch : public testing::TestWithParam<std::tuple<DispatchCase, PathStyle>> {};

// Uses the default settings, so the expected options come from defaultOptions.
TEST_P(DecodeDispatch, PicksTheDecoderByTheUpperCaseExtension) {
    const auto& [c, style] = GetParam();
    const Job job = jobFor(style, {c.item});
    EXPECT_EQ(decodeItemExtension(job, 0), c.extension);
    EXPECT_EQ(composeDecodeCommand({}, job, 0),
              lineOf(style, c.decoder, defaultOptions(c.decoder), c.item, c.outName));
}

// Only .MP3, .WV and .TTA pick their own decoders, whatever their case. Every other extension goes
// to Nero, including .WAV, none, a lone dot, .MP33, a trailing blank and full-width letters, which
// are left as they are. A dot inside a folder name is not an extension.
INSTANTIATE_TEST_SUITE_P(
    Extensions, DecodeDispatch,
    testing::Combine(
        testing::Values(
            DispatchCase{"Mp3Lower", "a.mp3", ".MP3", Decoder::Lame, "a.wav"},
            DispatchCase{"Mp3Upper", "B.MP3", ".MP3", Decoder::Lame, "B.wav"},
            DispatchCase{"Mp3Mixed", "Song Name.Mp3", ".MP3", Decoder::Lame, "Song Name.wav"},
            DispatchCase{"Mp3MixedOther", "x.mP3", ".MP3", Decoder::Lame, "x.wav"},
            DispatchCase{"WvLower", "a.wv", ".WV", Decoder::WvUnpack, "a.wav"},
            DispatchCase{"WvUpper", "a.WV", ".WV", Decoder::WvUnpack, "a.wav"},
            DispatchCase{"WvMixed", "a.Wv", ".WV", Decoder::WvUnpack, "a.wav"},
            DispatchCase{"TtaLower", "c.tta", ".TTA", Decoder::Tta, "c.wav"},
            DispatchCase{"TtaUpper", "c.TTA", ".TTA", Decoder::Tta, "c.wav"},
            DispatchCase{"TtaMixed", "c.tTa", ".TTA", Decoder::Tta, "c.wav"},
            DispatchCase{"Mp4", "b.mp4", ".MP4", Decoder::Nero, "b.wav"},
            DispatchCase{"M4a", "b.M4A", ".M4A", Decoder::Nero, "b.wav"},
            DispatchCase{"Aac", "b.aac", ".AAC", Decoder::Nero, "b.wav"},
            DispatchCase{"WavKeepsItsName", "w.wav", ".WAV", Decoder::Nero, "w.wav"},
            DispatchCase{"NoExtension", "track", "", Decoder::Nero, "track.wav"},
            DispatchCase{"StopInTheFolderOnly", "My.Music/track", "", Decoder::Nero, "track.wav"},
            DispatchCase{"StopAtTheEnd", "a.", ".", Decoder::Nero, "a.wav"},
            DispatchCase{"NameThatIsOnlyAnExtension", ".mp3", ".MP3", Decoder::Lame, ".wav"},
            DispatchCase{"LastExtensionCounts", "a.mp3.wv", ".WV", Decoder::WvUnpack, "a.mp3.wav"},
            DispatchCase{"LastExtensionCountsTheOtherWay", "a.wv.mp3", ".MP3", Decoder::Lame,
                         "a.wv.wav"},
            DispatchCase{"ExtensionMustMatchWhole", "a.mp33", ".MP33", Decoder::Nero, "a.wav"},
            DispatchCase{"PrefixOfAnExtension", "a.mp", ".MP", Decoder::Nero, "a.wav"},
            DispatchCase{"TrailingBlankIsPartOfTheExtension", "a.mp3 ", ".MP3 ", Decoder::Nero,
                         "a.wav"},
            DispatchCase{"DoubleByteName", "表.Mp3", ".MP3", Decoder::Lame, "表.wav"},
            DispatchCase{"DoubleByteExtensionIsLeftAlone", "a.ｍｐ３", ".ｍｐ３", Decoder::Nero,
                         "a.wav"}),
        test::bothStyles()),
    test::CaseAndStyleName());

// A decoder's line with one change of the panel's settings.
struct OptionCase {
    const char* name;
    const char* item;
    // Applied to default DecodeSettings before composing; an empty lambda keeps the defaults.
    std::function<void(DecodeSettings&)> change;
    Decoder decoder;
    // Taken as is by lineOf, so it includes the leading blank and, for TTA, the trailing blanks.
    const char* options;  // everything between the quoted decoder and the input
};

class DecoderOptions : public testing::TestWithParam<std::tuple<OptionCase, PathStyle>> {};

TEST_P(DecoderOptions, ComposeTheWholeLine) {
    const auto& [c, style] = GetParam();
    DecodeSettings settings;
    c.change(settings);
    const Job job = jobFor(style, {c.item});
    const std::string item(c.item);
    // Replaces everything from the last dot with .wav; every item here has a dot and no folder, so
    // this matches the composer's naming.
    const std::string outName = item.substr(0, item.rfind('.')) + ".wav";
    EXPECT_EQ(composeDecodeCommand(settings, job, 0),
              lineOf(style, c.decoder, c.options, c.item, outName));
}

using D = DecodeSettings;

// These cases show that settings for other decoders never change a line, and that each decoder
// writes its options in a fixed order whichever of them are set.
const OptionCase kOptionCases[] = {
    {"LameDefaults", "a.mp3", [](D&) {}, Decoder::Lame, " --decode"},
    {"LameBothBoxesHeaderFirst", "B.MP3", [](D& s) { s.lameNoHeader = s.lameByteSwap = true; },
     Decoder::Lame, " --decode -t -x"},
    {"LameNoHeaderOnly", "a.mp3", [](D& s) { s.lameNoHeader = true; }, Decoder::Lame,
     " --decode -t"},
    {"LameByteSwapOnly", "a.mp3", [](D& s) { s.lameByteSwap = true; }, Decoder::Lame,
     " --decode -x"},
    {"LameIgnoresTheOtherTabs", "a.mp3",
     [](D& s) {
         // Boxes from the wvunpack and TTA tabs, and clearing check, leave the lame line at its
         // default.
         s.wvUnpack.d = s.ttaExtensible = s.ttaDeleteInput = true;
         s.check = false;
     },
     Decoder::Lame, " --decode"},
    {"WvUnpackDefaults", "a.wv", [](D&) {}, Decoder::WvUnpack, ""},
    {"WvUnpackAllVisibleBoxes", "a.wv",
     [](D& s) {
         WvUnpackOptions& o = s.wvUnpack;
         o.b = o.t = o.d = o.r = o.i = o.q = o.y = true;
     },
     Decoder::WvUnpack, " -b -d -i -q -r -t -y"},
    {"WvUnpackDeleteBeforeTimestamp", "a.wv", [](D& s) { s.wvUnpack.t = s.wvUnpack.d = true; },
     Decoder::WvUnpack, " -d -t"},
    {"WvUnpackHiddenBoxesKeepTheirPlaces", "a.WV",
     [](D& s) {
         WvUnpackOptions& o = s.wvUnpack;
         // All fourteen boxes give fourteen options, with the boxes outside the earlier visible
         // set placed among those options in the composer's order.
         o.b = o.c = o.cc = o.d = o.i = o.m = o.q = o.r = o.s = o.ss = o.t = o.v = o.w = o.y = true;
     },
     Decoder::WvUnpack, " -b -c -cc -d -i -m -q -r -s -ss -t -v -w -y"},
    {"WvUnpackIgnoresTheOtherTabs", "a.wv", [](D& s) { s.lameNoHeader = s.ttaQuiet = true; },
     Decoder::WvUnpack, ""},
    {"TtaDefaults", "c.tta", [](D&) {}, Decoder::Tta, " -d "},
    {"TtaExtensibleOnly", "c.TTA", [](D& s) { s.ttaExtensible = true; }, Decoder::Tta, " -dx "},
    {"TtaDeleteBeforeQuiet", "c.tta", [](D& s) { s.ttaQuiet = s.ttaDeleteInput = true; },
     Decoder::Tta, " -d  -u  -s "},
    {"TtaQuietOnly", "c.tta", [](D& s) { s.ttaQuiet = true; }, Decoder::Tta, " -d  -s "},
    {"TtaAllThree", "c.tta", [](D& s) { s.ttaExtensible = s.ttaQuiet = s.ttaDeleteInput = true; },
     Decoder::Tta, " -dx  -u  -s "},
    {"TtaIgnoresTheOtherTabs", "c.tta", [](D& s) { s.lameByteSwap = s.wvUnpack.q = true; },
     Decoder::Tta, " -d "},
    {"NeroHasNoOptions", "b.mp4",
     [](D& s) {
         // Every lame and TTA flag set here, plus a wvunpack box, still leaves the Nero line
         // without options.
         s.lameNoHeader = s.lameByteSwap = s.ttaExtensible = s.ttaQuiet = true;
         s.wvUnpack.y = true;
     },
     Decoder::Nero, ""},
};

INSTANTIATE_TEST_SUITE_P(Settings, DecoderOptions,
                         testing::Combine(testing::ValuesIn(kOptionCases), test::bothStyles()),
                         test::CaseAndStyleName());

class DecodeList : public testing::TestWithParam<PathStyle> {};

// One Job with seven items, each index composed on its own: "six" has no extension and goes to
// Nero, and "seven.mp3.wv" goes by its last extension.
TEST_P(DecodeList, MixedItemsGetTheirOwnDecoderLineByLine) {
    const PathStyle style = GetParam();
    const std::vector<std::string> names = {"one.mp3",  "two.wv", "three.TTA",   "four.mp4",
                                            "five.Mp3", "six",    "seven.mp3.wv"};
    const Job job = jobFor(style, names);
    const std::vector<std::string> expected = {
        lineOf(style, Decoder::Lame, " --decode", "one.mp3", "one.wav"),
        lineOf(style, Decoder::WvUnpack, "", "two.wv", "two.wav"),
        lineOf(style, Decoder::Tta, " -d ", "three.TTA", "three.wav"),
        lineOf(style, Decoder::Nero, "", "four.mp4", "four.wav"),
        lineOf(style, Decoder::Lame, " --decode", "five.Mp3", "five.wav"),
        lineOf(style, Decoder::Nero, "", "six", "six.wav"),
        lineOf(style, Decoder::WvUnpack, "", "seven.mp3.wv", "seven.mp3.wav"),
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Streaming the index makes a failure name the item it came from.
        EXPECT_EQ(composeDecodeCommand({}, job, i), expected[i]) << "item " << i;
    }
}

// With every program path empty, the program is written as "" and the rest of the line is
// unchanged, so composing still gives a line.
TEST_P(DecodeList, MissingDecodersGiveEmptyQuotedPaths) {
    const PathStyle style = GetParam();
    Job job = jobFor(style, {"a.mp3", "a.wv", "a.tta", "a.mp4"});
    // Clears all four decoder paths at once.
    job.codecs = {};
    const std::string in = placeOf(style).in;
    // The output folder with the separator the composer adds.
    const std::string out = placeOf(style).out + separator(style);
    EXPECT_EQ(composeDecodeCommand({}, job, 0),
              R"("" --decode ")" + in + R"(a.mp3" ")" + out + R"(a.wav")");
    // outputWord is reused so that one expectation fits the blank on Windows and -o on POSIX.
    EXPECT_EQ(composeDecodeCommand({}, job, 1), R"("" ")" + in + R"(a.wv")" +
                                                    outputWord(style, Decoder::WvUnpack) + '"' +
                                                    out + R"(a.wav")");
    EXPECT_EQ(composeDecodeCommand({}, job, 2),
              R"("" -d  ")" + in + R"(a.tta" ")" + out + R"(a.wav")");
    EXPECT_EQ(composeDecodeCommand({}, job, 3),
              R"("" -if ")" + in + R"(a.mp4" -of ")" + out + R"(a.wav")");
}

INSTANTIATE_TEST_SUITE_P(Styles, DecodeList, testing::Values(PathStyle::Windows, PathStyle::Posix),
                         [](const auto& row) { return test::styleName(row.param); });

TEST(DecodeOutput, FolderIsWrittenUnchangedAndSeparatorIsAlwaysAdded) {
    Job windows = jobFor(PathStyle::Windows, {"a.mp4", "b.wv"});
    windows.outputFolder = R"(D:\)";
    EXPECT_EQ(composeNeroDecodeCommand(windows, 0),
              R"("C:\Tools\Codec\neroAacDec.exe" -if "C:\Music\a.mp4" -of "D:\\a.wav")");
    windows.outputFolder = "   ";
    EXPECT_EQ(composeWvUnpackCommand({}, windows, 1),
              R"("C:\Tools\Codec\wvunpack.exe" "C:\Music\b.wv" "   \b.wav")");

    Job posix = jobFor(PathStyle::Posix, {"a.tta"});
    posix.outputFolder = "/";
    EXPECT_EQ(composeTtaDecodeCommand({}, posix, 0),
              R"("/opt/korvalen/Codec/ttaenc" -d  "/music/a.tta" "//a.wav")");
}

TEST(DecodeOutput, PosixShellCharactersStayInsideTheQuotes) {
    Job job = jobFor(PathStyle::Posix, {R"($(rm -r x) "q" `c`\d.wv)"});
    job.outputFolder = "/out $HOME";
    EXPECT_EQ(decodeItemExtension(job, 0), ".WV");
    EXPECT_EQ(composeDecodeCommand({}, job, 0),
              R"("/opt/korvalen/Codec/wvunpack" "/music/\$(rm -r x) \"q\" \`c\`\\d.wv" -o )"
              R"("/out \$HOME/\$(rm -r x) \"q\" \`c\`\\d.wav")");
}

// In the Windows style, % and non-ASCII characters are copied without escaping.
TEST(DecodeOutput, WindowsPercentAndJapaneseAreCopiedUnchanged) {
    Job job = jobFor(PathStyle::Windows, {"100% 曲.mp3"});
    job.outputFolder = R"(D:\出力 先)";
    EXPECT_EQ(
        composeLameDecodeCommand({}, job, 0),
        R"("C:\Tools\Codec\lame.exe" --decode "C:\Music\100% 曲.mp3" "D:\出力 先\100% 曲.wav")");
}

}  // namespace
}  // namespace korvalen
