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
#include "controls/digits_only.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "sliders/slider_family.h"
#include "support/form/scripted_seams.h"
#include "tables/build_controls.h"
#include "tables/widget_view.h"

namespace korvalen {
namespace {

constexpr std::string_view kVersions[] = {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"};
constexpr std::string_view kBuilds[] = {"neroAacEnc_SSE2.exe", "neroAacEnc.exe"};

// A page control with two pages: the first with a slider of the family, an up-down and a
// box whose caption the up-down's edit lies over; the second with radio buttons, a list and
// a label, and a page control of its own that opens on its second page. Rows of the first
// page stack with the cover on top but Tab reaches it last.
constexpr Control kControls[] = {
    pages("Pages", "", {10, 10, 315, 353}),
    page("First", "Pages", "一"),
    frame("Cover", "First", "上", {3, 95, 300, 82}).covering().tabbed(2),
    frame("GroupBoxCBR", "First", "CBR", {3, 95, 300, 82}).tabbed(1),
    familySlider("TrackBarCBR", "GroupBoxCBR", {8, 16, 284, 30}),
    stepButton("SpeedButtonCBR_minus", "GroupBoxCBR", {96, 52, 22, 22}),
    familyLabel("TrackBarCBR", "GroupBoxCBR", {120, 57, 60, 13}),
    stepButton("SpeedButtonCBR_plus", "GroupBoxCBR", {182, 52, 22, 22}),
    dropDownList("ComboBoxLame", "First", kVersions, 3, {156, 20, 85, 21}).tabbed(0),
    checkBox("CheckBoxATHlower", "Cover", "ATHを                  dB下げる", {8, 20, 200, 17}),
    edit("EditATH", "Cover", "0", {100, 18, 40, 21})
        .overCaption("CheckBoxATHlower", 4, 18)
        .digits()
        .disabled(),
    upDown("UpDownATH", "EditATH", 0, 100, 0).disabled(),
    label("Label1", "Cover", "kbps", {150, 50, 40, 13}).coloured(FontColour::InactiveCaptionText),
    page("Second", "Pages", "二"),
    radioButton("RadioOne", "Second", "一つ目", {11, 18, 140, 17}).ticked(),
    radioButton("RadioTwo", "Second", "二つ目", {11, 42, 140, 17}),
    optionFrame("RadioGroupNero", "Second", "エンコーダー", kBuilds, 0, {155, 0, 148, 84}),
    label("LabelURL", "Second", "https://example.org/", {8, 100, 118, 13}).autoSized(),
    edit("EditTyped", "Second", "", {8, 130, 100, 21}).limited(4),
    pages("Inner", "Second", {8, 160, 295, 150}).onPage(1),
    page("InnerFirst", "Inner", "甲"),
    page("InnerSecond", "Inner", "乙"),
};

std::vector<std::string> seen;

void record(Form& /*form*/, const Control& sender) {
    seen.push_back(std::string(sender.name));
}

void enableAth(Form& form, const Control& /*sender*/) {
    form.view().setEnabled("EditATH", form.view().checked("CheckBoxATHlower"));
    form.view().setEnabled("UpDownATH", form.view().checked("CheckBoxATHlower"));
    form.view().setFontColour("Label1", FontColour::WindowText);
}

void linkLook(Form& form, const Control& /*sender*/) {
    form.view().setFontColour("LabelURL", FontColour::LinkBlue);
    form.view().setUnderlined("LabelURL", true);
}

constexpr Binding kBindings[] = {
    {"TrackBarCBR", Event::Change, TrackBarCBRChange},
    {"SpeedButtonCBR_minus", Event::Click, SpeedButtonSpeed_minusClick},
    {"SpeedButtonCBR_plus", Event::Click, SpeedButtonSpeed_minusClick},
    {"ComboBoxLame", Event::Change, record},
    {"CheckBoxATHlower", Event::Click, enableAth},
    {"EditATH", Event::Change, record},
    {"RadioOne", Event::Click, record},
    {"RadioTwo", Event::Click, record},
    {"RadioGroupNero", Event::Click, record},
    {"LabelURL", Event::MouseEnter, linkLook},
    {"EditTyped", Event::Change, record},
};

class TableForm : public Form {
  public:
    TableForm(FormView& view, Seams& seams) : Form(view, seams) {
        addTable(kControls);
        addBindings(kBindings);
    }
};

class BuiltFromTables : public testing::Test {
  protected:
    BuiltFromTables() {
        seen.clear();
        buildControls(form, &window, view);
        window.resize(400, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~BuiltFromTables() override {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }

    template <typename T>
    T* find(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    void showSecond() const { find<QTabWidget>("Pages")->setCurrentIndex(1); }

    QWidget window;
    int closes = 0;
    WidgetView view{&window, [this] { ++closes; }, [] {}};
    test::ScriptedSeams seams;
    TableForm form{view, seams};
};

TEST_F(BuiltFromTables, GivesEveryControlItsNameKindPlaceAndStart) {
    auto* pages = find<QTabWidget>("Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "二");
    EXPECT_EQ(find<QWidget>("Second"), pages->widget(1));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(find<QTabWidget>("Inner")->currentIndex(), 1) << "the page its row opens on";
    EXPECT_EQ(view.itemIndex("Inner"), 1);
    EXPECT_EQ(find<QSlider>("TrackBarCBR")->value(), 8);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "128kbps");
    EXPECT_EQ(find<QComboBox>("ComboBoxLame")->currentIndex(), 3);
    EXPECT_TRUE(find<QRadioButton>("RadioOne")->isChecked());
    EXPECT_EQ(view.itemIndex("RadioGroupNero"), 0);
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditATH")));
    EXPECT_EQ(find<QLineEdit>("EditTyped")->maxLength(), 4);
    EXPECT_FALSE(find<QWidget>("UpDownATH")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("EditATH")->text(), "0");
    EXPECT_EQ(view.fontColour("Label1"), FontColour::InactiveCaptionText);
    EXPECT_EQ(find<SpeedButton>("SpeedButtonCBR_plus")->accessibleName(), "1段階上げる");
    auto* link = find<QLabel>("LabelURL");
    EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
}

TEST_F(BuiltFromTables, StacksByRowAndTabsByTabOrder) {
    const QObjectList& sheet = find<QWidget>("First")->children();
    EXPECT_GT(sheet.indexOf(find<QWidget>("ComboBoxLame")), sheet.indexOf(find<QWidget>("Cover")));
    EXPECT_GT(sheet.indexOf(find<QWidget>("GroupBoxCBR")), -1);
    EXPECT_LT(sheet.indexOf(find<QWidget>("Cover")), sheet.indexOf(find<QWidget>("GroupBoxCBR")))
        << "the cover's row comes first, so it lies beneath";
    // Tab: the version list, then the CBR group, then the cover's box.
    find<QWidget>("ComboBoxLame")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("TrackBarCBR"));
    for (int presses = 0; presses < 3; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("CheckBoxATHlower"));
}

TEST_F(BuiltFromTables, ASliderMovedByTheUserRunsItsRuleAndOneMovedByTheProgramDoesNot) {
    auto* slider = find<QSlider>("TrackBarCBR");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 13);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "320kbps");
    EXPECT_FALSE(find<QWidget>("SpeedButtonCBR_plus")->isEnabled());
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "320kbps");

    view.setPosition("TrackBarCBR", 5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "320kbps") << "no rule for the program's move";

    // The step's own move runs the slider's rule as its follow-up.
    QTest::mouseClick(find<QWidget>("SpeedButtonCBR_minus"), Qt::LeftButton);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), " 64kbps");
    EXPECT_TRUE(find<QWidget>("SpeedButtonCBR_plus")->isEnabled());
}

