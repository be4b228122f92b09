#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolTip>

#include "aac/faac_form.h"
#include "base/names.h"
#include "controls/digits_only.h"
#include "mp3/lame_hints.h"
#include "qt/hints.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using test::GuiTest;
using MainForm = GuiTest;

// What the window shows of it as a Qt window; the rest is in tests/behaviour.
TEST_F(MainForm, TheApplicationIsNamedAsTheWindow) {
    EXPECT_EQ(form->windowTitle(), "Korvalen");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Korvalen");
}

TEST_F(MainForm, FormCreateGivesTheEditsTheDigitsOnlyStyle) {
    auto* edit = find<QLineEdit>(names::EditABR);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(isDigitsOnly(edit));
    click(names::RadioButtonABR);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "a5.-x");
    EXPECT_EQ(edit->text(), "1285");
    edit->setText("a.b");
    EXPECT_EQ(edit->text(), "a.b") << "text the program sets is not checked";
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>(names::EditCBR_format)));
}

// A hint of a panel's control that the window sets when it is made: the control's name and
// its text, lines split by a line feed.
struct LongHint {
    std::string_view control;
    std::string_view text;
};

// The long hints, in the order the window sets them.
constexpr LongHint kLongHints[] = {
    {names::RadioButtonCBR, lame_hints::RadioButtonCBR},
    {names::RadioButtonABR, lame_hints::RadioButtonABR},
    {names::RadioButtonVBR, lame_hints::RadioButtonVBR},
    {names::RadioButtonVBR_OLD, lame_hints::RadioButtonVBR_OLD},
    {names::RadioButtonVBR_NEW, lame_hints::RadioButtonVBR_NEW},
    {names::CheckBoxLimitMin, lame_hints::CheckBoxLimitMin},
    {names::CheckBoxCBR_format, lame_hints::CheckBoxCBR_format},
    {names::CheckBoxTagRemove, lame_hints::CheckBoxTagRemove},
    {names::CheckBoxISO, lame_hints::CheckBoxISO},
    {names::CheckBoxPsy, lame_hints::CheckBoxPsy},
    {names::ComboBoxDe_emphasis, lame_hints::ComboBoxDe_emphasis},
    {names::CheckBoxTNS, faac_hints::CheckBoxTNS},
};

TEST_F(MainForm, FormCreateSetsTheLongHintsOfTheControlsThatExist) {
    int set = 0;
    for (const LongHint& hint : kLongHints) {
        const QString name =
            QString::fromUtf8(hint.control.data(), static_cast<qsizetype>(hint.control.size()));
        if (auto* control = form->findChild<QWidget*>(name)) {
            EXPECT_EQ(control->toolTip().toStdString(), hint.text) << name.toStdString();
            ++set;
        }
    }
    EXPECT_GE(set, 8);
    EXPECT_EQ(find<QRadioButton>(names::RadioButtonABR)->toolTip().count(u'\n'), 3);
    EXPECT_FALSE(find<QRadioButton>(names::RadioButtonCBR)->toolTip().contains(u'\r'));
}

TEST_F(MainForm, HintsShowAfterTenMillisecondsAndHideAfterFourSeconds) {
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), kHintPause);
    auto* convert = find<QWidget>(names::SpeedButton_convert);
    QTest::mouseMove(convert, QPoint(10, 10));
    QTest::mouseMove(convert, QPoint(12, 12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "MP3変換を開始します。");
    QTest::qWait(kHintHidePause - 1000);
    EXPECT_TRUE(QToolTip::isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QToolTip::isVisible(); }, 3000));
}

}  // namespace
}  // namespace korvalen
