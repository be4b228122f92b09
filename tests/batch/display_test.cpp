// What the terminal shows: widths of Japanese text, names shortened in the middle, the result
// lines, the kept output and the summary.
#include <locale.h>
#include <wchar.h>

#include <gtest/gtest.h>

#include <chrono>

#include "report.h"
#include "screen_text.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

using Strings = std::vector<std::string>;

// columnsOf gives a code point's terminal columns: 2 for wide and fullwidth forms and the emoji, 1
// for halfwidth katakana and narrow letters, and 0 for combining marks. displayWidth sums these
// over UTF-8, so 01 朝.wav is 7 narrow columns plus 2, which is 9.
TEST(TextWidth, WideCharactersTakeTwoColumnsAndMarksNone) {
    EXPECT_EQ(columnsOf(U'a'), 1);
    EXPECT_EQ(columnsOf(U'é'), 1);
    EXPECT_EQ(columnsOf(U'朝'), 2);
    EXPECT_EQ(columnsOf(U'ア'), 2);
    EXPECT_EQ(columnsOf(U'ｱ'), 1) << "halfwidth katakana";
    EXPECT_EQ(columnsOf(U'Ａ'), 2) << "fullwidth Latin";
    EXPECT_EQ(columnsOf(U'한'), 2);
    EXPECT_EQ(columnsOf(U'　'), 2) << "ideographic space";
    EXPECT_EQ(columnsOf(U'🎵'), 2);
    EXPECT_EQ(columnsOf(U'\u0301'), 0);
    EXPECT_EQ(columnsOf(U'\u3099'), 0) << "combining voiced sound mark";
    EXPECT_EQ(displayWidth("01 朝.wav"), 9);
    EXPECT_EQ(displayWidth("Ελληνικά"), 8);
    // The combining acute adds no column, so e followed by it takes 1.
    EXPECT_EQ(displayWidth("e\u0301"), 1);
}

// Characters where a width of our own would part from the terminal's: marks that join the
// character before them, and jamo that build a Korean syllable from its decomposed parts.
struct ColumnsCase {
    const char* name;
    char32_t character;
    int columns;
};

// When a row fails, gtest prints only its name, not the bytes of the whole struct.
void PrintTo(const ColumnsCase& row, std::ostream* out) {
    *out << row.name;
}

class Columns : public testing::TestWithParam<ColumnsCase> {};

TEST_P(Columns, AreTheColumnsATerminalGivesTheCharacter) {
    EXPECT_EQ(columnsOf(GetParam().character), GetParam().columns);
}

