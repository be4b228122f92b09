// The Qt window built from a table of every kind, and what each kind's user-driven signal
// brings to the rules: a change the user makes runs its rule, one the program makes does not.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "base/form.h"
#include "base/names.h"
#include "controls/digits_only.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "sliders/slider_family.h"
#include "support/form/scripted_seams.h"
#include "tables/build_controls.h"
#include "tables/widget_view.h"

namespace korvalen {
namespace {

// The rows of this table that no window has, named as identifiers like the window's own.
namespace own {
constexpr std::string_view Pages = "Pages";
constexpr std::string_view First = "First";
constexpr std::string_view Cover = "Cover";
constexpr std::string_view Second = "Second";
constexpr std::string_view RadioOne = "RadioOne";
constexpr std::string_view RadioTwo = "RadioTwo";
constexpr std::string_view EditTyped = "EditTyped";
constexpr std::string_view Inner = "Inner";
constexpr std::string_view InnerFirst = "InnerFirst";
constexpr std::string_view InnerSecond = "InnerSecond";
constexpr std::string_view Outer = "Outer";
constexpr std::string_view Sheet = "Sheet";
constexpr std::string_view InnerOne = "InnerOne";
constexpr std::string_view InnerTwo = "InnerTwo";
}  // namespace own

// Converts a row's name to the QString that find() and findChild match against objectName; the
// length is passed explicitly, so the view need not end in a null character.
QString objectName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The version list's items; its row starts on index 3, the last item, which the first test checks.
constexpr std::string_view kVersions[] = {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"};
// The option frame's two buttons; the row starts it on 0, and the picks test clicks button(1) to
// move it to 1.
constexpr std::string_view kBuilds[] = {"neroAacEnc_SSE2.exe", "neroAacEnc.exe"};

// A page control with two pages: the first with a slider of the family, an up-down and a
// box whose caption the up-down's edit lies over; the second with radio buttons, a list and
// a label, and a page control of its own that opens on its second page. Rows of the first
// page stack with the cover on top but Tab reaches it last.
constexpr Control kControls[] = {
    pages(own::Pages, "", {10, 10, 315, 353}),
    page(own::First, own::Pages, "一"),
    frame(own::Cover, own::First, "上", {3, 95, 300, 82}).covering().tabbed(2),
    frame(names::GroupBoxCBR, own::First, "CBR", {3, 95, 300, 82}).tabbed(1),
    familySlider(names::TrackBarCBR, names::GroupBoxCBR, {8, 16, 284, 30}),
    stepButton(names::SpeedButtonCBR_minus, names::GroupBoxCBR, {96, 52, 22, 22}),
    familyLabel(names::TrackBarCBR, names::GroupBoxCBR, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonCBR_plus, names::GroupBoxCBR, {182, 52, 22, 22}),
    dropDownList(names::ComboBoxLame, own::First, kVersions, 3, {156, 20, 85, 21}).tabbed(0),
    checkBox(names::CheckBoxATHlower, own::Cover, "ATHを                  dB下げる",
             {8, 20, 200, 17}),
    edit(names::EditATH, own::Cover, "0", {100, 18, 40, 21})
        .overCaption(names::CheckBoxATHlower, 4, 18)
        .digits()
        .disabled(),
    upDown(names::UpDownATH, names::EditATH, 0, 100, 0).disabled(),
    label(names::Label1, own::Cover, "kbps", {150, 50, 40, 13})
        .coloured(FontColour::InactiveCaptionText),
    page(own::Second, own::Pages, "二"),
    radioButton(own::RadioOne, own::Second, "一つ目", {11, 18, 140, 17}).ticked(),
    radioButton(own::RadioTwo, own::Second, "二つ目", {11, 42, 140, 17}),
    optionFrame(names::RadioGroupNero, own::Second, "エンコーダー", kBuilds, 0, {155, 0, 148, 84}),
    label(names::LabelURL, own::Second, "https://example.org/", {8, 100, 118, 13}).autoSized(),
    edit(own::EditTyped, own::Second, "", {8, 130, 100, 21}).limited(4),
    pages(own::Inner, own::Second, {8, 160, 295, 150}).onPage(1),
    page(own::InnerFirst, own::Inner, "甲"),
    page(own::InnerSecond, own::Inner, "乙"),
};

// Names of the senders whose rules ran, in order. It is global and is cleared by the fixture's
// constructor, so each test reads only its own entries.
std::vector<std::string_view> seen;

void record(Form& /*form*/, const Control& sender) {
    seen.push_back(sender.name);
}

// The check box's rule enables the edit and the up-down to match its tick, and sets the label's
// colour to WindowText whether the box is ticked or not.
void enableAth(Form& form, const Control& /*sender*/) {
    form.view().setEnabled(names::EditATH, form.view().checked(names::CheckBoxATHlower));
    form.view().setEnabled(names::UpDownATH, form.view().checked(names::CheckBoxATHlower));
    form.view().setFontColour(names::Label1, FontColour::WindowText);
}

void linkLook(Form& form, const Control& /*sender*/) {
    form.view().setFontColour(names::LabelURL, FontColour::LinkBlue);
    form.view().setUnderlined(names::LabelURL, true);
}

// Each row ties a control's name and event to the rule it runs. Rows whose rule is record let a
// test read from seen which signals reached the rules. UpDownATH has no row, so its steps show up
// only through the edit's Change.
constexpr Binding kBindings[] = {
    {names::TrackBarCBR, Event::Change, TrackBarCBRChange},
    {names::SpeedButtonCBR_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonCBR_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::ComboBoxLame, Event::Change, record},
    {names::CheckBoxATHlower, Event::Click, enableAth},
    {names::EditATH, Event::Change, record},
    {own::RadioOne, Event::Click, record},
    {own::RadioTwo, Event::Click, record},
    {names::RadioGroupNero, Event::Click, record},
    {names::LabelURL, Event::MouseEnter, linkLook},
    {own::EditTyped, Event::Change, record},
};

// A form holding the table and bindings above; buildControls later makes the widgets from them
// into the fixture's window.
class TableForm : public Form {
  public:
    TableForm(FormView& view, Seams& seams) : Form(view, seams) {
        addTable(kControls);
        addBindings(kBindings);
    }
};

class BuiltFromTables : public testing::Test {
  protected:
    // seen outlives each test, so it is emptied before the window is built.
    BuiltFromTables() {
        seen.clear();
        buildControls(form, &window, view);
        // The window is shown and awaited so that focus, key presses and clicks reach the built
        // widgets.
        window.resize(400, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The destructor body runs before any member is destroyed, so the built widgets go while form
    // and view still exist.
    ~BuiltFromTables() override {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }

    // findChild searches all descendants by objectName and returns nullptr when no child has that
    // name or the right type.
    template <typename T>
    T* find(std::string_view name) const {
        return window.findChild<T*>(objectName(name));
    }
    // Shows the outer page control's second page so that its controls are visible when a test
    // clicks or hovers over them.
    void showSecond() const { find<QTabWidget>(own::Pages)->setCurrentIndex(1); }

    QWidget window;
    int closes = 0;
    // closes counts calls of the first callback; the second does nothing.
    WidgetView view{&window, [this] { ++closes; }, [] {}};
    test::ScriptedSeams seams;
    // Declared last, so it is constructed after the view and seams it takes by reference.
    TableForm form{view, seams};
};

TEST_F(BuiltFromTables, GivesEveryControlItsNameKindPlaceAndStart) {
    auto* pages = find<QTabWidget>(own::Pages);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "二");
    EXPECT_EQ(find<QWidget>(own::Second), pages->widget(1));
    EXPECT_EQ(pages->currentIndex(), 0);
    // The inner row's onPage(1) opens it on its second page, while the outer page control opens on
    // its first.
    EXPECT_EQ(find<QTabWidget>(own::Inner)->currentIndex(), 1) << "the page its row opens on";
    EXPECT_EQ(view.itemIndex(own::Inner), 1);
    // The family slider starts at position 8, shown as 128kbps. Its label row is given
    // TrackBarCBR, yet the label is found under LabelCBR.
    EXPECT_EQ(find<QSlider>(names::TrackBarCBR)->value(), 8);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), "128kbps");
    EXPECT_EQ(find<QComboBox>(names::ComboBoxLame)->currentIndex(), 3);
    EXPECT_TRUE(find<QRadioButton>(own::RadioOne)->isChecked());
    EXPECT_EQ(view.itemIndex(names::RadioGroupNero), 0);
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>(names::EditATH)));
    EXPECT_EQ(find<QLineEdit>(own::EditTyped)->maxLength(), 4);
    EXPECT_FALSE(find<QWidget>(names::UpDownATH)->isEnabled());
    EXPECT_EQ(find<QLineEdit>(names::EditATH)->text(), "0");
    EXPECT_EQ(view.fontColour(names::Label1), FontColour::InactiveCaptionText);
    // The step button's accessible name is not in its row, so the built control supplies it.
    EXPECT_EQ(find<SpeedButton>(names::SpeedButtonCBR_plus)->accessibleName(), "1段階上げる");
    auto* link = find<QLabel>(names::LabelURL);
    // autoSized lets the label grow past the row's width of 118 to fit its whole text.
    EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
}

