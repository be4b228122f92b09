/*
 * Checks the label text of every position of every slider against the text a user sees. labelCases
 * builds one case per position, each with a name for gtest, a call to the label function and the
 * expected text. SliderLabelText runs them all, and a plain test checks that positions outside a
 * ladder give an empty text.
 */
#include "sliders/slider_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvalen {
namespace {

struct TextCase {
    std::string name;
    std::function<std::string()> text;
    std::string expected;
};

// Every position of every slider with the text its label must show, written out as the
// user reads them.
std::vector<TextCase> labelCases() {
    std::vector<TextCase> cases;
    // Leading blanks pad the shorter texts so the values line up: position 0 under Mpeg1 is "
    // 32kbps" and position 13 is "320kbps".
    const char* const mpeg1[14] = {" 32kbps", " 40kbps", " 48kbps", " 56kbps", " 64kbps",
                                   " 80kbps", " 96kbps", "112kbps", "128kbps", "160kbps",
                                   "192kbps", "224kbps", "256kbps", "320kbps"};
    const char* const mpeg2[14] = {" 8kbps",  " 16kbps", " 24kbps", " 32kbps", " 40kbps",
                                   " 48kbps", " 56kbps", " 64kbps", " 80kbps", " 96kbps",
                                   "112kbps", "128kbps", "144kbps", "160kbps"};
    const char* const versions[4] = {"Mpeg1", "Mpeg2", "Mpeg25", "Automatic"};
    for (int version = 0; version < 4; ++version) {
        for (int p = 0; p < 14; ++p) {
            // The second ladder is used for versions 1 and 2, Mpeg2 and Mpeg25; Mpeg1 and
            // Automatic use the first.
            const bool columnB = version == 1 || version == 2;
            cases.push_back({std::string("Cbr") + versions[version] + "At" + std::to_string(p),
                             [=] { return cbrBitrateText(p, version); },
                             columnB ? mpeg2[p] : mpeg1[p]});
        }
    }
    for (int p = 0; p <= 9; ++p) {
        cases.push_back({"LameQualityAt" + std::to_string(p), [=] { return lameQualityText(p); },
                         p == 5 ? "標準(5)" : "     " + std::to_string(p)});
        cases.push_back({"LameVbrAt" + std::to_string(p), [=] { return lameVbrQualityText(p); },
                         p == 4 ? "標準(4)" : "     " + std::to_string(p)});
    }
    const char* const wavPack[4] = {"   高速", "   普通", "  高品質", "最高品質"};
    for (int p = 0; p < 4; ++p) {
        cases.push_back({"WavPackQualityAt" + std::to_string(p),
                         [=] { return wavPackQualityText(p); }, wavPack[p]});
    }
    // Position p stands for (p − 10) / 10: position 10 is the middle and shows 無効, position 0
    // shows -1.0 and position 20 shows 1.0.
    const char* const noiseShaping[21] = {"-1.0", "-0.9", "-0.8", "-0.7", "-0.6", "-0.5", "-0.4",
                                          "-0.3", "-0.2", "-0.1", "無効", "0.1",  "0.2",  "0.3",
                                          "0.4",  "0.5",  "0.6",  "0.7",  "0.8",  "0.9",  "1.0"};
    for (int p = 0; p <= 20; ++p) {
        cases.push_back({"NoiseShapingAt" + std::to_string(p),
                         [=] { return wavPackNoiseShapingText(p); }, noiseShaping[p]});
    }
    // Only sample positions are checked, and each text is the number itself. The init-capture
    // copies the binding into the lambda.
    for (const auto& [p, text] : {std::pair(10, "10"), std::pair(100, "100"), std::pair(101, "101"),
                                  std::pair(500, "500")}) {
        cases.push_back(
            {"FaacAt" + std::to_string(p), [p = p] { return faacQualityText(p); }, text});
    }
    for (const auto& [p, text] : {std::pair(16, "16kbps"), std::pair(128, "128kbps"),
                                  std::pair(129, "129kbps"), std::pair(512, "512kbps")}) {
        cases.push_back(
            {"NeroAt" + std::to_string(p), [p = p] { return neroBitrateText(p); }, text});
    }
    return cases;
}

class SliderLabelText : public testing::TestWithParam<TextCase> {};

TEST_P(SliderLabelText, IsTheTextOfThePosition) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// ValuesIn reads labelCases once when the suite is registered, giving one test per position, named
// by its case.
INSTANTIATE_TEST_SUITE_P(EveryPosition, SliderLabelText, testing::ValuesIn(labelCases()),
                         [](const auto& row) { return row.param.name; });

// One position below and one past the last position of each ladder.
TEST(SliderLabelText, PositionsOutsideALadderShowNothing) {
    EXPECT_EQ(cbrBitrateText(-1, 0), "");
    EXPECT_EQ(cbrBitrateText(14, 1), "");
    EXPECT_EQ(wavPackQualityText(-1), "");
    EXPECT_EQ(wavPackQualityText(4), "");
}

}  // namespace
}  // namespace korvalen
