// The MP3 panel in the window: its controls as they start, the layout of each bitrate mode,
// the lists of each MPEG version, the boxes that open and gate others, and the line that
// what the user sets makes.
#include <algorithm>
#include <functional>

#include "behaviour/window_test.h"
#include "support/driver/reach.h"

namespace korvalen {
namespace {

// The MP3 panel with one file to convert, so that its line can be read at any moment.
class Mp3Panel : public test::WindowTest {
  public:
    Mp3Panel() {
        addFiles({music("song.wav")});
        setOutputFolder("/out");
    }

    test::MainWindowDriver& driver() const { return *window; }

    // What the user does to reach a control and act on it: its page first.
    void clickOn(std::string_view name) const {
        window->showPage(name);
        window->click(name);
    }
    void pickIn(std::string_view name, int index) const {
        window->showPage(name);
        window->pick(name, index);
    }
    void typeIn(std::string_view name, std::string_view text) const {
        window->showPage(name);
        window->type(name, text);
    }

    std::string line() const { return form().ComposeLameCommand(0); }
    // The line with no encoder found, for the options between the two files.
    std::string lineWith(std::string_view options) const {
        return "\"\"" + std::string(options) + " \"" + music("song.wav") + "\" \"" +
               joined("/out", "song.mp3") + "\"";
    }
    bool shown(std::string_view name) const { return window->visible(name); }
    int top(std::string_view name) const { return window->place(name).top; }
};

// A control's caption, whether it is shown, and its Top where the tables give one.
struct ControlRow {
    const char* name;
    const char* caption;
    bool visible;
    int top = -1;
};

class Mp3PanelControls : public Mp3Panel, public testing::WithParamInterface<ControlRow> {};

TEST_P(Mp3PanelControls, StartWithTheirCaptionVisibilityAndTop) {
    const ControlRow& row = GetParam();
    EXPECT_EQ(window->text(row.name), row.caption);
    EXPECT_EQ(window->visible(row.name), row.visible);
    if (row.top >= 0) {
        EXPECT_EQ(top(row.name), row.top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Mp3PanelControls,
    testing::Values(
        ControlRow{"RadioGroup1", "エンコードモード", true},
        ControlRow{"RadioButtonCBR", "CBR : 固定ビットレート", true},
        ControlRow{"RadioButtonABR", "ABR : 平均ビットレート", true},
        ControlRow{"RadioButtonVBR", "VBR : 可変ビットレート", true},
        ControlRow{"GroupBox14", "形式/周波数", true}, ControlRow{"Label2", "形式 :", true},
        ControlRow{"Label3", "周波数 :", true},
        ControlRow{"GroupBoxCBR", "CBR ビットレート", true, 95},
        ControlRow{"LabelCBR", "128kbps", true}, ControlRow{"StaticText2", "低音質", true},
        ControlRow{"StaticText1", "高音質", true},
        ControlRow{"GroupBoxABR", "ABR ビットレート", false, 95},
        ControlRow{"EditABR", "128", true}, ControlRow{"StaticText5", "kbps", true},
        ControlRow{"GroupBoxVBR", "VBR 音質", false, 95},
        ControlRow{"LabelLame_v", "標準(4)", true},
        ControlRow{"StaticText6", "高音質・低圧縮", true},
        ControlRow{"StaticText7", "低音質・高圧縮", true},
        ControlRow{"GroupBoxSpeed", "エンコードクオリティ", true, 183},
        ControlRow{"LabelLame_q", "標準(5)", true}, ControlRow{"StaticText3", "低速・高品質", true},
        ControlRow{"StaticText4", "高速・低品質", true},
        ControlRow{"GroupBoxLimit", "ビットレート制限", false, 271},
        ControlRow{"StaticText8", "Max :", true}, ControlRow{"StaticText9", "Min :", true},
        ControlRow{"GroupBoxCBR_opp", "CBR オプション", true},
        ControlRow{"CheckBoxCBR_format", "任意ビットレート指定を可能にする", true},
        ControlRow{"EditCBR_format", "8", true}, ControlRow{"Label1", "kbps", true},
        ControlRow{"GroupBoxMode", "モード", true, 81},
        ControlRow{"GroupBoxVBR_opp", "VBR オプション", false, 87},
        ControlRow{"CheckBoxTagRemove", "タグ情報を書き込まない", true},
        ControlRow{"RadioGroupVBR_a", "アルゴリズム", false, 130},
        ControlRow{"RadioButtonVBR_OLD", "安定したアルゴリズムを用いる", false, 149},
        ControlRow{"RadioButtonVBR_NEW", "新しいアルゴリズムを用いる", false, 172},
        ControlRow{"GroupBoxVBRABR", "VBR/ABR オプション", false, 215},
        ControlRow{"CheckBoxLimitMin", "最低ビットレート指定を無音部分に強制的に適用する", true},
        ControlRow{"GroupBox3", "操作オプション", true},
        ControlRow{"CheckBoxCheck", "変換状況を確認する", true},
        ControlRow{"CheckBoxPsy", "心理音響モデルを使用する", true},
        ControlRow{"GroupBox7", "ATH(Absolute Threshold of Hearing)", true},
        ControlRow{"CheckBoxATHonly", "心理音響モデル無視(ATHマスキングのみ利用)", true},
        ControlRow{"CheckBoxATHshort", "ショートブロックでのみATHマスキング利用", true},
        ControlRow{"CheckBoxNoATH", "ATHマスキングを考慮しない", true},
        ControlRow{"CheckBoxATHlower", "ATHを                  dB下げる", true},
        ControlRow{"EditATH", "0", true}, ControlRow{"GroupBox13", "リプレイゲイン計算方法", true},
        ControlRow{"CheckBoxISO", "ISO MPEG規格に準拠させる", true},
        ControlRow{"CheckBox_c", "著作権のあるデータとしてマーク", true},
        ControlRow{"CheckBox_o", "データがオリジナルではなくコピーであることをマーク", true},
        ControlRow{"CheckBox_p", "転送エラーを検知可能にする", true},
        ControlRow{"CheckBox_nores", "ビットリザーバを使わない", true},
        ControlRow{"CheckBoxNohist", "変換表示中、VBR ヒストグラムを表示しない", true}),
    [](const auto& row) { return std::string(row.param.name); });

struct ListRow {
    const char* name;
    test::Strings items;
    int index;
    bool visible;
};

class Mp3PanelLists : public Mp3Panel, public testing::WithParamInterface<ListRow> {};

TEST_P(Mp3PanelLists, HoldTheirItemsAndStartOnTheirDefault) {
    const ListRow& row = GetParam();
    EXPECT_EQ(window->kind(row.name), Kind::DropDownList);
    EXPECT_EQ(window->items(row.name), row.items);
    EXPECT_EQ(window->itemIndex(row.name), row.index);
    EXPECT_EQ(window->visible(row.name), row.visible);
}

const test::Strings kMpeg1Limits{"32kbps",  "40kbps",  "48kbps",  "56kbps",  "64kbps",
                                 "80kbps",  "96kbps",  "112kbps", "128kbps", "160kbps",
                                 "192kbps", "224kbps", "256kbps", "320kbps", "自動"};
const test::Strings kMpeg2Limits{"8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",
                                 "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps",
                                 "112kbps", "128kbps", "144kbps", "160kbps", "自動"};
const test::Strings kAutoLimits{"8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",
                                "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps",
                                "112kbps", "128kbps", "144kbps", "160kbps", "192kbps",
                                "224kbps", "256kbps", "320kbps", "自動"};

INSTANTIATE_TEST_SUITE_P(
    Tables, Mp3PanelLists,
    testing::Values(ListRow{"ComboBoxLame", {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"}, 3, true},
                    ListRow{"ComboBoxLame1", {"32khz", "44.1khz", "48khz"}, 1, false},
                    ListRow{"ComboBoxLame2", {"16khz", "22.5khz", "24khz"}, 2, false},
                    ListRow{"ComboBoxLame25", {"8khz", "11.025khz", "12khz"}, 2, false},
                    ListRow{"ComboBoxLame_re",
                            {"8kHz", "11.025kHz", "12kHz", "16kHz", "22.05kHz", "24kHz", "32kHz",
                             "44.1kHz", "48kHz", "自動"},
                            9,
                            true},
                    ListRow{"ComboBoxMax", kMpeg1Limits, 14, false},
                    ListRow{"ComboBoxMin", kMpeg1Limits, 14, false},
                    ListRow{"ComboBoxMax2", kMpeg2Limits, 14, false},
                    ListRow{"ComboBoxMin2", kMpeg2Limits, 14, false},
                    ListRow{"ComboBoxMax3", kAutoLimits, 18, true},
                    ListRow{"ComboBoxMin3", kAutoLimits, 18, true},
                    ListRow{"ComboBoxGain", {"高速(標準)", "正確", "無し"}, 0, true},
                    ListRow{"ComboBoxDe_emphasis",
                            {"デエンファシスしない(標準)", "50/15 microseconds", "citt j.17"},
                            0,
                            true},
                    ListRow{"ComboBoxMode",
                            {"モノラル", "ステレオ", "M/Sジョイントステレオ(推奨)",
                             "強制M/Sステレオ", "二重音声", "インテンシティステレオ", "自動"},
                            2,
                            true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Mp3Panel, TabsInOrderOpeningOnTheFirst) {
    EXPECT_EQ(window->place("PageControlConfig").width, 314);
    EXPECT_EQ(window->itemIndex("PageControlConfig"), 0);
    for (const auto& [sheet, caption] :
         {std::pair("TabSheet1", "基本設定"), std::pair("TabSheet2", "音質オプション"),
          std::pair("TabSheet4", "オプション"), std::pair("TabSheet9", "高度な設定"),
          std::pair("TabSheet10", "MP3ヘッダ/ストリームオプション"),
          std::pair("TabSheet11", "その他")}) {
        EXPECT_EQ(window->kind(sheet), Kind::Page) << sheet;
        EXPECT_EQ(window->text(sheet), caption) << sheet;
    }
    window->showPage("TabSheet11");
    EXPECT_EQ(window->itemIndex("PageControlConfig"), 2);
}

TEST_F(Mp3Panel, StartsWithItsRangesPositionsAndBoxes) {
    for (const auto& [name, position] :
         {std::pair("TrackBarCBR", 8), std::pair("TrackBarVBR", 4), std::pair("TrackBarSpeed", 5),
          std::pair("UpDown1", 128), std::pair("UpDownCBR", 8), std::pair("UpDownATH", 0)}) {
        EXPECT_EQ(window->position(name), position) << name;
    }
    window->moveSlider("TrackBarCBR", 13);
    EXPECT_EQ(window->position("TrackBarCBR"), 13);
    window->press("TrackBarCBR", test::Key::End);
    EXPECT_EQ(window->position("TrackBarCBR"), 13) << "13 is the CBR slider's end";
    for (const char* button :
         {"SpeedButtonCBR_minus", "SpeedButtonSpeed_minus", "SpeedButtonSpeed_plus",
          "SpeedButtonVBR_minus", "SpeedButtonVBR_plus"}) {
        EXPECT_TRUE(window->enabled(button)) << button;
    }
    EXPECT_FALSE(window->enabled("UpDownCBR"));
    EXPECT_FALSE(window->enabled("EditCBR_format"));
    EXPECT_TRUE(window->checked("RadioButtonCBR"));
    EXPECT_TRUE(window->checked("RadioButtonVBR_OLD"));
    EXPECT_TRUE(window->checked("CheckBoxCheck"));
}

TEST_F(Mp3Panel, OptionPagesStartWithTheirDefaults) {
    EXPECT_TRUE(window->checked("CheckBoxPsy"));
    for (const char* box :
         {"CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH", "CheckBoxATHlower", "CheckBoxISO",
          "CheckBox_c", "CheckBox_o", "CheckBox_p", "CheckBox_nores", "CheckBoxNohist"}) {
        EXPECT_FALSE(window->checked(box)) << box;
    }
    window->showPage("CheckBoxNohist");
    EXPECT_TRUE(window->enabled("CheckBoxNohist"));
    window->showPage("EditATH");
    EXPECT_FALSE(window->enabled("EditATH"));
    EXPECT_FALSE(window->enabled("UpDownATH"));
    EXPECT_EQ(window->hint("CheckBox_p"),
              "ただし、エンコードに使用するビットを割り振るため、生成されるデータのクオリティは低"
              "下します。");
    EXPECT_EQ(window->hint("CheckBox_nores"), "生成されるデータの音質は低下します。");
}

// The controls of a page, top to bottom in the order given.
void expectTopToBottom(const test::WindowDriver& window, std::initializer_list<const char*> names) {
    int last = -1;
    for (const char* name : names) {
        EXPECT_GT(window.place(name).top, last) << name;
        last = window.place(name).top;
    }
}

TEST_F(Mp3Panel, OptionPagesHoldTheirControlsInOrder) {
    expectTopToBottom(*window,
                      {"CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH", "CheckBoxATHlower"});
    expectTopToBottom(*window, {"CheckBoxISO", "CheckBox_c", "CheckBox_o", "CheckBox_p",
                                "CheckBox_nores", "ComboBoxDe_emphasis"});
    expectTopToBottom(*window, {"GroupBox7", "GroupBox13"});
    expectTopToBottom(*window, {"CheckBoxCheck", "CheckBoxNohist"});
}

TEST_F(Mp3Panel, EveryOptionCaptionFitsItsPage) {
    for (const char* name :
         {"CheckBoxPsy", "CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH", "CheckBoxATHlower",
          "CheckBoxISO", "CheckBox_c", "CheckBox_o", "CheckBox_p", "CheckBox_nores",
          "CheckBoxCheck", "CheckBoxNohist", "CheckBoxCBR_format", "CheckBoxLimitMin"}) {
        window->showPage(name);
        EXPECT_TRUE(window->captionFits(name)) << name;
    }
}

TEST_F(Mp3Panel, ThePsychoacousticBoxLiesBeneathTheAthGroup) {
    window->showPage("CheckBoxPsy");
    const Place psy = window->place("CheckBoxPsy");
    const Place ath = window->place("GroupBox7");
    EXPECT_TRUE(ath.left <= psy.left && ath.top <= psy.top &&
                psy.left + psy.width <= ath.left + ath.width &&
                psy.top + psy.height <= ath.top + ath.height);
    EXPECT_TRUE(window->liesAbove("GroupBox7", "CheckBoxPsy"));
}

// An option, set as the user sets it, and what it adds between the encoder and the files.
struct OptionRow {
    const char* name;
    std::vector<const char*> clicks;
    const char* list = nullptr;
    int index = 0;
    const char* options = "";
};

class Mp3PanelOptions : public Mp3Panel, public testing::WithParamInterface<OptionRow> {};

TEST_P(Mp3PanelOptions, ReachTheLine) {
    const OptionRow& row = GetParam();
    for (const char* box : row.clicks) {
        clickOn(box);
    }
    if (row.list != nullptr) {
        pickIn(row.list, row.index);
    }
    EXPECT_EQ(line(), lineWith(row.options));
}

INSTANTIATE_TEST_SUITE_P(
    EveryControl, Mp3PanelOptions,
    testing::Values(
        OptionRow{"Defaults", {}, nullptr, 0, " -b 128 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"NoAth",
                  {"CheckBoxNoATH"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --noath -e n --replaygain-fast"},
        OptionRow{"AthShort",
                  {"CheckBoxATHshort"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --athshort -e n --replaygain-fast"},
        OptionRow{"AthOnly",
                  {"CheckBoxATHonly"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --athonly -e n --replaygain-fast"},
        OptionRow{"AllFourAthBoxes",
                  {"CheckBoxATHlower", "CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --noath --athshort --athonly --athlower 0 -e n "
                  "--replaygain-fast"},
        OptionRow{"Iso",
                  {"CheckBoxISO"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --strictly-enforce-ISO -e n --replaygain-fast"},
        OptionRow{"NoHistogram",
                  {"CheckBoxNohist"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --nohist -e n --replaygain-fast"},
        OptionRow{
            "Copyright", {"CheckBox_c"}, nullptr, 0, " -b 128 -q 5 -m j -c -e n --replaygain-fast"},
        OptionRow{
            "Copy", {"CheckBox_o"}, nullptr, 0, " -b 128 -q 5 -m j -o -e n --replaygain-fast"},
        OptionRow{"ErrorProtection",
                  {"CheckBox_p"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j -pt -e n --replaygain-fast"},
        OptionRow{"NoReservoir",
                  {"CheckBox_nores"},
                  nullptr,
                  0,
                  " -b 128 -q 5 -m j --nores -e n --replaygain-fast"},
        OptionRow{"DeEmphasis5015",
                  {},
                  "ComboBoxDe_emphasis",
                  1,
                  " -b 128 -q 5 -m j -e 5 --replaygain-fast"},
        OptionRow{"DeEmphasisCitt",
                  {},
                  "ComboBoxDe_emphasis",
                  2,
                  " -b 128 -q 5 -m j -e c --replaygain-fast"},
        OptionRow{"DeEmphasisNoneStillWritten",
                  {},
                  "ComboBoxDe_emphasis",
                  0,
                  " -b 128 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"ReplayGainAccurate",
                  {},
                  "ComboBoxGain",
                  1,
                  " -b 128 -q 5 -m j -e n --replaygain-accurate"},
        OptionRow{"ReplayGainNone", {}, "ComboBoxGain", 2, " -b 128 -q 5 -m j -e n --noreplaygain"},
        OptionRow{"ChannelModeAutomatic",
                  {},
                  "ComboBoxMode",
                  6,
                  " -b 128 -q 5 -m a -e n --replaygain-fast"},
        OptionRow{
            "ChannelModeMono", {}, "ComboBoxMode", 0, " -b 128 -q 5 -m m -e n --replaygain-fast"},
        OptionRow{"Mpeg1DefaultFrequency",
                  {},
                  "ComboBoxLame",
                  0,
                  " -b 128 --resample 44 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"Mpeg2AtTheStartPosition",
                  {},
                  "ComboBoxLame",
                  1,
                  " -b 80 --resample 24 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"AbrWithItsDefaultBitrate",
                  {"RadioButtonABR", "CheckBoxLimitMin"},
                  nullptr,
                  0,
                  " --abr 128 -q 5 -m j -e n --replaygain-fast"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Mp3Panel, ThePsychoacousticBoxIsCoveredAndAddsNothing) {
    const std::string before = line();
    // The ATH group covers the box: no click of a user reaches it.
    window->showPage("CheckBoxPsy");
    EXPECT_NE(window->barrier("CheckBoxPsy").find("it is covered by "), std::string::npos);
    EXPECT_THROW(window->click("CheckBoxPsy"), test::Unreachable);
    EXPECT_EQ(line(), before);
}

TEST_F(Mp3Panel, AthLowerWritesTheNumberAsTyped) {
    clickOn("CheckBoxATHlower");
    typeIn("EditATH", "3");
    EXPECT_EQ(line(), lineWith(" -b 128 -q 5 -m j --athlower 3 -e n --replaygain-fast"));
    typeIn("EditATH", "");
    EXPECT_EQ(line(), lineWith(" -b 128 -q 5 -m j --athlower  -e n --replaygain-fast"));
}

TEST_F(Mp3Panel, TheTwoRadioGroupsAreApart) {
    clickOn("RadioButtonVBR");
    clickOn("RadioButtonVBR_NEW");
    EXPECT_TRUE(window->checked("RadioButtonVBR_NEW"));
    EXPECT_FALSE(window->checked("RadioButtonVBR_OLD"));
    EXPECT_TRUE(window->checked("RadioButtonVBR"));
    EXPECT_FALSE(window->checked("RadioButtonCBR"));
}

TEST_F(Mp3Panel, TheLineFollowsWhatTheUserSets) {
    installCodec("lame", "");
    form().SearchCodecs();
    const std::string head = "\"" + codecPath("lame") + "\"";
    const std::string files =
        " \"" + music("song.wav") + "\" \"" + joined("/out", "song.mp3") + "\"";
    clickOn("RadioButtonVBR");
    pickIn("ComboBoxLame", 1);
    window->moveSlider("TrackBarVBR", 2);
    pickIn("ComboBoxMax2", 7);
    pickIn("ComboBoxMin2", 1);
    clickOn("CheckBoxLimitMin");
    clickOn("RadioButtonVBR_NEW");
    clickOn("CheckBoxTagRemove");
    window->showPage("TrackBarSpeed");
    window->moveSlider("TrackBarSpeed", 0);
    pickIn("ComboBoxMode", 1);
    EXPECT_EQ(line(), head +
                          " -V 2 --vbr-new -t -B 64 -b 16 -F --resample 24 -q 0 -m s -e n "
                          "--replaygain-fast" +
                          files);

    clickOn("RadioButtonABR");
    typeIn("EditABR", "96");
    pickIn("ComboBoxLame", 3);
    pickIn("ComboBoxLame_re", 7);
    EXPECT_EQ(line(), head + " --abr 96 --resample 44.1 -q 0 -m s -e n --replaygain-fast" + files);
    typeIn("EditABR", "");
    EXPECT_EQ(line(), head + " --abr  --resample 44.1 -q 0 -m s -e n --replaygain-fast" + files);
}

// The examples of the line: each set through the window, in the host's path style.
struct LineCase {
    const char* name;
    std::function<void(const Mp3Panel&)> set;
    const char* options;
};

class Mp3PanelLines : public Mp3Panel, public testing::WithParamInterface<LineCase> {};

TEST_P(Mp3PanelLines, AreWrittenAsTheUserSetsThem) {
    GetParam().set(*this);
    EXPECT_EQ(line(), lineWith(GetParam().options));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Mp3PanelLines,
    testing::Values(
        LineCase{"Mpeg1SliderAtZero",
                 [](const Mp3Panel& p) {
                     p.pickIn("ComboBoxLame", 0);
                     p.driver().moveSlider("TrackBarCBR", 0);
                 },
                 " -b 32 --resample 44 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"Mpeg25SliderAtTheEndAnd11kHz",
                 [](const Mp3Panel& p) {
                     p.pickIn("ComboBoxLame", 2);
                     p.pickIn("ComboBoxLame25", 1);
                     p.driver().moveSlider("TrackBarCBR", 13);
                 },
                 " -b 160 --resample 11 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"FreeFormatWhateverTheVersionAndSlider",
                 [](const Mp3Panel& p) {
                     p.pickIn("ComboBoxLame", 1);
                     p.driver().moveSlider("TrackBarCBR", 2);
                     p.clickOn("CheckBoxCBR_format");
                     p.typeIn("EditCBR_format", "640");
                 },
                 " --freeformat -b 640 --resample 24 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"VbrMpeg2WithLimits",
                 [](const Mp3Panel& p) {
                     p.clickOn("RadioButtonVBR");
                     p.pickIn("ComboBoxLame", 1);
                     p.pickIn("ComboBoxMax2", 7);
                     p.pickIn("ComboBoxMin2", 1);
                     p.clickOn("CheckBoxLimitMin");
                 },
                 " -V 4 --vbr-old -B 64 -b 16 -F --resample 24 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"AutomaticVbrWithTheMaximumOnly",
                 [](const Mp3Panel& p) {
                     p.clickOn("RadioButtonVBR");
                     p.pickIn("ComboBoxMax3", 14);
                 },
                 " -V 4 --vbr-old -B 192 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"AthBoxesProgressClearedAndTheFullSpeed",
                 [](const Mp3Panel& p) {
                     for (const char* box :
                          {"CheckBoxNoATH", "CheckBoxATHshort", "CheckBoxATHonly",
                           "CheckBoxATHlower", "CheckBoxNohist", "CheckBoxCheck"}) {
                         p.clickOn(box);
                     }
                     p.typeIn("EditATH", "3");
                     p.driver().showPage("TrackBarSpeed");
                     p.driver().moveSlider("TrackBarSpeed", 9);
                 },
                 " -b 128 -q 9 -m j --noath --athshort --athonly --athlower 3 -e n "
                 "--replaygain-fast"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Mp3Panel, WithTheAutomaticVersionTheLimitsComeFromTheListsShown) {
    clickOn("RadioButtonVBR");
    pickIn("ComboBoxMax3", 14);
    EXPECT_NE(line().find(" -B 192 "), std::string::npos) << line();
    pickIn("ComboBoxLame_re", 7);
    ASSERT_TRUE(shown("ComboBoxMax"));
    pickIn("ComboBoxMax", 13);
    EXPECT_NE(line().find(" -B 320 "), std::string::npos) << line();
}

// What the controls of the mode layout must show after the user's clicks.
struct Layout {
    const char* name;
    bool visible;
    int top;
};

struct ModeCase {
    const char* name;
    std::vector<const char*> clicks;
    bool freeFormatEnabled;
    std::vector<Layout> layout;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3ModeLayout : public Mp3Panel, public testing::WithParamInterface<ModeCase> {};

TEST_P(Mp3ModeLayout, ShowsHidesAndMovesTheControlsOfTheMode) {
    const ModeCase& c = GetParam();
    for (const char* button : c.clicks) {
        clickOn(button);
    }
    for (const Layout& expected : c.layout) {
        EXPECT_EQ(shown(expected.name), expected.visible) << expected.name;
        EXPECT_EQ(top(expected.name), expected.top) << expected.name;
    }
    window->showPage("CheckBoxCBR_format");
    EXPECT_EQ(window->enabled("CheckBoxCBR_format"), c.freeFormatEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Mp3ModeLayout,
    testing::Values(ModeCase{"Abr",
                             {"RadioButtonABR"},
                             false,
                             {{"GroupBoxCBR", false, 95},
                              {"GroupBoxABR", true, 95},
                              {"GroupBoxVBR", false, 95},
                              {"GroupBoxLimit", true, 244},
                              {"GroupBoxSpeed", true, 156},
                              {"GroupBoxMode", true, 53},
                              {"GroupBoxVBRABR", true, 0},
                              {"GroupBoxVBR_opp", false, 87},
                              {"RadioGroupVBR_a", false, 130},
                              {"RadioButtonVBR_OLD", false, 149},
                              {"RadioButtonVBR_NEW", false, 172},
                              {"GroupBoxCBR_opp", false, 0},
                              {"ComboBoxMax3", true, 20},
                              {"ComboBoxMin3", true, 20}}},
                    ModeCase{"Vbr",
                             {"RadioButtonVBR"},
                             false,
                             {{"GroupBoxCBR", false, 95},
                              {"GroupBoxABR", false, 95},
                              {"GroupBoxVBR", true, 95},
                              {"GroupBoxLimit", true, 271},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 181},
                              {"GroupBoxVBRABR", true, 128},
                              {"GroupBoxVBR_opp", true, 0},
                              {"RadioGroupVBR_a", true, 43},
                              {"RadioButtonVBR_OLD", true, 62},
                              {"RadioButtonVBR_NEW", true, 85},
                              {"GroupBoxCBR_opp", false, 0}}},
                    // Back in CBR the controls without a Top of their own keep the last mode's.
                    ModeCase{"CbrAfterVbr",
                             {"RadioButtonVBR", "RadioButtonCBR"},
                             true,
                             {{"GroupBoxCBR", true, 95},
                              {"GroupBoxABR", false, 95},
                              {"GroupBoxVBR", false, 95},
                              {"GroupBoxLimit", false, 271},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 81},
                              {"GroupBoxVBRABR", false, 128},
                              {"GroupBoxVBR_opp", false, 0},
                              {"RadioGroupVBR_a", false, 43},
                              {"RadioButtonVBR_OLD", false, 62},
                              {"RadioButtonVBR_NEW", false, 85},
                              {"GroupBoxCBR_opp", true, 0}}},
                    ModeCase{"CbrAfterAbr",
                             {"RadioButtonABR", "RadioButtonCBR"},
                             true,
                             {{"GroupBoxCBR", true, 95},
                              {"GroupBoxABR", false, 95},
                              {"GroupBoxLimit", false, 244},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 81},
                              {"GroupBoxVBRABR", false, 0},
                              {"GroupBoxCBR_opp", true, 0}}},
                    ModeCase{"VbrAfterAbr",
                             {"RadioButtonABR", "RadioButtonVBR"},
                             false,
                             {{"GroupBoxABR", false, 95},
                              {"GroupBoxVBR", true, 95},
                              {"GroupBoxLimit", true, 271},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 181},
                              {"GroupBoxVBRABR", true, 128}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Mp3Panel, FreeFormatCbrCoversTheSliderGroupAndOpensTheEdit) {
    EXPECT_EQ(window->fontColour("Label1"), FontColour::InactiveCaptionText);
    EXPECT_TRUE(window->liesAbove("GroupBoxSpeed", "GroupBoxCBR"));

    clickOn("CheckBoxCBR_format");
    EXPECT_EQ(top("GroupBoxSpeed"), 95) << "the quality group lies over the CBR group";
    EXPECT_TRUE(window->enabled("EditCBR_format"));
    EXPECT_TRUE(window->enabled("UpDownCBR"));
    EXPECT_EQ(window->fontColour("Label1"), FontColour::WindowText);
    typeIn("EditCBR_format", "640");

    // Through ABR and back: the mode rule puts the quality group over the slider again.
    clickOn("RadioButtonABR");
    window->showPage("CheckBoxCBR_format");
    EXPECT_FALSE(window->enabled("CheckBoxCBR_format"));
    EXPECT_TRUE(window->checked("CheckBoxCBR_format"));
    EXPECT_EQ(top("GroupBoxSpeed"), 156);
    clickOn("RadioButtonCBR");
    EXPECT_EQ(top("GroupBoxSpeed"), 95);

    clickOn("CheckBoxCBR_format");
    EXPECT_EQ(top("GroupBoxSpeed"), 183);
    EXPECT_FALSE(window->enabled("EditCBR_format"));
    EXPECT_FALSE(window->enabled("UpDownCBR"));
    EXPECT_EQ(window->text("EditCBR_format"), "640");
    EXPECT_EQ(window->fontColour("Label1"), FontColour::InactiveCaptionText);
}

TEST_F(Mp3Panel, TabPassesTheCoveredSliderGroupBy) {
    clickOn("CheckBoxCBR_format");
    window->showPage("RadioButtonCBR");
    window->focus("ComboBoxLame_re");
    window->press("", test::Key::Tab);
    EXPECT_EQ(window->focused(), "TrackBarSpeed");
    clickOn("CheckBoxCBR_format");
    window->showPage("RadioButtonCBR");
    window->focus("ComboBoxLame_re");
    window->press("", test::Key::Tab);
    EXPECT_EQ(window->focused(), "TrackBarCBR");
}

struct VersionCase {
    const char* name;
    int version;
    std::vector<const char*> shown;  // of the four frequency and six limit lists
    const char* label;               // LabelCBR at the start position 8
};

void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3VersionLists : public Mp3Panel, public testing::WithParamInterface<VersionCase> {};

const char* const kVersionLists[] = {
    "ComboBoxLame1", "ComboBoxLame2", "ComboBoxLame25", "ComboBoxLame_re", "ComboBoxMax",
    "ComboBoxMin",   "ComboBoxMax2",  "ComboBoxMin2",   "ComboBoxMax3",    "ComboBoxMin3"};

TEST_P(Mp3VersionLists, ShowTheListsOfTheVersionAndItsLadderOnTheLabel) {
    const VersionCase& c = GetParam();
    // From another version first, so that every list changes where it can.
    pickIn("ComboBoxLame", c.version == 0 ? 1 : 0);
    pickIn("ComboBoxLame", c.version);
    for (const char* list : kVersionLists) {
        const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [list](const char* s) {
                                  return std::string_view(s) == list;
                              }) != c.shown.end();
        EXPECT_EQ(shown(list), expected) << list;
    }
    EXPECT_EQ(window->text("LabelCBR"), c.label);
    EXPECT_EQ(window->position("TrackBarCBR"), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, Mp3VersionLists,
    testing::Values(
        VersionCase{"Mpeg1", 0, {"ComboBoxLame1", "ComboBoxMax", "ComboBoxMin"}, "128kbps"},
        VersionCase{"Mpeg2", 1, {"ComboBoxLame2", "ComboBoxMax2", "ComboBoxMin2"}, " 80kbps"},
        VersionCase{"Mpeg25", 2, {"ComboBoxLame25", "ComboBoxMax2", "ComboBoxMin2"}, " 80kbps"},
        VersionCase{
            "Automatic", 3, {"ComboBoxLame_re", "ComboBoxMax3", "ComboBoxMin3"}, "128kbps"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Mp3Panel, AVersionChangeKeepsThePositionAndDisablesTheButtonOfAnEnd) {
    pickIn("ComboBoxLame", 1);
    window->moveSlider("TrackBarCBR", 13);
    EXPECT_EQ(window->text("LabelCBR"), "160kbps");
    EXPECT_FALSE(window->enabled("SpeedButtonCBR_plus"));
    pickIn("ComboBoxLame", 0);
    EXPECT_EQ(window->position("TrackBarCBR"), 13);
    EXPECT_EQ(window->text("LabelCBR"), "320kbps");
    EXPECT_FALSE(window->enabled("SpeedButtonCBR_plus"));

    window->moveSlider("TrackBarCBR", 0);
    pickIn("ComboBoxLame", 2);
    EXPECT_EQ(window->text("LabelCBR"), " 8kbps");
    EXPECT_FALSE(window->enabled("SpeedButtonCBR_minus"));
    EXPECT_TRUE(window->enabled("SpeedButtonCBR_plus"));
}

TEST_F(Mp3Panel, TheAutomaticVersionAfterMpeg2ShowsTheMpeg1Ladder) {
    pickIn("ComboBoxLame", 1);
    pickIn("ComboBoxLame", 3);
    EXPECT_EQ(window->text("LabelCBR"), "128kbps");
}

TEST_F(Mp3Panel, HiddenListsKeepTheirSelection) {
    clickOn("RadioButtonVBR");
    pickIn("ComboBoxLame", 0);
    pickIn("ComboBoxLame1", 0);
    pickIn("ComboBoxMax", 3);
    pickIn("ComboBoxLame", 1);
    pickIn("ComboBoxLame", 0);
    EXPECT_EQ(window->itemIndex("ComboBoxLame1"), 0);
    EXPECT_EQ(window->itemIndex("ComboBoxMax"), 3);
    EXPECT_EQ(window->itemIndex("ComboBoxLame_re"), 9);
}

struct FrequencyCase {
    int frequency;  // ComboBoxLame_re's item index
    const char* max;
    const char* min;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) {
    *out << c.frequency;
}

class Mp3AutomaticFrequency : public Mp3Panel, public testing::WithParamInterface<FrequencyCase> {};

TEST_P(Mp3AutomaticFrequency, ShowsTheLimitListsOfItsLadder) {
    const FrequencyCase& c = GetParam();
    pickIn("ComboBoxLame_re", c.frequency == 0 ? 9 : 0);
    pickIn("ComboBoxLame_re", c.frequency);
    for (const char* list : {"ComboBoxMax", "ComboBoxMin", "ComboBoxMax2", "ComboBoxMin2",
                             "ComboBoxMax3", "ComboBoxMin3"}) {
        EXPECT_EQ(shown(list), std::string_view(list) == c.max || std::string_view(list) == c.min)
            << list;
    }
    EXPECT_TRUE(shown("ComboBoxLame_re"));
    EXPECT_FALSE(shown("ComboBoxLame1"));
}

INSTANTIATE_TEST_SUITE_P(Frequencies, Mp3AutomaticFrequency,
                         testing::Values(FrequencyCase{0, "ComboBoxMax2", "ComboBoxMin2"},
                                         FrequencyCase{5, "ComboBoxMax2", "ComboBoxMin2"},
                                         FrequencyCase{6, "ComboBoxMax", "ComboBoxMin"},
                                         FrequencyCase{7, "ComboBoxMax", "ComboBoxMin"},
                                         FrequencyCase{8, "ComboBoxMax", "ComboBoxMin"},
                                         FrequencyCase{9, "ComboBoxMax3", "ComboBoxMin3"}),
                         [](const auto& row) {
                             return "Item" + std::to_string(row.param.frequency);
                         });

TEST_F(Mp3Panel, ReturningToTheAutomaticVersionShowsItsOwnLimitsWhateverTheFrequency) {
    clickOn("RadioButtonVBR");
    pickIn("ComboBoxLame_re", 7);
    pickIn("ComboBoxMax", 13);
    EXPECT_NE(line().find(" -B 320 --resample 44.1 "), std::string::npos) << line();
    pickIn("ComboBoxLame", 0);
    pickIn("ComboBoxLame", 3);
    pickIn("ComboBoxMax3", 14);
    EXPECT_TRUE(shown("ComboBoxMax3"));
    EXPECT_FALSE(shown("ComboBoxMax"));
    EXPECT_EQ(window->itemIndex("ComboBoxLame_re"), 7);
    // What the user sees is what is written.
    EXPECT_NE(line().find(" -B 192 --resample 44.1 "), std::string::npos) << line();
}

TEST_F(Mp3Panel, AthLowerOpensItsEditAndKeepsTheNumberWhenClosed) {
    clickOn("CheckBoxATHlower");
    EXPECT_TRUE(window->enabled("EditATH"));
    EXPECT_TRUE(window->enabled("UpDownATH"));
    typeIn("EditATH", "x12");
    EXPECT_EQ(window->text("EditATH"), "12") << "the edit takes digits only";
    window->press("EditATH", test::Key::Up);
    EXPECT_EQ(window->text("EditATH"), "13");
    EXPECT_NE(line().find(" --athlower 13 -e n"), std::string::npos) << line();

    clickOn("CheckBoxATHlower");
    EXPECT_FALSE(window->enabled("EditATH"));
    EXPECT_FALSE(window->enabled("UpDownATH"));
    EXPECT_EQ(window->text("EditATH"), "13");
    EXPECT_EQ(line().find("--athlower"), std::string::npos);
}

TEST_F(Mp3Panel, TheProgressBoxGatesTheHistogramBoxWithoutClearingIt) {
    clickOn("CheckBoxNohist");
    EXPECT_NE(line().find(" --nohist"), std::string::npos);
    clickOn("CheckBoxCheck");
    EXPECT_FALSE(window->enabled("CheckBoxNohist"));
    EXPECT_TRUE(window->checked("CheckBoxNohist"));
    EXPECT_EQ(line().find(" --nohist"), std::string::npos);

    // The progress box of another panel shares the rule, which reads the MP3 box only.
    pickFormat(OutputFormat::Faac);
    clickOn("CheckBoxAAC_Check");
    clickOn("CheckBoxAAC_Check");
    pickFormat(OutputFormat::Mp3);
    window->showPage("CheckBoxNohist");
    EXPECT_FALSE(window->enabled("CheckBoxNohist"));

    clickOn("CheckBoxCheck");
    EXPECT_TRUE(window->enabled("CheckBoxNohist"));
    EXPECT_NE(line().find(" --nohist"), std::string::npos);
}

}  // namespace
}  // namespace korvalen
