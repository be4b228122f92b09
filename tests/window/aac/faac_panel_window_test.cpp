// What is Qt's own of the FAAC panel: the widgets its rows become, the version list laid over
// its box's caption as Qt's font draws it, and the slider's tip while it is dragged. Its
// behaviour is in tests/behaviour, its rules in tests/form.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QToolTip>

#include "base/names.h"
#include "controls/digits_only.h"
#include "controls/up_down.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// Choosing FAAC in the constructor makes the FAAC panel the current one before each test looks up
// its widgets.
class FaacPanelInQt : public test::GuiTest {
  protected:
    FaacPanelInQt() { pickFormat(OutputFormat::Faac); }
};

// The six values are compared as one tuple, so a failure shows all of them at once.
TEST_F(FaacPanelInQt, TheSliderAndTheUpDownAreBuiltFromTheirRows) {
    const auto* slider = find<QSlider>(names::TrackBarAAC);
    EXPECT_EQ(std::tuple(slider->minimum(), slider->maximum(), slider->value(),
                         slider->singleStep(), slider->pageStep(), slider->tickInterval()),
              std::tuple(10, 500, 100, 10, 10, 10));
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    auto* upDown = find<UpDown>(names::UpDownAAC);
    EXPECT_EQ(std::tuple(upDown->minimum(), upDown->maximum(), upDown->position()),
              std::tuple(8, 152, 128));
    // The up-down drives the ABR edit, which takes digits only.
    EXPECT_EQ(upDown->associate(), find<QLineEdit>(names::EditAAC_abr));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>(names::EditAAC_abr)));
    // All three lists are drop-down only, so no text outside their items can be typed.
    for (std::string_view list :
         {names::ComboBoxBand, names::ComboBoxProfile, names::ComboBoxMpeg}) {
        EXPECT_FALSE(find<QComboBox>(list)->isEditable()) << list;
    }
}

// The list must sit inside the gap between "強制的にMPEG-" and "AAC" in the check box's caption. Both
// share a parent, so their x coordinates compare directly.
TEST_F(FaacPanelInQt, TheVersionListCoversTheGapInItsBoxsCaption) {
    const auto* box = find<QCheckBox>(names::CheckBoxMpeg);
    const auto* list = find<QComboBox>(names::ComboBoxMpeg);
    ASSERT_EQ(list->parentWidget(), box->parentWidget());
    QStyleOptionButton option;
    option.initFrom(box);
    // Where the caption's text begins, in parent coordinates: the box's x plus the left edge of
    // the contents area its style reports.
    const int textLeft =
        box->x() + box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    const QFontMetrics metrics(box->font());
    const int mpegEnds = textLeft + metrics.horizontalAdvance(QStringLiteral("強制的にMPEG-"));
    // The advance of the caption up to "AAC". If "AAC" were missing, indexOf gives -1 and left(-1)
    // returns the whole caption, so the bound becomes the caption's end.
    const int aacStarts =
        textLeft + metrics.horizontalAdvance(box->text().left(box->text().indexOf("AAC")));
    EXPECT_GE(list->x(), mpegEnds);
    EXPECT_LE(list->geometry().right(), aacStarts);
    EXPECT_GE(list->width(), 30) << "wide enough to show its item";
    // Vertical centres within 2 pixels, so the list reads as part of the caption's line.
    EXPECT_LE(std::abs(list->geometry().center().y() - box->geometry().center().y()), 2);
}

// The thumb's rectangle comes from the style with the slider's own range and value, so the press
// lands on the thumb wherever the style draws it.
TEST_F(FaacPanelInQt, DraggingTheThumbShowsThePositionBesideIt) {
    auto* slider = find<QSlider>(names::TrackBarAAC);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.orientation = Qt::Horizontal;
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, thumb.center());
    // Moving 40 pixels right drags the thumb, which must raise the value above its starting 100.
    QTest::mouseMove(slider, thumb.center() + QPoint(40, 0));
    ASSERT_GT(slider->value(), 100);
    // qWaitFor polls for up to 2000 ms, because the tip shows asynchronously.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QString::number(slider->value()));
    // The label follows the value while the drag is still under way.
    EXPECT_EQ(find<QLabel>(names::LabelAAC)->text(), QString::number(slider->value()));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, thumb.center() + QPoint(40, 0));
    // After release the tip must hide within the same 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QToolTip::isVisible(); }, 2000));
}

}  // namespace
}  // namespace korvalen
