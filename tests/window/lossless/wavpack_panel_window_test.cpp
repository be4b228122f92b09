/*
 * Drives the WavPack panel through the GUI fixture and checks both its layout and the options it
 * puts into item 0's WavPack line. WavPackPanel picks the WavPack format on construction. Its
 * helpers bring a tab forward before a click and cut the options out of the composed line. Tests
 * that read the line first install the codec and add one song with an output folder. A table test
 * checks each control's caption, visibility, top and parent. Other tests cover the lossless/hybrid
 * mode switch, the quality and noise-shaping sliders, the block size and the bitrate up-down.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "controls/digits_only.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "support/control_rows.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// The WavPack panel on the screen, on the tab that holds the controls a test drives.
class WavPackPanel : public test::GuiTest {
  protected:
    // Picking the format here means that every WavPackPanel test starts with the WavPack panel
    // showing.
    WavPackPanel() { pickFormat(OutputFormat::WavPack); }

    void showTab(int index) const { find<QTabWidget>("PageControlWV")->setCurrentIndex(index); }
    // A click on a check box or radio button on the tab that holds it.
    void clickOnTab(const char* name, int tab) const {
        showTab(tab);
        click(name);
    }
    // Both mode radio buttons are on tab 0.
    void mode(const char* radioButton) const { clickOnTab(radioButton, 0); }
    // The options of item 0's line: what stands between the quoted encoder and the input.
    std::string options() const {
        // The line has the form "<encoder>"<options> "/m/song.wav" -o "/out/song.wv". For the
        // default line, the head and the tail are stripped and " -h -j1" is what remains. This
        // only works after addSong, because the tail is fixed to that file and folder.
        const std::string line = form->mainForm().ComposeWavPackCommand(0);
        const std::string head = "\"" + form->mainForm().codecPaths().wavPack + "\"";
        const std::string tail = " \"/m/song.wav\" -o \"/out/song.wv\"";
        // These checks fail the test without stopping it, so the substring below is still taken.
        // The streamed line shows what was actually composed.
        EXPECT_TRUE(line.starts_with(head)) << line;
        EXPECT_TRUE(line.ends_with(tail)) << line;
        return line.substr(head.size(), line.size() - head.size() - tail.size());
    }
    void addSong() const {
        addFiles({"/m/song.wav"});
        setOutputFolder("/out");
    }
};

// Derives from GuiTest rather than WavPackPanel, so these rows are checked on the form as it
// starts, without picking the WavPack format.
class WavPackPanelControls : public test::GuiTest,
                             public testing::WithParamInterface<test::ControlRow> {};

TEST_P(WavPackPanelControls, StartWithTheirParentCaptionVisibilityAndTop) {
    test::expectControlRow(form.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WavPackPanelControls,
    testing::Values(
        test::ControlRow{"RadioGroupWV", "エンコードモード", true, 0, "TabSheet12"},
        test::ControlRow{"RadioButtonWV_loss", "可逆圧縮", true, -1, "TabSheet12"},
        test::ControlRow{"RadioButtonWV_hybrid", "ハイブリッド", true, -1, "TabSheet12"},
        test::ControlRow{"GroupBoxWV_q", "クオリティ", true, 81, "TabSheet12"},
        test::ControlRow{"LabelWV_q", "  高品質", true, -1, "GroupBoxWV_q"},
        test::ControlRow{"StaticText14", "低音質", true, -1, "GroupBoxWV_q"},
        test::ControlRow{"StaticText13", "高音質", true, -1, "GroupBoxWV_q"},
        test::ControlRow{"GroupBoxWV_bit", "ビットレート", false, 81, "TabSheet12"},
        test::ControlRow{"EditWV", "320", true, -1, "GroupBoxWV_bit"},
        test::ControlRow{"StaticTextWV", "kbps (24-9600)", true, -1, "GroupBoxWV_bit"},
        test::ControlRow{"GroupBoxWV_self", "オプション", true, 169, "TabSheet12"},
        test::ControlRow{"CheckBoxWV_self", "自己解凍を可能にする(wvselfx.exeが必要)", true, 20,
                         "GroupBoxWV_self"},
        test::ControlRow{"CheckBoxWV_c", "差分ファイル(.WVC)を生成する", false, 43,
                         "GroupBoxWV_self"},
        test::ControlRow{"CheckBoxWV_cc", "圧縮率を最高にする", false, 66, "GroupBoxWV_self"},
        test::ControlRow{"GroupBoxWV_extra", "拡張モード", true, 218, "TabSheet12"},
        test::ControlRow{"GroupBox15", "モード", true, 0, "TabSheet13"},
        test::ControlRow{"GroupBoxWV_opp", "高度な設定", true, 57, "TabSheet13"},
        test::ControlRow{"CheckBoxWV_i", "WAVファイルのヘッダの長さを無視する", true, 20,
                         "GroupBoxWV_opp"},
        test::ControlRow{"CheckBoxWV_r", "新しいRIFFヘッダを生成する", false, 43, "GroupBoxWV_opp"},
        test::ControlRow{"CheckBoxWV_n", "量子化雑音の平均値と最高値を計算する", false, 66,
                         "GroupBoxWV_opp"},
        test::ControlRow{"GroupBoxWV_sn", "ノイズシェイピング", false, -1, "GroupBoxWV_opp"},
        test::ControlRow{"LabelWV_sn", "無効", true, -1, "GroupBoxWV_sn"},
        test::ControlRow{"GroupBoxWV_blocksize", "ブロックサイズ", true, 43, "GroupBoxWV_opp"},
        test::ControlRow{"CheckBoxWV_blocksize", "サンプリング中のブロックサイズを指定", true, -1,
                         "GroupBoxWV_blocksize"},
        test::ControlRow{"EditWV_blocksize", "1", true, -1, "GroupBoxWV_blocksize"},
        test::ControlRow{"StaticTextWV_blocksize", "(1-131072)", true, -1, "GroupBoxWV_blocksize"},
        test::ControlRow{"GroupBoxWV_other", "その他", true, 0, "TabSheet15"},
        test::ControlRow{"CheckBoxWV_m", "生の音声データにMD5シグネチャを保存する", true, -1,
                         "GroupBoxWV_other"},
        test::ControlRow{"CheckBoxWV_t", "入力元のタイムスタンプを出力先にコピーする", true, -1,
                         "GroupBoxWV_other"},
        test::ControlRow{"CheckBoxWV_d", "入力ファイルを変換後削除する", true, -1,
                         "GroupBoxWV_other"},
        test::ControlRow{"GroupBox6", "操作オプション", true, -1, "TabSheet15"},
        test::ControlRow{"CheckBoxWV_q", "出力中状況は最小化する", true, -1, "GroupBox6"},
        test::ControlRow{"CheckBoxWV_y", "警告に対して全て自動的に「はい」と応答する", true, -1,
                         "GroupBox6"}),
    [](const auto& row) { return row.param.name; });

TEST_F(WavPackPanel, TabsListsRangesAndStartStates) {
    auto* pages = find<QTabWidget>("PageControlWV");
    // The tab widget is 315 wide, one more than the TTA panel's 314.
    EXPECT_EQ(pages->width(), 315);
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentIndex(), 0);
    const char* const sheets[] = {"TabSheet12", "TabSheet13", "TabSheet15"};
    const char* const captions[] = {"基本設定", "音質オプション", "オプション"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), sheets[i]);
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(captions[i]));
    }

    // Checks that each list starts at item 0 and cannot be edited, then returns its item texts for
    // comparison.
    const auto items = [this](const char* name) {
        const auto* box = find<QComboBox>(name);
        EXPECT_EQ(box->currentIndex(), 0) << name;
        EXPECT_FALSE(box->isEditable()) << name;
        return test::itemTexts(*box);
    };
    EXPECT_EQ(items("ComboBoxWV_extra"),
              (QStringList{"無し", "1  ↑高速", "2", "3", "4", "5", "6  ↓低速"}));
    EXPECT_EQ(items("ComboBoxWV_j"),
              (QStringList{"M/Sジョイントステレオ-有効", "M/Sジョイントステレオ-無効"}));

    const auto* quality = find<QSlider>("TrackBarWV");
    // The quality slider has four positions, 0 to 3, and starts at 2; its tag is 1, and the
    // noise-shaping slider's tag is 2.
    EXPECT_EQ(std::tuple(quality->minimum(), quality->maximum(), quality->value(),
                         quality->pageStep(), tagOf(quality)),
              std::tuple(0, 3, 2, 1, 1));
    const auto* shaping = find<QSlider>("TrackBarWV_sn");
    // Noise shaping runs from 0 to 20 and starts at the middle, 10.
    EXPECT_EQ(std::tuple(shaping->minimum(), shaping->maximum(), shaping->value(),
                         shaping->pageStep(), tagOf(shaping)),
              std::tuple(0, 20, 10, 1, 2));
    // The four step buttons carry consecutive tags from 8 to 11, in the order listed.
    int tag = 8;
    for (const char* button : {"SpeedButtonWV_minus", "SpeedButtonWV_plus",
                               "SpeedButtonWV_sn_minus", "SpeedButtonWV_sn_plus"}) {
        EXPECT_EQ(tagOf(find<QWidget>(button)), tag++) << button;
        EXPECT_TRUE(find<QWidget>(button)->isEnabled()) << button;
    }
    EXPECT_EQ(find<QWidget>("SpeedButtonWV_minus")->parentWidget()->objectName(), "GroupBoxWV_q");
    EXPECT_EQ(find<QWidget>("SpeedButtonWV_sn_plus")->parentWidget()->objectName(),
              "GroupBoxWV_sn");

    auto* bitrate = find<UpDown>("UpDownWV");
    // The bitrate up-down spans 24 to 9600 and starts at 320. Its associate is EditWV, whose
    // four-character limit fits the largest value, 9600.
    EXPECT_EQ(std::tuple(bitrate->minimum(), bitrate->maximum(), bitrate->position()),
              std::tuple(24, 9600, 320));
    EXPECT_EQ(bitrate->associate(), find<QLineEdit>("EditWV"));
    EXPECT_EQ(find<QLineEdit>("EditWV")->maxLength(), 4);
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditWV")));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditWV_blocksize")));
    // The block size edit and its range text start disabled, because their check box starts clear.
    EXPECT_FALSE(find<QWidget>("EditWV_blocksize")->isEnabled());
    EXPECT_FALSE(find<QWidget>("StaticTextWV_blocksize")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("RadioButtonWV_loss")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("RadioButtonWV_hybrid")->isChecked());
    EXPECT_EQ(find<QWidget>("CheckBoxWV_cc")->toolTip(),
              "非可逆の音質とデコード速度を犠牲にして圧縮率を高めます。");
}

TEST_F(WavPackPanel, TheDefaultLineAndEveryCommonOptionReachTheLine) {
    installCodec("wavpack", "");
    addSong();
    EXPECT_EQ(options(), " -h -j1");

    // Item 6 of the extra-mode list writes -x6. The self-extract box writes -e and changes the
    // output extension from .wv to .exe. Item 1 of the joint-stereo list turns -j1 into -j0.
    pick("ComboBoxWV_extra", 6);
    clickOnTab("CheckBoxWV_self", 0);
    pick("ComboBoxWV_j", 1);
    clickOnTab("CheckBoxWV_i", 1);
    for (const char* box :
         {"CheckBoxWV_m", "CheckBoxWV_t", "CheckBoxWV_d", "CheckBoxWV_q", "CheckBoxWV_y"}) {
        clickOnTab(box, 2);
    }
    // Each option is written in a fixed order, whatever order the boxes were clicked in.
    EXPECT_EQ(form->mainForm().ComposeWavPackCommand(0),
              "\"" + form->mainForm().codecPaths().wavPack +
                  "\" -h -x6 -e -j0 -i -m -t -d -q -y \"/m/song.wav\" -o \"/out/song.exe\"");
}

// Where each mode puts the panel's controls.
struct Placement {
    const char* name;
    bool visible;
    int top;     // -1: not checked
    int height;  // -1: not checked
};

// One parameter row: the radio button of a mode and where each listed control must be after that
// mode is chosen.
struct ModeColumn {
    const char* name;
    const char* radioButton;
    std::vector<Placement> placements;
};

class WavPackModeSwitch : public WavPackPanel, public testing::WithParamInterface<ModeColumn> {
  protected:
    void expectLayout() const {
        for (const Placement& p : GetParam().placements) {
            const auto* control = find<QWidget>(p.name);
            ASSERT_NE(control, nullptr);
            // isHidden is used rather than isVisible, so a control on a tab that is not showing
            // still counts as shown when it is not hidden itself.
            EXPECT_EQ(!control->isHidden(), p.visible) << p.name;
            if (p.top >= 0) {
                EXPECT_EQ(control->y(), p.top) << p.name;
            }
            if (p.height >= 0) {
                EXPECT_EQ(control->height(), p.height) << p.name;
            }
        }
    }
};

TEST_P(WavPackModeSwitch, LaysThePanelOutForTheModeEachTime) {
    const ModeColumn& column = GetParam();
    // Lossless is the start mode, so its layout is also checked before any click.
    const bool lossless = std::string_view(column.radioButton) == "RadioButtonWV_loss";
    if (lossless) {
        expectLayout();  // the form starts in lossless mode without a call of the handler
    }
    // Switching away and back twice checks that the handler lays the panel out the same way each
    // time, rather than moving controls again on each call.
    mode(lossless ? "RadioButtonWV_hybrid" : "RadioButtonWV_loss");
    mode(column.radioButton);
    expectLayout();
    mode(lossless ? "RadioButtonWV_hybrid" : "RadioButtonWV_loss");
    mode(column.radioButton);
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
                         [](const auto& row) { return row.param.name; });

TEST_F(WavPackPanel, TheSwitchKeepsEverySettingAndEachModeReadsOnlyItsOwn) {
    installCodec("wavpack", "");
    addSong();
    mode("RadioButtonWV_hybrid");
    auto* bitrate = find<QLineEdit>("EditWV");
    bitrate->selectAll();
    QTest::keyClicks(bitrate, "128");
    clickOnTab("CheckBoxWV_c", 0);
    clickOnTab("CheckBoxWV_cc", 0);
    clickOnTab("CheckBoxWV_n", 1);
    clickOnTab("CheckBoxWV_r", 1);
    // Five steps move the noise-shaping slider from 10 to 15, which is written as -s0.5.
    for (int i = 0; i < 5; ++i) {
        click("SpeedButtonWV_sn_plus");
    }
    // Hybrid mode writes the bitrate from the edit in place of the quality option, then the two
    // file boxes, the two advanced boxes and the noise shaping.
    EXPECT_EQ(options(), " -b128 -c -cc -n -r -s0.5 -j1");

    mode("RadioButtonWV_loss");
    // Lossless mode ignores every hybrid setting but keeps it. Quality position 0 writes -f in
    // place of -h.
    EXPECT_EQ(options(), " -h -j1");
    find<QSlider>("TrackBarWV")->setValue(0);
    EXPECT_EQ(options(), " -f -j1");

    mode("RadioButtonWV_hybrid");
    // Back in hybrid the same line returns, and the controls still hold their values; the lossless
    // quality change stays at 0 too.
    EXPECT_EQ(options(), " -b128 -c -cc -n -r -s0.5 -j1");
    EXPECT_EQ(find<QLabel>("LabelWV_sn")->text(), "0.5");
    for (const char* box : {"CheckBoxWV_c", "CheckBoxWV_cc", "CheckBoxWV_n", "CheckBoxWV_r"}) {
        EXPECT_TRUE(find<QCheckBox>(box)->isChecked()) << box;
    }
    EXPECT_EQ(find<QSlider>("TrackBarWV")->value(), 0);
    EXPECT_EQ(bitrate->text(), "128");
}

TEST_F(WavPackPanel, TheQualityStepsReachTheLine) {
    installCodec("wavpack", "");
    addSong();
    // Position 2 writes -h, position 1 writes no quality option, position 0 writes -f and position
    // 3 writes -hh.
    click("SpeedButtonWV_minus");
    EXPECT_EQ(options(), " -j1");
    click("SpeedButtonWV_minus");
    EXPECT_EQ(find<QLabel>("LabelWV_q")->text(), "   高速");
    // At position 0 the minus button is disabled.
    EXPECT_FALSE(find<QWidget>("SpeedButtonWV_minus")->isEnabled());
    EXPECT_EQ(options(), " -f -j1");
    QTest::keyClick(find<QSlider>("TrackBarWV"), Qt::Key_End);
    EXPECT_EQ(find<QLabel>("LabelWV_q")->text(), "最高品質");
    EXPECT_EQ(options(), " -hh -j1");
}

// The line carries the noise shaping that the label shows, and -s0 where it shows 無効.
TEST_F(WavPackPanel, TheNoiseShapingTheLabelShowsReachesTheLine) {
    installCodec("wavpack", "");
    addSong();
    mode("RadioButtonWV_hybrid");
    showTab(1);
    auto* label = find<QLabel>("LabelWV_sn");
    // Slider position v shows (v - 10) / 10 with one decimal: 9 shows -0.1, 0 shows -1.0, 11 shows
    // 0.1 and 20 shows 1.0. Position 10 shows 無効.
    click("SpeedButtonWV_sn_minus");
    EXPECT_EQ(label->text(), "-0.1");
    // Hybrid mode writes the default bitrate as -b320, even when the edit was never touched.
    EXPECT_EQ(options(), " -b320 -s-0.1 -j1");
    QTest::keyClick(find<QSlider>("TrackBarWV_sn"), Qt::Key_Home);
    EXPECT_EQ(label->text(), "-1.0");
    // At each end of the slider, the button that points past that end is disabled.
    EXPECT_FALSE(find<QWidget>("SpeedButtonWV_sn_minus")->isEnabled());
    EXPECT_EQ(options(), " -b320 -s-1.0 -j1");
    for (int i = 0; i < 10; ++i) {
        click("SpeedButtonWV_sn_plus");
    }
    EXPECT_EQ(label->text(), "無効");
    EXPECT_EQ(options(), " -b320 -s0 -j1");
    click("SpeedButtonWV_sn_plus");
    EXPECT_EQ(options(), " -b320 -s0.1 -j1");
    QTest::keyClick(find<QSlider>("TrackBarWV_sn"), Qt::Key_End);
    EXPECT_EQ(label->text(), "1.0");
    EXPECT_FALSE(find<QWidget>("SpeedButtonWV_sn_plus")->isEnabled());
    EXPECT_EQ(options(), " -b320 -s1.0 -j1");
}

TEST_F(WavPackPanel, TheBlockSizeCountsOnlyWhileItsBoxIsChecked) {
    installCodec("wavpack", "");
    addSong();
    auto* edit = find<QLineEdit>("EditWV_blocksize");
    clickOnTab("CheckBoxWV_blocksize", 1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(find<QWidget>("StaticTextWV_blocksize")->isEnabled());
    edit->selectAll();
    // The edit refuses the letter, so the typed digits close up to 4096.
    QTest::keyClicks(edit, "40x96");
    EXPECT_EQ(edit->text(), "4096") << "a letter is refused";
    // The block size option is appended after -j1.
    EXPECT_EQ(options(), " -h -j1 --blocksize=4096");

    clickOnTab("CheckBoxWV_blocksize", 1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(find<QWidget>("StaticTextWV_blocksize")->isEnabled());
    // Clearing the box disables the edit and its range text but keeps the number, so checking the
    // box again writes the same size.
    EXPECT_EQ(edit->text(), "4096");
    EXPECT_EQ(options(), " -h -j1");

    clickOnTab("CheckBoxWV_blocksize", 1);
    EXPECT_EQ(options(), " -h -j1 --blocksize=4096");
}

TEST_F(WavPackPanel, TheBitrateUpDownStepsTheEditThatTheLineReads) {
    installCodec("wavpack", "");
    addSong();
    mode("RadioButtonWV_hybrid");
    auto* bitrate = find<QLineEdit>("EditWV");
    bitrate->selectAll();
    // The edit is first set to the up-down's maximum, 9600.
    QTest::keyClicks(bitrate, "9600");
    find<UpDown>("UpDownWV")->step(+1);
    // Stepping up past 9600 leaves the edit unchanged, and stepping down from 24 does the same.
    EXPECT_EQ(bitrate->text(), "9600");
    bitrate->selectAll();
    QTest::keyClicks(bitrate, "24");
    find<UpDown>("UpDownWV")->step(-1);
    EXPECT_EQ(bitrate->text(), "24");
    find<UpDown>("UpDownWV")->step(+1);
    // From 24 one step up gives 25, which the line reads from the edit as -b25.
    EXPECT_EQ(options(), " -b25 -s0 -j1");
}

}  // namespace
}  // namespace korvalen