TEST_F(BuiltFromTables, StacksByRowAndTabsByTabOrder) {
    // children() keeps the order in which the rows were built.
    const QObjectList& sheet = find<QWidget>(own::First)->children();
    EXPECT_GT(sheet.indexOf(find<QWidget>(names::ComboBoxLame)),
              sheet.indexOf(find<QWidget>(own::Cover)));
    EXPECT_GT(sheet.indexOf(find<QWidget>(names::GroupBoxCBR)), -1);
    EXPECT_LT(sheet.indexOf(find<QWidget>(own::Cover)),
              sheet.indexOf(find<QWidget>(names::GroupBoxCBR)))
        << "the cover's row comes first, so it lies beneath";
    // Tab: the version list, then the CBR group, then the cover's box.
    find<QWidget>(names::ComboBoxLame)->setFocus(Qt::TabFocusReason);
    // One Tab from the list (tab order 0) lands on the slider, the first focusable control inside
    // the CBR group (tab order 1).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(names::TrackBarCBR));
    // Three more presses pass through the group's remaining controls before reaching the cover's
    // box (tab order 2).
    for (int presses = 0; presses < 3; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(names::CheckBoxATHlower));
}

TEST_F(BuiltFromTables, ASliderMovedByTheUserRunsItsRuleAndOneMovedByTheProgramDoesNot) {
    auto* slider = find<QSlider>(names::TrackBarCBR);
    slider->setFocus();
    // End is a user's move to the maximum, 13, so the slider's Change rule runs: it sets the label
    // to 320kbps and disables the plus step.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 13);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), "320kbps");
    EXPECT_FALSE(find<QWidget>(names::SpeedButtonCBR_plus)->isEnabled());
    // At the maximum, a second End leaves the value and the label as they were.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), "320kbps");

    // setPosition is the program's move: the value becomes 5 but no rule runs, so the label still
    // says 320kbps.
    view.setPosition(names::TrackBarCBR, 5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), "320kbps") << "no rule for the program's move";

    // The step's own move runs the slider's rule as its follow-up.
    QTest::mouseClick(find<QWidget>(names::SpeedButtonCBR_minus), Qt::LeftButton);
    // A step down from 5 gives 4, and the rule then relabels the slider and enables the plus step
    // again.
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(find<QLabel>(names::LabelCBR)->text(), " 64kbps");
    EXPECT_TRUE(find<QWidget>(names::SpeedButtonCBR_plus)->isEnabled());
}

