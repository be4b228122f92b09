// What is Qt's own of the Nero panel: the widgets its rows become, the period edit laid over
// its box's caption as Qt's font draws it, editing the quality with Qt's keys, and a locale of
// Qt's that must not reach the quality. Its behaviour is in tests/behaviour, its rules in
// tests/form.
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include "base/names.h"
#include "controls/digits_only.h"
#include "controls/up_down.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// Choosing Nero in the constructor makes the Nero panel the current one before each test.
class NeroPanelInQt : public test::GuiTest {
  protected:
    NeroPanelInQt() { pickFormat(OutputFormat::Nero); }

    // A click on the up (+1) or down (-1) arrow of the quality up-down.
    void arrow(int direction) const {
        // The up arrow is looked for 3 pixels below the up-down's top and the down arrow 3 pixels
        // above its bottom. ASSERT_NE returns only from arrow, so a missing button is reported as
        // a failure and nothing is clicked.
        auto* upDown = find<UpDown>(names::UpDownNeroVBR);
        QWidget* button =
            direction > 0 ? upDown->childAt(8, 3) : upDown->childAt(8, upDown->height() - 3);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString quality() const { return find<QLineEdit>(names::EditNeroVBR_true)->text(); }
};

// The up-down drives EditNeroVBR, a hidden edit holding the whole number 500. The user edits
// EditNeroVBR_true, which shows the quality.
TEST_F(NeroPanelInQt, TheSliderAndTheUpDownAreBuiltFromTheirRows) {
    const auto* slider = find<QSlider>(names::TrackBarNero);
    EXPECT_EQ(std::tuple(slider->minimum(), slider->maximum(), slider->value(),
                         slider->singleStep(), slider->pageStep(), slider->tickInterval()),
              std::tuple(16, 512, 128, 10, 10, 10));
    auto* upDown = find<UpDown>(names::UpDownNeroVBR);
    EXPECT_EQ(std::tuple(upDown->minimum(), upDown->maximum(), upDown->position()),
              std::tuple(1, 1000, 500));
    EXPECT_EQ(upDown->associate(), find<QLineEdit>(names::EditNeroVBR));
    // The edit behind the up-down takes no focus, so Tab skips it.
    EXPECT_EQ(find<QWidget>(names::EditNeroVBR)->focusPolicy(), Qt::NoFocus)
        << "Tab never lands in the edit the user cannot see";
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>(names::EditNeroVBR_true)));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>(names::EditNero2pass)));
    // The hidden edit is not digits-only, unlike the two edits the user types in.
    EXPECT_FALSE(isDigitsOnly(find<QLineEdit>(names::EditNeroVBR)));
    EXPECT_FALSE(find<QComboBox>(names::ComboBoxNeroProfile)->isEditable());
}

// The period edit must lie over the 18 blanks that open the check box's caption, past the
// indicator and before the words.
TEST_F(NeroPanelInQt, ThePeriodEditCoversTheLeadingBlanksOfItsBox) {
    const auto* box = find<QCheckBox>(names::CheckBoxNero2pass2);
    const auto* edit = find<QLineEdit>(names::EditNero2pass);
    ASSERT_EQ(edit->parentWidget(), box->parentWidget());
    QStyleOptionButton option;
    option.initFrom(box);
    const int textLeft =
        box->x() + box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    // The width of 18 spaces in the box's font marks where the caption's words begin.
    const int wordsStart = textLeft + box->fontMetrics().horizontalAdvance(QString(18, u' '));
    EXPECT_GE(edit->x(), textLeft) << "the box's indicator stays free";
    EXPECT_LE(edit->geometry().right(), wordsStart);
    EXPECT_GE(edit->width(), 30) << "wide enough for a period";
    EXPECT_LE(std::abs(edit->geometry().center().y() - box->geometry().center().y()), 2);
}

// Three backspaces from the end, then "7" and "." are typed. The "." is refused, leaving "0.7",
// and the hidden edit stays "500". The up arrow then starts from the typed 0.7, which is 700, and
// steps to 701: "0.701" in the quality, "701" in the hidden edit and as the position.
TEST_F(NeroPanelInQt, TypedSevenTenthsThenTheUpArrowGivesSevenHundredAndOne) {
    auto* edit = find<QLineEdit>(names::EditNeroVBR_true);
    edit->setFocus();
    edit->end(false);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(edit, "7.");
    EXPECT_EQ(quality(), "0.7") << "the full stop is kept, but cannot be typed";
    EXPECT_EQ(find<QLineEdit>(names::EditNeroVBR)->text(), "500") << "typing changes nothing else";
    arrow(+1);
    EXPECT_EQ(quality(), "0.701");
    EXPECT_EQ(find<QLineEdit>(names::EditNeroVBR)->text(), "701");
    EXPECT_EQ(find<UpDown>(names::UpDownNeroVBR)->position(), 701);
}

// The German locale writes decimals with a comma. The quality must still read "0.7" with its full
// stop and step to "0.701" without any message. The default locale is restored before the checks,
// so later tests run under the earlier locale even when a check fails.
TEST_F(NeroPanelInQt, TheQualityKeepsItsFullStopUnderADecimalCommaLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    find<QLineEdit>(names::EditNeroVBR_true)->setText("0.7");
    arrow(+1);
    QLocale::setDefault(before);
    EXPECT_EQ(quality(), "0.701");
    EXPECT_TRUE(Dialogs::messages().empty());
}

}  // namespace
}  // namespace korvalen
