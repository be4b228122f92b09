// What is Qt's own in the MP3 panel: the widgets the tables make (ranges, up-downs, the unnamed
// inner tab widget), the edit laid in the gap of a caption, the L of bevels, and what covering
// groups hide on screen.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include "base/names.h"
#include "controls/up_down.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using LamePanel = test::GuiTest;

// The inner tab widget has no name, so it is reached from its named page: a QTabWidget keeps its
// pages in an internal stack, so the page's parent is that stack and the stack's parent is the tab
// widget itself.
TEST_F(LamePanel, TheOptionsTabHoldsAnUnnamedTabWidgetOfThreePages) {
    auto* inner =
        qobject_cast<QTabWidget*>(find<QWidget>(names::TabSheet9)->parentWidget()->parentWidget());
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->objectName().isEmpty());
    EXPECT_EQ(inner->parentWidget(), find<QWidget>(names::TabSheet4));
    // It fills the options sheet from its top-left corner, at 308 by 326 pixels.
    EXPECT_EQ(inner->geometry(), QRect(0, 0, 308, 326));
    EXPECT_TRUE(inner->usesScrollButtons());
    EXPECT_EQ(inner->currentIndex(), 0);
    EXPECT_EQ(inner->tabText(0), "高度な設定");
    EXPECT_EQ(inner->tabText(1), "MP3ヘッダ/ストリームオプション");
    EXPECT_EQ(inner->tabText(2), "その他");
    // The third page reaches the same widget by the same two steps, so all three pages share one
    // inner tab widget.
    EXPECT_EQ(find<QWidget>(names::TabSheet11)->parentWidget()->parentWidget(), inner);
}

// Each control is compared as one tuple, so a failure prints all of its values together.
TEST_F(LamePanel, SlidersAndUpDownsTakeTheRangesOfTheTables) {
    const auto* cbr = find<QSlider>(names::TrackBarCBR);
    // A page step of 1 means a page move steps the CBR slider by one index of the 0 to 13 table,
    // the same as an arrow key.
    EXPECT_EQ(std::tuple(cbr->minimum(), cbr->maximum(), cbr->value(), cbr->pageStep()),
              std::tuple(0, 13, 8, 1));
    const auto* vbr = find<QSlider>(names::TrackBarVBR);
    EXPECT_EQ(std::tuple(vbr->minimum(), vbr->maximum(), vbr->value()), std::tuple(0, 9, 4));
    const auto* speed = find<QSlider>(names::TrackBarSpeed);
    EXPECT_EQ(std::tuple(speed->minimum(), speed->maximum(), speed->value()), std::tuple(0, 9, 5));
    // Each up-down is checked for its range, its start position and the edit it writes its
    // position into.
    auto* abr = find<UpDown>(names::UpDown1);
    EXPECT_EQ(std::tuple(abr->minimum(), abr->maximum(), abr->position()), std::tuple(8, 320, 128));
    EXPECT_EQ(abr->associate(), find<QLineEdit>(names::EditABR));
    auto* free = find<UpDown>(names::UpDownCBR);
    EXPECT_EQ(std::tuple(free->minimum(), free->maximum(), free->position()),
              std::tuple(8, 640, 8));
    EXPECT_EQ(free->associate(), find<QLineEdit>(names::EditCBR_format));
    auto* ath = find<UpDown>(names::UpDownATH);
    // The ATH up-down starts disabled at 0, and stays so until its option is turned on.
    EXPECT_EQ(std::tuple(ath->minimum(), ath->maximum(), ath->position(), ath->isEnabled()),
              std::tuple(0, 100, 0, false));
    EXPECT_EQ(ath->associate(), find<QLineEdit>(names::EditATH));
}

// The box and the group are siblings, and the box lies wholly inside the group's rectangle. Even
// after bringToFront on the box, the point at its centre must still resolve to the group or to one
// of the group's children.
TEST_F(LamePanel, ThePsychoacousticBoxLiesBeneathTheAthGroup) {
    bringToFront(names::CheckBoxPsy);
    auto* psy = find<QWidget>(names::CheckBoxPsy);
    auto* ath = find<QWidget>(names::GroupBox7);
    EXPECT_EQ(psy->parentWidget(), ath->parentWidget());
    EXPECT_TRUE(ath->geometry().contains(psy->geometry()));
    QWidget* seen = psy->parentWidget()->childAt(psy->geometry().center());
    EXPECT_TRUE(seen == ath || ath->isAncestorOf(seen));
    // With no focus policy, tab navigation never stops on the hidden box.
    EXPECT_EQ(psy->focusPolicy(), Qt::NoFocus);
}