TEST_F(BuiltFromTables, AnUpDownStepsByTheRulesFromItsArrowsAndTheEditsKeys) {
    // The click runs enableAth. ASSERT stops the test here, because the steps below need the
    // up-down enabled.
    QTest::mouseClick(find<QCheckBox>(names::CheckBoxATHlower), Qt::LeftButton);
    ASSERT_TRUE(find<QWidget>(names::UpDownATH)->isEnabled());
    EXPECT_EQ(view.fontColour(names::Label1), FontColour::WindowText);
    auto* edit = find<QLineEdit>(names::EditATH);
    edit->setText("41");
    auto* upDown = find<UpDown>(names::UpDownATH);
    // childAt(8, 3) is the up-down's child under a point near its top; the step from 41 to 42
    // shows it is the up arrow.
    QTest::mouseClick(upDown->childAt(8, 3), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "42");
    edit->setFocus();
    // Down in the edit steps the value back from 42 to 41, and the up-down's position follows.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "41");
    EXPECT_EQ(view.position(names::UpDownATH), 41);
    EXPECT_EQ(seen, (std::vector<std::string_view>{names::EditATH, names::EditATH}))
        << "the edit's Change";
}

TEST_F(BuiltFromTables, AnEditOverACaptionLiesInItsBlanks) {
    const QRect edit = find<QWidget>(names::EditATH)->geometry();
    const QRect upDown = find<QWidget>(names::UpDownATH)->geometry();
    const QRect box = find<QWidget>(names::CheckBoxATHlower)->geometry();
    // QRect::right() is the last pixel inside the rectangle, so +1 means the up-down begins
    // exactly where the edit ends.
    EXPECT_EQ(upDown.left(), edit.right() + 1);
    EXPECT_LE(upDown.right(), box.right());
    // The box's row starts at x 8, and overCaption moves the edit from its row's x of 100 into the
    // caption's blank run.
    EXPECT_GT(edit.left(), box.left() + 12) << "right of the mark and the caption's first words";
}

