// The slider family's rules over a view held in memory: all seven sliders, their labels and
// their step buttons on one form, bound as the panels bind them.
#include "sliders/slider_family.h"

#include <gtest/gtest.h>

#include "base/form.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"

namespace korvalen {
namespace {

// The four items of the Lame version combo, which starts at index 3.
constexpr std::string_view kVersions[] = {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"};

// Each slider in a frame of its own, laid out as the panels lay them out.
constexpr Control familyGroup(std::string_view frameName, int top) {
    return frame(frameName, "", "", {3, top, 300, 82});
}

// The Lame combo comes first, then for each slider a frame named Group plus the slider's name, the
// slider, its minus button, its label and its plus button; the label is placed under the slider's
// name, not one of its own.
constexpr Control kControls[] = {
    dropDownList(names::ComboBoxLame, "", kVersions, 3, {320, 0, 85, 21}),
#define FAMILY_GROUP(SLIDER, MINUS, PLUS, TOP)                          \
    familyGroup("Group" #SLIDER, TOP),                                  \
        familySlider(names::SLIDER, "Group" #SLIDER, {8, 16, 284, 30}), \
        stepButton(names::MINUS, "Group" #SLIDER, {96, 52, 22, 22}),    \
        familyLabel(names::SLIDER, "Group" #SLIDER, {120, 57, 60, 13}), \
        stepButton(names::PLUS, "Group" #SLIDER, {182, 52, 22, 22})
    FAMILY_GROUP(TrackBarCBR, SpeedButtonCBR_minus, SpeedButtonCBR_plus, 0),
    FAMILY_GROUP(TrackBarSpeed, SpeedButtonSpeed_minus, SpeedButtonSpeed_plus, 90),
    FAMILY_GROUP(TrackBarVBR, SpeedButtonVBR_minus, SpeedButtonVBR_plus, 180),
    FAMILY_GROUP(TrackBarAAC, SpeedButtonAAC_left, SpeedButtonAAC_right, 270),
    FAMILY_GROUP(TrackBarWV, SpeedButtonWV_minus, SpeedButtonWV_plus, 360),
    FAMILY_GROUP(TrackBarWV_sn, SpeedButtonWV_sn_minus, SpeedButtonWV_sn_plus, 450),
    FAMILY_GROUP(TrackBarNero, SpeedButtonNero_minus, SpeedButtonNero_plus, 540),
#undef FAMILY_GROUP
};

// Five sliders share the CBR change rule while AAC and Nero have their own; all fourteen step
// buttons share one click rule, which must tell from the sender which slider to move and which
// way.
constexpr Binding kBindings[] = {
    {names::TrackBarCBR, Event::Change, TrackBarCBRChange},
    {names::TrackBarSpeed, Event::Change, TrackBarCBRChange},
    {names::TrackBarVBR, Event::Change, TrackBarCBRChange},
    {names::TrackBarWV, Event::Change, TrackBarCBRChange},
    {names::TrackBarWV_sn, Event::Change, TrackBarCBRChange},
    {names::TrackBarAAC, Event::Change, TrackBarAACChange},
    {names::TrackBarNero, Event::Change, TrackBarNeroChange},
#define STEPS(MINUS, PLUS)                                \
    {MINUS, Event::Click, SpeedButtonSpeed_minusClick}, { \
        PLUS, Event::Click, SpeedButtonSpeed_minusClick   \
    }
    STEPS(names::SpeedButtonCBR_minus, names::SpeedButtonCBR_plus),
    STEPS(names::SpeedButtonSpeed_minus, names::SpeedButtonSpeed_plus),
    STEPS(names::SpeedButtonVBR_minus, names::SpeedButtonVBR_plus),
    STEPS(names::SpeedButtonAAC_left, names::SpeedButtonAAC_right),
    STEPS(names::SpeedButtonWV_minus, names::SpeedButtonWV_plus),
    STEPS(names::SpeedButtonWV_sn_minus, names::SpeedButtonWV_sn_plus),
    STEPS(names::SpeedButtonNero_minus, names::SpeedButtonNero_plus),
#undef STEPS
};

// A form holding only the slider table and its bindings, so the family's rules run without any
// panel.
class FamilyForm : public Form {
  public:
    FamilyForm(FormView& view, Seams& seams) : Form(view, seams) {
        addTable(kControls);
        addBindings(kBindings);
    }
};

class FamilyRules : public testing::Test {
  protected:
    FamilyRules() { view.load(form); }

    test::MemoryView view;
    test::ScriptedSeams seams;
    FamilyForm form{view, seams};
    test::UserInput user{view, form};
};

class EachSlider : public FamilyRules, public testing::WithParamInterface<SliderFamilyRow> {
  protected:
    // Position, label and which step buttons are enabled, as one value to compare.
    std::tuple<int, std::string, bool, bool> state() const {
        const SliderFamilyRow& row = GetParam();
        return {view.position(row.slider), view.text(row.label), view.enabled(row.minus),
                view.enabled(row.plus)};
    }
    // 3 is the version index the combo starts at in kControls, the one the CBR label reads.
    std::string textAt(int position) const { return GetParam().text(position, 3); }
};

TEST_P(EachSlider, StartsInsideItsRangeWithItsTextAndBothButtonsEnabled) {
    const SliderFamilyRow& row = GetParam();
    EXPECT_EQ(state(), std::make_tuple(row.position, std::string(row.startText), true, true));
}

TEST_P(EachSlider, TheMinusButtonStepsOneDownToTheMinimumThenIsDisabled) {
    const SliderFamilyRow& row = GetParam();
    // Steps from one below the start down to the minimum; the minus button is disabled only on
    // reaching it.
    for (int expected = row.position - 1; expected >= row.min; --expected) {
        user.click(row.minus);
        ASSERT_EQ(state(), std::make_tuple(expected, textAt(expected), expected > row.min, true));
    }
    // A step beyond the end moves nothing and keeps the buttons as they are.
    user.click(row.minus);
    EXPECT_EQ(state(), std::make_tuple(row.min, textAt(row.min), false, true));
}

TEST_P(EachSlider, ThePlusButtonStepsOneUpToTheMaximumThenIsDisabled) {
    const SliderFamilyRow& row = GetParam();
    for (int expected = row.position + 1; expected <= row.max; ++expected) {
        user.click(row.plus);
        ASSERT_EQ(state(), std::make_tuple(expected, textAt(expected), true, expected < row.max));
    }
}

TEST_P(EachSlider, AMoveFromOneEndToTheOtherSetsTheLabelAndBothButtons) {
    const SliderFamilyRow& row = GetParam();
    // A move runs the change rule alone, with no button pressed, and still sets both buttons at
    // each end.
    user.move(row.slider, row.min);
    EXPECT_EQ(state(), std::make_tuple(row.min, textAt(row.min), false, true));
    user.move(row.slider, row.max);
    EXPECT_EQ(state(), std::make_tuple(row.max, textAt(row.max), true, false));
    user.move(row.slider, row.min);
    EXPECT_EQ(state(), std::make_tuple(row.min, textAt(row.min), false, true));
}

// One instance per row of kSliderFamily, named by its slider.
INSTANTIATE_TEST_SUITE_P(SevenSliders, EachSlider, testing::ValuesIn(kSliderFamily),
                         [](const auto& row) { return std::string(row.param.slider); });

TEST_F(FamilyRules, TheCbrLabelTakesTheVersionChosenAtTheMomentOfTheChange) {
    // Version index 1 at position 1 gives " 16kbps" and at 0 " 8kbps", while index 0 at 8 gives
    // "128kbps": the label reads the combo at each change.
    view.setItemIndex(names::ComboBoxLame, 1);
    user.move(names::TrackBarCBR, 1);
    EXPECT_EQ(view.text(names::LabelCBR), " 16kbps");
    user.click(names::SpeedButtonCBR_minus);
    EXPECT_EQ(view.position(names::TrackBarCBR), 0);
    EXPECT_EQ(view.text(names::LabelCBR), " 8kbps");
    EXPECT_FALSE(view.enabled(names::SpeedButtonCBR_minus));
    EXPECT_TRUE(view.enabled(names::SpeedButtonCBR_plus));
    view.setItemIndex(names::ComboBoxLame, 0);
    user.move(names::TrackBarCBR, 8);
    EXPECT_EQ(view.text(names::LabelCBR), "128kbps");
}

TEST_F(FamilyRules, TheAacStepOfOneRewritesItsLabelWhileItsKeysMoveByTen) {
    // The step button moves the AAC slider by one, from 100 to 101, though its line and page sizes
    // are 10; the Nero slider also pages by 10 and the CBR slider by 1.
    user.click(names::SpeedButtonAAC_right);
    EXPECT_EQ(view.position(names::TrackBarAAC), 101);
    EXPECT_EQ(view.text(names::LabelAAC), "101");
    EXPECT_EQ(view.row(names::TrackBarAAC).lineSize, 10);
    EXPECT_EQ(view.row(names::TrackBarAAC).pageSize, 10);
    EXPECT_EQ(view.row(names::TrackBarNero).pageSize, 10);
    EXPECT_EQ(view.row(names::TrackBarCBR).pageSize, 1);
}

TEST_F(FamilyRules, ASenderWithATagTheRulesDoNotKnowChangesNothing) {
    // Each slider's position, label and buttons joined into one string, so that any change shows.
    const auto snapshot = [&] {
        std::vector<std::string> state;
        for (const SliderFamilyRow& row : kSliderFamily) {
            state.push_back(std::to_string(view.position(row.slider)) + view.text(row.label) +
                            std::to_string(view.enabled(row.minus)) +
                            std::to_string(view.enabled(row.plus)));
        }
        return state;
    };
    // setPosition moves the slider without raising Change, so LabelLame_q keeps its start text; a
    // rule acting on the tagged sender would have rewritten it.
    view.setPosition(names::TrackBarSpeed, 0);
    const auto before = snapshot();
    // Tag 9 and the tags -1, 14 and 100 are unknown to both rules.
    TrackBarCBRChange(form, view.row(names::TrackBarSpeed).tagged(9));
    for (const int tag : {-1, 14, 100}) {
        SpeedButtonSpeed_minusClick(form, view.row(names::SpeedButtonSpeed_plus).tagged(tag));
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(view.text(names::LabelLame_q), "標準(5)") << "the change went unseen";
}

TEST_F(FamilyRules, StepButtonsMoveOnlyTheirOwnSlider) {
    // Each press goes through the shared click rule; only the pressed button's slider moves, and
    // VBR, left alone, stays at 4.
    user.click(names::SpeedButtonSpeed_plus);
    user.click(names::SpeedButtonCBR_plus);
    user.click(names::SpeedButtonCBR_plus);
    EXPECT_EQ(view.position(names::TrackBarSpeed), 6);
    EXPECT_EQ(view.text(names::LabelLame_q), "     6");
    EXPECT_EQ(view.position(names::TrackBarCBR), 10);
    EXPECT_EQ(view.text(names::LabelCBR), "192kbps");
    EXPECT_EQ(view.position(names::TrackBarVBR), 4);
}

}  // namespace
}  // namespace korvalen
