// The composers' lines as the batch file holds them on a Japanese Windows: in code page 932,
// byte for byte. One row for each example; Japanese text is written as its code page bytes.
#include <windows.h>

#include <gtest/gtest.h>

#include "codecs/mp3/lame_command.h"
#include "job/batch.h"
#include "platform/host.h"

namespace korvalen {
namespace {

// What an example's line reads besides the settings.
struct Files {
    // These defaults match the paths lameWith writes. An example overrides only the fields it
    // names with designated initializers, such as .item or .folder, and keeps the rest.
    std::string codec = R"(C:\Korvalen\Codec\lame.exe)";
    std::string item = R"(C:\in\song.wav)";
    std::string folder = R"(D:\out)";
};

Job windowsJob(const Files& files) {
    Job job;
    job.style = PathStyle::Windows;
    job.codecs.lame = files.codec;
    job.items = {files.item};
    job.outputFolder = files.folder;
    return job;
}

template <typename Settings>
using Change = void (*)(Settings&);

using S = LameSettings;

// A null change keeps the start-up settings, and the table's captureless lambdas convert to this
// plain function pointer. Item 0 is the job's only item.
std::string lame(Change<S> change, const Files& files = {}) {
    S settings;
    if (change != nullptr) {
        change(settings);
    }
    return composeLameCommand(settings, windowsJob(files), 0);
}

// The LAME line of the default files with these options between encoder and files.
std::string lameWith(std::string_view options) {
    return R"("C:\Korvalen\Codec\lame.exe")" + std::string(options) +
           R"( "C:\in\song.wav" "D:\out\song.mp3")";
}

struct Example {
    const char* name;
    std::string line;   // as composed, in UTF-8
    std::string bytes;  // as the batch file holds it, in code page 932
};

class ComposerExamples : public testing::TestWithParam<Example> {};

TEST_P(ComposerExamples, HoldInCodePage932ByteForByte) {
    // The expected bytes hold only under code page 932, so the test stops here instead of
    // reporting byte mismatches from another locale.
    ASSERT_EQ(::GetACP(), 932u) << "the tests run with a Japanese locale";
    const SystemHost host(R"(C:\Korvalen\)");
    // Composed UTF-8 text becomes code-page bytes here, and the test stops if no bytes come back.
    // Percent signs pass through this step unchanged, as Mp3SpacesPercentAndJapanese shows.
    const std::optional<std::string> bytes = host.toBatchCodePage(GetParam().line);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, GetParam().bytes);
}

const Example kExamples[] = {
    {"Mp3StartUp", lame(nullptr),
     R"("C:\Korvalen\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\song.wav" "D:\out\song.mp3")"},
    {"Mp3Mpeg1SliderAtZero", lame([](S& s) {
         // Each MPEG version adds its own --resample: 0 gives 44, 1 gives 24, 2 gives 12. The
         // start-up line has none, so the default version is not 0. The same slider position maps
         // to different bitrates by version: 0 gives 32 under version 0, and 13 gives 160 under
         // versions 1 and 2. An untouched slider gives 128 under version 0 but 80 under version 1.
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
         s.mpegVersion = 2;
         // frequency holds one choice per version; setting index 2 to 1 turns the version-2
         // resample from 12 to 11.
         s.frequency[2] = 1;
     }),
     lameWith(" -b 80 --resample 11 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3FreeFormat640", lame([](S& s) {
         // Free format writes --freeformat before -b and takes the typed 640 over the slider's
         // 160.
         s.freeFormat = true;
         s.freeFormatBitrate = "640";
         s.mpegVersion = 1;
         s.cbrPosition = 13;
     }),
     lameWith(" --freeformat -b 640 --resample 24 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3AbrWithAutomaticLimits", lame([](S& s) {
         s.mode = S::Mode::Abr;
         // In ABR mode limitMin adds nothing: the line carries --abr with the edit's 128 and no
         // -b, -B or -F.
         s.limitMin = true;
     }),
     lameWith(" --abr 128 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3VbrMpeg2Limits", lame([](S& s) {
         s.mode = S::Mode::Vbr;
         s.mpegVersion = 1;
         // maxIndex and minIndex hold one position per version; under version 1, 7 gives -B 64.
         // With limitMin set the line also gains -b 16 and -F, and neither appears in the next
         // case, which leaves limitMin off.
         s.maxIndex[1] = 7;
         s.minIndex[1] = 1;
         s.limitMin = true;
     }),
     lameWith(" -V 4 --vbr-old -B 64 -b 16 -F --resample 24 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3VbrAutomaticMaximum", lame([](S& s) {
         s.mode = S::Mode::Vbr;
         s.maxIndex[2] = 14;
     }),
     lameWith(" -V 4 --vbr-old -B 192 -q 5 -m j -e n --replaygain-fast")},
    {"Mp3EmptiedAbrEdit", lame([](S& s) {
         s.mode = S::Mode::Abr;
         // An emptied edit is copied as empty text, leaving two blanks after --abr.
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
         // The ATH flags follow -m in this fixed order, with --athlower taking the typed 3.
         s.noAth = s.athShort = s.athOnly = s.athLower = true;
         s.athLowerBy = "3";
     }),
     lameWith(
         " -b 128 -q 5 -m j --noath --athshort --athonly --athlower 3 -e n --replaygain-fast")},
    {"Mp3ErrorProtection", lame([](S& s) { s.errorProtection = true; }),
     lameWith(" -b 128 -q 5 -m j -pt -e n --replaygain-fast")},
    {"Mp3NoReplayGain", lame([](S& s) {
         // deEmphasis 0 still writes -e n as at start-up, while replayGain 2 swaps
         // --replaygain-fast for --noreplaygain.
         s.deEmphasis = 0;
         s.replayGain = 2;
     }),
     lameWith(" -b 128 -q 5 -m j -e n --noreplaygain")},
    {"Mp3OnlyTheLastExtensionIsReplaced", lame(nullptr, {.item = R"(C:\in\b.c.wav)"}),
     R"("C:\Korvalen\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\b.c.wav" "D:\out\b.c.mp3")"},
    {"Mp3NoExtension", lame(nullptr, {.item = R"(C:\in\noext)"}),
     R"("C:\Korvalen\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\noext" "D:\out\noext.mp3")"},
    {"Mp3OnlyAnExtension", lame(nullptr, {.item = R"(C:\in\.wav)"}),
     R"("C:\Korvalen\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\.wav" "D:\out\.mp3")"},
    {"Mp3DriveRoot", lame(nullptr, {.item = R"(C:\in\b.c.wav)", .folder = R"(D:\)"}),
     R"("C:\Korvalen\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\b.c.wav" "D:\\b.c.mp3")"},
    {"Mp3EmptyEncoderPath", lame(nullptr, {.codec = ""}),
     R"("" -b 128 -q 5 -m j -e n --replaygain-fast "C:\in\song.wav" "D:\out\song.mp3")"},
    {"Mp3SpacesPercentAndJapanese",
     lame(nullptr, {.codec = R"(C:\Program Files\K\Codec\lame.exe)",
                    .item = R"(C:\my music\100% 曲.wav)",
                    .folder = R"(D:\出力 先)"}),
     "\"C:\\Program Files\\K\\Codec\\lame.exe\" -b 128 -q 5 -m j -e n --replaygain-fast "
     "\"C:\\my music\\100% \x8B\xC8.wav\" \"D:\\\x8F\x6F\x97\xCD \x90\xE6\\100% \x8B\xC8.mp3\""},
    {"Mp3SecondByteBackslashStaysWhole",
     lame(nullptr, {.codec = R"(C:\表\Codec\lame.exe)", .item = R"(C:\表\表.wav)"}),
     "\"C:\\\x95\x5C\\Codec\\lame.exe\" -b 128 -q 5 -m j -e n --replaygain-fast "
     "\"C:\\\x95\x5C\\\x95\x5C.wav\" \"D:\\out\\\x95\x5C.mp3\""},
};

// Each row is named by its name field, so names must be unique and usable as gtest test names.
INSTANTIATE_TEST_SUITE_P(Lines, ComposerExamples, testing::ValuesIn(kExamples),
                         [](const auto& row) { return row.param.name; });

TEST(ComposerExamples, ThreeFilesMakeThreeCrLfLinesInTheCodePage) {
    const SystemHost host(R"(C:\Korvalen\)");
    // Starts from the default files, then swaps in three items: a plain one, one with a percent
    // sign and one with a Japanese character.
    Job job = windowsJob({});
    job.items = {R"(C:\m\a.wav)", R"(C:\m\100%.wav)", R"(C:\m\表.wav)"};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < job.items.size(); ++i) {
        // The index picks which item each line names, and empty braces give the start-up settings.
        lines.push_back(composeLameCommand({}, job, i));
    }
    const std::string head =
        R"("C:\Korvalen\Codec\lame.exe" -b 128 -q 5 -m j -e n --replaygain-fast )";
    // Unlike toBatchCodePage alone, encodeBatch doubles each percent sign (100% becomes 100%%). It
    // also converts to the code page and ends every line, the last included, with CRLF.
    EXPECT_EQ(encodeBatch(host, lines, job.items, PathStyle::Windows),
              head + R"("C:\m\a.wav" "D:\out\a.mp3")" + "\r\n" +  //
                  head + R"("C:\m\100%%.wav" "D:\out\100%%.mp3")" + "\r\n" + head +
                  "\"C:\\m\\\x95\x5C.wav\" \"D:\\out\\\x95\x5C.mp3\"\r\n");
}

}  // namespace
}  // namespace korvalen
