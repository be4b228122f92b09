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
    // One wav file and an output folder are set up front, so ComposeLameCommand(0) has an item to
    // write at any point of a test.
    Mp3Panel() {
        addFiles({music("song.wav")});
        setOutputFolder("/out");
    }

    // Gives the LineCase lambdas, which run outside the class and receive a const Mp3Panel&, the
    // window driver.
    test::MainWindowDriver& driver() const { return *window; }

    // What the user does to reach a control and act on it: its page first.
    void clickOn(std::string_view name) const {
        // The page control is turned to the tab that holds the control before acting on it, as a
        // user must do. Actions that go straight through the driver call showPage themselves.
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

    // Writes the line for item 0, the one file the constructor added.
    std::string line() const { return form().ComposeLameCommand(0); }
    // The line with no encoder found, for the options between the two files.
    std::string lineWith(std::string_view options) const {
        // With no encoder found, the line starts with an empty quoted path, "". The options follow
        // directly, so each options string must begin with a space. For example, " -b 128" gives
        // "" -b 128, then the quoted song.wav, then song.mp3 joined onto /out.
        return "\"\"" + std::string(options) + " \"" + music("song.wav") + "\" \"" +
               joined("/out", "song.mp3") + "\"";
    }
    bool shown(std::string_view name) const { return window->visible(name); }
    int top(std::string_view name) const { return window->place(name).top; }
};

// A control's caption, whether it is shown, and its Top where the tables give one.
struct ControlRow {
    std::string_view name;
    const char* caption;
    bool visible;
    // -1 means that the row gives no Top and the test checks none.
    int top = -1;
};

class Mp3PanelControls : public Mp3Panel, public testing::WithParamInterface<ControlRow> {};

// Caption and visibility are checked for every row, and Top only where the row gives one.
TEST_P(Mp3PanelControls, StartWithTheirCaptionVisibilityAndTop) {
    const ControlRow& row = GetParam();
    EXPECT_EQ(window->text(row.name), row.caption);
    EXPECT_EQ(window->visible(row.name), row.visible);
    if (row.top >= 0) {
        EXPECT_EQ(top(row.name), row.top);
    }
}

// The panel starts in CBR mode. So the ABR, VBR, limit, VBR option, algorithm and VBR/ABR groups
// start hidden, and the three bitrate groups share Top 95.
INSTANTIATE_TEST_SUITE_P(
    Tables, Mp3PanelControls,
    testing::Values(
        ControlRow{names::RadioGroup1, "エンコードモード", true},
        ControlRow{names::RadioButtonCBR, "CBR : 固定ビットレート", true},
        ControlRow{names::RadioButtonABR, "ABR : 平均ビットレート", true},
        ControlRow{names::RadioButtonVBR, "VBR : 可変ビットレート", true},
        ControlRow{names::GroupBox14, "形式/周波数", true},
        ControlRow{names::Label2, "形式 :", true}, ControlRow{names::Label3, "周波数 :", true},
        ControlRow{names::GroupBoxCBR, "CBR ビットレート", true, 95},
        ControlRow{names::LabelCBR, "128kbps", true},
        ControlRow{names::StaticText2, "低音質", true},
        ControlRow{names::StaticText1, "高音質", true},
        ControlRow{names::GroupBoxABR, "ABR ビットレート", false, 95},
        ControlRow{names::EditABR, "128", true}, ControlRow{names::StaticText5, "kbps", true},
        ControlRow{names::GroupBoxVBR, "VBR 音質", false, 95},
        ControlRow{names::LabelLame_v, "標準(4)", true},
        ControlRow{names::StaticText6, "高音質・低圧縮", true},
        ControlRow{names::StaticText7, "低音質・高圧縮", true},
        ControlRow{names::GroupBoxSpeed, "エンコードクオリティ", true, 183},
        ControlRow{names::LabelLame_q, "標準(5)", true},
        ControlRow{names::StaticText3, "低速・高品質", true},
        ControlRow{names::StaticText4, "高速・低品質", true},
        ControlRow{names::GroupBoxLimit, "ビットレート制限", false, 271},
        ControlRow{names::StaticText8, "Max :", true},
        ControlRow{names::StaticText9, "Min :", true},
        ControlRow{names::GroupBoxCBR_opp, "CBR オプション", true},
        ControlRow{names::CheckBoxCBR_format, "任意ビットレート指定を可能にする", true},
        ControlRow{names::EditCBR_format, "8", true}, ControlRow{names::Label1, "kbps", true},
        ControlRow{names::GroupBoxMode, "モード", true, 81},
        ControlRow{names::GroupBoxVBR_opp, "VBR オプション", false, 87},
        ControlRow{names::CheckBoxTagRemove, "タグ情報を書き込まない", true},
        ControlRow{names::RadioGroupVBR_a, "アルゴリズム", false, 130},
        ControlRow{names::RadioButtonVBR_OLD, "安定したアルゴリズムを用いる", false, 149},
        ControlRow{names::RadioButtonVBR_NEW, "新しいアルゴリズムを用いる", false, 172},
        ControlRow{names::GroupBoxVBRABR, "VBR/ABR オプション", false, 215},
        ControlRow{names::CheckBoxLimitMin, "最低ビットレート指定を無音部分に強制的に適用する",
                   true},
        ControlRow{names::GroupBox3, "操作オプション", true},
        ControlRow{names::CheckBoxCheck, "変換状況を確認する", true},
        ControlRow{names::CheckBoxPsy, "心理音響モデルを使用する", true},
        ControlRow{names::GroupBox7, "ATH(Absolute Threshold of Hearing)", true},
        ControlRow{names::CheckBoxATHonly, "心理音響モデル無視(ATHマスキングのみ利用)", true},
        ControlRow{names::CheckBoxATHshort, "ショートブロックでのみATHマスキング利用", true},
        ControlRow{names::CheckBoxNoATH, "ATHマスキングを考慮しない", true},
        ControlRow{names::CheckBoxATHlower, "ATHを                  dB下げる", true},
        ControlRow{names::EditATH, "0", true},
        ControlRow{names::GroupBox13, "リプレイゲイン計算方法", true},
        ControlRow{names::CheckBoxISO, "ISO MPEG規格に準拠させる", true},
        ControlRow{names::CheckBox_c, "著作権のあるデータとしてマーク", true},
        ControlRow{names::CheckBox_o, "データがオリジナルではなくコピーであることをマーク", true},
        ControlRow{names::CheckBox_p, "転送エラーを検知可能にする", true},
        ControlRow{names::CheckBox_nores, "ビットリザーバを使わない", true},
        ControlRow{names::CheckBoxNohist, "変換表示中、VBR ヒストグラムを表示しない", true}),
    [](const auto& row) { return std::string(row.param.name); });

