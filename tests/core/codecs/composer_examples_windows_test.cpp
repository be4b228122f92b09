// The composers' lines as the batch file holds them on a Japanese Windows: in code page 932,
// byte for byte. One row for each example; Japanese text is written as its code page bytes.
#include <windows.h>

#include <gtest/gtest.h>

#include "aac/faac_command.h"
#include "aac/nero_command.h"
#include "decode/decode_command.h"
#include "job/batch.h"
#include "lossless/tta_command.h"
#include "lossless/wavpack_command.h"
#include "mp3/lame_command.h"
#include "platform/host.h"

namespace korvalen {
namespace {

// What an example's line reads besides the settings.
struct Files {
    // Defaults give item C:\Music\a.wav written into D:\Out, and examples override single fields
    // with designated initialisers. The program folder ends with a backslash; the output folder
    // does not.
    std::string program = R"(C:\Tools\)";  // empty: no program was found in its Codec folder
    std::string item = R"(C:\Music\a.wav)";
    std::string folder = R"(D:\Out)";
};

// Builds a Windows job with one item. With a program folder, it fills codecs in the aggregate's
// member order with that folder's Codec paths. The sixth and eighth entries both hold the SSE2
// build, and the last is left empty. An empty program folder leaves codecs defaulted.
Job windowsJob(const Files& files) {
    Job job;
    job.style = PathStyle::Windows;
    if (!files.program.empty()) {
        const std::string codec = files.program + "Codec\\";
        // As a scan finds them with only the SSE2 build of the Nero encoder present.
        job.codecs = {codec + "lame.exe",
                      codec + "faac.exe",
                      codec + "wavpack.exe",
                      codec + "wvunpack.exe",
                      codec + "ttaenc.exe",
                      codec + "neroAacEnc_SSE2.exe",
                      codec + "neroAacDec.exe",
                      codec + "neroAacEnc_SSE2.exe",
                      {}};
    }
    // Set even when empty; the Mp3EmptyEncoderPath row then expects the line to start with an
    // empty quoted encoder "".
    job.programFolder = files.program;
    job.items = {files.item};
    job.outputFolder = files.folder;
    return job;
}

// The line of a composer for the settings that change makes of the defaults.
template <typename Settings, typename Composer>
std::string line(Composer compose, void (*change)(Settings&), const Files& files) {
    // Settings is deduced from the function pointer's type, which the wrappers below fix, so a
    // captureless lambda converts at their call. Passing a lambda straight to line would fail
    // deduction. nullptr keeps the default settings, and item 0 is composed.
    Settings settings;
    if (change != nullptr) {
        change(settings);
    }
    return compose(settings, windowsJob(files), 0);
}

using S = LameSettings;
using D = DecodeSettings;

std::string lame(void (*change)(S&), const Files& files = {}) {
    return line(composeLameCommand, change, files);
}

// No default files here, because the item's extension picks the decoder in the rows below. .mp3 in
// any letter case goes to lame --decode, .wv to wvunpack and .tta to ttaenc -d. Anything else,
// even a name with no extension, goes to neroAacDec.
std::string decode(void (*change)(D&), const Files& files) {
    return line(composeDecodeCommand, change, files);
}

using F = FaacSettings;
using N = NeroSettings;

std::string faac(void (*change)(F&), const Files& files = {}) {
    return line(composeFaacCommand, change, files);
}

std::string nero(void (*change)(N&), const Files& files = {}) {
    return line(composeNeroCommand, change, files);
}

using W = WavPackSettings;
using T = TtaSettings;

std::string wavPack(void (*change)(W&), const Files& files = {}) {
    return line(composeWavPackCommand, change, files);
}

std::string tta(void (*change)(T&), const Files& files = {}) {
    return line(composeTtaCommand, change, files);
}

// The LAME line of the default files with these options between encoder and files.
std::string lameWith(std::string_view options) {
    // options must begin with a space; it is spliced between the quoted encoder and the quoted
    // files.
    return R"("C:\Tools\Codec\lame.exe")" + std::string(options) +
           R"( "C:\Music\a.wav" "D:\Out\a.mp3")";
}

struct Example {
    const char* name;
    std::string line;   // as composed, in UTF-8
    std::string bytes;  // as the batch file holds it, in code page 932
};

class ComposerExamples : public testing::TestWithParam<Example> {};

// Each composed line is converted by toBatchCodePage and must equal the expected bytes exactly.
// The first assertion stops the test on a system whose ANSI code page is not 932, and an empty
// optional fails it.
TEST_P(ComposerExamples, HoldInCodePage932ByteForByte) {
    ASSERT_EQ(::GetACP(), 932u) << "the tests run with a Japanese locale";
    const SystemHost host(R"(C:\Tools\)");
    const std::optional<std::string> bytes = host.toBatchCodePage(GetParam().line);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, GetParam().bytes);
}

// kExamples is filled by calling the composers during static initialisation, before any test runs.
// The naming rows show the rules: only the last extension is replaced (b.c.wav gives b.c.mp3), and
// a name without one gains it (noext gives noext.mp3). ".wav" becomes ".mp3", a full stop in a
// folder name is not an extension, and a separator is added even after "D:\", giving
// "D:\\b.c.mp3". The SecondByteBackslash rows expect each two-byte character kept whole, never
// split at a byte equal to a backslash.
const Example kExamples[] = {
    {"Mp3StartUp", lame(nullptr),
     R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\Music\a.wav" "D:\Out\a.mp3")"},
    {"Mp3Mpeg1SliderAtZero", lame([](S& s) {
         // With mpegVersion 0, slider position 0 gives -b 32 and --resample 44. Under versions 1
         // and 2, position 13 gives 160 with --resample 24 and 12. The default position gives 80
         // under version 1 but 128 under version 0.
         s.mpegVersion = 0;
         s.cbrPosition = 0;
     }),
     lameWith(" -b 32 --resample 44 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3Mpeg2SliderAtTop", lame([](S& s) {
         s.mpegVersion = 1;
         s.cbrPosition = 13;
     }),
     lameWith(" -b 160 --resample 24 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3Mpeg25SliderAtTop", lame([](S& s) {
         s.mpegVersion = 2;
         s.cbrPosition = 13;
     }),
     lameWith(" -b 160 --resample 12 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3Mpeg2SliderAtEight", lame([](S& s) { s.mpegVersion = 1; }),
     lameWith(" -b 80 --resample 24 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3Mpeg1DefaultFrequency", lame([](S& s) { s.mpegVersion = 0; }),
     lameWith(" -b 128 --resample 44 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3Mpeg25At11025", lame([](S& s) {
         // Setting frequency[2] to 1 under version 2 turns --resample 12 into 11, with the default
         // position's 80 kept.
         s.mpegVersion = 2;
         s.frequency[2] = 1;
     }),
     lameWith(" -b 80 --resample 11 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3FreeFormat640", lame([](S& s) {
         // The typed free-format bitrate replaces the 160 that position 13 would give, and
         // --freeformat comes first.
         s.freeFormat = true;
         s.freeFormatBitrate = "640";
         s.mpegVersion = 1;
         s.cbrPosition = 13;
     }),
     lameWith(" --freeformat -b 640 --resample 24 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3AbrWithAutomaticLimits", lame([](S& s) {
         // ABR writes --abr with the typed bitrate, 128 by default, and neither -b nor a resample
         // option; limitMin adds nothing here.
         s.mode = S::Mode::Abr;
         s.limitMin = true;
     }),
     lameWith(" --abr 128 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3VbrMpeg2Limits", lame([](S& s) {
         // Under version 1, maxIndex[1] of 7 and minIndex[1] of 1 give -B 64 and -b 16, and
         // limitMin adds -F, all after -V 4 --vbr-old.
         s.mode = S::Mode::Vbr;
         s.mpegVersion = 1;
         s.maxIndex[1] = 7;
         s.minIndex[1] = 1;
         s.limitMin = true;
     }),
     lameWith(" -V 4 --vbr-old -B 64 -b 16 -F --resample 24 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3VbrAutomaticMaximum", lame([](S& s) {
         // Without limitMin, no -b or -F follows; maxIndex[2] of 14 with the default version gives
         // -B 192.
         s.mode = S::Mode::Vbr;
         s.maxIndex[2] = 14;
     }),
     lameWith(" -V 4 --vbr-old -B 192 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3EmptiedAbrEdit", lame([](S& s) {
         // The emptied edit is copied as nothing, which leaves two spaces after --abr.
         s.mode = S::Mode::Abr;
         s.abrBitrate = "";
     }),
     lameWith(" --abr  -q 5 -m j -e n --replaygain-fast")},
    {"Mp3SpeedAtZero", lame([](S& s) { s.speedPosition = 0; }),
     lameWith(" -b 128 -q 0 -m j -e n --replaygain-fast")},
    {"Mp3SpeedAtNine", lame([](S& s) { s.speedPosition = 9; }),
     lameWith(" -b 128 -q 9 -m j -e n --replaygain-fast")},
    {"Mp3ModeAutomatic", lame([](S& s) { s.channelMode = 6; }),
     lameWith(" -b 128 -q 5 -m a -e n --replaygain-fast")},
    {"Mp3ModeMono", lame([](S& s) { s.channelMode = 0; }),
     lameWith(" -b 128 -q 5 -m m -e n --replaygain-fast")},
    {"Mp3AllFourAthBoxes", lame([](S& s) {
         // The four ATH options keep this order between -m and -e, with athLowerBy copied after
         // --athlower.
         s.noAth = s.athShort = s.athOnly = s.athLower = true;
         s.athLowerBy = "3";
     }),
     lameWith(
         " -b 128 -q 5 -m j --noath --athshort --athonly --athlower 3 -e n --replaygain-fast")},
    {"Mp3ErrorProtection", lame([](S& s) { s.errorProtection = true; }),
     lameWith(" -b 128 -q 5 -m j -pt -e n --replaygain-fast")},
    {"Mp3NoReplayGain", lame([](S& s) {
         // replayGain 2 swaps --replaygain-fast for --noreplaygain, and deEmphasis 0 still writes
         // -e n.
         s.deEmphasis = 0;
         s.replayGain = 2;
     }),
     lameWith(" -b 128 -q 5 -m j -e n --noreplaygain")},
    {"Mp3OnlyTheLastExtensionIsReplaced", lame(nullptr, {.item = R"(C:\Music\b.c.wav)"}),
     R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\Music\b.c.wav" "D:\Out\b.c.mp3")"},
    {"Mp3NoExtension", lame(nullptr, {.item = R"(C:\Music\noext)"}),
     R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\Music\noext" "D:\Out\noext.mp3")"},
    {"Mp3OnlyAnExtension", lame(nullptr, {.item = R"(C:\Music\.wav)"}),
     R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\Music\.wav" "D:\Out\.mp3")"},
    {"Mp3DriveRoot", lame(nullptr, {.item = R"(C:\Music\b.c.wav)", .folder = R"(D:\)"}),
     R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\Music\b.c.wav" "D:\\b.c.mp3")"},
    {"Mp3EmptyEncoderPath", lame(nullptr, {.program = ""}),
     R"("" -b 128 -q 5 -m j -e n --replaygain-fast "C:\Music\a.wav" "D:\Out\a.mp3")"},
    {"Mp3SpacesPercentAndJapanese",
     lame(nullptr, {.program = R"(C:\Program Files\K\)",
                    .item = R"(C:\my music\100% 曲.wav)",
                    .folder = R"(D:\出力 先)"}),
     "\"C:\\Program Files\\K\\Codec\\lame.exe\" -b 128 -q 5 -m j -e n --replaygain-fast "
     "\"C:\\my music\\100% \x8B\xC8.wav\" \"D:\\\x8F\x6F\x97\xCD \x90\xE6\\100% \x8B\xC8.mp3\""},
    {"Mp3SecondByteBackslashStaysWhole",
     lame(nullptr, {.program = R"(C:\表\)", .item = R"(C:\表\表.wav)"}),
     "\"C:\\\x95\x5C\\Codec\\lame.exe\" -b 128 -q 5 -m j -e n --replaygain-fast "
     "\"C:\\\x95\x5C\\\x95\x5C.wav\" \"D:\\Out\\\x95\x5C.mp3\""},
    {"DecodeMp3", decode(nullptr, {.item = R"(C:\Music\a.mp3)"}),
     R"("C:\Tools\Codec\lame.exe" --decode "C:\Music\a.mp3" "D:\Out\a.wav")"},
    {"DecodeMp3BothBoxes",
     decode([](D& d) { d.lameNoHeader = d.lameByteSwap = true; }, {.item = R"(C:\Music\B.MP3)"}),
     R"("C:\Tools\Codec\lame.exe" --decode -t -x "C:\Music\B.MP3" "D:\Out\B.wav")"},
    {"DecodeWavPack", decode(nullptr, {.item = R"(C:\Music\a.wv)"}),
     R"("C:\Tools\Codec\wvunpack.exe" "C:\Music\a.wv" "D:\Out\a.wav")"},
    {"DecodeWavPackAllVisibleBoxes",
     decode(
         [](D& d) {
             // Each set box adds a dash and its letter, in the order b d i q r t y.
             auto& o = d.wvUnpack;
             o.b = o.d = o.i = o.q = o.r = o.t = o.y = true;
         },
         {.item = R"(C:\Music\a.wv)"}),
     R"("C:\Tools\Codec\wvunpack.exe" -b -d -i -q -r -t -y "C:\Music\a.wv" "D:\Out\a.wav")"},
    {"DecodeWavPackOfAnMp3Name", decode(nullptr, {.item = R"(C:\Music\a.mp3.wv)"}),
     R"("C:\Tools\Codec\wvunpack.exe" "C:\Music\a.mp3.wv" "D:\Out\a.mp3.wav")"},
    {"DecodeTta", decode(nullptr, {.item = R"(C:\Music\a.tta)"}),
     R"("C:\Tools\Codec\ttaenc.exe" -d  "C:\Music\a.tta" "D:\Out\a.wav")"},
    {"DecodeTtaAllThreeBoxes",
     decode([](D& d) { d.ttaExtensible = d.ttaQuiet = d.ttaDeleteInput = true; },
            {.item = R"(C:\Music\a.tta)"}),
     R"("C:\Tools\Codec\ttaenc.exe" -dx  -u  -s  "C:\Music\a.tta" "D:\Out\a.wav")"},
    {"DecodeNero", decode(nullptr, {.item = R"(C:\Music\b.mp4)"}),
     R"("C:\Tools\Codec\neroAacDec.exe" -if "C:\Music\b.mp4" -of "D:\Out\b.wav")"},
    {"DecodeNeroForAFolderWithAFullStop", decode(nullptr, {.item = R"(C:\My.Music\track)"}),
     R"("C:\Tools\Codec\neroAacDec.exe" -if "C:\My.Music\track" -of "D:\Out\track.wav")"},
    {"DecodeSecondByteBackslashStaysWhole", decode(nullptr, {.item = R"(C:\表\表.MP3)"}),
     "\"C:\\Tools\\Codec\\lame.exe\" --decode \"C:\\\x95\x5C\\\x95\x5C.MP3\" "
     "\"D:\\Out\\\x95\x5C.wav\""},
    {"FaacStartUp", faac(nullptr, {.item = R"(C:\in\song.wav)", .folder = R"(D:\out)"}),
     R"("C:\Tools\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 0 "C:\in\song.wav" "D:\out\song.aac")"},
    {"FaacAbr64", faac([](F& f) {
         // Clearing vbr swaps -q 100 for -b with the typed value, which is copied even above the
         // range (next row).
         f.vbr = false;
         f.abrBitrate = "64";
     }),
     R"("C:\Tools\Codec\faac.exe" -b 64 -c 16000 --obj-type LC --shortctl 0 "C:\Music\a.wav" "D:\Out\a.aac")"},
    {"FaacAbrAboveTheRange", faac([](F& f) {
         f.vbr = false;
         f.abrBitrate = "200";
     }),
     R"("C:\Tools\Codec\faac.exe" -b 200 -c 16000 --obj-type LC --shortctl 0 "C:\Music\a.wav" "D:\Out\a.aac")"},
    {"FaacMpeg4", faac([](F& f) {
         // forceMpeg adds --mpeg-vers with the typed version right after --obj-type.
         f.forceMpeg = true;
         f.mpegVersion = "4";
     }),
     R"("C:\Tools\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --mpeg-vers 4 --shortctl 0 "C:\Music\a.wav" "D:\Out\a.aac")"},
    {"FaacNoLong", faac([](F& f) { f.blockType = F::BlockType::NoLong; }),
     R"("C:\Tools\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 2 "C:\Music\a.wav" "D:\Out\a.aac")"},
    {"FaacNoShortRaw", faac([](F& f) {
         // Block types set --shortctl: 0 by default, 1 for NoShort and 2 for NoLong; raw adds -r
         // after it.
         f.blockType = F::BlockType::NoShort;
         f.raw = true;
     }),
     R"("C:\Tools\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 1 -r "C:\Music\a.wav" "D:\Out\a.aac")"},
    {"FaacOnlyTheLastExtensionIsReplaced", faac(nullptr, {.item = R"(C:\Music\b.c.wav)"}),
     R"("C:\Tools\Codec\faac.exe" -q 100 -c 16000 --obj-type LC --shortctl 0 "C:\Music\b.c.wav" "D:\Out\b.c.aac")"},
    {"FaacSecondByteBackslashStaysWhole", faac(nullptr, {.item = R"(C:\Music\表.wav)"}),
     "\"C:\\Tools\\Codec\\faac.exe\" -q 100 -c 16000 --obj-type LC --shortctl 0 "
     "\"C:\\Music\\\x95\x5C.wav\" \"D:\\Out\\\x95\x5C.aac\""},
    {"NeroStartUp", nero(nullptr, {.item = R"(C:\in\song.wav)", .folder = R"(D:\out)"}),
     R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -q 0.500 -if "C:\in\song.wav" -of "D:\out\song.mp4")"},
    {"NeroPlainBuildEvenWhenOnlySse2WasFound", nero([](N& n) { n.sse2 = false; }),
     R"("C:\Tools\Codec\neroAacEnc.exe" -q 0.500 -if "C:\Music\a.wav" -of "D:\Out\a.mp4")"},
    {"NeroAbrTwoPassWithPeriod", nero([](N& n) {
         // Options keep the order mode, two-pass, period, then profile, so profile 1 puts -lc just
         // before -if.
         n.mode = N::Mode::Abr;
         n.twoPass = n.twoPassPeriod = true;
         n.period = "500";
         n.profile = 1;
     }),
     R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -br 128000 -2pass -2passperiod 500 -lc -if "C:\Music\a.wav" -of "D:\Out\a.mp4")"},
    {"NeroAbrEmptiedPeriod", nero([](N& n) {
         n.mode = N::Mode::Abr;
         n.twoPass = n.twoPassPeriod = true;
         n.period = "";
     }),
     R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -br 128000 -2pass -2passperiod 0 -if "C:\Music\a.wav" -of "D:\Out\a.mp4")"},
    {"NeroCbr16IgnoresTwoPass", nero([](N& n) {
         // Cbr drops -2pass even with twoPass set.
         n.mode = N::Mode::Cbr;
         n.bitrate = 16;
         n.twoPass = true;
     }),
     R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -cbr 16000 -if "C:\Music\a.wav" -of "D:\Out\a.mp4")"},
    {"NeroQualityAsTyped", nero([](N& n) {
         n.quality = "0.7";
         n.profile = 3;
     }),
     R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -q 0.7 -hev2 -if "C:\Music\a.wav" -of "D:\Out\a.mp4")"},
    {"NeroOnlyTheLastExtensionIsReplaced", nero(nullptr, {.item = R"(C:\Music\b.c.wav)"}),
     R"("C:\Tools\Codec\neroAacEnc_SSE2.exe" -q 0.500 -if "C:\Music\b.c.wav" -of "D:\Out\b.c.mp4")"},
    {"NeroSecondByteBackslashStaysWhole",
     nero(nullptr, {.program = R"(C:\表\)", .item = R"(C:\表.wav)", .folder = R"(D:\能)"}),
     "\"C:\\\x95\x5C\\Codec\\neroAacEnc_SSE2.exe\" -q 0.500 -if \"C:\\\x95\x5C.wav\" "
     "-of \"D:\\\x94\x5C\\\x95\x5C.mp4\""},
    {"WavPackStartUp", wavPack(nullptr),
     R"("C:\Tools\Codec\wavpack.exe" -h -j1 "C:\Music\a.wav" "D:\Out\a.wv")"},
    {"WavPackHybrid", wavPack([](W& w) { w.lossless = false; }),
     R"("C:\Tools\Codec\wavpack.exe" -b320 -s0 -j1 "C:\Music\a.wav" "D:\Out\a.wv")"},
    {"WavPackBestSelfExtracting", wavPack([](W& w) {
         // quality 3 gives -hh and extraMode 6 gives -x6. selfExtracting adds -e and names the
         // output .exe instead of .wv, with -j1 still last. In the hybrid row, lossless false
         // replaces -h with -b320 -s0. The TTA rows that follow write each option with two
         // trailing spaces, so "-e" is followed by two spaces.
         w.quality = 3;
         w.extraMode = 6;
         w.selfExtracting = true;
     }),
     R"("C:\Tools\Codec\wavpack.exe" -hh -x6 -e -j1 "C:\Music\a.wav" "D:\Out\a.exe")"},
    {"WavPackOnlyTheLastExtensionIsReplaced",
     wavPack(nullptr, {.item = R"(C:\Music\live.take2.wav)", .folder = R"(D:\)"}),
     R"("C:\Tools\Codec\wavpack.exe" -h -j1 "C:\Music\live.take2.wav" "D:\\live.take2.wv")"},
    {"WavPackSecondByteBackslashStaysWhole", wavPack(nullptr, {.item = R"(C:\表\ソ.wav)"}),
     "\"C:\\Tools\\Codec\\wavpack.exe\" -h -j1 \"C:\\\x95\x5C\\\x83\x5C.wav\" "
     "\"D:\\Out\\\x83\x5C.wv\""},
    {"TtaBothBoxes",
     tta([](T& t) { t.silent = t.deleteInput = true; },
         {.item = R"(C:\in\song.wav)", .folder = R"(D:\out)"}),
     R"("C:\Tools\Codec\ttaenc.exe" -e  -u  -s  "C:\in\song.wav" "D:\out\song.tta")"},
    {"TtaStartUp", tta(nullptr),
     R"("C:\Tools\Codec\ttaenc.exe" -e  "C:\Music\a.wav" "D:\Out\a.tta")"},
    {"TtaSilentOnly", tta([](T& t) { t.silent = true; }, {.item = R"(C:\Music\b.c.wav)"}),
     R"("C:\Tools\Codec\ttaenc.exe" -e  -s  "C:\Music\b.c.wav" "D:\Out\b.c.tta")"},
    {"TtaSecondByteBackslashStaysWhole", tta(nullptr, {.item = R"(C:\能\表.wav)"}),
     "\"C:\\Tools\\Codec\\ttaenc.exe\" -e  \"C:\\\x94\x5C\\\x95\x5C.wav\" "
     "\"D:\\Out\\\x95\x5C.tta\""},
};

INSTANTIATE_TEST_SUITE_P(Lines, ComposerExamples, testing::ValuesIn(kExamples),
                         [](const auto& row) { return row.param.name; });

// encodeBatch is expected to end every line with CRLF, the last included, and to double every % so
// the batch file keeps it literal. It also converts the text to code page 932. The three lines are
// composed one by one from the same job by index.
TEST(ComposerExamples, ThreeFilesMakeThreeCrLfLinesInTheCodePage) {
    const SystemHost host(R"(C:\Tools\)");
    Job job = windowsJob({});
    job.items = {R"(C:\M\a.wav)", R"(C:\M\100%.wav)", R"(C:\M\表.wav)"};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < job.items.size(); ++i) {
        lines.push_back(composeLameCommand({}, job, i));
    }
    const std::string head =
        R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast )";
    EXPECT_EQ(encodeBatch(host, lines, job.items, PathStyle::Windows),
              head + R"("C:\M\a.wav" "D:\Out\a.mp3")" + "\r\n" +  //
                  head + R"("C:\M\100%%.wav" "D:\Out\100%%.mp3")" + "\r\n" + head +
                  "\"C:\\M\\\x95\x5C.wav\" \"D:\\Out\\\x95\x5C.mp3\"\r\n");
}

}  // namespace
}  // namespace korvalen
