/*
 * Checks that the whole-area check box and radio buttons react to a left click anywhere in their
 * rectangle, even far to the right of a short caption. A click outside the rectangle, or on a
 * disabled box, must change nothing.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "controls/whole_area.h"

namespace korvalen {
namespace {

// A short caption in a wide place: most of the control lies right of the caption.
class WholeArea : public testing::Test {
  protected:
    // The controls are 284 pixels wide with one- or two-character captions, so most of each
    // rectangle lies beyond the caption's size hint.
    WholeArea() {
        parent.resize(320, 80);
        box = new WholeAreaCheckBox(QStringLiteral("短い"), &parent);
        box->setGeometry(8, 8, 284, 17);
        first = new WholeAreaRadioButton(QStringLiteral("一"), &parent);
        first->setGeometry(8, 30, 284, 17);
        first->setChecked(true);
        second = new WholeAreaRadioButton(QStringLiteral("二"), &parent);
        second->setGeometry(8, 52, 284, 17);
        // Showing the parent lets QTest's mouse events reach the controls.
        parent.show();
    }
    // Two pixels in from the right edge, halfway down: for 284 by 17 this is (282, 8).
    static QPoint rightEnd(const QWidget* control) {
        return {control->width() - 2, control->height() / 2};
    }

    QWidget parent;
    QCheckBox* box;
    QRadioButton* first;
    QRadioButton* second;
};

TEST_F(WholeArea, ACheckBoxTogglesOnAClickFarRightOfItsCaption) {
    ASSERT_GT(rightEnd(box).x(), box->sizeHint().width()) << "the click lies beyond the caption";
    QTest::mouseClick(box, Qt::LeftButton, {}, rightEnd(box));
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, rightEnd(box));
    EXPECT_FALSE(box->isChecked());
}

// Both radio buttons share a parent, so Qt's auto-exclusivity must uncheck the first.
TEST_F(WholeArea, ARadioButtonIsCheckedByAClickFarRightOfItsCaption) {
    QTest::mouseClick(second, Qt::LeftButton, {}, rightEnd(second));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
}

TEST_F(WholeArea, AClickOutsideTheRectangleOrOnADisabledBoxChangesNothing) {
    // The box spans (8, 8) to (291, 24), so (294, 24) lies on the parent, just right of the box.
    QTest::mouseClick(&parent, Qt::LeftButton, {}, box->geometry().bottomRight() + QPoint(3, 0));
    EXPECT_FALSE(box->isChecked());
    box->setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton, {}, rightEnd(box));
    EXPECT_FALSE(box->isChecked());
}

}  // namespace
}  // namespace korvalen
