// The WavPack panel in the window: its three tabs, the two modes and their layouts, the
// sliders, the block size and the bitrate, and the lines they make.
#include "behaviour/window_test.h"
#include "support/composer_cases.h"

namespace korvalen {
namespace {

// The WavPack panel on the screen, the user reaching each control on its tab.
class WavPackPanel : public test::WindowTest {
  protected:
    // The constructor picks WavPack before any test body runs, so every WavPackPanel test and
    // every fixture derived from it starts on this panel.
    WavPackPanel() { pickFormat(OutputFormat::WavPack); }

    // A click on a control of the panel, its tab brought to the front first.
    void clickOnTab(std::string_view name) const {
        // showPage comes first because the driver refuses a click on a control whose page is not
        // shown.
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
        // The Job is fixed and separate from the fixture's files. The composer reads only the
        // panel state, so options() compares settings alone.
        Job job;
        job.items = {"/m/song.wav"};
        job.outputFolder = "/out";
        job.codecs.wavPack = "/c/wavpack";
        job.programFolder = "/p/";
        // The POSIX style makes the output carry "-o", which the fixed tail expects.
        job.style = PathStyle::Posix;
        // The composer returns a callable that takes an item index, and 0 is the only item here.
        const std::string line = form().composer(OutputFormat::WavPack, job)(0);
        const std::string head = "\"/c/wavpack\"";
        const std::string tail = " \"/m/song.wav\" -o \"/out/song.wv\"";
        EXPECT_TRUE(line.starts_with(head)) << line;
        EXPECT_TRUE(line.ends_with(tail)) << line;
        // Head and tail are cut away. For "/c/wavpack" -h -j1 "/m/song.wav" -o "/out/song.wv" this
        // leaves " -h -j1".
        return line.substr(head.size(), line.size() - head.size() - tail.size());
    }
};

struct ControlRow {
    std::string_view name;
    const char* caption;
    bool visible;
    int top;  // -1 where the test names none
    std::string_view parent;
};

void PrintTo(const ControlRow& row, std::ostream* out) {
    *out << row.name;
}

class WavPackPanelControls : public test::WindowTest,
                             public testing::WithParamInterface<ControlRow> {};

TEST_P(WavPackPanelControls, StartWithTheirParentCaptionVisibilityAndTop) {
    const ControlRow& row = GetParam();
    ASSERT_TRUE(window->has(row.name));
    // The parent comes from the form's control table, not from the window.
    EXPECT_EQ(form().control(row.name).parent, row.parent);
    EXPECT_EQ(window->text(row.name), row.caption);
    EXPECT_EQ(window->visible(row.name), row.visible);
    if (row.top >= 0) {
        EXPECT_EQ(window->place(row.name).top, row.top);
    }
}

// These are start states in lossless mode. The bitrate group, the .WVC boxes, the extra RIFF and
// noise boxes and the noise-shaping group start hidden.
INSTANTIATE_TEST_SUITE_P(
    Tables, WavPackPanelControls,
    testing::Values(
        ControlRow{names::RadioGroupWV, "エンコードモード", true, 0, names::TabSheet12},
        ControlRow{names::RadioButtonWV_loss, "可逆圧縮", true, -1, names::TabSheet12},
        ControlRow{names::RadioButtonWV_hybrid, "ハイブリッド", true, -1, names::TabSheet12},
        ControlRow{names::GroupBoxWV_q, "クオリティ", true, 81, names::TabSheet12},
        ControlRow{names::LabelWV_q, "  高品質", true, -1, names::GroupBoxWV_q},
        ControlRow{names::StaticText14, "低音質", true, -1, names::GroupBoxWV_q},
        ControlRow{names::StaticText13, "高音質", true, -1, names::GroupBoxWV_q},
        ControlRow{names::GroupBoxWV_bit, "ビットレート", false, 81, names::TabSheet12},
        ControlRow{names::EditWV, "320", true, -1, names::GroupBoxWV_bit},
        ControlRow{names::StaticTextWV, "kbps (24-9600)", true, -1, names::GroupBoxWV_bit},
        ControlRow{names::GroupBoxWV_self, "オプション", true, 169, names::TabSheet12},
        ControlRow{names::CheckBoxWV_self, "自己解凍を可能にする(wvselfx.exeが必要)", true, 20,
                   names::GroupBoxWV_self},
        ControlRow{names::CheckBoxWV_c, "差分ファイル(.WVC)を生成する", false, 43,
                   names::GroupBoxWV_self},
        ControlRow{names::CheckBoxWV_cc, "圧縮率を最高にする", false, 66, names::GroupBoxWV_self},
        ControlRow{names::GroupBoxWV_extra, "拡張モード", true, 218, names::TabSheet12},
        ControlRow{names::GroupBox15, "モード", true, 0, names::TabSheet13},
        ControlRow{names::GroupBoxWV_opp, "高度な設定", true, 57, names::TabSheet13},
        ControlRow{names::CheckBoxWV_i, "WAVファイルのヘッダの長さを無視する", true, 20,
                   names::GroupBoxWV_opp},
        ControlRow{names::CheckBoxWV_r, "新しいRIFFヘッダを生成する", false, 43,
                   names::GroupBoxWV_opp},
        ControlRow{names::CheckBoxWV_n, "量子化雑音の平均値と最高値を計算する", false, 66,
                   names::GroupBoxWV_opp},
        ControlRow{names::GroupBoxWV_sn, "ノイズシェイピング", false, -1, names::GroupBoxWV_opp},
        ControlRow{names::LabelWV_sn, "無効", true, -1, names::GroupBoxWV_sn},
        ControlRow{names::GroupBoxWV_blocksize, "ブロックサイズ", true, 43, names::GroupBoxWV_opp},
        ControlRow{names::CheckBoxWV_blocksize, "サンプリング中のブロックサイズを指定", true, -1,
                   names::GroupBoxWV_blocksize},
        ControlRow{names::EditWV_blocksize, "1", true, -1, names::GroupBoxWV_blocksize},
        ControlRow{names::StaticTextWV_blocksize, "(1-131072)", true, -1,
                   names::GroupBoxWV_blocksize},
        ControlRow{names::GroupBoxWV_other, "その他", true, 0, names::TabSheet15},
        ControlRow{names::CheckBoxWV_m, "生の音声データにMD5シグネチャを保存する", true, -1,
                   names::GroupBoxWV_other},
        ControlRow{names::CheckBoxWV_t, "入力元のタイムスタンプを出力先にコピーする", true, -1,
                   names::GroupBoxWV_other},
        ControlRow{names::CheckBoxWV_d, "入力ファイルを変換後削除する", true, -1,
                   names::GroupBoxWV_other},
        ControlRow{names::GroupBox6, "操作オプション", true, -1, names::TabSheet15},
        ControlRow{names::CheckBoxWV_q, "出力中状況は最小化する", true, -1, names::GroupBox6},
        ControlRow{names::CheckBoxWV_y, "警告に対して全て自動的に「はい」と応答する", true, -1,
                   names::GroupBox6}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WavPackPanel, TabsListsSlidersAndStartStates) {
    EXPECT_EQ(window->place(names::PageControlWV).width, 315);
    EXPECT_EQ(window->itemIndex(names::PageControlWV), 0);
    const std::string_view sheets[] = {names::TabSheet12, names::TabSheet13, names::TabSheet15};
    const char* const captions[] = {"基本設定", "音質オプション", "オプション"};
    // The three pages must be in the page control with these captions.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->kind(sheets[i]), Kind::Page);
        EXPECT_EQ(form().control(sheets[i]).parent, names::PageControlWV);
        EXPECT_EQ(window->text(sheets[i]), captions[i]);
    }
    std::vector<std::string_view> pagesOfThePanel;
    // children must return the pages in tab order 12, 13, 15. Comparing the whole vector also
    // catches an extra page.
    for (const Control* page : form().children(names::PageControlWV)) {
        pagesOfThePanel.push_back(page->name);
    }
    EXPECT_EQ(pagesOfThePanel, (std::vector<std::string_view>{names::TabSheet12, names::TabSheet13,
                                                              names::TabSheet15}));

    for (std::string_view list : {names::ComboBoxWV_extra, names::ComboBoxWV_j}) {
        EXPECT_EQ(window->kind(list), Kind::DropDownList) << list;
        EXPECT_EQ(window->itemIndex(list), 0) << list;
    }
    EXPECT_EQ(window->items(names::ComboBoxWV_extra),
              (test::Strings{"無し", "1  ↑高速", "2", "3", "4", "5", "6  ↓低速"}));
    EXPECT_EQ(window->items(names::ComboBoxWV_j),
              (test::Strings{"M/Sジョイントステレオ-有効", "M/Sジョイントステレオ-無効"}));

    // The quality slider starts at 2, which gives -h. The noise-shaping slider starts at 10, which
    // the label shows as 無効 and the line as -s0.
    EXPECT_EQ(window->position(names::TrackBarWV), 2);
    EXPECT_EQ(window->position(names::TrackBarWV_sn), 10);
    for (std::string_view button : {names::SpeedButtonWV_minus, names::SpeedButtonWV_plus,
                                    names::SpeedButtonWV_sn_minus, names::SpeedButtonWV_sn_plus}) {
        EXPECT_EQ(window->kind(button), Kind::PictureButton) << button;
        EXPECT_TRUE(window->enabled(button)) << button;
    }
    EXPECT_EQ(form().control(names::SpeedButtonWV_minus).parent, names::GroupBoxWV_q);
    EXPECT_EQ(form().control(names::SpeedButtonWV_sn_plus).parent, names::GroupBoxWV_sn);

    EXPECT_EQ(window->kind(names::UpDownWV), Kind::UpDown);
    // The up-down starts at 320, the same number as the bitrate edit's start text.
    EXPECT_EQ(window->position(names::UpDownWV), 320);
    const Place edit = window->place(names::EditWV);
    const Place upDown = window->place(names::UpDownWV);
    EXPECT_EQ(upDown.left, edit.left + edit.width) << "right beside its edit";
    EXPECT_EQ(std::pair(upDown.top, upDown.height), std::pair(edit.top, edit.height));
    // The block size edit and its range label stay disabled until the block size box is checked.
    EXPECT_FALSE(window->enabled(names::EditWV_blocksize));
    EXPECT_FALSE(window->enabled(names::StaticTextWV_blocksize));
    EXPECT_TRUE(window->checked(names::RadioButtonWV_loss));
    EXPECT_FALSE(window->checked(names::RadioButtonWV_hybrid));
    EXPECT_EQ(window->hint(names::CheckBoxWV_cc),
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

    window->showPage(names::ComboBoxWV_extra);
    // Item 6 gives -x6. Item 1 of ComboBoxWV_j, the 無効 item, turns -j1 into -j0, and the
    // self-extracting box adds -e.
    window->pick(names::ComboBoxWV_extra, 6);
    clickOnTab(names::CheckBoxWV_self);
    window->showPage(names::ComboBoxWV_j);
    window->pick(names::ComboBoxWV_j, 1);
    clickOnTab(names::CheckBoxWV_i);
    for (std::string_view box : {names::CheckBoxWV_m, names::CheckBoxWV_t, names::CheckBoxWV_d,
                                 names::CheckBoxWV_q, names::CheckBoxWV_y}) {
        clickOnTab(box);
    }
    // The options come out in the composer's fixed order, whatever the order of the clicks.
    EXPECT_EQ(form().ComposeWavPackCommand(0),
              head + " -h -x6 -e -j0 -i -m -t -d -q -y" + tail + ".exe\"");
}

// Where each mode puts the panel's controls.
struct Placement {
    std::string_view name;
    bool visible;
    // -1 skips the check, as in expectLayout.
    int top;     // -1: not checked
    int height;  // -1: not checked
};

struct ModeColumn {
    const char* name;
    std::string_view radioButton;
    std::vector<Placement> placements;
};

void PrintTo(const ModeColumn& column, std::ostream* out) {
    *out << column.name;
}

// This fixture inherits WavPackPanel, so each mode test starts on the WavPack panel, which is in
// lossless mode.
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
    // The column's radio button decides which button is the other mode.
    const bool lossless = std::string_view(column.radioButton) == names::RadioButtonWV_loss;
    std::string_view other = lossless ? names::RadioButtonWV_hybrid : names::RadioButtonWV_loss;
    if (lossless) {
        expectLayout();  // the form starts in lossless mode without a run of the rule
    }
    // Switching away and back twice must give the same layout both times. A rule that moved
    // controls relative to where they stood would fail the second check.
    clickOnTab(other);
    clickOnTab(column.radioButton);
    expectLayout();
    clickOnTab(other);
    clickOnTab(column.radioButton);
    expectLayout();
}

// In hybrid mode the bitrate group takes the quality group's place at 81. The option group moves
// up to 144 and grows to 96 to hold the boxes at 43 and 66. The extra group moves from 218 to 246.
// The advanced group grows from 129 to 259, which puts the block size group at 170, below the
// noise shaping.
INSTANTIATE_TEST_SUITE_P(Modes, WavPackModeSwitch,
                         testing::Values(ModeColumn{"Lossless",
                                                    names::RadioButtonWV_loss,
                                                    {{names::GroupBoxWV_q, true, 81, -1},
                                                     {names::GroupBoxWV_bit, false, 81, -1},
                                                     {names::GroupBoxWV_self, true, 169, 44},
                                                     {names::CheckBoxWV_self, true, 20, -1},
                                                     {names::CheckBoxWV_c, false, -1, -1},
                                                     {names::CheckBoxWV_cc, false, -1, -1},
                                                     {names::GroupBoxWV_extra, true, 218, -1},
                                                     {names::CheckBoxWV_i, true, 20, -1},
                                                     {names::CheckBoxWV_r, false, -1, -1},
                                                     {names::CheckBoxWV_n, false, -1, -1},
                                                     {names::GroupBoxWV_sn, false, 89, 75},
                                                     {names::GroupBoxWV_blocksize, true, 43, 79},
                                                     {names::GroupBoxWV_opp, true, 57, 129}}},
                                         ModeColumn{"Hybrid",
                                                    names::RadioButtonWV_hybrid,
                                                    {{names::GroupBoxWV_q, false, 81, -1},
                                                     {names::GroupBoxWV_bit, true, 81, 57},
                                                     {names::GroupBoxWV_self, true, 144, 96},
                                                     {names::CheckBoxWV_self, true, 20, -1},
                                                     {names::CheckBoxWV_c, true, 43, -1},
                                                     {names::CheckBoxWV_cc, true, 66, -1},
                                                     {names::GroupBoxWV_extra, true, 246, -1},
                                                     {names::CheckBoxWV_i, true, 20, -1},
                                                     {names::CheckBoxWV_r, true, 43, -1},
                                                     {names::CheckBoxWV_n, true, 66, -1},
                                                     {names::GroupBoxWV_sn, true, 89, 75},
                                                     {names::GroupBoxWV_blocksize, true, 170, 79},
                                                     {names::GroupBoxWV_opp, true, 57, 259}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WavPackPanel, TheSwitchKeepsEverySettingAndEachModeReadsOnlyItsOwn) {
    clickOnTab(names::RadioButtonWV_hybrid);
    type(names::EditWV, "128");
    clickOnTab(names::CheckBoxWV_c);
    clickOnTab(names::CheckBoxWV_cc);
    clickOnTab(names::CheckBoxWV_n);
    clickOnTab(names::CheckBoxWV_r);
    for (int i = 0; i < 5; ++i) {
        // Five steps from position 10 give 15. At 0.1 per step from 10, which is 0, the label
        // shows 0.5 and the line carries -s0.5.
        click(names::SpeedButtonWV_sn_plus);
    }
    EXPECT_EQ(options(), " -b128 -c -cc -n -r -s0.5 -j1");

    // Lossless mode reads none of the hybrid settings. The line falls back to -h, and to -f once
    // the quality slider is at 0.
    clickOnTab(names::RadioButtonWV_loss);
    EXPECT_EQ(options(), " -h -j1");
    window->moveSlider(names::TrackBarWV, 0);
    EXPECT_EQ(options(), " -f -j1");

    // Every hybrid setting survived the switch. The quality position of 0 set in lossless mode
    // stays but is not read in hybrid mode.
    clickOnTab(names::RadioButtonWV_hybrid);
    EXPECT_EQ(options(), " -b128 -c -cc -n -r -s0.5 -j1");
    EXPECT_EQ(window->text(names::LabelWV_sn), "0.5");
    for (std::string_view box :
         {names::CheckBoxWV_c, names::CheckBoxWV_cc, names::CheckBoxWV_n, names::CheckBoxWV_r}) {
        EXPECT_TRUE(window->checked(box)) << box;
    }
    EXPECT_EQ(window->position(names::TrackBarWV), 0);
    EXPECT_EQ(window->text(names::EditWV), "128");
}

// Quality positions map as 0 to -f, 1 to no flag, 2 to -h and 3 to -hh. Two minus steps from 2
// reach 0 and disable the minus button.
TEST_F(WavPackPanel, TheQualityStepsReachTheLine) {
    window->showPage(names::TrackBarWV);
    click(names::SpeedButtonWV_minus);
    EXPECT_EQ(options(), " -j1");
    click(names::SpeedButtonWV_minus);
    EXPECT_EQ(window->text(names::LabelWV_q), "   高速");
    EXPECT_FALSE(window->enabled(names::SpeedButtonWV_minus));
    EXPECT_EQ(options(), " -f -j1");
    window->press(names::TrackBarWV, test::Key::End);
    EXPECT_EQ(window->text(names::LabelWV_q), "最高品質");
    EXPECT_EQ(options(), " -hh -j1");
}

// The line carries the noise shaping that the label shows, and -s0 where it shows 無効.
TEST_F(WavPackPanel, TheNoiseShapingTheLabelShowsReachesTheLine) {
    clickOnTab(names::RadioButtonWV_hybrid);
    window->showPage(names::TrackBarWV_sn);
    // One step below 10 is -0.1. Home goes to position 0, which is -1.0. End goes to 20, which is
    // 1.0, and each end disables its step button.
    click(names::SpeedButtonWV_sn_minus);
    EXPECT_EQ(window->text(names::LabelWV_sn), "-0.1");
    EXPECT_EQ(options(), " -b320 -s-0.1 -j1");
    window->press(names::TrackBarWV_sn, test::Key::Home);
    EXPECT_EQ(window->text(names::LabelWV_sn), "-1.0");
    EXPECT_FALSE(window->enabled(names::SpeedButtonWV_sn_minus));
    EXPECT_EQ(options(), " -b320 -s-1.0 -j1");
    // Ten steps up from 0 return to 10, where the label reads 無効 and the line reads -s0. One more
    // step gives 0.1.
    for (int i = 0; i < 10; ++i) {
        click(names::SpeedButtonWV_sn_plus);
    }
    EXPECT_EQ(window->text(names::LabelWV_sn), "無効");
    EXPECT_EQ(options(), " -b320 -s0 -j1");
    click(names::SpeedButtonWV_sn_plus);
    EXPECT_EQ(options(), " -b320 -s0.1 -j1");
    window->press(names::TrackBarWV_sn, test::Key::End);
    EXPECT_EQ(window->text(names::LabelWV_sn), "1.0");
    EXPECT_FALSE(window->enabled(names::SpeedButtonWV_sn_plus));
    EXPECT_EQ(options(), " -b320 -s1.0 -j1");
}

TEST_F(WavPackPanel, TheBlockSizeCountsOnlyWhileItsBoxIsChecked) {
    clickOnTab(names::CheckBoxWV_blocksize);
    EXPECT_TRUE(window->enabled(names::EditWV_blocksize));
    EXPECT_TRUE(window->enabled(names::StaticTextWV_blocksize));
    // The letter is dropped as it is typed, so "40x96" leaves "4096".
    type(names::EditWV_blocksize, "40x96");
    EXPECT_EQ(window->text(names::EditWV_blocksize), "4096") << "a letter is refused";
    EXPECT_EQ(options(), " -h -j1 --blocksize=4096");

    // Unchecking keeps the edit's text but drops --blocksize. Checking again brings back the kept
    // 4096.
    clickOnTab(names::CheckBoxWV_blocksize);
    EXPECT_FALSE(window->enabled(names::EditWV_blocksize));
    EXPECT_FALSE(window->enabled(names::StaticTextWV_blocksize));
    EXPECT_EQ(window->text(names::EditWV_blocksize), "4096");
    EXPECT_EQ(options(), " -h -j1");

    clickOnTab(names::CheckBoxWV_blocksize);
    EXPECT_EQ(options(), " -h -j1 --blocksize=4096");
}

TEST_F(WavPackPanel, TheBitrateEditTakesFourDigitsAndItsUpDownStepsIt) {
    clickOnTab(names::RadioButtonWV_hybrid);
    // Letters are dropped and at most four digits are kept, so "9x6001" gives "9600".
    type(names::EditWV, "9x6001");
    EXPECT_EQ(window->text(names::EditWV), "9600") << "digits only, four at most";
    // Up at 9600 and Down at 24 leave the edit as it was. These are the ends of the 24-9600 range
    // the label shows.
    window->press(names::EditWV, test::Key::Up);
    EXPECT_EQ(window->text(names::EditWV), "9600");
    type(names::EditWV, "24");
    window->press(names::EditWV, test::Key::Down);
    EXPECT_EQ(window->text(names::EditWV), "24");
    window->press(names::EditWV, test::Key::Up);
    EXPECT_EQ(window->text(names::EditWV), "25");
    // The line carries the edited 25, and the noise shaping at its start gives -s0.
    EXPECT_EQ(options(), " -b25 -s0 -j1");
}

// The examples of the wavpack line, the panel set through the window: verbatim in the
// Windows style, and the same cases in the POSIX style.
struct ExampleCase {
    const char* name;
    std::vector<std::string_view> clicks;  // on the panel's controls, in order
    // This is the position, from 0 to 3, that the slider is dragged to.
    int quality;                           // TrackBarWV, dragged there
    int extraMode;                         // ComboBoxWV_extra
    const char* windowsLine;
    const char* posixLine;
};

class WavPackExamples : public WavPackPanel,
                        public testing::WithParamInterface<std::tuple<ExampleCase, PathStyle>> {};

TEST_P(WavPackExamples, ComposeAsWritten) {
    // The tuple holds the example and one of the two path styles.
    const auto& [c, style] = GetParam();
    // The slider and the list first, while they show: the hybrid mode hides the slider.
    window->showPage(names::TrackBarWV);
    window->moveSlider(names::TrackBarWV, c.quality);
    window->showPage(names::ComboBoxWV_extra);
    window->pick(names::ComboBoxWV_extra, c.extraMode);
    for (std::string_view name : c.clicks) {
        clickOnTab(name);
    }
    // Only the item and the output folder are replaced. The rest comes from sampleJob, and the
    // expected lines show it as the encoder path.
    Job job = test::sampleJob(style);
    const bool windows = style == PathStyle::Windows;
    job.items = {windows ? R"(C:\Music\a.wav)" : "/music/a.wav"};
    job.outputFolder = windows ? R"(D:\Out)" : "/out";
    EXPECT_EQ(form().composer(OutputFormat::WavPack, job)(0),
              windows ? c.windowsLine : c.posixLine);
}

// Each of the three examples runs in both styles, six tests in all, named by CaseAndStyleName.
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
                {names::RadioButtonWV_hybrid},
                2,
                0,
                R"("C:\Tools\Codec\wavpack.exe" -b320 -s0 -j1 "C:\Music\a.wav" "D:\Out\a.wv")",
                R"("/opt/korvalen/Codec/wavpack" -b320 -s0 -j1 "/music/a.wav" -o "/out/a.wv")"},
            ExampleCase{
                "BestQualityExtraSixSelfExtracting",
                {names::CheckBoxWV_self},
                3,
                6,
                R"("C:\Tools\Codec\wavpack.exe" -hh -x6 -e -j1 "C:\Music\a.wav" "D:\Out\a.exe")",
                R"("/opt/korvalen/Codec/wavpack" -hh -x6 -e -j1 "/music/a.wav" -o "/out/a.exe")"}),
        test::bothStyles()),
    test::CaseAndStyleName());

}  // namespace
}  // namespace korvalen
