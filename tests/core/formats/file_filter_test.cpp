/*
 * Tests three things. A filter string of description|pattern pairs, with patterns separated by
 * semicolons, must become the text a file dialog takes and must flatten to a list of its patterns.
 * A file name must then be matched against such a list by wildcard, without regard to case. kWav
 * and kCompressed hold the same patterns that filterPatterns yields for the two filter constants.
 */
#include "formats/file_filter.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

constexpr const char* kWavFilter = "wavファイル (*.wav)|*.wav";
// The trailing semicolon leaves an empty pattern at the end, which filterPatterns drops and
// dialogFilter leaves out, so the dialog text ends in "*.tta)" with no extra blank.
constexpr const char* kCompressedFilter = "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;";

// The dialog hides the part in parentheses at the end, so each description shows as written,
// "wavファイル (*.wav)" included.
TEST(DialogFilter, AppendsThePatternsThatTheDialogHidesToEveryDescription) {
    EXPECT_EQ(dialogFilter(kWavFilter), "wavファイル (*.wav) (*.wav)");
    EXPECT_EQ(dialogFilter(kCompressedFilter),
              "MP3・MP4・WV・TTAファイル (*.mp3 *.mp4 *.wv *.tta)");
    // Pairs are joined with ";;", and the semicolons of one pair's patterns become blanks inside
    // its parentheses: "b|*.b;*.c" gives "b (*.b *.c)".
    EXPECT_EQ(dialogFilter("a|*.a|b|*.b;*.c"), "a (*.a);;b (*.b *.c)");
}

TEST(FilterPatterns, AreThePatternsOfEveryPairWithoutEmptyOnes) {
    EXPECT_EQ(filterPatterns(kWavFilter), std::vector<std::string>({"*.wav"}));
    EXPECT_EQ(filterPatterns(kCompressedFilter),
              std::vector<std::string>({"*.mp3", "*.mp4", "*.wv", "*.tta"}));
    // Only the second member of each pair counts, so the descriptions "a" and "b" never appear
    // among the patterns.
    EXPECT_EQ(filterPatterns("a|*.a|b|*.b;*.c"), std::vector<std::string>({"*.a", "*.b", "*.c"}));
}

// One row of the match table: name labels the generated test, patterns is the list the file name
// is tried against, and matches is the expected answer.
struct MatchCase {
    const char* name;
    const char* fileName;
    std::vector<std::string> patterns;
    bool matches;
};

class PatternMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(PatternMatch, FollowsTheWildcardsWithoutRegardToCase) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(matchesAnyPattern(c.fileName, c.patterns), c.matches) << c.fileName;
}

const std::vector<std::string> kWav = {"*.wav"};
const std::vector<std::string> kCompressed = {"*.mp3", "*.mp4", "*.wv", "*.tta"};

// Rows cover case folding, a name that is only the extension, an extension that must end the name
// (a.wav.txt, a.wave), "?" standing for one character even when it takes several UTF-8 bytes (表),
// a "*" that must give up its first try ("a." is followed by "b", not "c"), and an empty list,
// which matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, PatternMatch,
    testing::Values(MatchCase{"Wav", "01 朝.wav", kWav, true},
                    MatchCase{"UpperCaseExtension", "B.WAV", kWav, true},
                    MatchCase{"MixedCase", "c.Wav", kWav, true},
                    MatchCase{"OnlyTheExtension", ".wav", kWav, true},
                    MatchCase{"Text", "notes.txt", kWav, false},
                    MatchCase{"Mp3WhileEncoding", "x.mp3", kWav, false},
                    MatchCase{"WavInTheMiddle", "a.wav.txt", kWav, false},
                    MatchCase{"NoDot", "awav", kWav, false},
                    MatchCase{"LongerExtension", "a.wave", kWav, false},
                    MatchCase{"Mp4WhileDecoding", "y.MP4", kCompressed, true},
                    MatchCase{"WavPackWhileDecoding", "z.wv", kCompressed, true},
                    MatchCase{"WvcIsNotWavPackAudio", "z.wvc", kCompressed, false},
                    MatchCase{"WavWhileDecoding", "a.wav", kCompressed, false},
                    MatchCase{"QuestionMarkIsOneCharacter", "表.wav", {"?.wav"}, true},
                    MatchCase{"QuestionMarkIsNotTwo", "表表.wav", {"?.wav"}, false},
                    MatchCase{"StarBacktracks", "a.b.c.wav", {"*.c.*"}, true},
                    MatchCase{"NoPatterns", "a.wav", {}, false}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
