// The WavPack panel in the window: its three tabs, the two modes and their layouts, the
// sliders, the block size and the bitrate, and the lines they make.
#include "behaviour/window_test.h"
#include "support/composer_cases.h"

namespace korvalen {
namespace {

// The WavPack panel on the screen, the user reaching each control on its tab.
class WavPackPanel : public test::WindowTest {
  protected:
    WavPackPanel() { pickFormat(OutputFormat::WavPack); }

    // A click on a control of the panel, its tab brought to the front first.
    void clickOnTab(std::string_view name) const {
        window->showPage(name);
        click(name);
    }
    void type(std::string_view name, std::string_view text) const {
        window->showPage(name);
        window->type(name, text);
    }
    // The options of the line for /m/song.wav: what stands between the quoted encoder and the
    // input.
    std::string options() const {
        Job job;
        job.items = {"/m/song.wav"};
        job.outputFolder = "/out";
        job.codecs.wavPack = "/c/wavpack";
        job.programFolder = "/p/";
        job.style = PathStyle::Posix;
        const std::string line = form().composer(OutputFormat::WavPack, job)(0);
        const std::string head = "\"/c/wavpack\"";
        const std::string tail = " \"/m/song.wav\" -o \"/out/song.wv\"";
        EXPECT_TRUE(line.starts_with(head)) << line;
        EXPECT_TRUE(line.ends_with(tail)) << line;
        return line.substr(head.size(), line.size() - head.size() - tail.size());
    }
};

struct ControlRow {
    const char* name;
    const char* caption;
    bool visible;
    int top;  // -1 where the test names none
    const char* parent;
};

void PrintTo(const ControlRow& row, std::ostream* out) {
    *out << row.name;
}

class WavPackPanelControls : public test::WindowTest,
                             public testing::WithParamInterface<ControlRow> {};

TEST_P(WavPackPanelControls, StartWithTheirParentCaptionVisibilityAndTop) {
    const ControlRow& row = GetParam();
    ASSERT_TRUE(window->has(row.name));
    EXPECT_EQ(form().control(row.name).parent, row.parent);
    EXPECT_EQ(window->text(row.name), row.caption);
    EXPECT_EQ(window->visible(row.name), row.visible);
    if (row.top >= 0) {
        EXPECT_EQ(window->place(row.name).top, row.top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WavPackPanelControls,
    testing::Values(
        ControlRow{"RadioGroupWV", "エンコードモード", true, 0, "TabSheet12"},
        ControlRow{"RadioButtonWV_loss", "可逆圧縮", true, -1, "TabSheet12"},
        ControlRow{"RadioButtonWV_hybrid", "ハイブリッド", true, -1, "TabSheet12"},
        ControlRow{"GroupBoxWV_q", "クオリティ", true, 81, "TabSheet12"},
        ControlRow{"LabelWV_q", "  高品質", true, -1, "GroupBoxWV_q"},
        ControlRow{"StaticText14", "低音質", true, -1, "GroupBoxWV_q"},
        ControlRow{"StaticText13", "高音質", true, -1, "GroupBoxWV_q"},
        ControlRow{"GroupBoxWV_bit", "ビットレート", false, 81, "TabSheet12"},
        ControlRow{"EditWV", "320", true, -1, "GroupBoxWV_bit"},
        ControlRow{"StaticTextWV", "kbps (24-9600)", true, -1, "GroupBoxWV_bit"},
        ControlRow{"GroupBoxWV_self", "オプション", true, 169, "TabSheet12"},
        ControlRow{"CheckBoxWV_self", "自己解凍を可能にする(wvselfx.exeが必要)", true, 20,
                   "GroupBoxWV_self"},
        ControlRow{"CheckBoxWV_c", "差分ファイル(.WVC)を生成する", false, 43, "GroupBoxWV_self"},
        ControlRow{"CheckBoxWV_cc", "圧縮率を最高にする", false, 66, "GroupBoxWV_self"},
        ControlRow{"GroupBoxWV_extra", "拡張モード", true, 218, "TabSheet12"},
        ControlRow{"GroupBox15", "モード", true, 0, "TabSheet13"},
        ControlRow{"GroupBoxWV_opp", "高度な設定", true, 57, "TabSheet13"},
        ControlRow{"CheckBoxWV_i", "WAVファイルのヘッダの長さを無視する", true, 20,
                   "GroupBoxWV_opp"},
        ControlRow{"CheckBoxWV_r", "新しいRIFFヘッダを生成する", false, 43, "GroupBoxWV_opp"},
        ControlRow{"CheckBoxWV_n", "量子化雑音の平均値と最高値を計算する", false, 66,
                   "GroupBoxWV_opp"},
        ControlRow{"GroupBoxWV_sn", "ノイズシェイピング", false, -1, "GroupBoxWV_opp"},
        ControlRow{"LabelWV_sn", "無効", true, -1, "GroupBoxWV_sn"},
        ControlRow{"GroupBoxWV_blocksize", "ブロックサイズ", true, 43, "GroupBoxWV_opp"},
        ControlRow{"CheckBoxWV_blocksize", "サンプリング中のブロックサイズを指定", true, -1,
                   "GroupBoxWV_blocksize"},
        ControlRow{"EditWV_blocksize", "1", true, -1, "GroupBoxWV_blocksize"},
        ControlRow{"StaticTextWV_blocksize", "(1-131072)", true, -1, "GroupBoxWV_blocksize"},
        ControlRow{"GroupBoxWV_other", "その他", true, 0, "TabSheet15"},
        ControlRow{"CheckBoxWV_m", "生の音声データにMD5シグネチャを保存する", true, -1,
                   "GroupBoxWV_other"},
        ControlRow{"CheckBoxWV_t", "入力元のタイムスタンプを出力先にコピーする", true, -1,
                   "GroupBoxWV_other"},
        ControlRow{"CheckBoxWV_d", "入力ファイルを変換後削除する", true, -1, "GroupBoxWV_other"},
        ControlRow{"GroupBox6", "操作オプション", true, -1, "TabSheet15"},
        ControlRow{"CheckBoxWV_q", "出力中状況は最小化する", true, -1, "GroupBox6"},
        ControlRow{"CheckBoxWV_y", "警告に対して全て自動的に「はい」と応答する", true, -1,
                   "GroupBox6"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WavPackPanel, TabsListsSlidersAndStartStates) {
    EXPECT_EQ(window->place("PageControlWV").width, 315);
    EXPECT_EQ(window->itemIndex("PageControlWV"), 0);
    const char* const sheets[] = {"TabSheet12", "TabSheet13", "TabSheet15"};
    const char* const captions[] = {"基本設定", "音質オプション", "オプション"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->kind(sheets[i]), Kind::Page);
        EXPECT_EQ(form().control(sheets[i]).parent, "PageControlWV");
        EXPECT_EQ(window->text(sheets[i]), captions[i]);
    }
    std::vector<std::string> pagesOfThePanel;
    for (const Control* page : form().children("PageControlWV")) {
        pagesOfThePanel.emplace_back(page->name);
    }
    EXPECT_EQ(pagesOfThePanel, (test::Strings{"TabSheet12", "TabSheet13", "TabSheet15"}));

    for (const char* list : {"ComboBoxWV_extra", "ComboBoxWV_j"}) {
        EXPECT_EQ(window->kind(list), Kind::DropDownList) << list;
        EXPECT_EQ(window->itemIndex(list), 0) << list;
    }
    EXPECT_EQ(window->items("ComboBoxWV_extra"),
              (test::Strings{"無し", "1  ↑高速", "2", "3", "4", "5", "6  ↓低速"}));
    EXPECT_EQ(window->items("ComboBoxWV_j"),
              (test::Strings{"M/Sジョイントステレオ-有効", "M/Sジョイントステレオ-無効"}));

    EXPECT_EQ(window->position("TrackBarWV"), 2);
    EXPECT_EQ(window->position("TrackBarWV_sn"), 10);
    for (const char* button : {"SpeedButtonWV_minus", "SpeedButtonWV_plus",
                               "SpeedButtonWV_sn_minus", "SpeedButtonWV_sn_plus"}) {
        EXPECT_EQ(window->kind(button), Kind::PictureButton) << button;
        EXPECT_TRUE(window->enabled(button)) << button;
    }
    EXPECT_EQ(form().control("SpeedButtonWV_minus").parent, "GroupBoxWV_q");
    EXPECT_EQ(form().control("SpeedButtonWV_sn_plus").parent, "GroupBoxWV_sn");

    EXPECT_EQ(window->kind("UpDownWV"), Kind::UpDown);
    EXPECT_EQ(window->position("UpDownWV"), 320);
    const Place edit = window->place("EditWV");
    const Place upDown = window->place("UpDownWV");
    EXPECT_EQ(upDown.left, edit.left + edit.width) << "right beside its edit";
    EXPECT_EQ(std::pair(upDown.top, upDown.height), std::pair(edit.top, edit.height));
    EXPECT_FALSE(window->enabled("EditWV_blocksize"));
    EXPECT_FALSE(window->enabled("StaticTextWV_blocksize"));
    EXPECT_TRUE(window->checked("RadioButtonWV_loss"));
    EXPECT_FALSE(window->checked("RadioButtonWV_hybrid"));
    EXPECT_EQ(window->hint("CheckBoxWV_cc"),
              "非可逆の音質とデコード速度を犠牲にして圧縮率を高めます。");
}

TEST_F(WavPackPanel, TheDefaultLineAndEveryCommonOptionReachTheLine) {
    installCodec("wavpack", "");
    const std::string item = joined("/m", "song.wav");
    addFiles({item});
    setOutputFolder("/out");
    form().SearchCodecs();
    const std::string head = "\"" + codecPath("wavpack") + "\"";
    // The Windows lines name the output without wavpack's option word.
    const std::string tail = " \"" + item + "\" " +
                             (hostPathStyle() == PathStyle::Windows ? "" : "-o ") + "\"" +
                             joined("/out", "song");
    EXPECT_EQ(form().ComposeWavPackCommand(0), head + " -h -j1" + tail + ".wv\"");

    window->showPage("ComboBoxWV_extra");
    window->pick("ComboBoxWV_extra", 6);
    clickOnTab("CheckBoxWV_self");
    window->showPage("ComboBoxWV_j");
    window->pick("ComboBoxWV_j", 1);
    clickOnTab("CheckBoxWV_i");
    for (const char* box :
         {"CheckBoxWV_m", "CheckBoxWV_t", "CheckBoxWV_d", "CheckBoxWV_q", "CheckBoxWV_y"}) {
        clickOnTab(box);
    }
    EXPECT_EQ(form().ComposeWavPackCommand(0),
              head + " -h -x6 -e -j0 -i -m -t -d -q -y" + tail + ".exe\"");
}

// Where each mode puts the panel's controls.
struct Placement {
    const char* name;
    bool visible;
    int top;     // -1: not checked
    int height;  // -1: not checked
};

struct ModeColumn {
    const char* name;
    const char* radioButton;
    std::vector<Placement> placements;
};

void PrintTo(const ModeColumn& column, std::ostream* out) {
    *out << column.name;
}

class WavPackModeSwitch : public WavPackPanel, public testing::WithParamInterface<ModeColumn> {
  protected:
    void expectLayout() const {
        for (const Placement& p : GetParam().placements) {
            EXPECT_EQ(window->visible(p.name), p.visible) << p.name;
            const Place place = window->place(p.name);
            if (p.top >= 0) {
                EXPECT_EQ(place.top, p.top) << p.name;
            }
            if (p.height >= 0) {
                EXPECT_EQ(place.height, p.height) << p.name;
            }
        }
    }
};

TEST_P(WavPackModeSwitch, LaysThePanelOutForTheModeEachTime) {
    const ModeColumn& column = GetParam();
    const bool lossless = std::string_view(column.radioButton) == "RadioButtonWV_loss";
    const char* other = lossless ? "RadioButtonWV_hybrid" : "RadioButtonWV_loss";
    if (lossless) {
        expectLayout();  // the form starts in lossless mode without a run of the rule
    }
    clickOnTab(other);
    clickOnTab(column.radioButton);
    expectLayout();
    clickOnTab(other);
    clickOnTab(column.radioButton);
    expectLayout();
}

INSTANTIATE_TEST_SUITE_P(Modes, WavPackModeSwitch,
                         testing::Values(ModeColumn{"Lossless",
                                                    "RadioButtonWV_loss",
                                                    {{"GroupBoxWV_q", true, 81, -1},
                                                     {"GroupBoxWV_bit", false, 81, -1},
                                                     {"GroupBoxWV_self", true, 169, 44},
                                                     {"CheckBoxWV_self", true, 20, -1},
                                                     {"CheckBoxWV_c", false, -1, -1},
                                                     {"CheckBoxWV_cc", false, -1, -1},
                                                     {"GroupBoxWV_extra", true, 218, -1},
                                                     {"CheckBoxWV_i", true, 20, -1},
                                                     {"CheckBoxWV_r", false, -1, -1},
                                                     {"CheckBoxWV_n", false, -1, -1},
                                                     {"GroupBoxWV_sn", false, 89, 75},
                                                     {"GroupBoxWV_blocksize", true, 43, 79},
                                                     {"GroupBoxWV_opp", true, 57, 129}}},
                                         ModeColumn{"Hybrid",
                                                    "RadioButtonWV_hybrid",
                                                    {{"GroupBoxWV_q", false, 81, -1},
                                                     {"GroupBoxWV_bit", true, 81, 57},
                                                     {"GroupBoxWV_self", true, 144, 96},
                                                     {"CheckBoxWV_self", true, 20, -1},
                                                     {"CheckBoxWV_c", true, 43, -1},
                                                     {"CheckBoxWV_cc", true, 66, -1},
                                                     {"GroupBoxWV_extra", true, 246, -1},
                                                     {"CheckBoxWV_i", true, 20, -1},
                                                     {"CheckBoxWV_r", true, 43, -1},
                                                     {"CheckBoxWV_n", true, 66, -1},
                                                     {"GroupBoxWV_sn", true, 89, 75},
                                                     {"GroupBoxWV_blocksize", true, 170, 79},
                                                     {"GroupBoxWV_opp", true, 57, 259}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WavPackPanel, TheSwitchKeepsEverySettingAndEachModeReadsOnlyItsOwn) {
    clickOnTab("RadioButtonWV_hybrid");
    type("EditWV", "128");
    clickOnTab("CheckBoxWV_c");
    clickOnTab("CheckBoxWV_cc");
    clickOnTab("CheckBoxWV_n");
    clickOnTab("CheckBoxWV_r");
    for (int i = 0; i < 5; ++i) {
        click("SpeedButtonWV_sn_plus");
    }
    EXPECT_EQ(options(), " -b128 -c -cc -n -r -s0.5 -j1");

    clickOnTab("RadioButtonWV_loss");
    EXPECT_EQ(options(), " -h -j1");
    window->moveSlider("TrackBarWV", 0);
    EXPECT_EQ(options(), " -f -j1");

    clickOnTab("RadioButtonWV_hybrid");
    EXPECT_EQ(options(), " -b128 -c -cc -n -r -s0.5 -j1");
    EXPECT_EQ(window->text("LabelWV_sn"), "0.5");
    for (const char* box : {"CheckBoxWV_c", "CheckBoxWV_cc", "CheckBoxWV_n", "CheckBoxWV_r"}) {
        EXPECT_TRUE(window->checked(box)) << box;
    }
    EXPECT_EQ(window->position("TrackBarWV"), 0);
    EXPECT_EQ(window->text("EditWV"), "128");
}

TEST_F(WavPackPanel, TheQualityStepsReachTheLine) {
    window->showPage("TrackBarWV");
    click("SpeedButtonWV_minus");
    EXPECT_EQ(options(), " -j1");
    click("SpeedButtonWV_minus");
    EXPECT_EQ(window->text("LabelWV_q"), "   高速");
    EXPECT_FALSE(window->enabled("SpeedButtonWV_minus"));
    EXPECT_EQ(options(), " -f -j1");
    window->press("TrackBarWV", test::Key::End);
    EXPECT_EQ(window->text("LabelWV_q"), "最高品質");
    EXPECT_EQ(options(), " -hh -j1");
}

// The line carries the noise shaping that the label shows, and -s0 where it shows 無効.
TEST_F(WavPackPanel, TheNoiseShapingTheLabelShowsReachesTheLine) {
    clickOnTab("RadioButtonWV_hybrid");
    window->showPage("TrackBarWV_sn");
    click("SpeedButtonWV_sn_minus");
    EXPECT_EQ(window->text("LabelWV_sn"), "-0.1");
    EXPECT_EQ(options(), " -b320 -s-0.1 -j1");
    window->press("TrackBarWV_sn", test::Key::Home);
    EXPECT_EQ(window->text("LabelWV_sn"), "-1.0");
    EXPECT_FALSE(window->enabled("SpeedButtonWV_sn_minus"));
    EXPECT_EQ(options(), " -b320 -s-1.0 -j1");
    for (int i = 0; i < 10; ++i) {
        click("SpeedButtonWV_sn_plus");
    }
    EXPECT_EQ(window->text("LabelWV_sn"), "無効");
    EXPECT_EQ(options(), " -b320 -s0 -j1");
    click("SpeedButtonWV_sn_plus");
    EXPECT_EQ(options(), " -b320 -s0.1 -j1");
    window->press("TrackBarWV_sn", test::Key::End);
    EXPECT_EQ(window->text("LabelWV_sn"), "1.0");
    EXPECT_FALSE(window->enabled("SpeedButtonWV_sn_plus"));
    EXPECT_EQ(options(), " -b320 -s1.0 -j1");
}

TEST_F(WavPackPanel, TheBlockSizeCountsOnlyWhileItsBoxIsChecked) {
    clickOnTab("CheckBoxWV_blocksize");
    EXPECT_TRUE(window->enabled("EditWV_blocksize"));
    EXPECT_TRUE(window->enabled("StaticTextWV_blocksize"));
    type("EditWV_blocksize", "40x96");
    EXPECT_EQ(window->text("EditWV_blocksize"), "4096") << "a letter is refused";
    EXPECT_EQ(options(), " -h -j1 --blocksize=4096");

    clickOnTab("CheckBoxWV_blocksize");
    EXPECT_FALSE(window->enabled("EditWV_blocksize"));
    EXPECT_FALSE(window->enabled("StaticTextWV_blocksize"));
    EXPECT_EQ(window->text("EditWV_blocksize"), "4096");
    EXPECT_EQ(options(), " -h -j1");

    clickOnTab("CheckBoxWV_blocksize");
    EXPECT_EQ(options(), " -h -j1 --blocksize=4096");
}

TEST_F(WavPackPanel, TheBitrateEditTakesFourDigitsAndItsUpDownStepsIt) {
    clickOnTab("RadioButtonWV_hybrid");
    type("EditWV", "9x6001");
    EXPECT_EQ(window->text("EditWV"), "9600") << "digits only, four at most";
    window->press("EditWV", test::Key::Up);
    EXPECT_EQ(window->text("EditWV"), "9600");
    type("EditWV", "24");
    window->press("EditWV", test::Key::Down);
    EXPECT_EQ(window->text("EditWV"), "24");
    window->press("EditWV", test::Key::Up);
    EXPECT_EQ(window->text("EditWV"), "25");
    EXPECT_EQ(options(), " -b25 -s0 -j1");
}

// The examples of the wavpack line, the panel set through the window: verbatim in the
// Windows style, and the same cases in the POSIX style.
struct ExampleCase {
    const char* name;
    std::vector<const char*> clicks;  // on the panel's controls, in order
    int quality;                      // TrackBarWV, dragged there
    int extraMode;                    // ComboBoxWV_extra
    const char* windowsLine;
    const char* posixLine;
};

class WavPackExamples : public WavPackPanel,
                        public testing::WithParamInterface<std::tuple<ExampleCase, PathStyle>> {};

TEST_P(WavPackExamples, ComposeAsWritten) {
    const auto& [c, style] = GetParam();
    // The slider and the list first, while they show: the hybrid mode hides the slider.
    window->showPage("TrackBarWV");
    window->moveSlider("TrackBarWV", c.quality);
    window->showPage("ComboBoxWV_extra");
    window->pick("ComboBoxWV_extra", c.extraMode);
    for (const char* name : c.clicks) {
        clickOnTab(name);
    }
    Job job = test::sampleJob(style);
    const bool windows = style == PathStyle::Windows;
    job.items = {windows ? R"(C:\Music\a.wav)" : "/music/a.wav"};
    job.outputFolder = windows ? R"(D:\Out)" : "/out";
    EXPECT_EQ(form().composer(OutputFormat::WavPack, job)(0),
              windows ? c.windowsLine : c.posixLine);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WavPackExamples,
    testing::Combine(
        testing::Values(
            ExampleCase{"AllDefaults",
                        {},
                        2,
                        0,
                        R"("C:\Tools\Codec\wavpack.exe" -h -j1 "C:\Music\a.wav" "D:\Out\a.wv")",
                        R"("/opt/korvalen/Codec/wavpack" -h -j1 "/music/a.wav" -o "/out/a.wv")"},
            ExampleCase{
                "Hybrid",
                {"RadioButtonWV_hybrid"},
                2,
                0,
                R"("C:\Tools\Codec\wavpack.exe" -b320 -s0 -j1 "C:\Music\a.wav" "D:\Out\a.wv")",
                R"("/opt/korvalen/Codec/wavpack" -b320 -s0 -j1 "/music/a.wav" -o "/out/a.wv")"},
            ExampleCase{
                "BestQualityExtraSixSelfExtracting",
                {"CheckBoxWV_self"},
                3,
                6,
                R"("C:\Tools\Codec\wavpack.exe" -hh -x6 -e -j1 "C:\Music\a.wav" "D:\Out\a.exe")",
                R"("/opt/korvalen/Codec/wavpack" -hh -x6 -e -j1 "/music/a.wav" -o "/out/a.exe")"}),
        test::bothStyles()),
    test::CaseAndStyleName());

}  // namespace
}  // namespace korvalen
