/*
 * Builds a window's native controls from the form library's table rows. buildControls takes the
 * rows in order. buildControl refuses a name already in the window, has build make the control of
 * the row's kind under its parent, and then applies the hint, Tag, enabled and visible flags and
 * the table kind. Parents, page controls and the edits of up-downs are found by name in the
 * window, so each must come from an earlier row. fontColourOf and formFontColour map font colours
 * between the table's values and the native ones.
 */
#include "controls/build.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/edit.h"
#include "controls/list_box.h"
#include "controls/page_control.h"
#include "controls/speed_button.h"
#include "controls/track_bar.h"
#include "controls/window.h"

namespace korvalen::win32 {
namespace {

using korvalen::Kind;

// An empty parent puts the control on the window itself. A parent that is not found, or that is
// found but is no Container, throws, because dynamic_cast gives null for both.
const Parent& parentOf(Window& window, const korvalen::Control& row) {
    if (row.parent.empty()) {
        return window;
    }
    Control* control = window.find(row.parent);
    if (auto* container = dynamic_cast<Container*>(control)) {
        return *container;
    }
    throw std::invalid_argument("The parent " + std::string(row.parent) + " of " +
                                std::string(row.name) + " is no container of the window " +
                                window.name());
}

std::vector<std::string> itemsOf(const korvalen::Control& row) {
    return {row.items.begin(), row.items.end()};
}

Label::Align alignOf(korvalen::Align align) {
    // Left, and any value outside the enumeration, give a left-aligned label.
    switch (align) {
        case korvalen::Align::Centre:
            return Label::Align::Center;
        case korvalen::Align::Right:
            return Label::Align::Right;
        case korvalen::Align::Left:
            break;
    }
    return Label::Align::Left;
}

Control& build(Window& window, const korvalen::Control& row) {
    std::string name(row.name);
    // A sheet is handled before parentOf because its parent must be a PageControl, which adds the
    // sheet with its caption and returns it.
    if (row.kind == Kind::Page) {
        auto* pages = dynamic_cast<PageControl*>(window.find(row.parent));
        if (pages == nullptr) {
            throw std::invalid_argument("The tab sheet " + name + " has no page control " +
                                        std::string(row.parent));
        }
        return pages->addSheet(name, row.caption);
    }
    const Parent& parent = parentOf(window, row);
    switch (row.kind) {
        // Both frame kinds become the same Container; the kind that buildControl records later
        // still tells which one the row was.
        case Kind::Frame:
        case Kind::OptionFrame:
            return window.add<Container>(parent, name, row.caption, row.place);
        case Kind::Pages:
            return window.add<PageControl>(parent, name, row.place);
        case Kind::RadioButton:
            return window.add<RadioButton>(parent, name, row.caption, row.place, row.checked);
        case Kind::CheckBox:
            return window.add<CheckBox>(parent, name, row.caption, row.place, row.checked);
        case Kind::DropDownList:
            return window.add<DropDownList>(parent, name, itemsOf(row), row.position, row.place);
        case Kind::EditableList:
            return window.add<ComboEdit>(parent, name, row.caption, itemsOf(row), row.place);
        case Kind::Slider:
            return window.add<TrackBar>(parent, name, row.min, row.max, row.position, row.place,
                                        row.lineSize, row.pageSize);
        case Kind::Edit: {
            auto& edit = window.add<Edit>(parent, name, row.caption, row.place, row.maxLength);
            if (row.digitsOnly) {
                edit.setDigitsOnly();
            }
            return edit;
        }
        case Kind::UpDown: {
            // The buddy must be an Edit built by an earlier row. The up-down is bound to it, and
            // its wrap is set after construction.
            auto* edit = window.find<Edit>(row.buddy);
            if (edit == nullptr) {
                throw std::invalid_argument("The up-down " + name + " has no edit " +
                                            std::string(row.buddy));
            }
            auto& upDown = window.add<UpDown>(parent, name, *edit, row.min, row.max, row.position);
            upDown.setWrap(row.wrap);
            return upDown;
        }
        case Kind::Label: {
            auto& label = window.add<Label>(parent, name, row.caption, row.place,
                                            alignOf(row.align), row.autoSize);
            label.setFontColour(fontColourOf(row.fontColour));
            return label;
        }
        case Kind::ListBox:
            return window.add<ListBox>(parent, name, row.place, row.multiSelect);
        case Kind::PictureButton:
            return window.add<SpeedButton>(parent, name, row.picture, row.place, row.flat,
                                           row.caption);
        case Kind::Button:
            return window.add<PushButton>(parent, name, row.caption, row.place);
        case Kind::Line:
            return window.add<Bevel>(parent, name, row.place, row.vertical);
        case Kind::Picture:
            return window.add<Picture>(parent, name, row.picture, row.place);
        // Sheets have already returned above, so this case only completes the enumeration. It
        // falls through to the throw below, as does any value outside the enumeration.
        case Kind::Page:
            break;
    }
    throw std::invalid_argument("The control " + name + " is of no known kind");
}

}  // namespace

Control& buildControl(Window& window, const korvalen::Control& row) {
    // Names must be unique in a window, since parents and buddies are looked up by name. A second
    // row with the same name throws before anything is built.
    if (window.find(row.name) != nullptr) {
        throw std::invalid_argument("The window " + window.name() + " has a control " +
                                    std::string(row.name) + " already");
    }
    Control& control = build(window, row);
    if (!row.hint.empty()) {
        control.setHint(row.hint);
    }
    // The Tag is set on every control, 0 included, because the slider family's rules match senders
    // by it. Enabled and visible are changed only when the row turns them off.
    control.setTag(row.tag);
    if (!row.enabled) {
        control.setEnabled(false);
    }
    if (!row.visible) {
        control.setVisible(false);
    }
    control.setFormKind(row.kind);
    return control;
}

void buildControls(Window& window, std::span<const korvalen::Control> rows) {
    // A throw stops the loop and leaves the controls of the earlier rows in the window.
    for (const korvalen::Control& row : rows) {
        buildControl(window, row);
    }
}

FontColour fontColourOf(korvalen::FontColour colour) {
    switch (colour) {
        case korvalen::FontColour::InactiveCaptionText:
            return FontColour::inactiveCaptionText();
        case korvalen::FontColour::LinkBlue:
            // Pure blue, fixed rather than taken from the system colours.
            return FontColour::rgb(0, 0, 255);
        case korvalen::FontColour::WindowText:
            break;
    }
    return FontColour::windowText();
}

korvalen::FontColour formFontColour(const FontColour& colour) {
    // Each non-default colour is mapped through fontColourOf and compared. rgb(0, 0, 255) gives
    // LinkBlue, while a colour that matches neither, such as rgb(255, 0, 0), gives WindowText.
    for (const auto form :
         {korvalen::FontColour::InactiveCaptionText, korvalen::FontColour::LinkBlue}) {
        if (fontColourOf(form) == colour) {
            return form;
        }
    }
    return korvalen::FontColour::WindowText;
}

}  // namespace korvalen::win32
