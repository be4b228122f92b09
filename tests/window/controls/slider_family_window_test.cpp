#include <QLabel>
#include <QSignalSpy>
#include <QSlider>

#include "base/names.h"
#include "sliders/slider_texts.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// A drag of the slider's thumb to the position: held down, the thumb raises the move a drag
// raises, so that the slider's rule runs as for the user's drag.
void dragSlider(QSlider* slider, int position) {
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

// One slider of the family as the user meets it.
struct FamilyCase {
    std::string_view slider;
    std::string_view label;
    std::string_view minus;
    std::string_view plus;
    int min;
    int max;
    int start;
    const char* startText;
    int lineSize;
    std::string (*text)(int position);  // with the MPEG version at its start, 自動
};

std::string cbrAtStartVersion(int position) {
    return cbrBitrateText(position, 3);
}

const FamilyCase kFamily[] = {
    {names::TrackBarCBR, names::LabelCBR, names::SpeedButtonCBR_minus, names::SpeedButtonCBR_plus,
     0, 13, 8, "128kbps", 1, cbrAtStartVersion},
    {names::TrackBarSpeed, names::LabelLame_q, names::SpeedButtonSpeed_minus,
     names::SpeedButtonSpeed_plus, 0, 9, 5, "標準(5)", 1, lameQualityText},
    {names::TrackBarVBR, names::LabelLame_v, names::SpeedButtonVBR_minus,
     names::SpeedButtonVBR_plus, 0, 9, 4, "標準(4)", 1, lameVbrQualityText},
    {names::TrackBarAAC, names::LabelAAC, names::SpeedButtonAAC_left, names::SpeedButtonAAC_right,
     10, 500, 100, "100", 10, faacQualityText},
    {names::TrackBarWV, names::LabelWV_q, names::SpeedButtonWV_minus, names::SpeedButtonWV_plus, 0,
     3, 2, "  高品質", 1, wavPackQualityText},
    {names::TrackBarWV_sn, names::LabelWV_sn, names::SpeedButtonWV_sn_minus,
     names::SpeedButtonWV_sn_plus, 0, 20, 10, "無効", 1, wavPackNoiseShapingText},
    {names::TrackBarNero, names::LabelNero, names::SpeedButtonNero_minus,
     names::SpeedButtonNero_plus, 16, 512, 128, "128kbps", 10, neroBitrateText},
};

// One slider of the family and its controls in the window, which holds every one of them.
class SliderFamily : public test::GuiTest, public testing::WithParamInterface<FamilyCase> {
  protected:
    SliderFamily() {
        const FamilyCase& c = GetParam();
        slider = find<QSlider>(c.slider);
        label = find<QLabel>(c.label);
        minus = find<QAbstractButton>(c.minus);
        plus = find<QAbstractButton>(c.plus);
    }

    // Runs the step-button handler of the panel that holds the button, as a click would: the
    // rule of the panel, built from the tables.
    void stepHandler(QAbstractButton* button) const {
        const std::string name = button->objectName().toStdString();
        ASSERT_NE(form->mainForm().find(name), nullptr) << "no panel holds " << name;
        form->mainForm().userEvent(name, Event::Click);
    }

    // Drags the thumb to the position, as the user does: the slider's rule runs.
    void drag(int position) const { dragSlider(slider, position); }

    QString textAt(int position) const { return QString::fromStdString(GetParam().text(position)); }

    // Position, label and which step buttons are enabled, as one value to compare.
    std::tuple<int, QString, bool, bool> state() const {
        return {slider->value(), label->text(), minus->isEnabled(), plus->isEnabled()};
    }

    QSlider* slider = nullptr;
    QLabel* label = nullptr;
    QAbstractButton* minus = nullptr;
    QAbstractButton* plus = nullptr;
};

TEST_P(SliderFamily, StartsInsideItsRangeWithItsTextAndBothButtonsEnabled) {
    const FamilyCase& c = GetParam();
    EXPECT_EQ(std::tuple(slider->minimum(), slider->maximum()), std::tuple(c.min, c.max));
    EXPECT_EQ(state(), std::tuple(c.start, QString::fromUtf8(c.startText), true, true));
    EXPECT_EQ(std::tuple(slider->singleStep(), slider->pageStep()),
              std::tuple(c.lineSize, c.lineSize));
}

TEST_P(SliderFamily, MinusButtonStepsOneDownToTheMinimumThenIsDisabled) {
    const FamilyCase& c = GetParam();
    for (int position = c.start - 1; position >= c.min; --position) {
        minus->click();
        ASSERT_EQ(state(), std::tuple(position, textAt(position), position > c.min, true));
    }
    QSignalSpy changes(slider, &QSlider::valueChanged);
    minus->click();
    EXPECT_EQ(changes.count(), 0);
}

TEST_P(SliderFamily, PlusButtonStepsOneUpToTheMaximumThenIsDisabled) {
    const FamilyCase& c = GetParam();
    for (int position = c.start + 1; position <= c.max; ++position) {
        plus->click();
        ASSERT_EQ(state(), std::tuple(position, textAt(position), true, position < c.max));
    }
}

TEST_P(SliderFamily, EndAndHomeJumpFromOneEndToTheOtherInOneChange) {
    const FamilyCase& c = GetParam();
    drag(c.min);
    ASSERT_EQ(state(), std::tuple(c.min, textAt(c.min), false, true));
    QSignalSpy changes(slider, &QSlider::valueChanged);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(state(), std::tuple(c.max, textAt(c.max), true, false));
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(state(), std::tuple(c.min, textAt(c.min), false, true));
    EXPECT_EQ(changes.count(), 2);
}

TEST_P(SliderFamily, ArrowAndPageKeysMoveByTheLineSizeWhileButtonsStepByOne) {
    const FamilyCase& c = GetParam();
    drag(c.min);
    QTest::keyClick(slider, Qt::Key_Right);
    const int line = c.min + c.lineSize;
    EXPECT_EQ(state(), std::tuple(line, textAt(line), true, true));
    QTest::keyClick(slider, Qt::Key_PageUp);
    const int page = line + c.lineSize;
    EXPECT_EQ(state(), std::tuple(page, textAt(page), true, page < c.max));
    minus->click();
    EXPECT_EQ(state(), std::tuple(page - 1, textAt(page - 1), true, true));
}

TEST_P(SliderFamily, AStepBeyondAnEndChangesNothing) {
    const FamilyCase& c = GetParam();
    for (const auto& [end, button] : {std::pair(c.max, plus), std::pair(c.min, minus)}) {
        drag(end);
        const auto before = state();
        QSignalSpy changes(slider, &QSlider::valueChanged);
        // The button is disabled at its end, so the click comes straight to the handler.
        stepHandler(button);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(state(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(SevenSliders, SliderFamily, testing::ValuesIn(kFamily),
                         [](const auto& row) { return std::string(row.param.slider); });

using SliderHandlers = test::GuiTest;

TEST_F(SliderHandlers, TheCbrLabelTakesTheVersionChosenAtTheMomentOfTheChange) {
    pick(names::ComboBoxLame, 1);
    auto* slider = find<QSlider>(names::TrackBarCBR);
    dragSlider(slider, 1);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), " 16kbps");
    click(names::SpeedButtonCBR_minus);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), " 8kbps");
    EXPECT_FALSE(find<QWidget>(names::SpeedButtonCBR_minus)->isEnabled());
    EXPECT_TRUE(find<QWidget>(names::SpeedButtonCBR_plus)->isEnabled());
}

TEST_F(SliderHandlers, RealClicksOnTheStepButtonsMoveTheirOwnSliderOnly) {
    click(names::SpeedButtonSpeed_plus);
    click(names::SpeedButtonCBR_plus);
    click(names::SpeedButtonCBR_plus);
    EXPECT_EQ(find<QSlider>(names::TrackBarSpeed)->value(), 6);
    EXPECT_EQ(find<QLabel>(names::LabelLame_q)->text(), "     6");
    EXPECT_EQ(find<QSlider>(names::TrackBarCBR)->value(), 10);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), "192kbps");
    EXPECT_EQ(find<QSlider>(names::TrackBarVBR)->value(), 4);
}

}  // namespace
}  // namespace korvalen