TEST_F(BuiltFromTables, AnUpDownStepsByTheRulesFromItsArrowsAndTheEditsKeys) {
    QTest::mouseClick(find<QCheckBox>("CheckBoxATHlower"), Qt::LeftButton);
    ASSERT_TRUE(find<QWidget>("UpDownATH")->isEnabled());
    EXPECT_EQ(view.fontColour("Label1"), FontColour::WindowText);
    auto* edit = find<QLineEdit>("EditATH");
    edit->setText("41");
    auto* upDown = find<UpDown>("UpDownATH");
    QTest::mouseClick(upDown->childAt(8, 3), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "42");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "41");
    EXPECT_EQ(view.position("UpDownATH"), 41);
    EXPECT_EQ(seen, (std::vector<std::string>{"EditATH", "EditATH"})) << "the edit's Change";
}

TEST_F(BuiltFromTables, AnEditOverACaptionLiesInItsBlanks) {
    const QRect edit = find<QWidget>("EditATH")->geometry();
    const QRect upDown = find<QWidget>("UpDownATH")->geometry();
    const QRect box = find<QWidget>("CheckBoxATHlower")->geometry();
    EXPECT_EQ(upDown.left(), edit.right() + 1);
    EXPECT_LE(upDown.right(), box.right());
    EXPECT_GT(edit.left(), box.left() + 12) << "right of the mark and the caption's first words";
}

