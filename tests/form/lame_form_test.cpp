// The MP3 panel on its own, over a view held in memory: its table, its rules as they meet
// senders and states that a person cannot make, and its line and batch window.
#include "mp3/lame_form.h"

#include <gtest/gtest.h>

#include "mp3/lame_hints.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"
#include "support/composer_cases.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"

namespace korvalen {
namespace {

// The page control the MP3 panel's tab sheets name as their parent, so those rows find it.
constexpr Control kPanelArea[] = {pages(names::PageControlConfig, "", {322, 8, 314, 353})};

// The sliders of the other panels that share the family's rules, for the rules to find.
constexpr Control kOtherSliders[] = {
    familySlider(names::TrackBarAAC, "", {8, 16, 284, 30}),
    familyLabel(names::TrackBarAAC, "", {120, 57, 60, 13}),
    stepButton(names::SpeedButtonAAC_left, "", {96, 52, 22, 22}),
    stepButton(names::SpeedButtonAAC_right, "", {182, 52, 22, 22}),
    familySlider(names::TrackBarNero, "", {8, 16, 284, 30}),
    familyLabel(names::TrackBarNero, "", {120, 57, 60, 13}),
    stepButton(names::SpeedButtonNero_minus, "", {96, 52, 22, 22}),
    stepButton(names::SpeedButtonNero_plus, "", {182, 52, 22, 22}),
};

// Only the page area and the MP3 panel's table and rules, without the main window's other rows.
class LamePanelForm : public Form {
  public:
    LamePanelForm(FormView& view, Seams& seams) : Form(view, seams) {
        addTable(kPanelArea);
        addTable(kLamePanel.controls);
        addBindings(kLamePanel.bindings);
    }
};

class LameRules : public testing::Test {
  protected:
    LameRules() { view.load(form); }

    // Makes a composer and calls it for item 0 each time, so the line reflects the controls as
    // they stand now.
    std::string line(PathStyle style = PathStyle::Posix) const {
        Job job = test::sampleJob(style);
        return kLamePanel.composer(view, job)(0);
    }