// One drop-down list with its items in order, the index it starts on, and whether it starts shown.
struct ListRow {
    std::string_view name;
    test::Strings items;
    int index;
    bool visible;
};

class Mp3PanelLists : public Mp3Panel, public testing::WithParamInterface<ListRow> {};

TEST_P(Mp3PanelLists, HoldTheirItemsAndStartOnTheirDefault) {
    const ListRow& row = GetParam();
    // Each list is expected to be of kind DropDownList, not an editable combo.
    EXPECT_EQ(window->kind(row.name), Kind::DropDownList);
    EXPECT_EQ(window->items(row.name), row.items);
    EXPECT_EQ(window->itemIndex(row.name), row.index);
    EXPECT_EQ(window->visible(row.name), row.visible);
}

// Fourteen MPEG-1 bitrates, with the automatic item last at index 14.
const test::Strings kMpeg1Limits{"32kbps",  "40kbps",  "48kbps",  "56kbps",  "64kbps",
                                 "80kbps",  "96kbps",  "112kbps", "128kbps", "160kbps",
                                 "192kbps", "224kbps", "256kbps", "320kbps", "自動"};
// Fourteen MPEG-2 bitrates, with the automatic item at index 14.
const test::Strings kMpeg2Limits{"8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",
                                 "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps",
                                 "112kbps", "128kbps", "144kbps", "160kbps", "自動"};
// The union of the two ladders above: 8 to 160 from MPEG-2 plus 192 to 320 from MPEG-1, which is
// 18 bitrates, with the automatic item at index 18.
const test::Strings kAutoLimits{"8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",
                                "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps",
                                "112kbps", "128kbps", "144kbps", "160kbps", "192kbps",
                                "224kbps", "256kbps", "320kbps", "自動"};