// Medial and final jamo take 0 columns and an initial jamo takes 2, so a syllable built from three
// jamo still spans 2. A virama, a Thai vowel sign and the zero-width joiner take 0. The soft
// hyphen and the replacement character take 1.
INSTANTIATE_TEST_SUITE_P(TextWidth, Columns,
                         testing::Values(ColumnsCase{"HangulJamoMedialVowelFiller", 0x1160, 0},
                                         ColumnsCase{"HangulJamoFinalKiyeok", 0x11A8, 0},
                                         ColumnsCase{"HangulJamoInitialKiyeok", 0x1100, 2},
                                         ColumnsCase{"DevanagariVirama", 0x094D, 0},
                                         ColumnsCase{"ThaiSaraI", 0x0E34, 0},
                                         ColumnsCase{"ZeroWidthJoiner", 0x200D, 0},
                                         ColumnsCase{"SoftHyphen", 0x00AD, 1},
                                         ColumnsCase{"Replacement", 0xFFFD, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextWidth, DecomposedKoreanNamesTakeTheColumnsOfTheirSyllables) {
    // 한글 as a Mac writes file names: each syllable as its initial, medial and final jamo.
    EXPECT_EQ(displayWidth("\u1112\u1161\u11AB\u1100\u1173\u11AF.wav"), 8);
    EXPECT_EQ(displayWidth("\uD55C\uAE00.wav"), 8);
    // At exactly its width of 8, fitWidth returns the decomposed name untouched.
    EXPECT_EQ(fitWidth("\u1112\u1161\u11AB\u1100\u1173\u11AF.wav", 8),
              "\u1112\u1161\u11AB\u1100\u1173\u11AF.wav");
}

// Every character that glibc's wcwidth gives a width under a UTF-8 locale has that width here.
TEST(TextWidth, AgreesWithTheSystemOnEveryPrintableCharacter) {
    // A separate C.UTF-8 locale is made current only for this thread, so the process locale is not
    // changed. It is restored and freed before the final check.
    const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(utf8, nullptr) << "the C.UTF-8 locale is missing";
    const locale_t before = ::uselocale(utf8);
    int differ = 0;
    // Every code point from space upward is compared. Those for which wcwidth returns -1 are
    // skipped. Only the first five differences are reported, while differ still counts them all.
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c) {
        // wchar_t is 32 bits on glibc, so the cast keeps every code point intact.
        const int expected = ::wcwidth(static_cast<wchar_t>(c));
        if (expected >= 0 && columnsOf(c) != expected && ++differ <= 5) {
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": " << columnsOf(c)
                          << " columns, the system's " << expected;
        }
    }
    ::uselocale(before);
    ::freelocale(utf8);
    EXPECT_EQ(differ, 0);
}

TEST(TextWidth, ControlCharactersAndBrokenBytesCannotReachTheTerminal) {
    // Only the escape byte is replaced, so [31m stays visible as plain text. The newline, tab and
    // DEL become U+FFFD as well.
    EXPECT_EQ(printable("a\nb\x1b[31mc\td\x7f"), "a\uFFFDb\uFFFD[31mc\uFFFDd\uFFFD");
    // Each byte that is not valid UTF-8 gets its own U+FFFD: the stray 0xff gives one, and the
    // cut-off three-byte sequence gives two.
    EXPECT_EQ(printable("x\xff\xe6\x9c"), "x\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(printable("\xc2\x9b"), "\uFFFD") << "the one-byte CSI of C1";
    EXPECT_EQ(printable("朝 🎵"), "朝 🎵");
}

// Names written decomposed (NFD, as macOS writes them) are shown composed: a terminal's fonts
// may drop a combining mark, which turns ポスト into ホスト.
struct Decomposed {
    const char* name;
    const char* text;
    const char* shown;
};

class DecomposedNames : public testing::TestWithParam<Decomposed> {};

// Composing must not change the width. A voiced mark takes 0 columns, so the composed name takes
// the same columns as the decomposed one.
TEST_P(DecomposedNames, AreShownComposedInTheSameColumns) {
    const Decomposed& row = GetParam();
    EXPECT_EQ(printable(row.text), row.shown);
    EXPECT_EQ(displayWidth(printable(row.text)), displayWidth(row.text));
}

// A mark with no composed form with its base stays decomposed. Two marks in turn compose one after
// the other. After a control character, the control becomes U+FFFD and the mark stays apart from
// it.
INSTANTIATE_TEST_SUITE_P(
    TextWidth, DecomposedNames,
    testing::Values(Decomposed{"KatakanaSemiVoiced", "\u30DB\u309A\u30B9\u30C8.wav", "ポスト.wav"},
                    Decomposed{"HiraganaVoiced", "\u304B\u3099\u3064\u3053\u3046", "がつこう"},
                    Decomposed{"KatakanaVu", "\u30A6\u3099", "ヴ"},
                    Decomposed{"AMarkThatComposesWithNothingStays", "\u30A2\u3099", "\u30A2\u3099"},
                    Decomposed{"LatinAccents", "Cafe\u0301 Mu\u0308ller", "Café Müller"},
                    Decomposed{"TwoMarksInTurn", "Vie\u0323\u0302t", "Việt"},
                    Decomposed{"ComposedAlready", "ポスト", "ポスト"},
                    Decomposed{"AMarkAfterAControlCharacter", "\x1b\u0301", "\uFFFD\u0301"}),
    [](const auto& row) { return std::string(row.param.name); });

// fitWidth keeps the head and the tail with a one-column ellipsis between them. At 11 columns that
// is 5 letters, the ellipsis and z.wav. Text that already fits comes back unchanged.
TEST(TextWidth, ALongNameIsShortenedInTheMiddleToTheWidth) {
    EXPECT_EQ(fitWidth("short.wav", 20), "short.wav");
    EXPECT_EQ(fitWidth("abcdefghijklmnopqrstuvwxyz.wav", 11), "abcde…z.wav");
    const std::string japanese = "日本語のとても長いファイル名の例です.wav";
    // For each width below the full one, the result may fall one column short, because a
    // two-column character cannot be split.
    for (int width = 5; width < displayWidth(japanese); ++width) {
        const std::string fitted = fitWidth(japanese, width);
        EXPECT_LE(displayWidth(fitted), width) << fitted;
        EXPECT_GE(displayWidth(fitted), width - 1) << fitted;
        EXPECT_NE(fitted.find("…"), std::string::npos);
        EXPECT_EQ(printable(fitted), fitted) << "no character cut in two";
    }
    // 日本語 (6 columns) + … (1) + す.wav (6) = 13.
    EXPECT_EQ(fitWidth(japanese, 13), "日本語…す.wav");
}

// resultLine lays out the number right-aligned to the width of the total, the outcome, the name,
// and the time right-aligned at the end. Here 10 + 18 + 9 + 31 + 11 = 79 columns, and 1.24 s shows
// as 1.2 s.
TEST(ResultLine, ShowsNumberOutcomeNameAndTimeIn79Columns) {
    LineResult result;
    result.number = 3;
    result.label = "01 朝.wav";
    result.seconds = 1.24;
    EXPECT_EQ(resultLine(result, 16, 79), "[ 3/16] ok" + std::string(18, ' ') + "01 朝.wav" +
                                              std::string(31, ' ') + "      1.2 s");
    result.outcome = {Outcome::Kind::Failed, 127, 0, {}};
    result.label = std::string(40, 'x') + "表" + std::string(40, 'y') + ".wav";
    result.seconds = 75;
    // With 2000 lines the number field widens to four digits. The 86-column name is shortened in
    // the middle so that the line is still exactly 79 columns, and 75 s reads as 1 min 15 s.
    const std::string line = resultLine(result, 2000, 79);
    EXPECT_EQ(displayWidth(line), 79) << line;
    EXPECT_EQ(line.rfind("[   3/2000] failed (status 127) xxxx", 0), 0u) << line;
    EXPECT_NE(line.find("yyy.wav 1 min 15 s"), std::string::npos) << line;
    result.outcome = {Outcome::Kind::Interrupted, 0, 0, {}};
    EXPECT_EQ(resultLine(result, 9, 79).substr(0, 18), "[3/9] interrupted ");
    // With status 0 and 11 in the third field, the outcome reads as a signal instead of a status.
    EXPECT_EQ(outcomeText({Outcome::Kind::Failed, 0, 11, {}}), "failed (signal 11)");
}

// The bar and the title at points of a batch of 16 lines.
struct ProgressCase {
    const char* name;
    Progress progress;
    int width;
    const char* bar;
    const char* title;
};

// As above, a failing row prints only by its name.
void PrintTo(const ProgressCase& row, std::ostream* out) {
    *out << row.name;
}

class ProgressShown : public testing::TestWithParam<ProgressCase> {};

// As the expected texts show, each row's Progress holds done, failed, running, total, share,
// elapsed seconds and seconds left, in that order.
TEST_P(ProgressShown, AsABarWithTheTimeLeftAndInTheTitle) {
    const ProgressCase& row = GetParam();
    const std::string bar = progressBar(row.progress, row.width);
    EXPECT_EQ(bar, row.bar);
    EXPECT_LE(displayWidth(bar), row.width);
    EXPECT_EQ(titleText(row.progress, false), row.title);
}

// At 79 columns the bar takes whatever the text leaves: 41 cells at the start, 13 at halfway.
// There 45% of 13 is 5.85, drawn as 5. At 50 columns the bar and the running count are dropped. A
// time left of 51.3 s shows as 0:51 and 6138 s as 1:42:18. With no time left known, the title
// shows only the count.
INSTANTIATE_TEST_SUITE_P(
    Display, ProgressShown,
    testing::Values(
        ProgressCase{"AtTheStart",
                     {0, 0, 2, 16, 0, 0.4, std::nullopt},
                     79,
                     "[.........................................]   0%  0 of 16 done, 2 running  "
                     "0:00",
                     "Korvalen 0/16"},
        ProgressCase{"HalfWay",
                     {7, 1, 2, 16, 0.45, 42, 51.3},
                     79,
                     "[#####........]  45%  7 of 16 done (1 failed), 2 running  0:42, about 0:51 "
                     "left",
                     "Korvalen 7/16 0:51"},
        ProgressCase{"LongBatch",
                     {1, 0, 2, 16, 0.01, 62, 6138},
                     79,
                     "[.....................]   1%  1 of 16 done, 2 running  1:02, about 1:42:18 "
                     "left",
                     "Korvalen 1/16 1:42:18"},
        ProgressCase{"NarrowTerminal",
                     {7, 0, 2, 16, 0.45, 42, 51.3},
                     50,
                     "45%  7/16  0:42, about 0:51 left",
                     "Korvalen 7/16 0:51"}),
    [](const auto& row) { return std::string(row.param.name); });

// With the batch ended, all lines done and none failed reads ok, and failures are counted. Both
// rows with fewer than all lines done read stopped.
TEST(Title, SaysHowTheBatchEnded) {
    EXPECT_EQ(titleText({16, 0, 0, 16, 1, 90, 0}, true), "Korvalen 16/16 ok");
    EXPECT_EQ(titleText({16, 2, 0, 16, 1, 90, 0}, true), "Korvalen 16/16, 2 failed");
    EXPECT_EQ(titleText({9, 1, 0, 16, 0.6, 90, std::nullopt}, true), "Korvalen 9/16, stopped");
    EXPECT_EQ(titleText({14, 1, 0, 16, 0.9, 90, std::nullopt, true}, true),
              "Korvalen 14/16, stopped");
}

// What an encoder wrote to a pipe, and the lines a terminal would have shown of it.
struct ScreenCase {
    const char* name;
    const char* output;
    Strings lines;
};

// As above, a failing row prints only by its name.
void PrintTo(const ScreenCase& row, std::ostream* out) {
    *out << row.name;
}

class ScreenText : public testing::TestWithParam<ScreenCase> {};

// screenLines replays the output on a screen. Carriage returns, backspaces, cursor-up and erase
// sequences rewrite earlier cells, and other escape sequences vanish. Each row keeps only its last
// content, with trailing spaces dropped.
TEST_P(ScreenText, HasNoEscapeSequenceAndOnlyTheLastDrawingOfEachLine) {
    EXPECT_EQ(screenLines(GetParam().output), GetParam().lines);
}

// Writing short over long line one leaves the rest of that row, which gives shortline one. Writing
// a over the first half of 朝 leaves a space in its second column. A tab moves to the next multiple
// of 8. A string introducer with no terminator ends at the line break and leaves an empty row. An
// escape cut off at the end is dropped.
INSTANTIATE_TEST_SUITE_P(
    Display, ScreenText,
    testing::Values(
        ScreenCase{"Colours", "\x1b[1;31merror:\x1b[0m cannot open\n", {"error: cannot open"}},
        // lame's table, redrawn by going up its lines and erasing what each leaves.
        ScreenCase{
            "TableRedrawnByCursorUp",
            "Frame\n  1/9 (11%)\r\n01:00-------\x1b[K\n kbps  %\x1b[K\n 0.0\x1b[K"
            "\x1b[A\x1b[A\x1b[A\r  5/9 (55%)\n----00:03---\x1b[K\n kbps  %\x1b[K\n 128.0\x1b[K",
            {"Frame", "  5/9 (55%)", "----00:03---", " kbps  %", " 128.0"}},
        ScreenCase{"LinesRedrawnNarrowerAfterCursorUp",
                   "long line one\nlong line two\x1b[2A\rshort\n",
                   {"shortline one", "long line two"}},
        ScreenCase{"WideCharactersWrittenOver", "朝昼晩\n\x1b[A\ra\n", {"a 昼晩"}},
        ScreenCase{"ProgressRedrawnWithCarriageReturns",
                   "Encoding\n  10%\r  55%\r 100%\n",
                   {"Encoding", " 100%"}},
        // wavpack's count, redrawn with backspaces, and its last line over it.
        ScreenCase{"CountRedrawnWithBackspaces",
                   "creating x.wv,   2% done...\b\b\b\b\b\b\b\b\b\b\b\b100% done...\r"
                   "created x.wv in 0.25 secs (lossless, 73.62%)      \n",
                   {"created x.wv in 0.25 secs (lossless, 73.62%)"}},
        ScreenCase{"ErasedBeforeShorterText", "\r100% of a long line\r\x1b[Kdone\n", {"done"}},
        ScreenCase{"ACarriageReturnInAMessageStaysInSight",
                   "Can't init outfile '/out/x.mp3\r'\n",
                   {"Can't init outfile '/out/x.mp3\uFFFD'"}},
        ScreenCase{"TitleAndLinkStrings",
                   "\x1b]0;lame 45%\x07saved \x1b]8;;file:///x\x1b\\x.mp3\x1b]8;;\x1b\\\n",
                   {"saved x.mp3"}},
        ScreenCase{"DeviceControlString", "\x1bP1$r0m\x1b\\after\n", {"after"}},
        ScreenCase{"SingleCharacterEscapes",
                   "\x1b"
                   "7saved\x1b"
                   "8\x1b(Bplain\x1b=\n",
                   {"savedplain"}},
        ScreenCase{"C1FormsInUtf8",
                   "\xc2\x9b"
                   "31mred\xc2\x9b"
                   "0m \xc2\x9d"
                   "0;title\xc2\x9c"
                   "text\n",
                   {"red text"}},
        ScreenCase{"AStrayIntroducerEndsAtTheLineBreak",
                   "\x1b]no end\nerror: disk full\n",
                   {"", "error: disk full"}},
        ScreenCase{"ScreenCleared", "old\n\x1b[2J\x1b[Hnew\n", {"", "new"}},
        ScreenCase{
            "CursorMovesBeyondTheScreen", "a\nb\x1b[99999999999Ac\x1b[99999Bd\n", {"c", "d"}},
        ScreenCase{"Tabs", "a\tb\n", {"a       b"}},
        ScreenCase{"OtherControlsInSight", "bell\x07 del\x7f\n", {"bell\uFFFD del\uFFFD"}},
        ScreenCase{"AnEscapeAtTheEnd", "cut \x1b[3", {"cut"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Output as strange as the kept 64 KiB can hold: it is read in a moment all the same.
TEST(ScreenText, ReadsAnyOutputInLittleTime) {
    // Each output is a full 64 KiB of tabs, or a 40000-column row followed by many cursor-ups,
    // carriage returns or line erases that all aim back at that long row.
    const std::string line(40000, 'x');
    const std::vector<std::string> outputs{std::string(65536, '\t'),
                                           line +
                                               [] {
                                                   std::string redraws;
                                                   // Pieces are appended until the string passes 25000
                                                   // bytes, so the last piece may run slightly over.
                                                   while (redraws.size() < 25000) {
                                                       redraws += "\x1b[Aab\n";
                                                   }
                                                   return redraws;
                                               }(),
                                           line +
                                               [] {
                                                   std::string returns;
                                                   while (returns.size() < 25000) {
                                                       returns += "\ra";
                                                   }
                                                   return returns;
                                               }(),
                                           line +
                                               [] {
                                                   std::string erases;
                                                   while (erases.size() < 25000) {
                                                       erases += "\x1b[2K";
                                                   }
                                                   return erases;
                                               }()};
    for (const std::string& output : outputs) {
        // steady_clock cannot jump with the wall clock. The lines returned are discarded, since
        // only the time is checked.
        const auto start = std::chrono::steady_clock::now();
        screenLines(output);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

// The lines of output shown under a failed line: those with words, the last ones.
struct OutputCase {
    const char* name;
    const char* output;
    std::size_t maxLines;
    std::size_t earlierLines;
    Strings lines;
};

// As above, a failing row prints only by its name.
void PrintTo(const OutputCase& row, std::ostream* out) {
    *out << row.name;
}

class OutputShown : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputShown, IsTheLastLinesThatCarryWords) {
    const OutputCase& row = GetParam();
    EXPECT_EQ(outputLines(row.output, row.maxLines, row.earlierLines), row.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Display, OutputShown,
    testing::Values(
        // wavpack's question with standard input empty.
        OutputCase{"WavpacksQuestion",
                   "\n WAVPACK  Hybrid\n\noverwrite a.wv (yes/no/all)? \r\n",
                   20,
                   0,
                   {" WAVPACK  Hybrid", "overwrite a.wv (yes/no/all)?"}},
        OutputCase{"NoCountNoRuler",
                   "Encoding\n  10%\r 100%\n-----01:00-----\nError writing mp3 output\n",
                   20,
                   0,
                   {"Encoding", "Error writing mp3 output"}},
        OutputCase{"TheLastOnes",
                   "line 1\n 50%\nline 2\nline 3\n 99%\nline 4\n",
                   2,
                   0,
                   {"(3 earlier lines not shown)", "line 3", "line 4"}},
        OutputCase{
            "AfterLinesNoLongerKept", "line 9\n", 20, 7, {"(7 earlier lines not shown)", "line 9"}},
        OutputCase{"OneForTheSummary",
                   "Can't init infile 'a.wav'\n 12%\n",
                   1,
                   3,
                   {"Can't init infile 'a.wav'"}},
        OutputCase{"JapaneseWords",
                   "出力: ファイルを作成できません\n",
                   20,
                   0,
                   {"出力: ファイルを作成できません"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The arguments are the unsuccessful results, the total, the ok count, the count not started, the
// seconds and the width. 12.34 s reads as 12.3 s.
TEST(Summary, SaysAllIsWellInOneLine) {
    EXPECT_EQ(summaryLines({}, 16, 16, 0, 12.34, 79), (Strings{"All 16 lines ok in 12.3 s."}));
}

// Under each line, indented 10 spaces to the name's column, comes its last output line with words,
// then one line for each file note. The interrupted line's output is left out. Each note kind has
// its own wording, and a reason that is given goes in parentheses.
TEST(Summary, NamesEachLineThatFailedWithItsLastMessageAndWhatBecameOfItsFiles) {
    LineResult missing;
    missing.number = 2;
    missing.label = "02 昼.wav";
    missing.outcome = {Outcome::Kind::Failed, 1, 0, {}};
    missing.output = "lame: encoding\nCan't init outfile '/nope/02 昼.mp3'\n";
    LineResult stopped;
    stopped.number = 12;
    stopped.label = "12 夜.wav";
    stopped.outcome = {Outcome::Kind::Interrupted, 0, 0, {}};
    stopped.output = "Encoding 12 夜.wav\n  1250/9190   (14%)|    0:00/    0:03|\x1b[K\x1b[A\n";
    stopped.files = {{FileNote::Kind::Removed, "/music/out/12 夜.mp3", {}},
                     {FileNote::Kind::MayBeIncomplete, "/music/out/12 夜.wv", {}},
                     {FileNote::Kind::NotRemoved, "/music/ro/12 夜.mp3", "Permission denied"},
                     {FileNote::Kind::MayBeIncomplete,
                      "/music/a folder with a very long name indeed/and another one/12 夜.mp3",
                      {}}};
    EXPECT_EQ(
        summaryLines({missing, stopped}, 16, 9, 5, 61, 79),
        (Strings{
            "9 of 16 lines ok, 1 failed, 1 interrupted, 5 not started, in 1 min 1 s.",
            "Failed:", "  [ 2/16] 02 昼.wav  failed (status 1)",
            "          Can't init outfile '/nope/02 昼.mp3'", "  [12/16] 12 夜.wav  interrupted",
            "          removed, unfinished: /music/out/12 夜.mp3",
            "          kept, may be incomplete (it existed before): /music/out/12 夜.wv",
            "          could not remove, unfinished (Permission denied): /music/ro/12 夜.mp3",
            // The path is shown whole, so that the file can be found.
            "          kept, may be incomplete (it existed before): /music/a folder with a very "
            "long name indeed/and another one/12 夜.mp3"}));
}

// runningLine lays out the line like a result line, with running as the outcome, but shows the
// time as minutes and seconds. 42.4 s shows as 0:42 and 3725 s as 1:02:05, right-aligned in the
// last 11 columns.
TEST(RunningLine, NamesTheInputAndTheTimeItHasRun) {
    EXPECT_EQ(runningLine(3, 16, "01 朝.wav", 42.4, 79),
              "[ 3/16] running             01 朝.wav" + std::string(31, ' ') + "       0:42");
    const std::string longName =
        runningLine(3, 9, std::string(30, 'x') + "表" + std::string(60, 'y') + ".wav", 3725, 79);
    EXPECT_EQ(displayWidth(longName), 79) << longName;
    EXPECT_NE(longName.find("…"), std::string::npos) << longName;
    EXPECT_EQ(longName.substr(longName.size() - 11), "    1:02:05") << longName;
}

}  // namespace
}  // namespace korvalen::batch
