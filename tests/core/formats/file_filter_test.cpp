#include "formats/file_filter.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

TEST(DialogFilter, KeepsADescriptionThatAlreadyNamesItsPatterns) {
    EXPECT_EQ(dialogFilter("wavファイル (*.wav)|*.wav"), "wavファイル (*.wav)");
}

TEST(DialogFilter, JoinsSemicolonPatternsAndDropsTheEmptyLastOne) {
    EXPECT_EQ(dialogFilter("MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;"),
              "MP3・MP4・WV・TTAファイル (*.mp3 *.mp4 *.wv *.tta)");
}

TEST(DialogFilter, SeparatesSeveralPairs) {
    EXPECT_EQ(dialogFilter("a|*.a|b|*.b;*.c"), "a (*.a);;b (*.b *.c)");
}

}  // namespace
}  // namespace korvalen