TEST_F(BuiltFromTables, PicksClicksAndTypingRunTheirRulesAndTheProgramsChangesDoNot) {
    auto* list = find<QComboBox>(names::ComboBoxLame);
    // setCurrentIndex alone is the program's change. Emitting activated, the signal Qt sends for a
    // user's pick, adds the single ComboBoxLame entry.
    list->setCurrentIndex(1);
    emit list->activated(1);
    // A change made through the view adds nothing to seen.
    view.setItemIndex(names::ComboBoxLame, 2);
    showSecond();
    QTest::mouseClick(find<QRadioButton>(own::RadioTwo), Qt::LeftButton);
    // Ticking RadioOne through the view unticks RadioTwo, since both have the same parent, but it
    // runs no rule.
    view.setChecked(own::RadioOne, true);
    EXPECT_FALSE(find<QRadioButton>(own::RadioTwo)->isChecked()) << "the other of its parent";
    // The option frame keeps its buttons in a QButtonGroup, whose button(1) is the second build.
    auto* options = find<QWidget>(names::RadioGroupNero)->findChild<QButtonGroup*>();
    QTest::mouseClick(options->button(1), Qt::LeftButton);
    EXPECT_EQ(view.itemIndex(names::RadioGroupNero), 1);
    auto* typed = find<QLineEdit>(own::EditTyped);
    typed->setFocus();
    // Two keystrokes give two Change entries; the view's setText of "9" below adds none.
    QTest::keyClicks(typed, "12");
    view.setText(own::EditTyped, "9");
    EXPECT_EQ(seen, (std::vector<std::string_view>{names::ComboBoxLame, own::RadioTwo,
                                                   names::RadioGroupNero, own::EditTyped,
                                                   own::EditTyped}));
}

TEST_F(BuiltFromTables, ALabelAnswersTheMouseComingOntoIt) {
    showSecond();
    auto* link = find<QLabel>(names::LabelURL);
    const QPointF inside = link->rect().center();
    // The enter event carries the centre's position in the label, the window and the screen.
    // Sending it straight to the label needs no real pointer.
    QEnterEvent enter(inside, link->mapTo(&window, inside), link->mapToGlobal(inside));
    QApplication::sendEvent(link, &enter);
    // The label's palette shows LinkBlue as pure blue.
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(view.fontColour(names::LabelURL), FontColour::LinkBlue);
}

// A page control inside a page, which the window leaves unnamed: its row's name is only the
// key by which the rules reach it.
constexpr Control kInnerPages[] = {
    pages(own::Outer, "", {10, 10, 315, 353}),
    page(own::Sheet, own::Outer, "外"),
    pages(own::Inner, own::Sheet, {0, 0, 308, 326}).nameless(),
    page(own::InnerOne, own::Inner, "一"),
    page(own::InnerTwo, own::Inner, "二"),
};

// A form with only the inner-pages table and no bindings.
class InnerPagesForm : public Form {
  public:
    InnerPagesForm(FormView& view, Seams& seams) : Form(view, seams) { addTable(kInnerPages); }
};

TEST(BuiltFromTablesUnnamed, AControlWithoutANameIsReachedByItsKeyOnly) {
    QWidget window;
    WidgetView view{&window, [] {}, [] {}};
    test::ScriptedSeams seams;
    InnerPagesForm form{view, seams};
    buildControls(form, &window, view);
    // view.widget finds the control by its row's key, which is the only way to reach an unnamed
    // control.
    auto* inner = qobject_cast<QTabWidget*>(view.widget(own::Inner));
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->objectName().isEmpty());
    // With an empty objectName, a search by the key's name finds nothing.
    EXPECT_EQ(window.findChild<QWidget*>(objectName(own::Inner)), nullptr);
    EXPECT_EQ(inner->parentWidget(), window.findChild<QWidget*>(objectName(own::Sheet)));
    // The pages of the unnamed control keep their own names and order.
    EXPECT_EQ(window.findChild<QWidget*>(objectName(own::InnerTwo)), inner->widget(1));
    EXPECT_EQ(inner->tabText(1), "二");
    view.setItemIndex(own::Inner, 1);
    EXPECT_EQ(inner->currentIndex(), 1);
    // Deletes the built widgets before the locals declared after window are destroyed, as the
    // fixture's destructor does.
    qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

}  // namespace
}  // namespace korvalen
