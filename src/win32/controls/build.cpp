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

const Parent& parentOf(Window& window, const ControlPlan& plan) {
    if (plan.parent.empty()) {
        return window;
    }
    Control* control = window.find(plan.parent);
    if (auto* container = dynamic_cast<Container*>(control)) {
        return *container;
    }
    throw std::invalid_argument("The parent " + std::string(plan.parent) + " of " +
                                std::string(plan.name) + " is no container of the window " +
                                window.name());
}

std::vector<std::string> itemsOf(const ControlPlan& plan) {
    return {plan.items.begin(), plan.items.end()};
}

Control& build(Window& window, const ControlPlan& plan) {
    std::string name(plan.name);
    switch (plan.kind) {
        case Kind::GroupBox:
            return window.add<Container>(parentOf(window, plan), name, plan.caption, plan.place);
        case Kind::PageControl:
            return window.add<PageControl>(parentOf(window, plan), name, plan.place);
        case Kind::TabSheet: {
            auto* pages = dynamic_cast<PageControl*>(window.find(plan.parent));
            if (pages == nullptr) {
                throw std::invalid_argument("The tab sheet " + name + " has no page control " +
                                            std::string(plan.parent));
            }
            return pages->addSheet(name, plan.caption);
        }
        case Kind::RadioButton:
            return window.add<RadioButton>(parentOf(window, plan), name, plan.caption, plan.place,
                                           plan.value != 0);
        case Kind::CheckBox:
            return window.add<CheckBox>(parentOf(window, plan), name, plan.caption, plan.place,
                                        plan.value != 0);
        case Kind::DropDownList:
            return window.add<DropDownList>(parentOf(window, plan), name, itemsOf(plan), plan.value,
                                            plan.place);
        case Kind::ComboEdit:
            return window.add<ComboEdit>(parentOf(window, plan), name, plan.caption, itemsOf(plan),
                                         plan.place);
        case Kind::TrackBar:
            return window.add<TrackBar>(parentOf(window, plan), name, plan.min, plan.max,
                                        plan.value, plan.place, plan.lineSize, plan.pageSize);
        case Kind::Edit: {
            auto& edit = window.add<Edit>(parentOf(window, plan), name, plan.caption, plan.place,
                                          plan.maxLength);
            if (plan.digitsOnly) {
                edit.setDigitsOnly();
            }
            return edit;
        }
        case Kind::UpDown: {
            auto* edit = window.find<Edit>(plan.associate);
            if (edit == nullptr) {
                throw std::invalid_argument("The up-down " + name + " has no edit " +
                                            std::string(plan.associate));
            }
            auto& upDown = window.add<UpDown>(parentOf(window, plan), name, *edit, plan.min,
                                              plan.max, plan.value);
            upDown.setWrap(plan.wrap);
            return upDown;
        }
        case Kind::Label: {
            auto& label = window.add<Label>(parentOf(window, plan), name, plan.caption, plan.place,
                                            plan.align, plan.autoSize);
            label.setFontColour(plan.fontColour);
            return label;
        }
        case Kind::ListBox:
            return window.add<ListBox>(parentOf(window, plan), name, plan.place, plan.multiSelect);
        case Kind::SpeedButton:
            return window.add<SpeedButton>(parentOf(window, plan), name, plan.icon, plan.place,
                                           plan.flat, plan.caption);
        case Kind::PushButton:
            return window.add<PushButton>(parentOf(window, plan), name, plan.caption, plan.place);
        case Kind::Bevel:
            return window.add<Bevel>(parentOf(window, plan), name, plan.place, plan.vertical);
        case Kind::Picture:
            return window.add<Picture>(parentOf(window, plan), name, plan.icon, plan.place);
    }
    throw std::invalid_argument("The control " + name + " is of no known kind");
}

}  // namespace

Control& buildControl(Window& window, const ControlPlan& plan) {
    if (window.find(plan.name) != nullptr) {
        throw std::invalid_argument("The window " + window.name() + " has a control " +
                                    std::string(plan.name) + " already");
    }
    Control& control = build(window, plan);
    if (!plan.hint.empty()) {
        control.setHint(plan.hint);
    }
    control.setTag(plan.tag);
    if (!plan.enabled) {
        control.setEnabled(false);
    }
    if (!plan.visible) {
        control.setVisible(false);
    }
    return control;
}

void buildControls(Window& window, std::span<const ControlPlan> plans) {
    for (const ControlPlan& plan : plans) {
        buildControl(window, plan);
    }
}

}  // namespace korvalen::win32
