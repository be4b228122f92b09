// Every kind of control of the Win32 window, built from a small table as the window's tables
// will build them, driven with the messages a user's actions send, and read back from the
// system's controls. The callbacks must see exactly the user's changes: what the program sets
// notifies nobody.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/names.h"
#include "controls/build.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/page_control.h"
#include "controls/speed_button.h"
#include "controls/track_bar.h"
#include "controls/window.h"
#include "platform/win32_text.h"
#include "support/win32/user_input.h"

namespace korvalen::win32 {
namespace {

using test::clickAt;
using test::comboNotification;
using test::pick;
using test::pressKey;
using test::slide;
using test::type;
using test::windowKey;

// Four items; the table's drop-down list starts at position 3, the last.
constexpr std::string_view kVersions[] = {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"};
// Two folders for the editable list; the pick test chooses index 1.
constexpr std::string_view kFolders[] = {"C:\\出力", "D:\\音楽\\mp3"};

// A panel in the manner of the window's: a page control with two sheets, a frame of radio
// buttons laid over a group box, two groups in one place of which one is hidden, and the
// input and output groups beside it.
const korvalen::Control kRows[] = {
    {.kind = Kind::Frame,
     .name = names::GroupBox_input,
     .caption = "入力元",
     .place = {3, 8, 313, 353}},
    {.kind = Kind::ListBox,
     .name = names::ListBox_input,
     .parent = names::GroupBox_input,
     .place = {8, 24, 264, 325},
     .multiSelect = true},
    {.kind = Kind::PictureButton,
     .name = names::SpeedButton_input,
     .parent = names::GroupBox_input,
     .place = {278, 20, 26, 26},
     .hint = "WAVファイルの参照",
     .picture = "input"},
    {.kind = Kind::PictureButton,
     .name = names::SpeedButtonView2,
     .parent = names::GroupBox_input,
     .place = {278, 319, 26, 26},
     .hint = "通常のサイズ表示に切り替え",
     .visible = false,
     .picture = "view_normal"},
    {.kind = Kind::Frame,
     .name = names::GroupBox_output,
     .caption = "出力先",
     .place = {3, 363, 313, 57}},
    {.kind = Kind::EditableList,
     .name = names::ComboBox_output,
     .parent = names::GroupBox_output,
     .place = {8, 20, 264, 21},
     .items = kFolders},
    {.kind = Kind::Pages, .name = names::PageControlConfig, .place = {322, 8, 314, 353}},
    {.kind = Kind::Page,
     .name = names::TabSheet1,
     .parent = names::PageControlConfig,
     .caption = "基本設定"},
    {.kind = Kind::Page,
     .name = names::TabSheet2,
     .parent = names::PageControlConfig,
     .caption = "音質オプション"},
    {.kind = Kind::Frame,
     .name = names::RadioGroup1,
     .parent = names::TabSheet1,
     .caption = "エンコードモード",
     .place = {3, 0, 150, 90}},
    {.kind = Kind::RadioButton,
     .name = names::RadioButtonCBR,
     .parent = names::TabSheet1,
     .caption = "CBR : 固定ビットレート",
     .place = {11, 18, 140, 17},
     .checked = true,
     .hint = "WAVファイルを常に一定のビットレートでエンコードします。\n"
             "完成したmp3ファイルのファイルサイズが大きくなる傾向があります。",
     .tag = 0},
    {.kind = Kind::RadioButton,
     .name = names::RadioButtonABR,
     .parent = names::TabSheet1,
     .caption = "ABR : 平均ビットレート",
     .place = {11, 42, 140, 17},
     .tag = 1},
    {.kind = Kind::RadioButton,
     .name = names::RadioButtonVBR,
     .parent = names::TabSheet1,
     .caption = "VBR : 可変ビットレート",
     .place = {11, 66, 140, 17},
     .tag = 2},
    {.kind = Kind::Frame,
     .name = names::GroupBoxABR,
     .parent = names::TabSheet1,
     .caption = "ABR ビットレート",
     .place = {3, 95, 300, 55},
     .visible = false},
    {.kind = Kind::Edit,
     .name = names::EditABR,
     .parent = names::GroupBoxABR,
     .caption = "128",
     .place = {104, 22, 50, 21},
     .digitsOnly = true},
    {.kind = Kind::UpDown,
     .name = names::UpDown1,
     .parent = names::GroupBoxABR,
     .min = 8,
     .max = 320,
     .position = 128,
     .buddy = names::EditABR},
    {.kind = Kind::Frame,
     .name = names::GroupBoxCBR,
     .parent = names::TabSheet1,
     .caption = "CBR ビットレート",
     .place = {3, 95, 300, 82}},
    {.kind = Kind::Slider,
     .name = names::TrackBarCBR,
     .parent = names::GroupBoxCBR,
     .place = {8, 16, 284, 30},
     .min = 1,
     .max = 14,
     .position = 9,
     .tag = 1,
     .pageSize = 3},
    {.kind = Kind::PictureButton,
     .name = names::SpeedButtonCBR_minus,
     .parent = names::GroupBoxCBR,
     .place = {96, 52, 22, 22},
     .tag = 11,
     .picture = "step_minus"},
    {.kind = Kind::Label,
     .name = names::LabelCBR,
     .parent = names::GroupBoxCBR,
     .caption = "128kbps",
     .place = {120, 57, 60, 13},
     .align = Align::Centre},
    {.kind = Kind::Frame,
     .name = names::GroupBox14,
     .parent = names::TabSheet1,
     .caption = "形式/周波数",
     .place = {156, 0, 149, 90}},
    {.kind = Kind::DropDownList,
     .name = names::ComboBoxLame,
     .parent = names::GroupBox14,
     .place = {56, 20, 85, 21},
     .position = 3,
     .items = kVersions},
    {.kind = Kind::CheckBox,
     .name = names::CheckBoxCBR_format,
     .parent = names::TabSheet2,
     .caption = "フリーフォーマット",
     .place = {8, 8, 150, 17}},
    {.kind = Kind::Label,
     .name = names::StaticText5,
     .parent = names::TabSheet2,
     .caption = "kbps",
     .place = {176, 10, 40, 13},
     .enabled = false,
     .fontColour = korvalen::FontColour::InactiveCaptionText},
    {.kind = Kind::PictureButton,
     .name = names::SpeedButtonCodecSearch,
     .parent = names::TabSheet2,
     .caption = " 再検索",
     .place = {112, 280, 89, 33},
     .picture = "search",
     .flat = false},
    {.kind = Kind::Picture,
     .name = names::Image1,
     .parent = names::TabSheet2,
     .place = {0, 40, 300, 31},
     .picture = "about_banner"},
    {.kind = Kind::Line,
     .name = names::Bevel1,
     .parent = names::TabSheet2,
     .place = {6, 155, 280, 2}},
    {.kind = Kind::Button,
     .name = names::ButtonOK,
     .parent = names::TabSheet2,
     .caption = "OK",
     .place = {116, 161, 75, 25}},
};

// What the window of the table hears: the control's name and what it told.
std::string said(std::string_view name, std::string_view what) {
    // Joined with one space: said("EditABR", "text 25") gives "EditABR text 25", and the
    // expectations build their entries the same way.
    return std::string(name) + " " + std::string(what);
}

// The window of the table, with every callback recording what it heard.
class Kinds : public testing::Test {
  protected:
    // Each test gets a new window built from the whole table; the callbacks are attached after the
    // build, so nothing the build sets is heard, and the window shows only after them.
    void SetUp() override {
        window_ = std::make_unique<Window>(
            WindowFrame{.name = "KindsForm", .title = "Korvalen", .width = 645, .height = 423});
        buildControls(*window_, kRows);
        for (Control* control : window_->controls()) {
            listen(*control);
        }
        window_->show();
    }

    template <typename C>
    C& get(std::string_view name) {
        // A null from find ends the test with an exception naming the control, instead of a null
        // reference.
        C* control = window_->find<C>(name);
        if (control == nullptr) {
            throw std::logic_error("no control " + std::string(name) + " of that kind");
        }
        return *control;
    }

    void record(const Control& control, const std::string& what) {
        heard.push_back(said(control.name(), what));
    }

    // The casts are tried in order and only the first that matches is wired, so a control that
    // passed more than one test would record only as the earlier kind; a control of no listed kind
    // gets no callback.
    void listen(Control& control) {
        if (auto* check = dynamic_cast<CheckBox*>(&control)) {
            check->onClick = [this, check](bool on) { record(*check, on ? "on" : "off"); };
        } else if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
            radio->onCheck = [this, radio] { record(*radio, "checked"); };
        } else if (auto* push = dynamic_cast<PushButton*>(&control)) {
            push->onClick = [this, push] { record(*push, "click"); };
        } else if (auto* speed = dynamic_cast<SpeedButton*>(&control)) {
            speed->onClick = [this, speed] { record(*speed, "click"); };
        } else if (auto* list = dynamic_cast<DropDownList*>(&control)) {
            list->onChange = [this, list](int i) { record(*list, "item " + std::to_string(i)); };
        } else if (auto* combo = dynamic_cast<ComboEdit*>(&control)) {
            combo->onEdit = [this, combo] { record(*combo, "edit " + combo->caption()); };
            // The pick records the caption at the time of the call, which shows that the text is
            // already the item picked.
            combo->onPick = [this, combo](int i) {
                record(*combo, "pick " + std::to_string(i) + " " + combo->caption());
            };
        } else if (auto* bar = dynamic_cast<TrackBar*>(&control)) {
            bar->onChange = [this, bar](int p) { record(*bar, "position " + std::to_string(p)); };
        } else if (auto* edit = dynamic_cast<Edit*>(&control)) {
            edit->onChange = [this, edit] { record(*edit, "text " + edit->caption()); };
        } else if (auto* upDown = dynamic_cast<UpDown*>(&control)) {
            // onChanging is asked before each step; answering with allowSteps lets a test refuse
            // steps.
            upDown->onChanging = [this, upDown](bool& allow) {
                record(*upDown, "changing");
                allow = allowSteps;
            };
            upDown->onChanged = [this, upDown](int p) {
                record(*upDown, "position " + std::to_string(p));
            };
        } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
            pages->onChange = [this, pages](int i) { record(*pages, "page " + std::to_string(i)); };
        } else if (auto* label = dynamic_cast<Label*>(&control)) {
            label->onClick = [this, label] { record(*label, "click"); };
            label->onMouseEnter = [this, label] { record(*label, "enter"); };
            label->onMouseLeave = [this, label] { record(*label, "leave"); };
        }
    }

