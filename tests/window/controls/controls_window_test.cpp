/*
 * Tests three small controls through real Qt widgets and events. UpDown is attached to a QLineEdit
 * and must keep the edit's text and its own position in step. makeDigitsOnly must filter what the
 * user types or what an input method commits, while text set by code passes unchanged. ListBox
 * must keep added items in order, delete the selected rows and return non-ASCII names unchanged,
 * both as QString and as UTF-8.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "controls/digits_only.h"
#include "controls/list_box.h"
#include "controls/up_down.h"

namespace korvalen {
namespace {

class UpDownTest : public testing::Test {
  protected:
    // The edit's geometry is set before the UpDown is built, so the placement checked below comes
    // from this rectangle: left 10, width 50, height 21.
    UpDownTest() : edit(new QLineEdit(&parent)) {
        edit->setGeometry(10, 10, 50, 21);
        // The range is 1 to 1000 and the start is 500; the tests below depend on both ends and on
        // the start text "500".
        upDown = new UpDown(edit, "UpDownTest", 1, 1000, 500);
    }
    QWidget parent;
    QLineEdit* edit;
    UpDown* upDown;
};

TEST_F(UpDownTest, ShowsItsPositionInTheEditAndSitsBesideIt) {
    EXPECT_EQ(edit->text(), "500");
    // QRect::right() is left + width - 1, so the edit ends at 59 and the UpDown must start at 60.
    EXPECT_EQ(upDown->geometry().left(), edit->geometry().right() + 1);
    EXPECT_EQ(upDown->height(), edit->height());
}

TEST_F(UpDownTest, AdoptsAWholeNumberInRangeFromTheEdit) {
    edit->setText("700");
    EXPECT_EQ(upDown->position(), 700);
    // Text with a fraction, text above the maximum and empty text are each ignored, so the last
    // adopted 700 remains.
    edit->setText("555.5");
    EXPECT_EQ(upDown->position(), 700);
    edit->setText("1001");
    EXPECT_EQ(upDown->position(), 700);
    edit->setText("");
    EXPECT_EQ(upDown->position(), 700);
    edit->setText("1");
    EXPECT_EQ(upDown->position(), 1);
}

TEST_F(UpDownTest, StepsFromTheAdoptedTextAndStopsAtTheEnds) {
    edit->setText("999");
    upDown->step(+1);
    EXPECT_EQ(edit->text(), "1000");
    upDown->step(+1);
    EXPECT_EQ(edit->text(), "1000");
    // A position below the range is clamped to the minimum: -5 becomes 1.
    upDown->setPosition(-5);
    EXPECT_EQ(edit->text(), "1");
    upDown->step(-1);
    EXPECT_EQ(edit->text(), "1");
}

TEST_F(UpDownTest, WrapsRoundWhenAsked) {
    upDown->setWrap(true);
    upDown->setPosition(1000);
    upDown->step(+1);
    EXPECT_EQ(edit->text(), "1");
    upDown->step(-1);
    EXPECT_EQ(edit->text(), "1000");
}

// The handler sees the text before the step, rewrites it and calls position(), so the step starts
// from 700 and gives 701, not 501.
TEST_F(UpDownTest, RaisesChangingBeforeTheStepAndUsesThePositionItLeaves) {
    std::vector<QString> seen;
    QObject::connect(upDown, &UpDown::changing, [&](bool&) {
        seen.push_back(edit->text());
        edit->setText("700");
        upDown->position();
    });
    upDown->step(+1);
    EXPECT_EQ(seen, std::vector<QString>{"500"});
    EXPECT_EQ(edit->text(), "701");
}

TEST_F(UpDownTest, ARefusedChangeLeavesThePosition) {
    QObject::connect(upDown, &UpDown::changing, [](bool& allow) { allow = false; });
    upDown->step(+1);
    EXPECT_EQ(edit->text(), "500");
}

// The window must be shown and exposed before focus and key events reach the edit.
TEST_F(UpDownTest, TheArrowKeysOfTheEditStepAndTheArrowButtonsClick) {
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "501");
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "499");
    // The point 3 pixels from the top and the point 3 pixels from the bottom must fall on two
    // different child buttons; the assertion stops the test if both hit the same widget.
    QWidget* up = upDown->childAt(8, 3);
    QWidget* down = upDown->childAt(8, upDown->height() - 3);
    ASSERT_NE(up, down);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "500");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "499");
    upDown->setEnabled(false);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "499");
}

// Only ASCII digits survive typing: "1a2.3-4 " leaves "1234", and a full-width five is refused.
// setText bypasses the filter, so "0.500" stays.
TEST(DigitsOnly, RefusesTypedCharactersButDigits) {
    QLineEdit edit;
    makeDigitsOnly(&edit);
    QTest::keyClicks(&edit, "1a2.3-4 ");
    QKeyEvent fullWidthFive(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QStringLiteral("５"));
    QApplication::sendEvent(&edit, &fullWidthFive);
    EXPECT_EQ(edit.text(), "1234");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "123");
    edit.setText("0.500");
    EXPECT_EQ(edit.text(), "0.500");
}

// A committed string keeps only its ASCII digits, appended after the existing "7": "あ1ｘ2５" adds
// "12".
TEST(DigitsOnly, KeepsOnlyTheDigitsAnInputMethodCommits) {
    QLineEdit edit;
    makeDigitsOnly(&edit);
    edit.setText("7");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("あ1ｘ2５"));
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), "712");
    QInputMethodEvent digits;
    digits.setCommitString(QStringLiteral("34"));
    QApplication::sendEvent(&edit, &digits);
    EXPECT_EQ(edit.text(), "71234");
}

// Duplicates are appended, not merged. Deleting rows 1 and 3 of a, b, c, a leaves a, c.
TEST(ListBoxTest, AppendsKeepsOrderAndDeletesTheSelection) {
    QWidget parent;
    ListBox list(&parent, "List", {0, 0, 100, 100}, true);
    list.addItems({"a", "b", "c"});
    list.addItems({"a"});
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemsUtf8(), (std::vector<std::string>{"a", "b", "c", "a"}));
    list.selectRows({1, 3});
    list.deleteSelected();
    EXPECT_EQ(list.items(), QStringList({"a", "c"}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(ListBoxTest, ShowsAndGivesBackJapaneseNamesAsAdded) {
    QWidget parent;
    ListBox list(&parent, "List", {0, 0, 100, 100}, true);
    const QString name = QStringLiteral("/音楽/表 1.wav");
    list.addItems({name});
    EXPECT_EQ(list.items(), QStringList({name}));
    EXPECT_EQ(list.itemsUtf8(), (std::vector<std::string>{"/音楽/表 1.wav"}));
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), name);
}

}  // namespace
}  // namespace korvalen