// The edit and up-down must fit in the gap of the caption text. The edit starts no further left
// than the end of "ATHを", and the up-down ends no further right than the text before the first
// "dB". Example: a box at x 10 whose contents start 20 pixels in gives a textLeft of 30. If "ATHを"
// is 40 pixels wide, the edit must start at x 70 or more.
TEST_F(LamePanel, TheAthEditSitsInTheGapOfItsCaption) {
    const auto* box = find<QCheckBox>(names::CheckBoxATHlower);
    const auto* edit = find<QLineEdit>(names::EditATH);
    const auto* upDown = find<QWidget>(names::UpDownATH);
    EXPECT_EQ(edit->parentWidget(), box->parentWidget());
    // The option is filled the way the check box fills its own, so the style returns the same
    // contents rectangle it paints the text into.
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const int textLeft =
        box->x() + box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).x();
    const QFontMetrics metrics(box->font());
    EXPECT_GE(edit->x(), textLeft + metrics.horizontalAdvance(QStringLiteral("ATHを")));
    EXPECT_LE(upDown->geometry().right(), textLeft + metrics.horizontalAdvance(box->text().section(
                                                         QStringLiteral("dB"), 0, 0)));
    // Vertical centres may differ by at most 2 pixels, so the edit reads as part of the caption
    // line.
    EXPECT_LT(std::abs(edit->geometry().center().y() - box->geometry().center().y()), 3);
}

// The L is a vertical bevel running down from the progress box and a horizontal bevel running
// across to the indented histogram box at its middle height.
TEST_F(LamePanel, AnLConnectsTheProgressBoxToTheHistogramBox) {
    const QRect check = find<QWidget>(names::CheckBoxCheck)->geometry();
    const QRect histogram = find<QWidget>(names::CheckBoxNohist)->geometry();
    const auto* down = find<QFrame>(names::Bevel1);
    const auto* across = find<QFrame>(names::Bevel2);
    EXPECT_EQ(down->frameShape(), QFrame::VLine);
    EXPECT_EQ(across->frameShape(), QFrame::HLine);
    EXPECT_GT(histogram.left(), check.left()) << "indented under the progress box";
    // The 2-pixel slack lets the vertical line start just above the progress box's bottom edge.
    EXPECT_GE(down->geometry().top(), check.bottom() - 2);
    // The vertical line reaches down at least to the horizontal line's top, so the two meet at the
    // corner.
    EXPECT_GE(down->geometry().bottom(), across->geometry().top());
    EXPECT_LE(std::abs(across->geometry().center().y() - histogram.center().y()), 2);
    EXPECT_LE(across->geometry().left(), down->geometry().right());
    // The horizontal line must end within 3 pixels of the histogram box.
    EXPECT_GE(across->geometry().right(), histogram.left() - 3);
}

// The quality group, opaque, hides the CBR slider group on screen while it lies over it.
class LameCovers : public test::GuiTest {
  protected:
    // Whether the control shows at the point where it stands, covered by no other control.
    bool uncovered(std::string_view name) const {
        QWidget* control = find<QWidget>(name);
        // childAt returns the topmost visible child at the point. A hit on a child of the control
        // still counts as the control showing.
        QWidget* top = control->parentWidget()->childAt(control->geometry().center());
        return top == control || control->isAncestorOf(top);
    }

    // Whether the quality group, where it lies, looks the same whatever the CBR slider
    // beneath it shows.
    bool cbrSliderHidden() const {
        // The group's rectangle is grabbed from the parent, so whatever lies beneath the group and
        // shows through it is painted too. The slider is set to its two ends and the two pictures
        // are compared; if they are equal, no part of the slider shows. Its value is put back
        // afterwards so later steps see it unchanged.
        bringToFront(names::GroupBoxSpeed);
        QWidget* speed = find<QWidget>(names::GroupBoxSpeed);
        auto* slider = find<QSlider>(names::TrackBarCBR);
        const int position = slider->value();
        const auto look = [&] { return speed->parentWidget()->grab(speed->geometry()).toImage(); };
        slider->setValue(slider->minimum());
        const QImage atMinimum = look();
        slider->setValue(slider->maximum());
        const QImage atMaximum = look();
        slider->setValue(position);
        return atMinimum == atMaximum;
    }

    QColor fontColour(std::string_view name) const {
        // The colour comes from the control's own palette, so a change of colour on the label
        // alone is seen here.
        return find<QWidget>(name)->palette().color(QPalette::WindowText);
    }
};

// The unit label starts in the disabled text colour. Turning free-format CBR on puts the quality
// group over the CBR group and gives the label the active text colour. Turning it off again
// restores both.
TEST_F(LameCovers, FreeFormatCbrHidesTheSliderGroupAndColoursTheUnit) {
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const QColor inactive = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_EQ(fontColour(names::Label1), inactive);
    EXPECT_TRUE(uncovered(names::GroupBoxCBR));

    bringToFront(names::CheckBoxCBR_format);
    click(names::CheckBoxCBR_format);
    EXPECT_FALSE(uncovered(names::GroupBoxCBR)) << "the quality group lies above the CBR group";
    EXPECT_TRUE(cbrSliderHidden());
    EXPECT_EQ(fontColour(names::Label1), windowText);

    bringToFront(names::CheckBoxCBR_format);
    click(names::CheckBoxCBR_format);
    EXPECT_TRUE(uncovered(names::GroupBoxCBR));
    EXPECT_EQ(fontColour(names::Label1), inactive);
}

}  // namespace
}  // namespace korvalen