    test::MemoryView view;
    test::ScriptedSeams seams;
    LamePanelForm form{view, seams};
    test::UserInput user{view, form};
};

TEST_F(LameRules, TheTableGivesRangesTagsAndBuddies) {
    struct Range {
        std::string_view name;
        int min;
        int max;
        int position;
        int tag;
    };
    // Each entry gives min, max, starting position and tag; e.g. the CBR slider runs 0 to 13 and
    // starts at 8.
    for (const Range& r :
         {Range{names::TrackBarCBR, 0, 13, 8, 0}, Range{names::TrackBarSpeed, 0, 9, 5, 3},
          Range{names::TrackBarVBR, 0, 9, 4, 4}, Range{names::UpDown1, 8, 320, 128, 0},
          Range{names::UpDownCBR, 8, 640, 8, 0}, Range{names::UpDownATH, 0, 100, 0, 0}}) {
        const Control& row = view.row(r.name);
        EXPECT_EQ(std::tuple(row.min, row.max, view.position(r.name), row.tag),
                  std::tuple(r.min, r.max, r.position, r.tag))
            << r.name;
    }
    EXPECT_EQ(view.row(names::TrackBarCBR).pageSize, 1);
    EXPECT_EQ(view.row(names::UpDown1).buddy, names::EditABR);
    EXPECT_EQ(view.row(names::UpDownCBR).buddy, names::EditCBR_format);
    EXPECT_EQ(view.row(names::UpDownATH).buddy, names::EditATH);
    EXPECT_EQ(view.row(names::RadioButtonCBR).tag, 0);
    EXPECT_EQ(view.row(names::RadioButtonABR).tag, 1);
    EXPECT_EQ(view.row(names::RadioButtonVBR).tag, 2);
    // The six step buttons carry tags 0 to 5 in this order: minus then plus for CBR, speed and
    // VBR.
    int tag = 0;
    for (std::string_view button :
         {names::SpeedButtonCBR_minus, names::SpeedButtonCBR_plus, names::SpeedButtonSpeed_minus,
          names::SpeedButtonSpeed_plus, names::SpeedButtonVBR_minus, names::SpeedButtonVBR_plus}) {
        EXPECT_EQ(view.row(button).tag, tag++) << button;
    }
    for (std::string_view edit : {names::EditABR, names::EditCBR_format, names::EditATH}) {
        EXPECT_TRUE(view.row(edit).digitsOnly) << edit;
    }
    EXPECT_EQ(view.row(names::EditATH).gap.owner, names::CheckBoxATHlower);
    EXPECT_FALSE(view.row(names::CheckBoxPsy).tabStop) << "the ATH group covers it for good";
    EXPECT_TRUE(view.row(names::GroupBox7).opaque);
    EXPECT_TRUE(view.row(names::GroupBoxSpeed).opaque);
}

TEST_F(LameRules, TheThirdTabHoldsAnUnnamedPageControlOfThreePages) {
    std::vector<std::string_view> tabs;
    std::vector<std::string_view> inner;
    for (const Control& row : kLamePanel.controls) {
        // Page rows under PageControlConfig are the panel's tabs; every other page belongs to the
        // inner page control.
        if (row.kind == Kind::Page) {
            (row.parent == names::PageControlConfig ? tabs : inner).push_back(row.name);
        }
    }
    EXPECT_EQ(tabs, (std::vector<std::string_view>{names::TabSheet1, names::TabSheet2,
                                                   names::TabSheet4}));
    EXPECT_EQ(inner, (std::vector<std::string_view>{names::TabSheet9, names::TabSheet10,
                                                    names::TabSheet11}));
    // The inner control is found through a page's parent, since the row is not named.
    const Control& options = view.row(view.row(names::TabSheet9).parent);
    EXPECT_EQ(options.kind, Kind::Pages);
    EXPECT_EQ(options.parent, names::TabSheet4);
    EXPECT_FALSE(options.named);
    EXPECT_EQ(view.itemIndex(options.name), 0);
}

TEST_F(LameRules, AModeTagTheRuleDoesNotKnowChangesNothing) {
    // Tags 3 and -1 match none of the mode buttons' tags 0 to 2; the layout must stay at its
    // start, speed at top 183, mode at 81, with no visibility change recorded.
    RadioButtonCBRClick(form, view.row(names::RadioButtonABR).tagged(3));
    RadioButtonCBRClick(form, view.row(names::RadioButtonABR).tagged(-1));
    EXPECT_TRUE(view.visible(names::GroupBoxCBR));
    EXPECT_FALSE(view.visible(names::GroupBoxABR));
    EXPECT_FALSE(view.visible(names::GroupBoxLimit));
    EXPECT_EQ(view.place(names::GroupBoxSpeed).top, 183);
    EXPECT_EQ(view.place(names::GroupBoxMode).top, 81);
    EXPECT_TRUE(view.enabled(names::CheckBoxCBR_format));
    EXPECT_TRUE(view.visibilityChanges.empty());
}

TEST_F(LameRules, TheCoveredSliderGroupLeavesTabsWayWhileCovered) {
    EXPECT_TRUE(view.tabStops(names::GroupBoxCBR));
    user.click(names::CheckBoxCBR_format);
    EXPECT_FALSE(view.tabStops(names::GroupBoxCBR));
    user.click(names::RadioButtonABR);
    user.click(names::RadioButtonCBR);
    // With free format on, returning to CBR puts the speed group at 95 rather than the starting
    // 183.
    EXPECT_EQ(view.place(names::GroupBoxSpeed).top, 95);
    EXPECT_FALSE(view.tabStops(names::GroupBoxCBR)) << "covered again back in CBR";
    user.click(names::CheckBoxCBR_format);
    EXPECT_TRUE(view.tabStops(names::GroupBoxCBR));
}

// A version change at an end of the CBR slider disables that end's button even when
// something else had enabled it; elsewhere it leaves the buttons alone.
TEST_F(LameRules, AVersionChangeAtAnEndDisablesThatEndsButtonWhateverItWas) {
    user.move(names::TrackBarCBR, 0);
    // At position 0 the minus button is turned on by hand; the version change below must turn it
    // off again.
    view.setEnabled(names::SpeedButtonCBR_minus, true);
    user.pick(names::ComboBoxLame, 2);
    EXPECT_EQ(view.text(names::LabelCBR), " 8kbps");
    EXPECT_FALSE(view.enabled(names::SpeedButtonCBR_minus));
    EXPECT_TRUE(view.enabled(names::SpeedButtonCBR_plus));

    user.move(names::TrackBarCBR, 5);
    // At position 5, away from both ends, the button is turned off by hand, and the version change
    // must leave it so.
    view.setEnabled(names::SpeedButtonCBR_minus, false);
    user.pick(names::ComboBoxLame, 0);
    EXPECT_EQ(view.text(names::LabelCBR), " 80kbps");
    EXPECT_FALSE(view.enabled(names::SpeedButtonCBR_minus)) << "left as it was";
}

TEST_F(LameRules, TheProgressBoxOfAnotherPanelGatesByTheMp3BoxAlone) {
    user.click(names::CheckBoxCheck);
    ASSERT_FALSE(view.enabled(names::CheckBoxNohist));
    // A sender named after the FAAC progress box: the histogram box follows CheckBoxCheck's state,
    // whatever the sender is.
    const Control otherBox{.kind = Kind::CheckBox, .name = names::CheckBoxAAC_Check};
    CheckBoxCheckClick(form, otherBox);
    EXPECT_FALSE(view.enabled(names::CheckBoxNohist));
    view.setChecked(names::CheckBoxCheck, true);
    CheckBoxCheckClick(form, otherBox);
    EXPECT_TRUE(view.enabled(names::CheckBoxNohist));
}

// Every rule of the panel, run again in a state the user set, leaves the line as it was: the
// rules show, hide, move and enable, and the line reads values whatever is shown.
class EveryRule : public LameRules, public testing::WithParamInterface<bool> {
  protected:
    // The AAC and Nero sliders are added so their rules, run below, find the rows they touch.
    EveryRule() { view.add(kOtherSliders); }