// The version starts on automatic (index 3), so ComboBoxLame_re and the Max3/Min3 pair are the
// lists shown. Every limit list starts on its automatic item, and ComboBoxLame_re starts on item
// 9.
INSTANTIATE_TEST_SUITE_P(
    Tables, Mp3PanelLists,
    testing::Values(ListRow{names::ComboBoxLame, {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"}, 3, true},
                    ListRow{names::ComboBoxLame1, {"32khz", "44.1khz", "48khz"}, 1, false},
                    ListRow{names::ComboBoxLame2, {"16khz", "22.5khz", "24khz"}, 2, false},
                    ListRow{names::ComboBoxLame25, {"8khz", "11.025khz", "12khz"}, 2, false},
                    ListRow{names::ComboBoxLame_re,
                            {"8kHz", "11.025kHz", "12kHz", "16kHz", "22.05kHz", "24kHz", "32kHz",
                             "44.1kHz", "48kHz", "自動"},
                            9,
                            true},
                    ListRow{names::ComboBoxMax, kMpeg1Limits, 14, false},
                    ListRow{names::ComboBoxMin, kMpeg1Limits, 14, false},
                    ListRow{names::ComboBoxMax2, kMpeg2Limits, 14, false},
                    ListRow{names::ComboBoxMin2, kMpeg2Limits, 14, false},
                    ListRow{names::ComboBoxMax3, kAutoLimits, 18, true},
                    ListRow{names::ComboBoxMin3, kAutoLimits, 18, true},
                    ListRow{names::ComboBoxGain, {"高速(標準)", "正確", "無し"}, 0, true},
                    ListRow{names::ComboBoxDe_emphasis,
                            {"デエンファシスしない(標準)", "50/15 microseconds", "citt j.17"},
                            0,
                            true},
                    ListRow{names::ComboBoxMode,
                            {"モノラル", "ステレオ", "M/Sジョイントステレオ(推奨)",
                             "強制M/Sステレオ", "二重音声", "インテンシティステレオ", "自動"},
                            2,
                            true}),
    [](const auto& row) { return std::string(row.param.name); });

// Six sheets are checked for kind and caption. Showing TabSheet11 is expected to leave the page
// control at index 2, and the test expects no other value.
TEST_F(Mp3Panel, TabsInOrderOpeningOnTheFirst) {
    EXPECT_EQ(window->place(names::PageControlConfig).width, 314);
    EXPECT_EQ(window->itemIndex(names::PageControlConfig), 0);
    for (const auto& [sheet, caption] :
         {std::pair(names::TabSheet1, "基本設定"), std::pair(names::TabSheet2, "音質オプション"),
          std::pair(names::TabSheet4, "オプション"), std::pair(names::TabSheet9, "高度な設定"),
          std::pair(names::TabSheet10, "MP3ヘッダ/ストリームオプション"),
          std::pair(names::TabSheet11, "その他")}) {
        EXPECT_EQ(window->kind(sheet), Kind::Page) << sheet;
        EXPECT_EQ(window->text(sheet), caption) << sheet;
    }
    window->showPage(names::TabSheet11);
    EXPECT_EQ(window->itemIndex(names::PageControlConfig), 2);
}

// The CBR slider starts at 8, which is kMpeg1Limits[8] = 128kbps. This matches LabelCBR and the -b
// 128 of the default line. End leaves the slider at 13, so 13 is its maximum. UpDownCBR and
// EditCBR_format start disabled because the free-format box starts unchecked.
TEST_F(Mp3Panel, StartsWithItsRangesPositionsAndBoxes) {
    for (const auto& [name, position] :
         {std::pair(names::TrackBarCBR, 8), std::pair(names::TrackBarVBR, 4),
          std::pair(names::TrackBarSpeed, 5), std::pair(names::UpDown1, 128),
          std::pair(names::UpDownCBR, 8), std::pair(names::UpDownATH, 0)}) {
        EXPECT_EQ(window->position(name), position) << name;
    }
    window->moveSlider(names::TrackBarCBR, 13);
    EXPECT_EQ(window->position(names::TrackBarCBR), 13);
    window->press(names::TrackBarCBR, test::Key::End);
    EXPECT_EQ(window->position(names::TrackBarCBR), 13) << "13 is the CBR slider's end";
    for (std::string_view button :
         {names::SpeedButtonCBR_minus, names::SpeedButtonSpeed_minus, names::SpeedButtonSpeed_plus,
          names::SpeedButtonVBR_minus, names::SpeedButtonVBR_plus}) {
        EXPECT_TRUE(window->enabled(button)) << button;
    }
    EXPECT_FALSE(window->enabled(names::UpDownCBR));
    EXPECT_FALSE(window->enabled(names::EditCBR_format));
    EXPECT_TRUE(window->checked(names::RadioButtonCBR));
    EXPECT_TRUE(window->checked(names::RadioButtonVBR_OLD));
    EXPECT_TRUE(window->checked(names::CheckBoxCheck));
}

// CheckBoxNohist starts enabled because CheckBoxCheck starts checked, as the gating test below
// relies on. EditATH and its up-down stay disabled until CheckBoxATHlower is checked.
TEST_F(Mp3Panel, OptionPagesStartWithTheirDefaults) {
    EXPECT_TRUE(window->checked(names::CheckBoxPsy));
    for (std::string_view box :
         {names::CheckBoxATHonly, names::CheckBoxATHshort, names::CheckBoxNoATH,
          names::CheckBoxATHlower, names::CheckBoxISO, names::CheckBox_c, names::CheckBox_o,
          names::CheckBox_p, names::CheckBox_nores, names::CheckBoxNohist}) {
        EXPECT_FALSE(window->checked(box)) << box;
    }
    window->showPage(names::CheckBoxNohist);
    EXPECT_TRUE(window->enabled(names::CheckBoxNohist));
    window->showPage(names::EditATH);
    EXPECT_FALSE(window->enabled(names::EditATH));
    EXPECT_FALSE(window->enabled(names::UpDownATH));
    EXPECT_EQ(window->hint(names::CheckBox_p),
              "ただし、エンコードに使用するビットを割り振るため、生成されるデータのクオリティは低"
              "下します。");
    EXPECT_EQ(window->hint(names::CheckBox_nores), "生成されるデータの音質は低下します。");
}

// The controls of a page, top to bottom in the order given.
void expectTopToBottom(const test::WindowDriver& window,
                       std::initializer_list<std::string_view> controls) {
    // The first control passes with any Top of 0 or more. Each later one must lie strictly lower
    // than the one before it.
    int last = -1;
    for (std::string_view name : controls) {
        EXPECT_GT(window.place(name).top, last) << name;
        last = window.place(name).top;
    }
}

TEST_F(Mp3Panel, OptionPagesHoldTheirControlsInOrder) {
    expectTopToBottom(*window, {names::CheckBoxATHonly, names::CheckBoxATHshort,
                                names::CheckBoxNoATH, names::CheckBoxATHlower});
    expectTopToBottom(*window,
                      {names::CheckBoxISO, names::CheckBox_c, names::CheckBox_o, names::CheckBox_p,
                       names::CheckBox_nores, names::ComboBoxDe_emphasis});
    expectTopToBottom(*window, {names::GroupBox7, names::GroupBox13});
    expectTopToBottom(*window, {names::CheckBoxCheck, names::CheckBoxNohist});
}

// Each box is brought onto its page before captionFits is asked.
TEST_F(Mp3Panel, EveryOptionCaptionFitsItsPage) {
    for (std::string_view name :
         {names::CheckBoxPsy, names::CheckBoxATHonly, names::CheckBoxATHshort, names::CheckBoxNoATH,
          names::CheckBoxATHlower, names::CheckBoxISO, names::CheckBox_c, names::CheckBox_o,
          names::CheckBox_p, names::CheckBox_nores, names::CheckBoxCheck, names::CheckBoxNohist,
          names::CheckBoxCBR_format, names::CheckBoxLimitMin}) {
        window->showPage(name);
        EXPECT_TRUE(window->captionFits(name)) << name;
    }
}

// The psychoacoustic box lies wholly inside GroupBox7's rectangle, and the group is drawn above
// it. The test below relies on this to expect the box to be unreachable.
TEST_F(Mp3Panel, ThePsychoacousticBoxLiesBeneathTheAthGroup) {
    window->showPage(names::CheckBoxPsy);
    const Place psy = window->place(names::CheckBoxPsy);
    const Place ath = window->place(names::GroupBox7);
    EXPECT_TRUE(ath.left <= psy.left && ath.top <= psy.top &&
                psy.left + psy.width <= ath.left + ath.width &&
                psy.top + psy.height <= ath.top + ath.height);
    EXPECT_TRUE(window->liesAbove(names::GroupBox7, names::CheckBoxPsy));
}

// An option, set as the user sets it, and what it adds between the encoder and the files.
struct OptionRow {
    // Boxes in clicks are clicked in order, then list is picked at index unless list is empty.
    // options is the text expected between the encoder and the files, beginning with a space.
    const char* name;
    std::vector<std::string_view> clicks;
    std::string_view list{};
    int index = 0;
    const char* options = "";
};

class Mp3PanelOptions : public Mp3Panel, public testing::WithParamInterface<OptionRow> {};

// clickOn and pickIn turn to each control's page first, and the line is then compared whole.
TEST_P(Mp3PanelOptions, ReachTheLine) {
    const OptionRow& row = GetParam();
    for (std::string_view box : row.clicks) {
        clickOn(box);
    }
    if (!row.list.empty()) {
        pickIn(row.list, row.index);
    }
    EXPECT_EQ(line(), lineWith(row.options));
}

// The options come in a fixed order whatever the click order. AllFourAthBoxes clicks athlower
// first, yet the line reads --noath --athshort --athonly --athlower, with the edit's start text 0.
// -e n is written even with no de-emphasis chosen. MPEG-1 at 44.1khz writes --resample 44. Mpeg2
// leaves the slider at 8, which is 80 on its ladder.
INSTANTIATE_TEST_SUITE_P(
    EveryControl, Mp3PanelOptions,
    testing::Values(
        OptionRow{"Defaults", {}, {}, 0, " -b 128 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"NoAth",
                  {names::CheckBoxNoATH},
                  {},
                  0,
                  " -b 128 -q 5 -m j --noath -e n --replaygain-fast"},
        OptionRow{"AthShort",
                  {names::CheckBoxATHshort},
                  {},
                  0,
                  " -b 128 -q 5 -m j --athshort -e n --replaygain-fast"},
        OptionRow{"AthOnly",
                  {names::CheckBoxATHonly},
                  {},
                  0,
                  " -b 128 -q 5 -m j --athonly -e n --replaygain-fast"},
        OptionRow{"AllFourAthBoxes",
                  {names::CheckBoxATHlower, names::CheckBoxATHonly, names::CheckBoxATHshort,
                   names::CheckBoxNoATH},
                  {},
                  0,
                  " -b 128 -q 5 -m j --noath --athshort --athonly --athlower 0 -e n "
                  "--replaygain-fast"},
        OptionRow{"Iso",
                  {names::CheckBoxISO},
                  {},
                  0,
                  " -b 128 -q 5 -m j --strictly-enforce-ISO -e n --replaygain-fast"},
        OptionRow{"NoHistogram",
                  {names::CheckBoxNohist},
                  {},
                  0,
                  " -b 128 -q 5 -m j --nohist -e n --replaygain-fast"},
        OptionRow{
            "Copyright", {names::CheckBox_c}, {}, 0, " -b 128 -q 5 -m j -c -e n --replaygain-fast"},
        OptionRow{
            "Copy", {names::CheckBox_o}, {}, 0, " -b 128 -q 5 -m j -o -e n --replaygain-fast"},
        OptionRow{"ErrorProtection",
                  {names::CheckBox_p},
                  {},
                  0,
                  " -b 128 -q 5 -m j -pt -e n --replaygain-fast"},
        OptionRow{"NoReservoir",
                  {names::CheckBox_nores},
                  {},
                  0,
                  " -b 128 -q 5 -m j --nores -e n --replaygain-fast"},
        OptionRow{"DeEmphasis5015",
                  {},
                  names::ComboBoxDe_emphasis,
                  1,
                  " -b 128 -q 5 -m j -e 5 --replaygain-fast"},
        OptionRow{"DeEmphasisCitt",
                  {},
                  names::ComboBoxDe_emphasis,
                  2,
                  " -b 128 -q 5 -m j -e c --replaygain-fast"},
        OptionRow{"DeEmphasisNoneStillWritten",
                  {},
                  names::ComboBoxDe_emphasis,
                  0,
                  " -b 128 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"ReplayGainAccurate",
                  {},
                  names::ComboBoxGain,
                  1,
                  " -b 128 -q 5 -m j -e n --replaygain-accurate"},
        OptionRow{
            "ReplayGainNone", {}, names::ComboBoxGain, 2, " -b 128 -q 5 -m j -e n --noreplaygain"},
        OptionRow{"ChannelModeAutomatic",
                  {},
                  names::ComboBoxMode,
                  6,
                  " -b 128 -q 5 -m a -e n --replaygain-fast"},
        OptionRow{"ChannelModeMono",
                  {},
                  names::ComboBoxMode,
                  0,
                  " -b 128 -q 5 -m m -e n --replaygain-fast"},
        OptionRow{"Mpeg1DefaultFrequency",
                  {},
                  names::ComboBoxLame,
                  0,
                  " -b 128 --resample 44 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"Mpeg2AtTheStartPosition",
                  {},
                  names::ComboBoxLame,
                  1,
                  " -b 80 --resample 24 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"AbrWithItsDefaultBitrate",
                  {names::RadioButtonABR, names::CheckBoxLimitMin},
                  {},
                  0,
                  " --abr 128 -q 5 -m j -e n --replaygain-fast"}),
    [](const auto& row) { return std::string(row.param.name); });

// The ATH group covers the box. The driver reports it as covered and refuses the click by throwing
// Unreachable, so the box never changes the line.
TEST_F(Mp3Panel, ThePsychoacousticBoxIsCoveredAndAddsNothing) {
    const std::string before = line();
    // The ATH group covers the box: no click of a user reaches it.
    window->showPage(names::CheckBoxPsy);
    EXPECT_NE(window->barrier(names::CheckBoxPsy).find("it is covered by "), std::string::npos);
    EXPECT_THROW(window->click(names::CheckBoxPsy), test::Unreachable);
    EXPECT_EQ(line(), before);
}

// The typed text is written as it is. An empty edit leaves --athlower with nothing after it, which
// gives two spaces before -e.
TEST_F(Mp3Panel, AthLowerWritesTheNumberAsTyped) {
    clickOn(names::CheckBoxATHlower);
    typeIn(names::EditATH, "3");
    EXPECT_EQ(line(), lineWith(" -b 128 -q 5 -m j --athlower 3 -e n --replaygain-fast"));
    typeIn(names::EditATH, "");
    EXPECT_EQ(line(), lineWith(" -b 128 -q 5 -m j --athlower  -e n --replaygain-fast"));
}

// Checking the algorithm radio VBR_NEW unchecks only VBR_OLD. The mode radios form a separate
// group, so VBR stays checked.
TEST_F(Mp3Panel, TheTwoRadioGroupsAreApart) {
    clickOn(names::RadioButtonVBR);
    clickOn(names::RadioButtonVBR_NEW);
    EXPECT_TRUE(window->checked(names::RadioButtonVBR_NEW));
    EXPECT_FALSE(window->checked(names::RadioButtonVBR_OLD));
    EXPECT_TRUE(window->checked(names::RadioButtonVBR));
    EXPECT_FALSE(window->checked(names::RadioButtonCBR));
}

// With lame installed and searched, the line starts with its quoted path instead of "". VBR slider
// 2 gives -V 2 and Max2 item 7 (64kbps) gives -B 64. Min2 item 1 (16kbps) gives -b 16, and the
// limit box gives -F. MPEG-2's start frequency gives --resample 24, speed 0 gives -q 0, and mode
// item 1 gives -m s.
TEST_F(Mp3Panel, TheLineFollowsWhatTheUserSets) {
    installCodec("lame", "");
    form().SearchCodecs();
    const std::string head = "\"" + codecPath("lame") + "\"";
    const std::string files =
        " \"" + music("song.wav") + "\" \"" + joined("/out", "song.mp3") + "\"";
    clickOn(names::RadioButtonVBR);
    pickIn(names::ComboBoxLame, 1);
    window->moveSlider(names::TrackBarVBR, 2);
    pickIn(names::ComboBoxMax2, 7);
    pickIn(names::ComboBoxMin2, 1);
    clickOn(names::CheckBoxLimitMin);
    clickOn(names::RadioButtonVBR_NEW);
    clickOn(names::CheckBoxTagRemove);
    // moveSlider goes straight to the driver, so the speed slider's page is shown first by hand.
    window->showPage(names::TrackBarSpeed);
    window->moveSlider(names::TrackBarSpeed, 0);
    pickIn(names::ComboBoxMode, 1);
    EXPECT_EQ(line(), head +
                          " -V 2 --vbr-new -t -B 64 -b 16 -F --resample 24 -q 0 -m s -e n "
                          "--replaygain-fast" +
                          files);

    // In ABR the VBR limits, algorithm and tag option drop out of the line, while the speed and
    // mode stay. Automatic version with frequency item 7 (44.1kHz) writes --resample 44.1.
    clickOn(names::RadioButtonABR);
    typeIn(names::EditABR, "96");
    pickIn(names::ComboBoxLame, 3);
    pickIn(names::ComboBoxLame_re, 7);
    EXPECT_EQ(line(), head + " --abr 96 --resample 44.1 -q 0 -m s -e n --replaygain-fast" + files);
    // An empty ABR edit writes --abr with nothing after it, and no default is put in its place.
    typeIn(names::EditABR, "");
    EXPECT_EQ(line(), head + " --abr  --resample 44.1 -q 0 -m s -e n --replaygain-fast" + files);
}

// The examples of the line: each set through the window, in the host's path style.
struct LineCase {
    // set acts on the fixture as the user would. options is the expected text between the encoder
    // and the files.
    const char* name;
    std::function<void(const Mp3Panel&)> set;
    const char* options;
};

class Mp3PanelLines : public Mp3Panel, public testing::WithParamInterface<LineCase> {};

TEST_P(Mp3PanelLines, AreWrittenAsTheUserSetsThem) {
    GetParam().set(*this);
    EXPECT_EQ(line(), lineWith(GetParam().options));
}

// In FreeFormat the edit's 640 is written in place of the ladder value, which for MPEG-2 at slider
// 2 would be 24. In AthBoxes, CheckBoxCheck is cleared after CheckBoxNohist is checked, so
// --nohist is gated out of the line. Speed 9 gives -q 9.
INSTANTIATE_TEST_SUITE_P(
    Examples, Mp3PanelLines,
    testing::Values(
        LineCase{"Mpeg1SliderAtZero",
                 [](const Mp3Panel& p) {
                     // MPEG-1's ladder starts at 32, so slider 0 gives -b 32.
                     p.pickIn(names::ComboBoxLame, 0);
                     p.driver().moveSlider(names::TrackBarCBR, 0);
                 },
                 " -b 32 --resample 44 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"Mpeg25SliderAtTheEndAnd11kHz",
                 [](const Mp3Panel& p) {
                     // MPEG-2.5 uses the MPEG-2 ladder, whose item 13 is 160. Its frequency item 1
                     // (11.025khz) is written as --resample 11.
                     p.pickIn(names::ComboBoxLame, 2);
                     p.pickIn(names::ComboBoxLame25, 1);
                     p.driver().moveSlider(names::TrackBarCBR, 13);
                 },
                 " -b 160 --resample 11 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"FreeFormatWhateverTheVersionAndSlider",
                 [](const Mp3Panel& p) {
                     p.pickIn(names::ComboBoxLame, 1);
                     p.driver().moveSlider(names::TrackBarCBR, 2);
                     p.clickOn(names::CheckBoxCBR_format);
                     p.typeIn(names::EditCBR_format, "640");
                 },
                 " --freeformat -b 640 --resample 24 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"VbrMpeg2WithLimits",
                 [](const Mp3Panel& p) {
                     // -V 4 is the VBR slider's start position, and --vbr-old is the start
                     // algorithm.
                     p.clickOn(names::RadioButtonVBR);
                     p.pickIn(names::ComboBoxLame, 1);
                     p.pickIn(names::ComboBoxMax2, 7);
                     p.pickIn(names::ComboBoxMin2, 1);
                     p.clickOn(names::CheckBoxLimitMin);
                 },
                 " -V 4 --vbr-old -B 64 -b 16 -F --resample 24 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"AutomaticVbrWithTheMaximumOnly",
                 [](const Mp3Panel& p) {
                     // Max3 item 14 is 192kbps. Min3 stays on automatic and writes no -b.
                     p.clickOn(names::RadioButtonVBR);
                     p.pickIn(names::ComboBoxMax3, 14);
                 },
                 " -V 4 --vbr-old -B 192 -q 5 -m j -e n --replaygain-fast"},
        LineCase{"AthBoxesProgressClearedAndTheFullSpeed",
                 [](const Mp3Panel& p) {
                     for (std::string_view box :
                          {names::CheckBoxNoATH, names::CheckBoxATHshort, names::CheckBoxATHonly,
                           names::CheckBoxATHlower, names::CheckBoxNohist, names::CheckBoxCheck}) {
                         p.clickOn(box);
                     }
                     p.typeIn(names::EditATH, "3");
                     p.driver().showPage(names::TrackBarSpeed);
                     p.driver().moveSlider(names::TrackBarSpeed, 9);
                 },
                 " -b 128 -q 9 -m j --noath --athshort --athonly --athlower 3 -e n "
                 "--replaygain-fast"}),
    [](const auto& row) { return std::string(row.param.name); });

// Frequency item 7 (44.1kHz) swaps Max3 for the MPEG-1 list. ASSERT stops the test there if it
// does not, rather than picking in a hidden list. Max item 13 is 320kbps, hence -B 320.
TEST_F(Mp3Panel, WithTheAutomaticVersionTheLimitsComeFromTheListsShown) {
    clickOn(names::RadioButtonVBR);
    pickIn(names::ComboBoxMax3, 14);
    EXPECT_NE(line().find(" -B 192 "), std::string::npos) << line();
    pickIn(names::ComboBoxLame_re, 7);
    ASSERT_TRUE(shown(names::ComboBoxMax));
    pickIn(names::ComboBoxMax, 13);
    EXPECT_NE(line().find(" -B 320 "), std::string::npos) << line();
}

// What the controls of the mode layout must show after the user's clicks.
struct Layout {
    // One control's expected visibility and Top after the mode clicks.
    std::string_view name;
    bool visible;
    int top;
};

// clicks are mode radios, clicked in order. freeFormatEnabled is the expected enabled state of
// CheckBoxCBR_format afterwards.
struct ModeCase {
    const char* name;
    std::vector<std::string_view> clicks;
    bool freeFormatEnabled;
    std::vector<Layout> layout;
};

// Gives gtest the case's name when it prints this parameter in a failure, instead of a dump of the
// struct's bytes.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3ModeLayout : public Mp3Panel, public testing::WithParamInterface<ModeCase> {};

// Top is checked for hidden controls too, because a hidden control keeps the Top it was last
// given.
TEST_P(Mp3ModeLayout, ShowsHidesAndMovesTheControlsOfTheMode) {
    const ModeCase& c = GetParam();
    for (std::string_view button : c.clicks) {
        clickOn(button);
    }
    for (const Layout& expected : c.layout) {
        EXPECT_EQ(shown(expected.name), expected.visible) << expected.name;
        EXPECT_EQ(top(expected.name), expected.top) << expected.name;
    }
    window->showPage(names::CheckBoxCBR_format);
    EXPECT_EQ(window->enabled(names::CheckBoxCBR_format), c.freeFormatEnabled);
}

// ABR lifts the speed group from 183 to 156 and the limit group from 271 to 244, 27 each, and the
// mode group from 81 to 53. VBR moves the mode group down to 181. Going back to CBR restores the
// speed and mode Tops, while the VBR-only controls keep the Tops VBR gave them.
INSTANTIATE_TEST_SUITE_P(
    Modes, Mp3ModeLayout,
    testing::Values(ModeCase{"Abr",
                             {names::RadioButtonABR},
                             false,
                             {{names::GroupBoxCBR, false, 95},
                              {names::GroupBoxABR, true, 95},
                              {names::GroupBoxVBR, false, 95},
                              {names::GroupBoxLimit, true, 244},
                              {names::GroupBoxSpeed, true, 156},
                              {names::GroupBoxMode, true, 53},
                              {names::GroupBoxVBRABR, true, 0},
                              {names::GroupBoxVBR_opp, false, 87},
                              {names::RadioGroupVBR_a, false, 130},
                              {names::RadioButtonVBR_OLD, false, 149},
                              {names::RadioButtonVBR_NEW, false, 172},
                              {names::GroupBoxCBR_opp, false, 0},
                              {names::ComboBoxMax3, true, 20},
                              {names::ComboBoxMin3, true, 20}}},
                    ModeCase{"Vbr",
                             {names::RadioButtonVBR},
                             false,
                             {{names::GroupBoxCBR, false, 95},
                              {names::GroupBoxABR, false, 95},
                              {names::GroupBoxVBR, true, 95},
                              {names::GroupBoxLimit, true, 271},
                              {names::GroupBoxSpeed, true, 183},
                              {names::GroupBoxMode, true, 181},
                              {names::GroupBoxVBRABR, true, 128},
                              {names::GroupBoxVBR_opp, true, 0},
                              {names::RadioGroupVBR_a, true, 43},
                              {names::RadioButtonVBR_OLD, true, 62},
                              {names::RadioButtonVBR_NEW, true, 85},
                              {names::GroupBoxCBR_opp, false, 0}}},
                    // Back in CBR the controls without a Top of their own keep the last mode's.
                    ModeCase{"CbrAfterVbr",
                             {names::RadioButtonVBR, names::RadioButtonCBR},
                             true,
                             {{names::GroupBoxCBR, true, 95},
                              {names::GroupBoxABR, false, 95},
                              {names::GroupBoxVBR, false, 95},
                              {names::GroupBoxLimit, false, 271},
                              {names::GroupBoxSpeed, true, 183},
                              {names::GroupBoxMode, true, 81},
                              {names::GroupBoxVBRABR, false, 128},
                              {names::GroupBoxVBR_opp, false, 0},
                              {names::RadioGroupVBR_a, false, 43},
                              {names::RadioButtonVBR_OLD, false, 62},
                              {names::RadioButtonVBR_NEW, false, 85},
                              {names::GroupBoxCBR_opp, true, 0}}},
                    ModeCase{"CbrAfterAbr",
                             {names::RadioButtonABR, names::RadioButtonCBR},
                             true,
                             {{names::GroupBoxCBR, true, 95},
                              {names::GroupBoxABR, false, 95},
                              {names::GroupBoxLimit, false, 244},
                              {names::GroupBoxSpeed, true, 183},
                              {names::GroupBoxMode, true, 81},
                              {names::GroupBoxVBRABR, false, 0},
                              {names::GroupBoxCBR_opp, true, 0}}},
                    ModeCase{"VbrAfterAbr",
                             {names::RadioButtonABR, names::RadioButtonVBR},
                             false,
                             {{names::GroupBoxABR, false, 95},
                              {names::GroupBoxVBR, true, 95},
                              {names::GroupBoxLimit, true, 271},
                              {names::GroupBoxSpeed, true, 183},
                              {names::GroupBoxMode, true, 181},
                              {names::GroupBoxVBRABR, true, 128}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Before the click, the speed group already lies above the CBR group. Checking free format moves
// it from 183 to 95, the CBR group's Top, so it covers the slider group. Through ABR (156) and
// back to CBR it returns to 95 while the box stays checked. Unchecking brings back 183, disables
// the edit and keeps 640.
TEST_F(Mp3Panel, FreeFormatCbrCoversTheSliderGroupAndOpensTheEdit) {
    EXPECT_EQ(window->fontColour(names::Label1), FontColour::InactiveCaptionText);
    EXPECT_TRUE(window->liesAbove(names::GroupBoxSpeed, names::GroupBoxCBR));

    clickOn(names::CheckBoxCBR_format);
    EXPECT_EQ(top(names::GroupBoxSpeed), 95) << "the quality group lies over the CBR group";
    EXPECT_TRUE(window->enabled(names::EditCBR_format));
    EXPECT_TRUE(window->enabled(names::UpDownCBR));
    EXPECT_EQ(window->fontColour(names::Label1), FontColour::WindowText);
    typeIn(names::EditCBR_format, "640");

    // Through ABR and back: the mode rule puts the quality group over the slider again.
    clickOn(names::RadioButtonABR);
    window->showPage(names::CheckBoxCBR_format);
    EXPECT_FALSE(window->enabled(names::CheckBoxCBR_format));
    EXPECT_TRUE(window->checked(names::CheckBoxCBR_format));
    EXPECT_EQ(top(names::GroupBoxSpeed), 156);
    clickOn(names::RadioButtonCBR);
    EXPECT_EQ(top(names::GroupBoxSpeed), 95);

    clickOn(names::CheckBoxCBR_format);
    EXPECT_EQ(top(names::GroupBoxSpeed), 183);
    EXPECT_FALSE(window->enabled(names::EditCBR_format));
    EXPECT_FALSE(window->enabled(names::UpDownCBR));
    EXPECT_EQ(window->text(names::EditCBR_format), "640");
    EXPECT_EQ(window->fontColour(names::Label1), FontColour::InactiveCaptionText);
}

// While the speed group covers the CBR slider, Tab from ComboBoxLame_re passes the slider and
// lands on TrackBarSpeed. After free format is unchecked, the same Tab lands on TrackBarCBR.
TEST_F(Mp3Panel, TabPassesTheCoveredSliderGroupBy) {
    clickOn(names::CheckBoxCBR_format);
    window->showPage(names::RadioButtonCBR);
    window->focus(names::ComboBoxLame_re);
    window->press("", test::Key::Tab);
    EXPECT_EQ(window->focused(), names::TrackBarSpeed);
    clickOn(names::CheckBoxCBR_format);
    window->showPage(names::RadioButtonCBR);
    window->focus(names::ComboBoxLame_re);
    window->press("", test::Key::Tab);
    EXPECT_EQ(window->focused(), names::TrackBarCBR);
}

// version is ComboBoxLame's item: 0 MPEG-1, 1 MPEG-2, 2 MPEG-2.5, 3 automatic.
struct VersionCase {
    const char* name;
    int version;
    std::vector<std::string_view> shown;  // of the four frequency and six limit lists
    const char* label;                    // LabelCBR at the start position 8
};

void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3VersionLists : public Mp3Panel, public testing::WithParamInterface<VersionCase> {};

// The ten lists whose visibility depends on the version. Each case expects exactly three of them
// shown.
constexpr std::string_view kVersionLists[] = {
    names::ComboBoxLame1, names::ComboBoxLame2, names::ComboBoxLame25, names::ComboBoxLame_re,
    names::ComboBoxMax,   names::ComboBoxMin,   names::ComboBoxMax2,   names::ComboBoxMin2,
    names::ComboBoxMax3,  names::ComboBoxMin3};

// Another version is picked first, 1 before MPEG-1 and 0 before the rest, so the case's own pick
// is a real change. The slider stays at 8, which reads 128kbps on the MPEG-1 ladder and 80kbps on
// MPEG-2's.
TEST_P(Mp3VersionLists, ShowTheListsOfTheVersionAndItsLadderOnTheLabel) {
    const VersionCase& c = GetParam();
    // From another version first, so that every list changes where it can.
    pickIn(names::ComboBoxLame, c.version == 0 ? 1 : 0);
    pickIn(names::ComboBoxLame, c.version);
    for (std::string_view list : kVersionLists) {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), list) != c.shown.end();
        EXPECT_EQ(shown(list), expected) << list;
    }
    EXPECT_EQ(window->text(names::LabelCBR), c.label);
    EXPECT_EQ(window->position(names::TrackBarCBR), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, Mp3VersionLists,
    testing::Values(VersionCase{"Mpeg1",
                                0,
                                {names::ComboBoxLame1, names::ComboBoxMax, names::ComboBoxMin},
                                "128kbps"},
                    VersionCase{"Mpeg2",
                                1,
                                {names::ComboBoxLame2, names::ComboBoxMax2, names::ComboBoxMin2},
                                " 80kbps"},
                    VersionCase{"Mpeg25",
                                2,
                                {names::ComboBoxLame25, names::ComboBoxMax2, names::ComboBoxMin2},
                                " 80kbps"},
                    VersionCase{"Automatic",
                                3,
                                {names::ComboBoxLame_re, names::ComboBoxMax3, names::ComboBoxMin3},
                                "128kbps"}),
    [](const auto& row) { return std::string(row.param.name); });

// On MPEG-2, slider 13 is 160kbps, the ladder's top, so plus is disabled. MPEG-1 keeps position
// 13, now 320kbps and still the top. Slider 0 on MPEG-2.5 shows 8kbps with minus disabled and plus
// enabled.
TEST_F(Mp3Panel, AVersionChangeKeepsThePositionAndDisablesTheButtonOfAnEnd) {
    pickIn(names::ComboBoxLame, 1);
    window->moveSlider(names::TrackBarCBR, 13);
    EXPECT_EQ(window->text(names::LabelCBR), "160kbps");
    EXPECT_FALSE(window->enabled(names::SpeedButtonCBR_plus));
    pickIn(names::ComboBoxLame, 0);
    EXPECT_EQ(window->position(names::TrackBarCBR), 13);
    EXPECT_EQ(window->text(names::LabelCBR), "320kbps");
    EXPECT_FALSE(window->enabled(names::SpeedButtonCBR_plus));

    window->moveSlider(names::TrackBarCBR, 0);
    pickIn(names::ComboBoxLame, 2);
    EXPECT_EQ(window->text(names::LabelCBR), " 8kbps");
    EXPECT_FALSE(window->enabled(names::SpeedButtonCBR_minus));
    EXPECT_TRUE(window->enabled(names::SpeedButtonCBR_plus));
}

// After MPEG-2, the automatic version shows position 8 as 128kbps, the MPEG-1 ladder, not 80.
TEST_F(Mp3Panel, TheAutomaticVersionAfterMpeg2ShowsTheMpeg1Ladder) {
    pickIn(names::ComboBoxLame, 1);
    pickIn(names::ComboBoxLame, 3);
    EXPECT_EQ(window->text(names::LabelCBR), "128kbps");
}

// A version change only hides and shows lists, and every list keeps its selection.
// ComboBoxLame_re, never picked here, stays on 9.
TEST_F(Mp3Panel, HiddenListsKeepTheirSelection) {
    clickOn(names::RadioButtonVBR);
    pickIn(names::ComboBoxLame, 0);
    pickIn(names::ComboBoxLame1, 0);
    pickIn(names::ComboBoxMax, 3);
    pickIn(names::ComboBoxLame, 1);
    pickIn(names::ComboBoxLame, 0);
    EXPECT_EQ(window->itemIndex(names::ComboBoxLame1), 0);
    EXPECT_EQ(window->itemIndex(names::ComboBoxMax), 3);
    EXPECT_EQ(window->itemIndex(names::ComboBoxLame_re), 9);
}

struct FrequencyCase {
    int frequency;  // ComboBoxLame_re's item index
    std::string_view max;
    std::string_view min;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) {
    *out << c.frequency;
}

class Mp3AutomaticFrequency : public Mp3Panel, public testing::WithParamInterface<FrequencyCase> {};

// A different item is picked first, 9 before item 0 and 0 before the rest, so the case's pick is a
// change. Item 5 (24kHz) still shows the MPEG-2 limits, item 6 (32kHz) is the first to show the
// MPEG-1 limits, and item 9 (automatic) shows Max3/Min3.
TEST_P(Mp3AutomaticFrequency, ShowsTheLimitListsOfItsLadder) {
    const FrequencyCase& c = GetParam();
    pickIn(names::ComboBoxLame_re, c.frequency == 0 ? 9 : 0);
    pickIn(names::ComboBoxLame_re, c.frequency);
    for (std::string_view list : {names::ComboBoxMax, names::ComboBoxMin, names::ComboBoxMax2,
                                  names::ComboBoxMin2, names::ComboBoxMax3, names::ComboBoxMin3}) {
        EXPECT_EQ(shown(list), std::string_view(list) == c.max || std::string_view(list) == c.min)
            << list;
    }
    EXPECT_TRUE(shown(names::ComboBoxLame_re));
    EXPECT_FALSE(shown(names::ComboBoxLame1));
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, Mp3AutomaticFrequency,
    testing::Values(FrequencyCase{0, names::ComboBoxMax2, names::ComboBoxMin2},
                    FrequencyCase{5, names::ComboBoxMax2, names::ComboBoxMin2},
                    FrequencyCase{6, names::ComboBoxMax, names::ComboBoxMin},
                    FrequencyCase{7, names::ComboBoxMax, names::ComboBoxMin},
                    FrequencyCase{8, names::ComboBoxMax, names::ComboBoxMin},
                    FrequencyCase{9, names::ComboBoxMax3, names::ComboBoxMin3}),
    [](const auto& row) { return "Item" + std::to_string(row.param.frequency); });

// Back on the automatic version, Max3/Min3 are shown although ComboBoxLame_re still holds 7, which
// on its own would show the MPEG-1 lists. The line then takes -B 192 from the list that is shown.
TEST_F(Mp3Panel, ReturningToTheAutomaticVersionShowsItsOwnLimitsWhateverTheFrequency) {
    clickOn(names::RadioButtonVBR);
    pickIn(names::ComboBoxLame_re, 7);
    pickIn(names::ComboBoxMax, 13);
    EXPECT_NE(line().find(" -B 320 --resample 44.1 "), std::string::npos) << line();
    pickIn(names::ComboBoxLame, 0);
    pickIn(names::ComboBoxLame, 3);
    pickIn(names::ComboBoxMax3, 14);
    EXPECT_TRUE(shown(names::ComboBoxMax3));
    EXPECT_FALSE(shown(names::ComboBoxMax));
    EXPECT_EQ(window->itemIndex(names::ComboBoxLame_re), 7);
    // What the user sees is what is written.
    EXPECT_NE(line().find(" -B 192 --resample 44.1 "), std::string::npos) << line();
}

// The edit drops the non-digit of x12, and Up on it goes from 12 to 13. Unchecking the box
// disables the edit and up-down, keeps 13 in the edit, and drops --athlower from the line.
TEST_F(Mp3Panel, AthLowerOpensItsEditAndKeepsTheNumberWhenClosed) {
    clickOn(names::CheckBoxATHlower);
    EXPECT_TRUE(window->enabled(names::EditATH));
    EXPECT_TRUE(window->enabled(names::UpDownATH));
    typeIn(names::EditATH, "x12");
    EXPECT_EQ(window->text(names::EditATH), "12") << "the edit takes digits only";
    window->press(names::EditATH, test::Key::Up);
    EXPECT_EQ(window->text(names::EditATH), "13");
    EXPECT_NE(line().find(" --athlower 13 -e n"), std::string::npos) << line();

    clickOn(names::CheckBoxATHlower);
    EXPECT_FALSE(window->enabled(names::EditATH));
    EXPECT_FALSE(window->enabled(names::UpDownATH));
    EXPECT_EQ(window->text(names::EditATH), "13");
    EXPECT_EQ(line().find("--athlower"), std::string::npos);
}

// Unchecking CheckBoxCheck disables CheckBoxNohist but leaves it checked, and --nohist drops out.
// The AAC box, clicked twice so it ends as it began, must not re-enable it, since the shared rule
// reads only the MP3 box, which is still unchecked. Checking the MP3 box again brings --nohist
// back.
TEST_F(Mp3Panel, TheProgressBoxGatesTheHistogramBoxWithoutClearingIt) {
    clickOn(names::CheckBoxNohist);
    EXPECT_NE(line().find(" --nohist"), std::string::npos);
    clickOn(names::CheckBoxCheck);
    EXPECT_FALSE(window->enabled(names::CheckBoxNohist));
    EXPECT_TRUE(window->checked(names::CheckBoxNohist));
    EXPECT_EQ(line().find(" --nohist"), std::string::npos);

    // The progress box of another panel shares the rule, which reads the MP3 box only.
    pickFormat(OutputFormat::Faac);
    clickOn(names::CheckBoxAAC_Check);
    clickOn(names::CheckBoxAAC_Check);
    pickFormat(OutputFormat::Mp3);
    window->showPage(names::CheckBoxNohist);
    EXPECT_FALSE(window->enabled(names::CheckBoxNohist));

    clickOn(names::CheckBoxCheck);
    EXPECT_TRUE(window->enabled(names::CheckBoxNohist));
    EXPECT_NE(line().find(" --nohist"), std::string::npos);
}

}  // namespace
}  // namespace korvalen
