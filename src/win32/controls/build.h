#pragma once

#include <span>
#include <string_view>

#include "controls/control.h"
#include "controls/label.h"

namespace korvalen::win32 {

class Window;

// The kinds of control a window is built of.
enum class Kind {
    GroupBox,
    PageControl,
    TabSheet,
    RadioButton,
    CheckBox,
    DropDownList,
    ComboEdit,
    TrackBar,
    Edit,
    UpDown,
    Label,
    ListBox,
    SpeedButton,
    PushButton,
    Bevel,
    Picture,
};

// One row of a window's table of controls: everything a control is built with. Texts are
// UTF-8. What a kind does not use stays at its default.
struct ControlPlan {
    Kind kind = Kind::Label;
    std::string_view name = {};
    // The container the control is built into: a group box, a tab sheet, or for a tab sheet
    // its page control; empty for the window itself.
    std::string_view parent = {};
    // The caption; an edit's or an editable combo box's text; the caption beside a speed
    // button's picture.
    std::string_view caption = {};
    Place place = {};
    // A track bar's and an up-down's range.
    int min = 0;
    int max = 0;
    // A track bar's or up-down's position, a drop-down list's item index, a check box's or
    // radio button's check (1).
    int value = 0;
    std::span<const std::string_view> items = {};
    std::string_view hint = {};
    int tag = 0;
    bool visible = true;
    bool enabled = true;
    // Track bar: arrow keys and ticks, page keys and clicks beside the thumb.
    int lineSize = 1;
    int pageSize = 1;
    // Edit: the digits-only style, and the most characters typed (0: no limit of ours).
    bool digitsOnly = false;
    int maxLength = 0;
    // Up-down: its edit, and whether it wraps round at the ends.
    std::string_view associate = {};
    bool wrap = false;
    // List box.
    bool multiSelect = false;
    // Speed button: its picture (the name of the SVG it was made from) and whether it draws a
    // border only under the mouse; picture: its image.
    std::string_view icon = {};
    bool flat = true;
    // Label.
    FontColour fontColour = FontColour::windowText();
    Label::Align align = Label::Align::Left;
    bool autoSize = false;
    // Bevel: a line along the left edge instead of the bottom one.
    bool vertical = false;
};

// Builds the control of a row into the window, on top of those built before it, with its
// hint, tag, visibility and enabled state. Its parent (and an up-down's edit) must be built
// already; a name the window has already, or a parent it has not, throws
// std::invalid_argument.
Control& buildControl(Window& window, const ControlPlan& plan);

// Builds the rows in order: the first at the bottom of the stack, the last on top.
void buildControls(Window& window, std::span<const ControlPlan> plans);

}  // namespace korvalen::win32