    // Runs each rule with its own rows, then with senders that match no row: mode tag 7 and the
    // control named Stranger.
    void runEveryRule() {
        for (std::string_view mode :
             {names::RadioButtonCBR, names::RadioButtonABR, names::RadioButtonVBR}) {
            RadioButtonCBRClick(form, view.row(mode));
        }
        RadioButtonCBRClick(form, view.row(names::RadioButtonCBR).tagged(7));
        ComboBoxLameChange(form, view.row(names::ComboBoxLame));
        ComboBoxLame_reChange(form, view.row(names::ComboBoxLame_re));
        CheckBoxCBR_formatClick(form, view.row(names::CheckBoxCBR_format));
        CheckBoxATHlowerClick(form, view.row(names::CheckBoxATHlower));
        for (std::string_view slider :
             {names::TrackBarCBR, names::TrackBarSpeed, names::TrackBarVBR}) {
            TrackBarCBRChange(form, view.row(slider));
        }
        const Control stranger{.name = "Stranger", .tag = 7};
        TrackBarAACChange(form, stranger);
        TrackBarNeroChange(form, stranger);
        CheckBoxCheckClick(form, stranger);
    }
};

TEST_P(EveryRule, ChangesNothingTheLineReads) {
    const bool vbr = GetParam();
    if (vbr) {
        user.click(names::RadioButtonVBR);
        user.pick(names::ComboBoxLame, 1);
        user.pick(names::ComboBoxMax2, 9);
        user.pick(names::ComboBoxMin2, 2);
        user.click(names::CheckBoxLimitMin);
        user.move(names::TrackBarVBR, 1);
    } else {
        user.click(names::CheckBoxCBR_format);
        view.setText(names::EditCBR_format, "300");
        user.pick(names::ComboBoxLame_re, 4);
    }
    user.click(names::CheckBoxATHlower);
    view.setText(names::EditATH, "5");
    user.click(names::CheckBoxNohist);
    user.click(names::CheckBoxISO);
    user.move(names::TrackBarSpeed, 2);
    const std::string before = line();
    // Pins the state the setup reached, so an equal line afterwards shows the rules changed
    // nothing read, not that the setup failed.
    ASSERT_NE(before.find(vbr ? " -V 1 --vbr-old -B 96 -b 24 -F --resample 24 -q 2 -m j "
                              : " --freeformat -b 300 --resample 22.05 -q 2 -m j "),
              std::string::npos)
        << before;
    runEveryRule();
    EXPECT_EQ(line(), before);
}

INSTANTIATE_TEST_SUITE_P(States, EveryRule, testing::Bool(),
                         [](const auto& row) { return row.param ? "VbrMpeg2" : "FreeFormatCbr"; });

// The panel alone: its step buttons, its progress box, its hints and its composer, which
// reads the job it is given.
TEST_F(LameRules, ItsStepButtonsMoveTheSliderAndRewriteTheLabel) {
    user.click(names::SpeedButtonCBR_plus);
    // From the starting position 8, one step up gives 9, which the label reads as 160kbps.
    EXPECT_EQ(view.position(names::TrackBarCBR), 9);
    EXPECT_EQ(view.text(names::LabelCBR), "160kbps");
    user.move(names::TrackBarCBR, 13);
    EXPECT_EQ(view.text(names::LabelCBR), "320kbps");
    // At 13, the top end, the plus button is disabled.
    EXPECT_FALSE(view.enabled(names::SpeedButtonCBR_plus));
    user.click(names::SpeedButtonSpeed_minus);
    // The speed slider starts at 5; one step down gives 4, padded with five leading spaces.
    EXPECT_EQ(view.text(names::LabelLame_q), "     4");
}

TEST_F(LameRules, ItsProgressBoxGatesTheHistogramBoxAndChoosesTheWindow) {
    EXPECT_EQ(kLamePanel.showCommand(view), ShowCommand::Normal);
    user.click(names::CheckBoxCheck);
    EXPECT_FALSE(view.enabled(names::CheckBoxNohist));
    EXPECT_EQ(kLamePanel.showCommand(view), ShowCommand::Minimized);
    user.click(names::CheckBoxCheck);
    EXPECT_TRUE(view.enabled(names::CheckBoxNohist));
    EXPECT_EQ(kLamePanel.showCommand(view), ShowCommand::Normal);
}

TEST_F(LameRules, ItsControlsCarryTheLongHints) {
    EXPECT_EQ(view.hint(names::RadioButtonABR), lame_hints::RadioButtonABR);
    EXPECT_EQ(view.hint(names::ComboBoxDe_emphasis), lame_hints::ComboBoxDe_emphasis);
    EXPECT_EQ(view.hint(names::CheckBox_nores), "生成されるデータの音質は低下します。");
}

TEST_F(LameRules, ItsComposerReadsTheJobItIsGiven) {
    // The sample job in the Windows style gives the backslash paths and the lame.exe location.
    EXPECT_EQ(line(PathStyle::Windows), R"("C:\Tools\Codec\lame.exe" -b 128 -q 5 -m j -e n )"
                                        R"(--replaygain-fast "C:\in\song.wav" "D:\out\song.mp3")");
    Job job;
    job.items = {"/m/one.wav", "/m/two.wav"};
    job.outputFolder = "/out";
    job.codecs.lame = "/c/lame";
    job.style = PathStyle::Posix;
    // The composer is made before VBR is clicked, so the second item's line still has the CBR
    // options.
    const LineComposer compose = kLamePanel.composer(view, job);
    user.click(names::RadioButtonVBR);
    EXPECT_EQ(compose(1), R"("/c/lame" -b 128 -q 5 -m j -e n --replaygain-fast )"
                          R"("/m/two.wav" "/out/two.mp3")")
        << "the controls are read once, when the composer is made";
}

}  // namespace
}  // namespace korvalen