TEST_F(BuiltFromTables, PicksClicksAndTypingRunTheirRulesAndTheProgramsChangesDoNot) {
    auto* list = find<QComboBox>("ComboBoxLame");
    list->setCurrentIndex(1);
    emit list->activated(1);
    view.setItemIndex("ComboBoxLame", 2);
    showSecond();
    QTest::mouseClick(find<QRadioButton>("RadioTwo"), Qt::LeftButton);
    view.setChecked("RadioOne", true);
    EXPECT_FALSE(find<QRadioButton>("RadioTwo")->isChecked()) << "the other of its parent";
    auto* options = find<QWidget>("RadioGroupNero")->findChild<QButtonGroup*>();
    QTest::mouseClick(options->button(1), Qt::LeftButton);
    EXPECT_EQ(view.itemIndex("RadioGroupNero"), 1);
    auto* typed = find<QLineEdit>("EditTyped");
    typed->setFocus();
    QTest::keyClicks(typed, "12");
    view.setText("EditTyped", "9");
    EXPECT_EQ(seen, (std::vector<std::string>{"ComboBoxLame", "RadioTwo", "RadioGroupNero",
                                              "EditTyped", "EditTyped"}));
}

TEST_F(BuiltFromTables, ALabelAnswersTheMouseComingOntoIt) {
    showSecond();
    auto* link = find<QLabel>("LabelURL");
    const QPointF inside = link->rect().center();
    QEnterEvent enter(inside, link->mapTo(&window, inside), link->mapToGlobal(inside));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(view.fontColour("LabelURL"), FontColour::LinkBlue);
}

// A page control inside a page, which the window leaves unnamed: its row's name is only the
// key by which the rules reach it.
constexpr Control kInnerPages[] = {
    pages("Outer", "", {10, 10, 315, 353}),
    page("Sheet", "Outer", "外"),
    pages("Inner", "Sheet", {0, 0, 308, 326}).nameless(),
    page("InnerOne", "Inner", "一"),
    page("InnerTwo", "Inner", "二"),
};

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
    auto* inner = qobject_cast<QTabWidget*>(view.widget("Inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->objectName().isEmpty());
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Inner")), nullptr);
    EXPECT_EQ(inner->parentWidget(), window.findChild<QWidget*>(QStringLiteral("Sheet")));
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("InnerTwo")), inner->widget(1));
    EXPECT_EQ(inner->tabText(1), "二");
    view.setItemIndex("Inner", 1);
    EXPECT_EQ(inner->currentIndex(), 1);
    qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

}  // namespace
}  // namespace korvalen
