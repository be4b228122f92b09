// The window's font: Tahoma 8 pt as Japanese Windows shows it, with Japanese text drawn in the
// glyphs of the face Tahoma links to, and the longest captions of the panels whole in their
// places at 96 DPI. Under Wine the Japanese faces are IPA's (the test prefix replaces them).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/names.h"
#include "controls/build.h"
#include "controls/window.h"
#include "platform/font.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

TEST(WindowFont, IsTahomaAtHeightElevenAt96Dpi) {
    Window window({.name = "FontForm", .title = "Korvalen", .width = 100, .height = 100});
    EXPECT_EQ(window.fontFace(), L"Tahoma");
    LOGFONTW font{};
    ::GetObjectW(window.font(), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -::MulDiv(11, window.dpi(), 96));
}

// The width of a text in a face at the window font's height.
int widthIn(const wchar_t* face, const std::wstring& text) {
    LOGFONTW font{};
    font.lfHeight = -11;
    font.lfCharSet = DEFAULT_CHARSET;
    std::wstring(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    const HFONT made = ::CreateFontIndirectW(&font);
    const int width = textWidth(made, text);
    ::DeleteObject(made);
    return width;
}

TEST(WindowFont, DrawsJapaneseInTheGlyphsOfTheJapaneseFaceItLinksTo) {
    const HFONT font = createWindowFont(96);
    // Kana and kanji come from the linked face: as wide as there, however wide Tahoma's own
    // sign for a missing glyph would be.
    for (const std::wstring text : {L"エンコードモード", L"固定ビットレート", L"入力元"}) {
        EXPECT_EQ(textWidth(font, text), widthIn(L"MS UI Gothic", text)) << narrow(text);
    }
    // Latin letters stay Tahoma's.
    EXPECT_EQ(textWidth(font, L"CBR : "), widthIn(L"Tahoma", L"CBR : "));
    ::DeleteObject(font);
}

TEST(WindowFont, IsTahomaOnlyWhereTheJapaneseFaceItLinksToIsThere) {
    const std::vector<std::wstring> faces = windowFaceCandidates();
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces.front(), hasFace(L"MS UI Gothic") ? L"Tahoma" : L"MS UI Gothic");
}

// A caption of the panels that takes most of its room.
struct CaptionCase {
    std::string_view name;
    Kind kind;
    std::string_view caption;
    int width;
};

class Captions : public testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, ShowWholeAt96Dpi) {
    const CaptionCase& c = GetParam();
    Window window(
        {.name = "CaptionForm", .title = "Korvalen", .width = 400, .height = 100, .dpi = 96});
    const Control& control =
        buildControl(window, {.kind = c.kind,
                              .name = c.name,
                              .caption = c.caption,
                              .place = {4, 10, c.width, c.kind == Kind::Frame ? 50 : 17}});
    EXPECT_EQ(control.captionOverflow(), 0)
        << c.caption << " is " << control.captionOverflow() << " pixels too wide";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, Captions,
    testing::Values(
        CaptionCase{names::RadioButtonCBR, Kind::RadioButton, "CBR : 固定ビットレート", 140},
        CaptionCase{names::RadioButtonNeroA, Kind::RadioButton, "ABR : 平均ビットレート", 139},
        CaptionCase{names::RadioButtonAAC_vbr, Kind::RadioButton, "VBR : 可変ビットレート", 140},
        // An option of RadioGroupNero, which has no name of its own, shown as a radio button.
        CaptionCase{"RadioButtonNeroSSE2", Kind::RadioButton, "neroAacEnc_SSE2.exe", 136},
        CaptionCase{names::CheckBoxLimitMin, Kind::CheckBox,
                    "最低ビットレート指定を無音部分に強制的に適用する", 290},
        CaptionCase{names::CheckBox_o, Kind::CheckBox,
                    "データがオリジナルではなくコピーであることをマーク", 300},
        CaptionCase{names::RadioButtonAAC_both, Kind::RadioButton,
                    "ロングブロックとショートブロックを両方利用 (標準)", 286},
        CaptionCase{names::CheckBoxNohist, Kind::CheckBox,
                    "変換表示中、VBR ヒストグラムを表示しない", 260},
        CaptionCase{names::CheckBoxTNS, Kind::CheckBox, "TNS(Temporal Noise Shaping)を利用", 220},
        CaptionCase{names::CheckBoxMidside, Kind::CheckBox, "M/Sステレオを使わない", 160},
        CaptionCase{names::CheckBoxWV_y, Kind::CheckBox,
                    "警告に対して全て自動的に「はい」と応答する", 284},
        CaptionCase{names::GroupBoxSpeed, Kind::Frame, "エンコードクオリティ", 300},
        CaptionCase{names::StaticText6, Kind::Label, "高音質・低圧縮", 84}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen::win32
