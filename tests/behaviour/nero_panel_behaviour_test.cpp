// The Nero panel in the window: its two tabs and their controls, the three modes, the 2-pass
// boxes, the quality entry with its hidden value and wrapping arrows, and the line of the
// chosen encoder build, through Convert and through the window's composer in both path styles.
#include "behaviour/window_test.h"
#include "support/composer_cases.h"

namespace korvalen {
namespace {

using test::Strings;
using Icon = test::ScriptedSeams::Icon;

// Fixture for every test in this file; the Nero format is chosen before each test body runs, so
// the Nero panel is the one on show.
class NeroPanel : public test::WindowTest {
  protected:
    // Picking the format here rather than in each test means every control lookup below finds the
    // Nero panel's controls.
    NeroPanel() { pickFormat(OutputFormat::Nero); }

    // The path of a source file under /m, joined in the host's path style; addFiles and line both
    // use it so the two agree.
    static std::string item(std::string_view name) { return joined("/m", name); }
    // The line of item name to /out in this host's style, by the encoder build, with the
    // options between the encoder and the files.
    std::string line(const char* build, const std::string& options, std::string_view name) const {
        // Cuts at the last dot only, so "b.c.wav" gives the stem "b.c" and the output "b.c.mp4";
        // with no dot, rfind gives npos and the whole name is kept.
        const std::string stem(name.substr(0, name.rfind('.')));
        // The encoder path and both files are quoted; options carries its own leading space (for
        // example " -q 0.500") so it joins straight after the closing quote.
        return "\"" + codecPath(build) + "\"" + options + " -if \"" + item(name) + "\" -of \"" +
               joined("/out", stem + ".mp4") + "\"";
    }
    // The visible quality and the hidden value beneath it.
    std::tuple<std::string, std::string> quality() const {
        // First the visible decimal text, then the hidden value, which is the quality times 1000:
        // "0.500" goes with "500" at start.
        return {window->text(names::EditNeroVBR_true), window->text(names::EditNeroVBR)};
    }
};

using ControlCase = test::ControlStart;

// One test per ControlStart row, each row being one control of the panel.
class NeroPanelControls : public NeroPanel, public testing::WithParamInterface<ControlCase> {};

TEST_P(NeroPanelControls, StartWithTheirKindCaptionVisibilityAndTop) {
    // expectStart checks the row's kind, caption, visibility and top in one place.
    expectStart(GetParam());
}

// At start the ABR/CBR group and the 2-pass group are hidden; the quality group is at 88, the
// profile group at 147 and the 2-pass group at 203. Rows are named by the control's name, so a
// failure names its control.
INSTANTIATE_TEST_SUITE_P(
    Tables, NeroPanelControls,
    testing::Values(
        ControlCase{names::RadioGroup2, Kind::Frame, "エンコードモード", true, -1},
        ControlCase{names::RadioButtonNeroV, Kind::RadioButton, "VBR : 可変ビットレート", true, -1},
        ControlCase{names::RadioButtonNeroA, Kind::RadioButton, "ABR : 平均ビットレート", true, -1},
        ControlCase{names::RadioButtonNeroC, Kind::RadioButton, "CBR : 固定ビットレート", true, -1},
        ControlCase{names::RadioGroupNero, Kind::OptionFrame, "エンコーダー", true, -1},
        ControlCase{names::GroupBoxNeroQuality, Kind::Frame, "VBR クオリティ", true, 88},
        ControlCase{names::EditNeroVBR_true, Kind::Edit, "0.500", true, -1},
        ControlCase{names::EditNeroVBR, Kind::Edit, "500", true, -1},
        ControlCase{names::UpDownNeroVBR, Kind::UpDown, "", true, -1},
        ControlCase{names::Label6, Kind::Label, "(0.001-1.000)", true, -1},
        ControlCase{names::GroupBoxNeroABRCBR, Kind::Frame, "ABR/CBR ビットレート", false, 88},
        ControlCase{names::TrackBarNero, Kind::Slider, "", true, -1},
        ControlCase{names::LabelNero, Kind::Label, "128kbps", true, -1},
        ControlCase{names::SpeedButtonNero_minus, Kind::PictureButton, "", true, -1},
        ControlCase{names::SpeedButtonNero_plus, Kind::PictureButton, "", true, -1},
        ControlCase{names::StaticText15, Kind::Label, "低品質", true, -1},
        ControlCase{names::StaticText16, Kind::Label, "高音質", true, -1},
        ControlCase{names::GroupBoxNeroProfile, Kind::Frame, "AAC profile", true, 147},
        ControlCase{names::GroupBoxNero2pass, Kind::Frame, "2-passエンコーディング", false, 203},
        ControlCase{names::CheckBoxNero2pass, Kind::CheckBox, "2-passエンコーディング", true, -1},
        ControlCase{names::CheckBoxNero2pass2, Kind::CheckBox,
                    "                  ミリ秒毎に平均ビットレートになるようにする", true, -1},
        ControlCase{names::EditNero2pass, Kind::Edit, "0", true, -1},
        ControlCase{names::RadioGroup5, Kind::Frame, "高度な設定", true, -1},
        ControlCase{names::CheckBoxNeroHint, Kind::CheckBox, "ヒントトラックを生成する", true, -1},
        ControlCase{names::CheckBoxNeroWav, Kind::CheckBox, "WAVファイルのヘッダの長さを無視する",
                    true, -1},
        ControlCase{names::GroupBox1, Kind::Frame, "操作オプション", true, -1},
        ControlCase{names::CheckBoxNeroCheck, Kind::CheckBox, "変換状況を確認する", true, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// The page control's index follows the sheet on show: 0 at start, 1 once the second sheet is
// shown.
TEST_F(NeroPanel, TwoTabsInOrderOpeningOnTheFirst) {
    EXPECT_EQ(window->itemIndex(names::PageControlNero), 0);
    EXPECT_EQ(window->kind(names::TabSheet19), Kind::Page);
    EXPECT_EQ(window->text(names::TabSheet19), "基本設定");
    EXPECT_EQ(window->kind(names::TabSheet20), Kind::Page);
    EXPECT_EQ(window->text(names::TabSheet20), "オプション");
    window->showPage(names::TabSheet20);
    EXPECT_EQ(window->itemIndex(names::PageControlNero), 1);
}

// Also covers the start values of the slider (128), the up-down (500), the build list and the
// profile list, and the hint of the check box on the second tab.
TEST_F(NeroPanel, StartStatesListsAndHint) {
    EXPECT_EQ(window->position(names::TrackBarNero), 128);
    EXPECT_TRUE(window->enabled(names::SpeedButtonNero_minus));
    EXPECT_TRUE(window->enabled(names::SpeedButtonNero_plus));
    EXPECT_TRUE(window->checked(names::RadioButtonNeroV));
    EXPECT_FALSE(window->checked(names::RadioButtonNeroA));
    EXPECT_FALSE(window->checked(names::RadioButtonNeroC));
    EXPECT_EQ(window->position(names::UpDownNeroVBR), 500);
    EXPECT_EQ(window->items(names::RadioGroupNero),
              (Strings{"neroAacEnc_SSE2.exe", "neroAacEnc.exe"}));
    EXPECT_EQ(window->itemIndex(names::RadioGroupNero), 0);
    EXPECT_EQ(window->kind(names::ComboBoxNeroProfile), Kind::DropDownList);
    EXPECT_EQ(window->items(names::ComboBoxNeroProfile),
              (Strings{"自動", "LC AAC", "HE-AAC", "HE-AAC v2"}));
    EXPECT_EQ(window->itemIndex(names::ComboBoxNeroProfile), 0);
    // ABR is chosen so that the 2-pass group belongs to the mode in use; both boxes start clear
    // and the period controls stay disabled until the 2-pass box is checked.
    click(names::RadioButtonNeroA);
    EXPECT_FALSE(window->enabled(names::CheckBoxNero2pass2));
    EXPECT_FALSE(window->enabled(names::EditNero2pass));
    EXPECT_FALSE(window->checked(names::CheckBoxNero2pass));
    EXPECT_FALSE(window->checked(names::CheckBoxNero2pass2));
    // The second tab's check boxes are read after its page is brought to the front.
    window->showPage(names::TabSheet20);
    EXPECT_FALSE(window->checked(names::CheckBoxNeroHint));
    EXPECT_FALSE(window->checked(names::CheckBoxNeroWav));
    EXPECT_TRUE(window->checked(names::CheckBoxNeroCheck));
    EXPECT_EQ(window->hint(names::CheckBoxNeroCheck), "変換状況を確認します。");
}

// The hidden value edit has the same place as the visible one and lies beneath it, so the user
// sees only the decimal text. The arrows sit right of it at the same top, and the range label sits
// right of the arrows with its caption fitting.
TEST_F(NeroPanel, TheValueEditLiesBeneathTheVisibleOneWithTheArrowsAndRangeBeside) {
    const Place visible = window->place(names::EditNeroVBR_true);
    EXPECT_EQ(window->place(names::EditNeroVBR), visible);
    EXPECT_TRUE(window->liesAbove(names::EditNeroVBR_true, names::EditNeroVBR));
    const Place arrows = window->place(names::UpDownNeroVBR);
    EXPECT_GE(arrows.left, visible.left + visible.width);
    EXPECT_EQ(arrows.top, visible.top);
    EXPECT_GE(window->place(names::Label6).left, arrows.left + arrows.width);
    EXPECT_TRUE(window->captionFits(names::Label6));
}

// One mode change: from is clicked first to set a known prior mode, then button; the remaining
// fields are the expected visibility and tops.
struct ModeCase {
    const char* name;
    std::string_view from;
    std::string_view button;
    bool qualityShown;
    int profileTop;
    bool twoPassShown;
    int twoPassTop;
};

// Printing only the name keeps gtest's output to the case name instead of a dump of the struct.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class NeroModes : public NeroPanel, public testing::WithParamInterface<ModeCase> {};

TEST_P(NeroModes, ShowTheirGroupsAndMoveTheGroupsBelow) {
    const ModeCase& c = GetParam();
    click(c.from);
    // Only the quality group or the ABR/CBR group is shown, never both, which is why the next two
    // checks use the same field.
    click(c.button);
    EXPECT_EQ(window->visible(names::GroupBoxNeroQuality), c.qualityShown);
    EXPECT_EQ(window->visible(names::GroupBoxNeroABRCBR), !c.qualityShown);
    EXPECT_EQ(window->place(names::GroupBoxNeroProfile).top, c.profileTop);
    EXPECT_EQ(window->visible(names::GroupBoxNero2pass), c.twoPassShown);
    EXPECT_EQ(window->place(names::GroupBoxNero2pass).top, c.twoPassTop);
}

// ABR and CBR move the profile group to 173 and the 2-pass group to 229. VBR brings the profile
// group back to 147, as at start, while the hidden 2-pass group keeps the 229 it got in ABR. Only
// ABR shows the 2-pass group.
INSTANTIATE_TEST_SUITE_P(Buttons, NeroModes,
                         testing::Values(ModeCase{"VbrKeepsTheTwoPassTop", names::RadioButtonNeroA,
                                                  names::RadioButtonNeroV, true, 147, false, 229},
                                         ModeCase{"Abr", names::RadioButtonNeroC,
                                                  names::RadioButtonNeroA, false, 173, true, 229},
                                         ModeCase{"Cbr", names::RadioButtonNeroA,
                                                  names::RadioButtonNeroC, false, 173, false, 229},
                                         ModeCase{"CbrFromVbr", names::RadioButtonNeroV,
                                                  names::RadioButtonNeroC, false, 173, false, 229}),
                         [](const auto& row) { return std::string(row.param.name); });

// The 2-pass box governs whether the period box and the period edit are enabled; clearing it
// disables them but leaves their checked state and text as they were.
TEST_F(NeroPanel, ThePeriodControlsFollowTheTwoPassBoxAndKeepTheirState) {
    click(names::RadioButtonNeroA);
    click(names::CheckBoxNero2pass);
    EXPECT_TRUE(window->enabled(names::CheckBoxNero2pass2));
    EXPECT_TRUE(window->enabled(names::EditNero2pass));
    click(names::CheckBoxNero2pass2);
    // The 'x' is refused as it is typed, so "5x00" ends as "500".
    window->type(names::EditNero2pass, "5x00");
    EXPECT_EQ(window->text(names::EditNero2pass), "500") << "digits only";
    click(names::CheckBoxNero2pass);
    EXPECT_FALSE(window->enabled(names::CheckBoxNero2pass2));
    EXPECT_FALSE(window->enabled(names::EditNero2pass));
    EXPECT_TRUE(window->checked(names::CheckBoxNero2pass2));
    EXPECT_EQ(window->text(names::EditNero2pass), "500");
}

// direction is +1 for the up arrow and -1 for the down arrow.
struct QualityCase {
    const char* name;
    const char* pasted;  // the visible text before the click
    int direction;
    const char* shown;  // the visible text after it
    const char* error;  // the conversion error shown, or nothing
};

void PrintTo(const QualityCase& c, std::ostream* out) {
    *out << c.name;
}

class NeroQuality : public NeroPanel, public testing::WithParamInterface<QualityCase> {};

TEST_P(NeroQuality, AnArrowStepsFromTheVisibleValue) {
    const QualityCase& c = GetParam();
    window->paste(names::EditNeroVBR_true, c.pasted);
    // A paste changes only the visible text; the hidden value stays "500" until an arrow is
    // clicked.
    ASSERT_EQ(quality(), std::make_tuple(std::string(c.pasted), std::string("500")));
    window->clickArrow(names::UpDownNeroVBR, c.direction);
    const std::string shown = c.shown;
    // The hidden value is worked out from the expected text: the digit before the point times 1000
    // plus the three digits after it. "0.701" gives 0*1000+701 = "701", and "1.000" gives "1000".
    // The expected text must have the form d.ddd.
    const std::string value =
        std::to_string(std::stoi(shown.substr(0, 1)) * 1000 + std::stoi(shown.substr(2)));
    EXPECT_EQ(quality(), std::make_tuple(shown, value));
    // The error cases expect exactly one stop message, and the step still takes place after it.
    if (c.error == nullptr) {
        EXPECT_TRUE(seams.messages.empty());
    } else {
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].icon, Icon::Stop);
        EXPECT_EQ(seams.messages[0].text, c.error);
    }
}

// The step starts from the visible text when it is a value inside 0.001..1.000 with at most three
// decimals. Otherwise it starts from the old value 500: "0.5555", "1.5" and "0" all give 0.501 or
// 0.499. Text that is no number ("", "0.5.5", "0,7") also shows the error. Up at 1.000 (or "1")
// wraps to 0.001, and down at 0.001 wraps to 1.000.
INSTANTIATE_TEST_SUITE_P(
    Steps, NeroQuality,
    testing::Values(QualityCase{"SevenTenthsUp", "0.7", +1, "0.701", nullptr},
                    QualityCase{"SevenTenthsDown", "0.7", -1, "0.699", nullptr},
                    QualityCase{"UnchangedTextUp", "0.500", +1, "0.501", nullptr},
                    QualityCase{"FourDecimalsStepFromTheOldValue", "0.5555", +1, "0.501", nullptr},
                    QualityCase{"AboveTheRangeStepsFromTheOldValue", "1.5", -1, "0.499", nullptr},
                    QualityCase{"ZeroStepsFromTheOldValue", "0", +1, "0.501", nullptr},
                    QualityCase{"TopWrapsToTheBottom", "1.000", +1, "0.001", nullptr},
                    QualityCase{"WholeOneIsTheTop", "1", +1, "0.001", nullptr},
                    QualityCase{"BottomWrapsToTheTop", "0.001", -1, "1.000", nullptr},
                    QualityCase{"EmptyTextShowsTheErrorThenSteps", "", +1, "0.501",
                                "'' is not a valid floating point value"},
                    QualityCase{"TwoStopsShowTheErrorThenStep", "0.5.5", -1, "0.499",
                                "'0.5.5' is not a valid floating point value"},
                    QualityCase{"DecimalCommaIsNoNumber", "0,7", +1, "0.501",
                                "'0,7' is not a valid floating point value"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NeroPanel, AFullStopCannotBeTypedAndTypingChangesNothingElse) {
    // Typing refuses the full stop, leaving "7"; typing moves neither the hidden value nor the
    // up-down position.
    window->type(names::EditNeroVBR_true, "7.");
    EXPECT_EQ(quality(), std::make_tuple(std::string("7"), std::string("500")));
    EXPECT_EQ(window->position(names::UpDownNeroVBR), 500);
    // Seven, read as a quality, is above the range, so the step starts from 500 and gives 501.
    window->clickArrow(names::UpDownNeroVBR, +1);
    EXPECT_EQ(quality(), std::make_tuple(std::string("0.501"), std::string("501")))
        << "7 thousand is beyond the range: the step starts from 500";
    // A paste can put in the full stop that typing refuses.
    window->paste(names::EditNeroVBR_true, "0.7");
    window->clickArrow(names::UpDownNeroVBR, +1);
    EXPECT_EQ(quality(), std::make_tuple(std::string("0.701"), std::string("701")));
    // The up-down position follows the hidden value after a step.
    EXPECT_EQ(window->position(names::UpDownNeroVBR), 701);
}

// One error does not stop the entry: later steps start from 0.501, a later paste of 0.25 steps
// down to 0.249, and no second message appears.
TEST_F(NeroPanel, AfterTheConversionErrorTheEntryGoesOn) {
    window->type(names::EditNeroVBR_true, "");
    window->clickArrow(names::UpDownNeroVBR, +1);
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(window->text(names::EditNeroVBR_true), "0.501");
    window->clickArrow(names::UpDownNeroVBR, +1);
    EXPECT_EQ(window->text(names::EditNeroVBR_true), "0.502");
    window->paste(names::EditNeroVBR_true, "0.25");
    window->clickArrow(names::UpDownNeroVBR, -1);
    EXPECT_EQ(window->text(names::EditNeroVBR_true), "0.249");
    EXPECT_EQ(seams.messages.size(), 1u);
}

TEST_F(NeroPanel, ConvertWritesTheLineOfTheChosenBuildAndSetsItsPath) {
    // Only the SSE2 build is installed, yet the plain build chosen below is the one written on the
    // line.
    installCodec("neroAacEnc_SSE2", "");
    addFiles({item("b.c.wav"), item("a.wav")});
    setOutputFolder("/out");
    window->pick(names::RadioGroupNero, 1);
    EXPECT_EQ(window->itemIndex(names::RadioGroupNero), 1);
    click(names::RadioButtonNeroA);
    click(names::CheckBoxNero2pass);
    click(names::CheckBoxNero2pass2);
    window->type(names::EditNero2pass, "");
    // Index 3 of the profile list is "HE-AAC v2", written as -hev2.
    window->pick(names::ComboBoxNeroProfile, 3);
    window->showPage(names::TabSheet20);
    click(names::CheckBoxNeroHint);
    click(names::CheckBoxNeroWav);
    // This box starts checked; clearing it is what makes the launch Minimized below, where the
    // unchanged box in the VBR test gives Normal.
    click(names::CheckBoxNeroCheck);
    click(names::SpeedButton_convert);

    ASSERT_TRUE(seams.messages.empty());
    // ABR at the slider's 128 kbps gives -br 128000, the checked 2-pass box -2pass, the emptied
    // period edit -2passperiod 0, then -hev2, -hinttrack and -ignorelength in that order.
    const std::string options = " -br 128000 -2pass -2passperiod 0 -hev2 -hinttrack -ignorelength";
    EXPECT_EQ(batchText(), batchOf({line("neroAacEnc", options, "b.c.wav"),
                                    line("neroAacEnc", options, "a.wav")}));
    EXPECT_EQ(form().codecPaths().neroEnc, codecPath("neroAacEnc"))
        << "the build on the line, not the one the scan found";
    // Both files share one batch, so there is a single launch.
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Minimized);
}

TEST_F(NeroPanel, ComposeNeroCommandGivesOneItemsLineAndSetsThePathOfTheChosenBuild) {
    addFiles({item("a.wav"), item("b.wav")});
    setOutputFolder("/out");
    window->pick(names::RadioGroupNero, 1);
    // ComposeNeroCommand(1) composes only the item at index 1, "b.wav", at the default quality.
    EXPECT_EQ(form().ComposeNeroCommand(1), line("neroAacEnc", " -q 0.500", "b.wav"));
    EXPECT_EQ(form().codecPaths().neroEnc, codecPath("neroAacEnc"));
    // Composing sets the encoder path without launching anything.
    EXPECT_TRUE(host.launches.empty());
}

// The visible text goes onto the line as it stands, "0.7" and not "0.700", although the hidden
// value is still 500.
TEST_F(NeroPanel, ConvertCopiesTheVisibleQualityAsItStands) {
    addFiles({item("a.wav")});
    setOutputFolder("/out");
    window->paste(names::EditNeroVBR_true, "0.7");
    click(names::SpeedButton_convert);
    EXPECT_EQ(batchText(), batchOf({line("neroAacEnc_SSE2", " -q 0.7", "a.wav")}));
    EXPECT_EQ(form().codecPaths().neroEnc, codecPath("neroAacEnc_SSE2"))
        << "set though the scan found no encoder";
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

TEST_F(NeroPanel, CbrIgnoresTheTwoPassBoxesCheckedInAbr) {
    addFiles({item("a.wav")});
    setOutputFolder("/out");
    click(names::RadioButtonNeroA);
    click(names::CheckBoxNero2pass);
    click(names::RadioButtonNeroC);
    // The slider value is in kbps: the label shows "16kbps" and the line -cbr 16000.
    window->moveSlider(names::TrackBarNero, 16);
    EXPECT_EQ(window->text(names::LabelNero), "16kbps");
    click(names::SpeedButton_convert);
    // CBR writes no 2-pass flag even though the box was checked in ABR.
    EXPECT_EQ(batchText(), batchOf({line("neroAacEnc_SSE2", " -cbr 16000", "a.wav")}));
}

// Each minus click lowers the slider by one from 128, so two clicks give 126 and the line -cbr
// 126000.
TEST_F(NeroPanel, TheStepButtonsMoveTheBitrateByOneKbps) {
    click(names::RadioButtonNeroC);
    click(names::SpeedButtonNero_minus);
    click(names::SpeedButtonNero_minus);
    EXPECT_EQ(window->position(names::TrackBarNero), 126);
    EXPECT_EQ(window->text(names::LabelNero), "126kbps");
    addFiles({item("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_EQ(batchText(), batchOf({line("neroAacEnc_SSE2", " -cbr 126000", "a.wav")}));
}

// The examples of the Nero line, set up in the window as the user sets them and composed by
// the window's composer for the sample job: C:\in\song.wav to D:\out with the program in
// C:\Tools, or their POSIX counterparts.
struct ExampleCase {
    const char* name;
    // A plain function pointer; the capture-less lambdas of kExamples convert to it.
    void (*setUp)(test::MainWindowDriver& window);
    // The build's name without extension: ".exe" is added on Windows, nothing on POSIX.
    const char* build;
    const char* options;  // between the quoted encoder and " -if "
};

class NeroExamples : public NeroPanel,
                     public testing::WithParamInterface<std::tuple<ExampleCase, PathStyle>> {};

TEST_P(NeroExamples, ComposeTheWholeLine) {
    const auto& [c, style] = GetParam();
    // The settings are made before the job is built, so the composer reads the window as the user
    // left it.
    c.setUp(*window);
    Job job = test::sampleJob(style);
    const std::string encoder = style == PathStyle::Windows
                                    ? std::string(R"(C:\Tools\Codec\)") + c.build + ".exe"
                                    : std::string("/opt/korvalen/Codec/") + c.build;
    const std::string files = style == PathStyle::Windows
                                  ? R"( -if "C:\in\song.wav" -of "D:\out\song.mp4")"
                                  : R"( -if "/in/song.wav" -of "/out/song.mp4")";
    // The composer returns a callable indexed by item; (0) composes the sample job's only item.
    EXPECT_EQ(form().composer(OutputFormat::Nero, job)(0),
              "\"" + encoder + "\"" + c.options + files);
    // Composing also records the encoder path in the job.
    EXPECT_EQ(job.codecs.neroEnc, encoder);
}

// Each example is run in both path styles; options are the text expected between the quoted
// encoder and " -if ".
const ExampleCase kExamples[] = {
    {"Defaults", [](test::MainWindowDriver&) {}, "neroAacEnc_SSE2", " -q 0.500"},
    {"ThePlainBuild", [](test::MainWindowDriver& w) { w.pick(names::RadioGroupNero, 1); },
     "neroAacEnc", " -q 0.500"},
    {"AbrTwoPassWithAPeriodThenTheProfile",
     [](test::MainWindowDriver& w) {
         w.click(names::RadioButtonNeroA);
         w.click(names::CheckBoxNero2pass);
         w.click(names::CheckBoxNero2pass2);
         w.type(names::EditNero2pass, "500");
         // Index 2 is "HE-AAC", written as -he after the 2-pass flags.
         w.pick(names::ComboBoxNeroProfile, 2);
     },
     "neroAacEnc_SSE2", " -br 128000 -2pass -2passperiod 500 -he"},
    {"AbrTwoPassWithTheEmptiedPeriodWritesZero",
     [](test::MainWindowDriver& w) {
         w.click(names::RadioButtonNeroA);
         w.click(names::CheckBoxNero2pass);
         w.click(names::CheckBoxNero2pass2);
         // An emptied period edit is written as 0, not left out.
         w.type(names::EditNero2pass, "");
     },
     "neroAacEnc_SSE2", " -br 128000 -2pass -2passperiod 0"},
    {"CbrAtSixteenWithoutTheTwoPassOfAbr",
     [](test::MainWindowDriver& w) {
         w.click(names::RadioButtonNeroA);
         w.click(names::CheckBoxNero2pass);
         w.click(names::RadioButtonNeroC);
         // Switching to CBR after checking 2-pass in ABR drops the 2-pass flags.
         w.moveSlider(names::TrackBarNero, 16);
     },
     "neroAacEnc_SSE2", " -cbr 16000"},
    {"TypedQualityAsItStands",
     [](test::MainWindowDriver& w) { w.paste(names::EditNeroVBR_true, "0.7"); }, "neroAacEnc_SSE2",
     " -q 0.7"},
    {"UpArrowAtTheTopWraps",
     [](test::MainWindowDriver& w) {
         w.paste(names::EditNeroVBR_true, "1.000");
         // 1.000 is the top, so up wraps to 0.001.
         w.clickArrow(names::UpDownNeroVBR, +1);
     },
     "neroAacEnc_SSE2", " -q 0.001"},
    {"DownArrowAtTheBottomWraps",
     [](test::MainWindowDriver& w) {
         w.paste(names::EditNeroVBR_true, "0.001");
         // 0.001 is the bottom, so down wraps to 1.000.
         w.clickArrow(names::UpDownNeroVBR, -1);
     },
     "neroAacEnc_SSE2", " -q 1.000"},
    {"HeAacV2", [](test::MainWindowDriver& w) { w.pick(names::ComboBoxNeroProfile, 3); },
     "neroAacEnc_SSE2", " -q 0.500 -hev2"},
    {"HintTrackAndIgnoredLength",
     [](test::MainWindowDriver& w) {
         // Index 1 is "LC AAC", written as -lc.
         w.pick(names::ComboBoxNeroProfile, 1);
         w.showPage(names::TabSheet20);
         w.click(names::CheckBoxNeroWav);
         // Although the WAV box is clicked first, -hinttrack comes before -ignorelength on the
         // line, so the flag order does not follow click order.
         w.click(names::CheckBoxNeroHint);
     },
     "neroAacEnc_SSE2", " -q 0.500 -lc -hinttrack -ignorelength"},
};

// Every example is paired with each path style, and each test name joins the case and the style.
INSTANTIATE_TEST_SUITE_P(Examples, NeroExamples,
                         testing::Combine(testing::ValuesIn(kExamples), test::bothStyles()),
                         test::CaseAndStyleName());

}  // namespace
}  // namespace korvalen