    std::unique_ptr<Window> window_;
    // Everything the callbacks heard, in order; the tests compare it whole, so an extra callback
    // fails them.
    std::vector<std::string> heard;
    // What each onChanging answers; the up-down test sets it false to refuse a step.
    bool allowSteps = true;
};

using Heard = std::vector<std::string>;

// --- the table, read back from the system's controls --------------------------------------

// One window of the table for all rows: they only read it.
class TableRow : public testing::TestWithParam<std::size_t> {
  protected:
    // The rows only read the window, so it is built once for the suite and shared; it is not shown
    // here.
    static void SetUpTestSuite() {
        window_ =
            new Window({.name = "TableForm", .title = "Korvalen", .width = 645, .height = 423});
        buildControls(*window_, kRows);
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    static Window* window_;
};

Window* TableRow::window_ = nullptr;

TEST_P(TableRow, ReadsBackFromTheSystemsControl) {
    // The parameter is the row's index into kRows.
    const korvalen::Control& row = kRows[GetParam()];
    Control* control = window_->find(row.name);
    ASSERT_NE(control, nullptr);
    // A page's visibility follows which page is chosen, so its row is not held to its visible
    // field.
    EXPECT_TRUE(control->isVisible() == row.visible || row.kind == Kind::Page);
    EXPECT_EQ(control->isEnabled(), row.enabled);
    EXPECT_EQ(control->hint(), row.hint);
    EXPECT_EQ(control->tag(), row.tag);
    switch (row.kind) {
        case Kind::Page:
        case Kind::UpDown:
            // Placed by their page control and their edit.
            break;
        case Kind::DropDownList:
        case Kind::EditableList: {
            // As tall as the system makes a closed combo box.
            const Place place = control->place();
            EXPECT_EQ((Place{place.left, place.top, place.width}),
                      (Place{row.place.left, row.place.top, row.place.width}));
            break;
        }
        default:
            EXPECT_EQ(control->place(), row.place);
            break;
    }
    // Captions are compared only for the kinds listed; the lists compare their items, and the
    // slider and up-down their numbers.
    switch (row.kind) {
        case Kind::Frame:
        case Kind::Page:
        case Kind::RadioButton:
        case Kind::CheckBox:
        case Kind::Edit:
        case Kind::Label:
        case Kind::PictureButton:
        case Kind::Button:
            EXPECT_EQ(control->caption(), row.caption);
            break;
        case Kind::DropDownList:
            EXPECT_EQ(dynamic_cast<DropDownList&>(*control).itemIndex(), row.position);
            // For ComboBoxLame, position 3 makes the caption kVersions[3].
            EXPECT_EQ(control->caption(), row.items[static_cast<std::size_t>(row.position)]);
            // A drop-down list also has its items compared, together with the editable list.
            [[fallthrough]];
        case Kind::EditableList:
            EXPECT_EQ(dynamic_cast<ComboBoxBase&>(*control).items(),
                      std::vector<std::string>(row.items.begin(), row.items.end()));
            break;
        case Kind::Slider: {
            const auto& bar = dynamic_cast<TrackBar&>(*control);
            EXPECT_EQ(bar.position(), row.position);
            EXPECT_EQ(bar.minimum(), row.min);
            EXPECT_EQ(bar.maximum(), row.max);
            // TrackBarCBR's row sets no line size, so the row's default is expected.
            EXPECT_EQ(bar.lineSize(), row.lineSize);
            EXPECT_EQ(bar.pageSize(), row.pageSize);
            break;
        }
        case Kind::UpDown:
            EXPECT_EQ(dynamic_cast<UpDown&>(*control).position(), row.position);
            // The buddy edit shows the position: 128 for UpDown1, which is also EditABR's caption
            // in the table.
            EXPECT_EQ(dynamic_cast<UpDown&>(*control).associate().caption(),
                      std::to_string(row.position));
            break;
        default:
            break;
    }
    // Only RadioButtonCBR is checked in the table; the other two rows expect unchecked.
    if (row.kind == Kind::RadioButton) {
        EXPECT_EQ(dynamic_cast<RadioButton&>(*control).isChecked(), row.checked);
    }
}

// One test per row, from index 0 to the last, each named after its control's name.
INSTANTIATE_TEST_SUITE_P(Controls, TableRow, testing::Range<std::size_t>(0, std::size(kRows)),
                         [](const auto& row) { return std::string(kRows[row.param].name); });

// --- each kind, by the user and by the program ----------------------------------------------

TEST_F(Kinds, ACheckBoxTellsEachClickAndNotWhatTheProgramSets) {
    auto& box = get<CheckBox>(names::CheckBoxCBR_format);
    ::SendMessageW(box.hwnd(), BM_CLICK, 0, 0);
    // The BM_CLICK above went through the control as a click, so it was heard: the first "on".
    EXPECT_TRUE(box.isChecked());
    // Set by the program, so nothing is heard; it ends checked, and the click below turns it off.
    box.setChecked(false);
    box.setChecked(true);
    // A click far right in its row, past the end of its caption, is its own.
    RECT client{};
    ::GetClientRect(box.hwnd(), &client);
    clickAt(box.hwnd(), client.right - 2, client.bottom / 2);
    EXPECT_FALSE(box.isChecked());
    // Space on the box turns it on again: the third entry.
    pressKey(box.hwnd(), VK_SPACE);
    EXPECT_TRUE(box.isChecked());
    // Three entries for the three acts of the user; the two setChecked calls add none.
    EXPECT_EQ(heard,
              (Heard{said(names::CheckBoxCBR_format, "on"), said(names::CheckBoxCBR_format, "off"),
                     said(names::CheckBoxCBR_format, "on")}));
}

TEST_F(Kinds, RadioButtonsOfOneParentAreExclusiveAndTellOnlyTheUsersChoice) {
    auto& cbr = get<RadioButton>(names::RadioButtonCBR);
    auto& abr = get<RadioButton>(names::RadioButtonABR);
    auto& vbr = get<RadioButton>(names::RadioButtonVBR);
    // A click at the far right end of the row checks it too.
    RECT client{};
    ::GetClientRect(abr.hwnd(), &client);
    clickAt(abr.hwnd(), client.right - 2, client.bottom / 2);
    // Checking ABR unchecked CBR, its sibling under the same sheet.
    EXPECT_TRUE(abr.isChecked());
    EXPECT_FALSE(cbr.isChecked());
    // A click on the button already checked changes nothing and tells nothing.
    abr.click();
    // The program checking VBR unchecks ABR but is not heard.
    vbr.setChecked(true);
    EXPECT_FALSE(abr.isChecked());
    EXPECT_TRUE(vbr.isChecked());
    // CBR's click is heard, the second entry, and unchecks VBR.
    cbr.click();
    EXPECT_EQ(heard, (Heard{said(names::RadioButtonABR, "checked"),
                            said(names::RadioButtonCBR, "checked")}));
    EXPECT_FALSE(vbr.isChecked());
}

TEST_F(Kinds, ADropDownListTellsAPickButNotItsSetting) {
    auto& list = get<DropDownList>(names::ComboBoxLame);
    // pick sends the whole sequence of an open list: item 1 is heard.
    pick(list, 1);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(list.caption(), "MPEG-2");
    // The item already chosen, picked from the open list, is told again.
    pick(list, 1);
    // Set by the program: the caption follows, nothing is heard.
    list.setItemIndex(0);
    EXPECT_EQ(list.caption(), "MPEG-1");
    // On the closed list the arrow keys pick too, but only when the item changes.
    pressKey(list.hwnd(), VK_UP);
    // At item 0, Up and Home both leave the item where it is, so neither is heard; Down then moves
    // it to 1, the third entry.
    pressKey(list.hwnd(), VK_HOME);
    pressKey(list.hwnd(), VK_DOWN);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(heard,
              (Heard{said(names::ComboBoxLame, "item 1"), said(names::ComboBoxLame, "item 1"),
                     said(names::ComboBoxLame, "item 1")}));
}

// What the system may send for one act of the user on a drop-down list showing item 1, and
// whether the list tells its parent.
struct ListNotifications {
    const char* name;
    std::vector<WORD> codes;  // 0 stands for the item set to 2, as the system sets it
    // Whether exactly one callback is expected; otherwise none.
    bool told;
};

class DropDownListNotifications : public Kinds,
                                  public testing::WithParamInterface<ListNotifications> {};

TEST_P(DropDownListNotifications, TellTheParentOnlyOfAPickOrAnotherItem) {
    auto& list = get<DropDownList>(names::ComboBoxLame);
    // Every act starts from item 1, set by the program so that it is not heard.
    list.setItemIndex(1);
    for (const WORD code : GetParam().codes) {
        // CB_SETCURSEL sends no notification of its own; the codes around it stand for what the
        // system would add.
        if (code == 0) {
            ::SendMessageW(list.hwnd(), CB_SETCURSEL, 2, 0);
        } else {
            comboNotification(list, code);
        }
    }
    EXPECT_EQ(heard.size(), GetParam().told ? 1u : 0u);
}

// The rows follow one rule: the list tells when the item ends other than 1, or when the open list
// closed with CBN_SELENDOK; a key or a cancel that leaves item 1 tells nothing.
const ListNotifications kListNotifications[] = {
    {"KeyLeavingTheItem", {CBN_SELENDOK, CBN_SELCHANGE}, false},
    {"KeyLeavingTheItemWithoutEndOk", {CBN_SELCHANGE}, false},
    {"KeyToAnotherItem", {0, CBN_SELENDOK, CBN_SELCHANGE}, true},
    {"SameItemPickedFromTheOpenList",
     {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE},
     true},
    {"AnotherItemPickedFromTheOpenList",
     {CBN_DROPDOWN, 0, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP},
     true},
    {"OpenListDismissed", {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}, false},
    {"OpenListLeftOnAnotherItem",
     {CBN_DROPDOWN, 0, CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP},
     true},
};

// Each row's name is its test's name.
INSTANTIATE_TEST_SUITE_P(Acts, DropDownListNotifications, testing::ValuesIn(kListNotifications),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Kinds, AnEditableComboBoxTellsTypingAndPicksWithTheTextPicked) {
    auto& combo = get<ComboEdit>(names::ComboBox_output);
    // Keys reach the edit inside the combo box, whose handle GetComboBoxInfo gives once cbSize is
    // set.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(::GetComboBoxInfo(combo.hwnd(), &info));
    // Each typed character is heard with the text so far: E, then E:, then E:\.
    type(info.hwndItem, L"E:\\");
    EXPECT_EQ(combo.caption(), "E:\\");
    // setCaption is not heard.
    combo.setCaption("F:\\変換");
    EXPECT_EQ(combo.caption(), "F:\\変換");
    // Picking item 1 is heard with the caption already the item picked.
    pick(combo, 1);
    EXPECT_EQ(combo.caption(), "D:\\音楽\\mp3");
    // addItem is not heard either; two folders and one more make 3.
    combo.addItem("E:\\");
    EXPECT_EQ(combo.items().size(), 3u);
    EXPECT_EQ(heard, (Heard{said(names::ComboBox_output, "edit E"),
                            said(names::ComboBox_output, "edit E:"),
                            said(names::ComboBox_output, "edit E:\\"),
                            said(names::ComboBox_output, "pick 1 D:\\音楽\\mp3")}));
}

TEST_F(Kinds, ATrackBarTellsEachNewPositionOnceWhateverMovedIt) {
    auto& bar = get<TrackBar>(names::TrackBarCBR);
    // One tick for each of the 14 positions from 1 to 14.
    EXPECT_EQ(bar.tickCount(), 14);
    // slide sends the position and the end of the drag: position 3 is heard once.
    slide(bar, 3);
    // The end of the drag tells the same position again: nothing new.
    ::SendMessageW(::GetParent(bar.hwnd()), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                   reinterpret_cast<LPARAM>(bar.hwnd()));
    // Set by the program: not heard.
    bar.setPosition(10);
    // The keys move it by the line and the page size, and it tells its parent itself.
    pressKey(bar.hwnd(), VK_RIGHT);
    pressKey(bar.hwnd(), VK_NEXT);
    // From 10, Right makes 11, one line, and Page Down adds the page size of 3 to reach the
    // maximum, 14; each move is heard once.
    EXPECT_EQ(bar.position(), 14);
    EXPECT_EQ(heard, (Heard{said(names::TrackBarCBR, "position 3"),
                            said(names::TrackBarCBR, "position 11"),
                            said(names::TrackBarCBR, "position 14")}));
}

TEST_F(Kinds, ADigitsOnlyEditRefusesTypedLettersButKeepsWhatTheProgramSets) {
    auto& edit = get<Edit>(names::EditABR);
    EXPECT_TRUE(edit.isDigitsOnly());
    // The style was added to the others, which stay.
    EXPECT_NE(::GetWindowLongPtrW(edit.hwnd(), GWL_STYLE) & ES_AUTOHSCROLL, 0);
    ::SendMessageW(edit.hwnd(), EM_SETSEL, 0, -1);
    // With all the text selected, 2 replaces it, a is refused and 5 is added, giving 25.
    type(edit.hwnd(), L"2a5");
    EXPECT_EQ(edit.caption(), "25");
    // The program may set what typing could not; nothing is heard.
    edit.setCaption("0.500");
    EXPECT_EQ(edit.caption(), "0.500");
    // Enter goes to the window, not into the edit.
    ::SetFocus(edit.hwnd());
    EXPECT_TRUE(windowKey(*window_, VK_RETURN));
    // Only the two accepted characters were heard; the refused a and the setCaption add none.
    EXPECT_EQ(heard, (Heard{said(names::EditABR, "text 2"), said(names::EditABR, "text 25")}));
}

TEST_F(Kinds, AnUpDownAdoptsAWholeNumberInRangeAndStepsFromIt) {
    auto& upDown = get<UpDown>(names::UpDown1);
    auto& edit = get<Edit>(names::EditABR);
    // Text the program sets is adopted as the up-down's position, so Up steps from 300 to 301:
    // changing, then position 301.
    edit.setCaption("300");
    pressKey(edit.hwnd(), VK_UP);
    EXPECT_EQ(edit.caption(), "301");
    // Out of range, or no whole number: the position stays where it was.
    for (const char* text : {"999", "12a", "", "7"}) {
        // 999 and 7 lie outside 8 to 320; 12a and the empty text are not whole numbers.
        edit.setCaption(text);
        EXPECT_EQ(upDown.position(), 301) << text;
    }
    // 320 is adopted; Up at the maximum is still asked and reports 320, the third and fourth
    // entries.
    edit.setCaption("320");
    pressKey(edit.hwnd(), VK_UP);
    EXPECT_EQ(edit.caption(), "320") << "it stops at its maximum";
    allowSteps = false;
    // The handler refuses: changing is heard, but no new position.
    pressKey(edit.hwnd(), VK_DOWN);
    EXPECT_EQ(edit.caption(), "320") << "a handler refused the step";
    // Set by the program: not heard, so five entries in all.
    upDown.setPosition(8);
    EXPECT_EQ(heard, (Heard{said(names::UpDown1, "changing"), said(names::UpDown1, "position 301"),
                            said(names::UpDown1, "changing"), said(names::UpDown1, "position 320"),
                            said(names::UpDown1, "changing")}));
}

TEST_F(Kinds, AWrappingUpDownGoesRoundTheEnds) {
    auto& upDown = get<UpDown>(names::UpDown1);
    upDown.setWrap(true);
    upDown.setPosition(320);
    // With wrap on, one step past 320 goes round to the minimum 8, and one step back returns to
    // 320.
    upDown.step(+1);
    EXPECT_EQ(upDown.position(), 8);
    upDown.step(-1);
    EXPECT_EQ(upDown.position(), 320);
}

TEST_F(Kinds, TheUpDownsArrowsStepToo) {
    auto& upDown = get<UpDown>(names::UpDown1);
    RECT client{};
    ::GetClientRect(upDown.hwnd(), &client);
    // A quarter of the way down is the upper arrow: 128 becomes 129; three quarters down is the
    // lower arrow, pressed twice: 127.
    clickAt(upDown.hwnd(), client.right / 2, client.bottom / 4);
    EXPECT_EQ(upDown.position(), 129);
    clickAt(upDown.hwnd(), client.right / 2, client.bottom * 3 / 4);
    clickAt(upDown.hwnd(), client.right / 2, client.bottom * 3 / 4);
    EXPECT_EQ(upDown.position(), 127);
}

TEST_F(Kinds, APageControlShowsThePageOfTheTabClicked) {
    auto& pages = get<PageControl>(names::PageControlConfig);
    auto& first = get<Container>(names::TabSheet1);
    auto& second = get<Container>(names::TabSheet2);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    RECT tab{};
    ::SendMessageW(pages.hwnd(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    // TCM_GETITEMRECT gives the second tab's rectangle; a click at its centre turns to page 1, the
    // first entry.
    clickAt(pages.hwnd(), (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    EXPECT_EQ(pages.pageIndex(), 1);
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(pages.tabCaption(1), "音質オプション");
    // Set by the program: the first sheet shows again, and nothing is heard.
    pages.setPageIndex(0);
    EXPECT_TRUE(first.isVisible());
    // Ctrl+Tab inside the page control turns the page.
    ::SetFocus(get<CheckBox>(names::CheckBoxCBR_format).hwnd());
    ::SetFocus(get<DropDownList>(names::ComboBoxLame).hwnd());
    // Ctrl+Tab from the list on the first page turns to page 1, heard a second time.
    EXPECT_TRUE(windowKey(*window_, VK_TAB, false, true));
    EXPECT_EQ(pages.pageIndex(), 1);
    EXPECT_EQ(heard, (Heard{said(names::PageControlConfig, "page 1"),
                            said(names::PageControlConfig, "page 1")}));
}

TEST_F(Kinds, ASheetsCaptionIsItsTabs) {
    auto& pages = get<PageControl>(names::PageControlConfig);
    // The sheet's caption is the text of its tab.
    get<Container>(names::TabSheet2).setCaption("オプション");
    EXPECT_EQ(pages.tabCaption(1), "オプション");
}

TEST_F(Kinds, SpeedButtonsTellClicksDoubleClicksAndTheKeysButNotWhenDisabled) {
    auto& button = get<SpeedButton>(names::SpeedButton_input);
    // The click in the middle of the button: the first entry.
    test::click(button);
    // The second click of a double click is a click too.
    RECT client{};
    ::GetClientRect(button.hwnd(), &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    ::SendMessageW(button.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, middle);
    ::SendMessageW(button.hwnd(), WM_LBUTTONUP, 0, middle);
    ::SetFocus(button.hwnd());
    // Enter on the focused button is the third click, Space the fourth.
    EXPECT_TRUE(windowKey(*window_, VK_RETURN));
    pressKey(button.hwnd(), VK_SPACE);
    // Disabled, the button's click is not heard, so four in all.
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(heard, Heard(4, said(names::SpeedButton_input, "click")));
}

TEST_F(Kinds, ASpeedButtonsPictureFillsItButForFourPixelsAllRound) {
    auto& alone = get<SpeedButton>(names::SpeedButton_input);
    auto& beside = get<SpeedButton>(names::SpeedButtonCodecSearch);
    // The 26 by 26 button, less four pixels on each side, leaves an icon side of 18.
    EXPECT_EQ(alone.iconSide(), window_->px(18));
    EXPECT_EQ(beside.iconSide(), window_->px(20));
    // The picture is drawn: the middle of the button is neither its face nor left unpainted.
    const Place place = alone.place();
    const COLORREF middle = test::paintedPixel(alone.hwnd(), window_->px(place.width / 2),
                                               window_->px(place.height / 2));
    EXPECT_NE(middle, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(middle, RGB(0, 0, 0));
}

TEST_F(Kinds, ASpeedButtonIsNamedByItsHintForScreenReadersWhenItHasNoCaption) {
    auto& alone = get<SpeedButton>(names::SpeedButton_input);
    // With no caption, the window text is the hint and follows setHint, while caption() still
    // reads empty.
    EXPECT_EQ(test::windowText(alone.hwnd()), "WAVファイルの参照");
    alone.setHint("MP3・MP4・WV・TTAファイルの参照");
    EXPECT_EQ(test::windowText(alone.hwnd()), "MP3・MP4・WV・TTAファイルの参照");
    EXPECT_EQ(alone.caption(), "");
    // A button with a caption keeps it as its window text, the leading space included.
    EXPECT_EQ(test::windowText(get<SpeedButton>(names::SpeedButtonCodecSearch).hwnd()), " 再検索");
}

TEST_F(Kinds, AFlatSpeedButtonShowsItsBorderOnlyUnderTheMouse) {
    auto& button = get<SpeedButton>(names::SpeedButton_input);
    const auto corner = [&] { return test::paintedPixel(button.hwnd(), 0, 0); };
    // The corner is the face colour until the mouse is over the button, then the highlight of its
    // border, then the face again.
    EXPECT_EQ(corner(), ::GetSysColor(COLOR_BTNFACE));
    test::mouseOver(button.hwnd());
    EXPECT_TRUE(button.isHot());
    EXPECT_EQ(corner(), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    test::mouseOut(button.hwnd());
    EXPECT_FALSE(button.isHot());
    EXPECT_EQ(corner(), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(Kinds, ALabelTellsClicksAndTheMouseComingAndGoing) {
    auto& label = get<Label>(names::LabelCBR);
    test::mouseOver(label.hwnd());
    // A second move over the label is no second enter.
    test::mouseOver(label.hwnd());
    test::click(label);
    test::mouseOut(label.hwnd());
    EXPECT_EQ(heard, (Heard{said(names::LabelCBR, "enter"), said(names::LabelCBR, "click"),
                            said(names::LabelCBR, "leave")}));
}

TEST_F(Kinds, ALabelTakesItsFontColourAndTheLookOfALink) {
    auto& label = get<Label>(names::LabelCBR);
    // The parent answers WM_CTLCOLORSTATIC by setting the text colour on the DC it is given, which
    // is then read back.
    const auto textColour = [&] {
        const HDC dc = ::CreateCompatibleDC(nullptr);
        ::SendMessageW(::GetParent(label.hwnd()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(label.hwnd()));
        const COLORREF colour = ::GetTextColor(dc);
        ::DeleteDC(dc);
        return colour;
    };
    EXPECT_EQ(textColour(), ::GetSysColor(COLOR_WINDOWTEXT));
    label.setFontColour(FontColour::rgb(0, 0, 255));
    label.setUnderlined(true);
    EXPECT_EQ(textColour(), RGB(0, 0, 255));
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(label.hwnd(), WM_GETFONT, 0, 0)),
                 sizeof font, &font);
    EXPECT_TRUE(font.lfUnderline);
    // StaticText5's row gives the inactive caption colour.
    EXPECT_EQ(get<Label>(names::StaticText5).fontColour(), FontColour::inactiveCaptionText());
}

TEST_F(Kinds, AListBoxKeepsItsItemsInOrderAndDeletesTheSelectedOnes) {
    auto& list = get<ListBox>(names::ListBox_input);
    // Five items, with the same path at 0 and 3; both are kept, in order.
    list.addItems({"C:\\音楽\\01 朝.wav", "C:\\音楽\\02 昼.wav", "C:\\音楽\\03 夜.wav",
                   "C:\\音楽\\01 朝.wav", "C:\\音楽\\04.wav"});
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.itemText(1), "C:\\音楽\\02 昼.wav");
    list.selectRows({0, 2, 3});
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 2, 3}));
    // Deleting rows 0, 2 and 3 leaves the old rows 1 and 4.
    list.deleteSelected();
    EXPECT_EQ(list.items(), (std::vector<std::string>{"C:\\音楽\\02 昼.wav", "C:\\音楽\\04.wav"}));
    EXPECT_EQ(list.itemText(1), "C:\\音楽\\04.wav");
    list.deleteSelected();
    EXPECT_EQ(list.count(), 2) << "nothing selected, nothing deleted";
    // A path wider than the list scrolls sideways.
    list.addItems({"C:\\" + std::string(200, 'x') + ".wav"});
    // The long path makes the horizontal extent wider than the list, and clear sets it back to 0.
    EXPECT_GT(::SendMessageW(list.hwnd(), LB_GETHORIZONTALEXTENT, 0, 0), window_->px(264));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(::SendMessageW(list.hwnd(), LB_GETHORIZONTALEXTENT, 0, 0), 0);
}

TEST_F(Kinds, AListBoxSelectsWithShiftAndCtrl) {
    auto& list = get<ListBox>(names::ListBox_input);
    list.addItems({"a.wav", "b.wav", "c.wav", "d.wav"});
    // item is one row's height here: a click half a row down selects row 0, and the shift-click at
    // two rows plus 2 pixels lands in row 2, selecting 0 to 2.
    const int item = window_->px(13);
    clickAt(list.hwnd(), 5, item / 2);
    ::SendMessageW(list.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, item * 2 + 2));
    ::SendMessageW(list.hwnd(), WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(5, item * 2 + 2));
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Kinds, AGroupBoxPaintsItsInsideAndItsFrame) {
    // The system's group box, made a container, would leave its inside unpainted.
    auto& group = get<Container>(names::GroupBox_output);
    RECT client{};
    ::GetClientRect(group.hwnd(), &client);
    // Away from the frame's lines, the inside is the face colour.
    EXPECT_EQ(test::paintedPixel(group.hwnd(), client.right - 20, client.bottom - 10),
              ::GetSysColor(COLOR_BTNFACE));
    // The etched frame: a shadow line outside a light one, down the left and along the bottom.
    EXPECT_EQ(test::paintedPixel(group.hwnd(), 0, client.bottom / 2),
              ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(test::paintedPixel(group.hwnd(), 1, client.bottom / 2),
              ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(test::paintedPixel(group.hwnd(), client.right / 2, client.bottom - 1),
              ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(Kinds, ABevelIsALineAlongItsBottomEdgeAndAPictureShowsItsImage) {
    const HWND bevel = get<Control>(names::Bevel1).hwnd();
    RECT client{};
    ::GetClientRect(bevel, &client);
    // Etched: a shadow line over a light one.
    EXPECT_EQ(test::paintedPixel(bevel, 10, client.bottom - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(test::paintedPixel(bevel, 10, client.bottom - 2), ::GetSysColor(COLOR_BTNSHADOW));
    // The image is loaded, and a pixel of it is drawn.
    EXPECT_TRUE(get<Picture>(names::Image1).hasImage());
    // The banner's sky, dark blue on the left.
    const COLORREF sky = test::paintedPixel(get<Control>(names::Image1).hwnd(), 2, 2);
    EXPECT_LT(GetRValue(sky), 80);
    EXPECT_GT(GetBValue(sky), GetRValue(sky));
}

// --- the stack, the Tab order and the keys of the window ------------------------------------

TEST_F(Kinds, TheControlBuiltLastLiesOnTop) {
    // Two groups in one place: the CBR group, built after the hidden ABR group, covers it.
    auto& abr = get<Container>(names::GroupBoxABR);
    auto& cbr = get<Container>(names::GroupBoxCBR);
    // Made visible, the ABR group still lies under the CBR group built after it, until raise puts
    // it on top.
    abr.setVisible(true);
    const HWND sheet = ::GetParent(cbr.hwnd());
    const Place place = cbr.place();
    // 150 across and 40 down from CBR's corner lies inside both groups: ABR spans 95 to 150 down,
    // CBR 95 to 177.
    POINT inside{window_->px(place.left + 150), window_->px(place.top + 40)};
    EXPECT_EQ(::ChildWindowFromPointEx(sheet, inside, CWP_SKIPINVISIBLE), cbr.hwnd());
    abr.raise();
    EXPECT_EQ(::ChildWindowFromPointEx(sheet, inside, CWP_SKIPINVISIBLE), abr.hwnd());
    // The radio buttons built over the mode frame lie above it.
    const Place radio = get<Control>(names::RadioButtonVBR).place();
    // 5 units into VBR's place, which lies inside the mode frame too.
    POINT onRadio{window_->px(radio.left + 5), window_->px(radio.top + 5)};
    EXPECT_EQ(::ChildWindowFromPointEx(sheet, onRadio, CWP_SKIPINVISIBLE),
              get<Control>(names::RadioButtonVBR).hwnd());
}

TEST_F(Kinds, AGroupWidenedAndRaisedCoversThePanelsBeside) {
    // The large view of the input list: the group, the list and the buttons move and widen.
    auto& group = get<Container>(names::GroupBox_input);
    group.setPlace({3, 8, 635, 353});
    get<Control>(names::ListBox_input).setPlace({8, 24, 586, 325});
    get<Control>(names::SpeedButton_input).setPlace({600, 20, 26, 26});
    EXPECT_EQ(group.place(), (Place{3, 8, 635, 353}));
    EXPECT_EQ(get<Control>(names::ListBox_input).place(), (Place{8, 24, 586, 325}));
    // (500, 200) lies in the page control's place, 322 to 636 across, and now in the widened
    // group's, 3 to 638; before raise the page control is on top there.
    POINT overPanel{window_->px(500), window_->px(200)};
    EXPECT_EQ(::ChildWindowFromPointEx(window_->hwnd(), overPanel, CWP_SKIPINVISIBLE),
              get<Control>(names::PageControlConfig).hwnd());
    group.raise();
    EXPECT_EQ(::ChildWindowFromPointEx(window_->hwnd(), overPanel, CWP_SKIPINVISIBLE),
              group.hwnd());
}

TEST_F(Kinds, TabFollowsTheTabOrderNotTheStackAndPassesWhatCannotBeReached) {
    window_->setTabOrder({&get<Control>(names::ComboBoxLame), &get<Control>(names::RadioButtonABR),
                          &get<Control>(names::RadioButtonCBR), &get<Control>(names::EditABR),
                          &get<Control>(names::TrackBarCBR),
                          &get<Control>(names::SpeedButton_input)});
    ::SetFocus(get<Control>(names::ComboBoxLame).hwnd());
    std::vector<std::string_view> visited;
    for (int k = 0; k < 4; ++k) {
        windowKey(*window_, VK_TAB);
        visited.push_back(Control::of(::GetFocus())->name());
    }
    // The radio group is one stop, its checked button; the edit's group is hidden.
    EXPECT_EQ(visited,
              (std::vector<std::string_view>{names::RadioButtonCBR, names::TrackBarCBR,
                                             names::SpeedButton_input, names::ComboBoxLame}));
    // Shift+Tab from ComboBoxLame goes back round to the last stop, SpeedButton_input.
    windowKey(*window_, VK_TAB, true);
    EXPECT_EQ(Control::of(::GetFocus())->name(), names::SpeedButton_input);
}

TEST_F(Kinds, TheArrowKeysChooseAmongRadioButtonsAsAClick) {
    ::SetFocus(get<Control>(names::RadioButtonCBR).hwnd());
    // Down from CBR checks ABR; Up then goes to CBR and, round the end, to VBR, each heard as a
    // click would be.
    EXPECT_TRUE(windowKey(*window_, VK_DOWN));
    EXPECT_TRUE(get<RadioButton>(names::RadioButtonABR).isChecked());
    EXPECT_TRUE(windowKey(*window_, VK_UP));
    EXPECT_TRUE(windowKey(*window_, VK_UP));
    EXPECT_TRUE(get<RadioButton>(names::RadioButtonVBR).isChecked());
    EXPECT_EQ(heard,
              (Heard{said(names::RadioButtonABR, "checked"), said(names::RadioButtonCBR, "checked"),
                     said(names::RadioButtonVBR, "checked")}));
}

TEST_F(Kinds, AnExceptionFromACallbackIsShownAndTheWindowGoesOn) {
    std::vector<std::string> shown;
    // The display replaced is kept in before and put back after the throws; a null exception is
    // shown as "?".
    const ExceptionDisplay before = setExceptionDisplay(
        [&](const std::exception* e) { shown.push_back(e != nullptr ? e->what() : "?"); });
    auto& button = get<SpeedButton>(names::SpeedButton_input);
    button.onClick = [] { throw std::runtime_error("Cannot create file \"C:\\temp.bat\"."); };
    button.click();
    // 42 is no std::exception, so the display is given null and records "?".
    get<PushButton>(names::ButtonOK).onClick = [] { throw 42; };
    get<PushButton>(names::ButtonOK).click();
    setExceptionDisplay(before);
    EXPECT_EQ(shown, (std::vector<std::string>{"Cannot create file \"C:\\temp.bat\".", "?"}));
    // After both throws the window still delivers a click to a callback.
    get<CheckBox>(names::CheckBoxCBR_format).onClick = [this](bool) { heard.push_back("still"); };
    ::SendMessageW(get<Control>(names::CheckBoxCBR_format).hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(heard, Heard{"still"});
}

TEST_F(Kinds, ATableRowOfANameTakenOrAParentMissingIsRefused) {
    // LabelCBR was already built by SetUp.
    EXPECT_THROW(buildControl(*window_, {.kind = Kind::Label, .name = names::LabelCBR}),
                 std::invalid_argument);
    // New rows take names no table has, so that only the missing parent or the label as the
    // up-down's buddy refuses them.
    EXPECT_THROW(
        buildControl(*window_, {.kind = Kind::Label, .name = "Label9", .parent = "Nowhere"}),
        std::invalid_argument);
    EXPECT_THROW(
        buildControl(*window_, {.kind = Kind::UpDown, .name = "UpDown9", .buddy = names::LabelCBR}),
        std::invalid_argument);
}

// --- hints ---------------------------------------------------------------------------------

TEST_F(Kinds, HintsShowAfterTheWindowsPauseAndHideAfterItsHidePause) {
    const HWND tooltip = window_->hints().tooltip();
    // Hints appear after 10 ms and hide after 4000 ms.
    EXPECT_EQ(::SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 10);
    EXPECT_EQ(::SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 4000);
    // Long hints keep their lines: the tooltip breaks at line feeds only with a width set.
    EXPECT_GT(::SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), 0);
    auto& cbr = get<Control>(names::RadioButtonCBR);
    // The CBR row's hint holds a line feed.
    EXPECT_NE(cbr.hint().find('\n'), std::string::npos);
    // An empty hint reads back empty, and a new one reads back as it was set.
    cbr.setHint("");
    EXPECT_EQ(cbr.hint(), "");
    cbr.setHint("MP3変換を開始します。");
    EXPECT_EQ(cbr.hint(), "MP3変換を開始します。");
}

// --- the windows' frames -----------------------------------------------------------------

RECT outerRect(HWND hwnd) {
    // The window's rectangle in screen coordinates, its frame included.
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    return rect;
}

TEST(Frames, TheMainWindowMinimisesButNeitherMaximisesNorResizesAndStandsCentred) {
    Window main(
        {.name = std::string(names::MainForm), .title = "Korvalen", .width = 645, .height = 423});
    const LONG_PTR style = ::GetWindowLongPtrW(main.hwnd(), GWL_STYLE);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    // The client area has the size asked for, so the frame is added outside it.
    EXPECT_EQ(main.clientArea(), (Place{0, 0, 645, 423}));
    EXPECT_EQ(main.title(), "Korvalen");
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT outer = outerRect(main.hwnd());
    // Centred: the sums of opposite edges agree within 1, which allows for an odd difference in
    // size.
    EXPECT_LE(std::abs((outer.left + outer.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (work.top + work.bottom)), 1);
}

TEST(Frames, AnOwnedWindowHasTheSystemMenuAloneAndStandsCentredOverItsOwner) {
    Window main(
        {.name = std::string(names::MainForm), .title = "Korvalen", .width = 645, .height = 423});
    Window about({.name = std::string(names::FormInfo),
                  .title = "Korvalen について",
                  .width = 294,
                  .height = 192,
                  .minimizeBox = false,
                  .owner = &main});
    const LONG_PTR style = ::GetWindowLongPtrW(about.hwnd(), GWL_STYLE);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_EQ(::GetWindow(about.hwnd(), GW_OWNER), main.hwnd());
    // The client area again has the size asked for.
    EXPECT_EQ(about.clientArea(), (Place{0, 0, 294, 192}));
    const RECT owner = outerRect(main.hwnd());
    const RECT outer = outerRect(about.hwnd());
    // Centred over the owner the same way, within one pixel.
    EXPECT_LE(std::abs((outer.left + outer.right) - (owner.left + owner.right)), 1);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (owner.top + owner.bottom)), 1);
}

// --- the place at another DPI ------------------------------------------------------------

TEST(Dpi, PlacesAndTheFontScaleWithTheDpiAndReadBackAt96) {
    Window window({.name = "Scaled", .title = "Korvalen", .width = 645, .height = 423, .dpi = 144});
    buildControls(window, kRows);
    EXPECT_EQ(window.clientArea(), (Place{0, 0, 645, 423}));
    RECT client{};
    ::GetClientRect(window.hwnd(), &client);
    // At 144 DPI each unit is 1.5 pixels: 645 gives 967.5, read as 968.
    EXPECT_EQ(client.right, 968);
    const Control& list = *window.find(names::ListBox_input);
    RECT rect{};
    ::GetWindowRect(list.hwnd(), &rect);
    // The list's 264 units are 396 pixels, yet place reads 264 back.
    EXPECT_EQ(rect.right - rect.left, 396);
    EXPECT_EQ(list.place(), (Place{8, 24, 264, 325}));
    LOGFONTW font{};
    ::GetObjectW(window.font(), sizeof font, &font);
    // A negative height is a character height: 17 pixels.
    EXPECT_EQ(font.lfHeight, -17);
    // 27 is 1.5 times the icon side of 18 at 96 DPI.
    EXPECT_EQ(window.find<SpeedButton>(names::SpeedButton_input)->iconSide(), 27);
}

}  // namespace
}  // namespace korvalen::win32
