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
#include "forms/window.h"

namespace korvalen::win32 {
namespace {

const Parent& parentOf(Window& window, const ControlSpec& spec) {
    if (spec.parent.empty()) {
        return window;
    }
    Control* control = window.find(spec.parent);
    if (auto* container = dynamic_cast<Container*>(control)) {
        return *container;
    }
    throw std::invalid_argument("The parent " + std::string(spec.parent) + " of " +
                                std::string(spec.name) + " is no container of the window " +
                                window.name());
}

std::vector<std::string> itemsOf(const ControlSpec& spec) {
    return {spec.items.begin(), spec.items.end()};
}

Control& build(Window& window, const ControlSpec& spec) {
    std::string name(spec.name);
    switch (spec.kind) {
        case Kind::GroupBox:
            return window.add<Container>(parentOf(window, spec), name, spec.caption, spec.place);
        case Kind::PageControl:
            return window.add<PageControl>(parentOf(window, spec), name, spec.place);
        case Kind::TabSheet: {
            auto* pages = dynamic_cast<PageControl*>(window.find(spec.parent));
            if (pages == nullptr) {
                throw std::invalid_argument("The tab sheet " + name + " has no page control " +
                                            std::string(spec.parent));
            }
            return pages->addSheet(name, spec.caption);
        }
        case Kind::RadioButton:
            return window.add<RadioButton>(parentOf(window, spec), name, spec.caption, spec.place,
                                           spec.value != 0);
        case Kind::CheckBox:
            return window.add<CheckBox>(parentOf(window, spec), name, spec.caption, spec.place,
                                        spec.value != 0);
        case Kind::DropDownList:
            return window.add<DropDownList>(parentOf(window, spec), name, itemsOf(spec), spec.value,
                                            spec.place);
        case Kind::ComboEdit:
            return window.add<ComboEdit>(parentOf(window, spec), name, spec.caption, itemsOf(spec),
                                         spec.place);
        case Kind::TrackBar:
            return window.add<TrackBar>(parentOf(window, spec), name, spec.min, spec.max,
                                        spec.value, spec.place, spec.lineSize, spec.pageSize);
        case Kind::Edit: {
            auto& edit = window.add<Edit>(parentOf(window, spec), name, spec.caption, spec.place,
                                          spec.maxLength);
            if (spec.digitsOnly) {
                edit.setDigitsOnly();
            }
            return edit;
        }
        case Kind::UpDown: {
            auto* edit = window.find<Edit>(spec.associate);
            if (edit == nullptr) {
                throw std::invalid_argument("The up-down " + name + " has no edit " +
                                            std::string(spec.associate));
            }
            auto& upDown = window.add<UpDown>(parentOf(window, spec), name, *edit, spec.min,
                                              spec.max, spec.value);
            upDown.setWrap(spec.wrap);
            return upDown;
        }
        case Kind::Label: {
            auto& label = window.add<Label>(parentOf(window, spec), name, spec.caption, spec.place,
                                            spec.align, spec.autoSize);
            label.setFontColour(spec.fontColour);
            return label;
        }
        case Kind::ListBox:
            return window.add<ListBox>(parentOf(window, spec), name, spec.place, spec.multiSelect);
        case Kind::SpeedButton:
            return window.add<SpeedButton>(parentOf(window, spec), name, spec.icon, spec.place,
                                           spec.flat, spec.caption);
        case Kind::PushButton:
            return window.add<PushButton>(parentOf(window, spec), name, spec.caption, spec.place);
        case Kind::Bevel:
            return window.add<Bevel>(parentOf(window, spec), name, spec.place, spec.vertical);
        case Kind::Picture:
            return window.add<Picture>(parentOf(window, spec), name, spec.icon, spec.place);
    }
    throw std::invalid_argument("The control " + name + " is of no known kind");
}

}  // namespace

Control& buildControl(Window& window, const ControlSpec& spec) {
    if (window.find(spec.name) != nullptr) {
        throw std::invalid_argument("The window " + window.name() + " has a control " +
                                    std::string(spec.name) + " already");
    }
    Control& control = build(window, spec);
    if (!spec.hint.empty()) {
        control.setHint(spec.hint);
    }
    control.setTag(spec.tag);
    if (!spec.enabled) {
        control.setEnabled(false);
    }
    if (!spec.visible) {
        control.setVisible(false);
    }
    return control;
}

void buildControls(Window& window, std::span<const ControlSpec> specs) {
    for (const ControlSpec& spec : specs) {
        buildControl(window, spec);
    }
}

}  // namespace korvalen::win32
