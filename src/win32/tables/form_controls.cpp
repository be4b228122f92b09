#include "tables/form_controls.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/page_control.h"
#include "controls/speed_button.h"
#include "controls/track_bar.h"
#include "forms/window.h"
#include "tables/option_frame.h"

namespace korvalen::win32 {
namespace {

using korvalen::Event;
using korvalen::Form;
using Row = korvalen::Control;
using FormKind = korvalen::Kind;

constexpr Kind kKinds[] = {
    Kind::PageControl,   // Pages
    Kind::TabSheet,      // Page
    Kind::GroupBox,      // Frame
    Kind::GroupBox,      // OptionFrame: its buttons are added after
    Kind::Label,         // Label
    Kind::CheckBox,      // CheckBox
    Kind::RadioButton,   // RadioButton
    Kind::PushButton,    // Button
    Kind::SpeedButton,   // PictureButton
    Kind::TrackBar,      // Slider
    Kind::Edit,          // Edit
    Kind::UpDown,        // UpDown
    Kind::DropDownList,  // DropDownList
    Kind::ComboEdit,     // EditableList
    Kind::ListBox,       // ListBox
    Kind::Bevel,         // Line
    Kind::Picture,       // Picture
};

// The narrowest a control laid over a caption's blanks gets, at 96 DPI.
constexpr int kGapMinimumWidth = 24;

Label::Align alignOf(korvalen::Align align) {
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

// Builds the rows of the tables, parents first, and binds them to the form's rules.
class Builder {
  public:
    Builder(Form& form, Window& window) : form_(form), window_(window) {
        for (const std::span<const Row> table : form.tables()) {
            for (const Row& row : table) {
                if (row.kind == FormKind::UpDown) {
                    upDowns_[row.buddy].push_back(&row);
                } else {
                    children_[row.parent].push_back(&row);
                }
            }
        }
    }

    TabChain build() {
        build("", {});
        window_.setTabOrder(chain_.order());
        return std::move(chain_);
    }

  private:
    // Builds the rows of one parent in row order, which is their stacking, and lists them
    // for Tab in the Tab order of the tables.
    void build(std::string_view parent, const std::vector<std::string_view>& containers) {
        const auto found = children_.find(parent);
        if (found == children_.end()) {
            return;
        }
        const std::vector<const Row*>& rows = found->second;
        std::vector<std::string_view> inside = containers;
        if (!parent.empty()) {
            inside.push_back(parent);
        }
        for (const Row* row : rows) {
            Control& control = make(*row, parent);
            bind(*row, control);
            for (const Row* upDown : upDowns_[row->name]) {
                Control& arrows = make(*upDown, parent);
                bind(*upDown, arrows);
            }
        }
        // Tab visits the rows in Tab order, each container's rows right after it.
        std::vector<const Row*> tabOrder = rows;
        std::stable_sort(tabOrder.begin(), tabOrder.end(), [&](const Row* a, const Row* b) {
            return tabKey(rows, a) < tabKey(rows, b);
        });
        for (const Row* row : tabOrder) {
            Control* control = window_.find(row->name);
            if (row->tabStop && row->kind != FormKind::Page) {
                chain_.add(control, inside);
            }
            if (row->kind == FormKind::OptionFrame) {
                std::vector<std::string_view> frame = inside;
                frame.push_back(row->name);
                for (RadioButton* option : optionButtons(window_, row->name)) {
                    chain_.add(option, frame);
                }
            }
            build(row->name, inside);
            // A Pages row may show another page than its first at start.
            if (row->kind == FormKind::Pages && row->position > 0) {
                static_cast<PageControl*>(control)->setPageIndex(row->position);
            }
        }
    }

    // Where a control laid over the blanks of its owner's caption stands, as this font draws
    // them: one between words keeps a pixel off them on either side, one that opens the
    // caption takes the blanks whole; an up-down beside it keeps within them too.
    Place overCaption(const Row& row) const {
        const auto* owner = window_.find<CheckBox>(row.gap.owner);
        if (owner == nullptr) {
            throw std::logic_error("no check box " + std::string(row.gap.owner) + " under " +
                                   std::string(row.name));
        }
        const Place gap = owner->captionGap(row.gap.start, row.gap.length);
        const auto arrows = upDowns_.find(row.name);
        const int upDown = arrows != upDowns_.end() && !arrows->second.empty() ? UpDown::kWidth : 0;
        const int inset = row.gap.start > 0 ? 1 : 0;
        const int height = row.place.height;
        return {gap.left + inset, gap.top + gap.height / 2 - height / 2,
                std::max(gap.width - 2 * inset - upDown, kGapMinimumWidth), height};
    }

    static int tabKey(const std::vector<const Row*>& rows, const Row* row) {
        return row->tabOrder >= 0
                   ? row->tabOrder
                   : static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
    }

    Control& make(const Row& row, std::string_view parent) {
        ControlPlan plan = planOf(row);
        // An up-down's row names its edit, beside which it stands, in the edit's parent.
        plan.parent = parent;
        if (!row.gap.owner.empty()) {
            plan.place = overCaption(row);
        }
        Control& control = buildControl(window_, plan);
        if (row.kind == FormKind::OptionFrame) {
            addOptionButtons(window_, row);
        }
        if (row.kind == FormKind::UpDown && row.increment != 1) {
            static_cast<UpDown&>(control).setIncrement(row.increment);
        }
        return control;
    }

    void bind(const Row& row, Control& control) {
        Form& form = form_;
        const std::string_view name = row.name;
        const auto on = [&form, name](Event event) {
            return [&form, name, event] { form.userEvent(name, event); };
        };
        switch (row.kind) {
            case FormKind::Button:
                if (form.binds(name, Event::Click)) {
                    static_cast<PushButton&>(control).onClick = on(Event::Click);
                }
                break;
            case FormKind::PictureButton:
                if (form.binds(name, Event::Click)) {
                    static_cast<SpeedButton&>(control).onClick = on(Event::Click);
                }
                break;
            case FormKind::CheckBox:
                if (form.binds(name, Event::Click)) {
                    static_cast<CheckBox&>(control).onClick = [click = on(Event::Click)](bool) {
                        click();
                    };
                }
                break;
            case FormKind::RadioButton:
                // A click that checks it, or an arrow key that moves the check to it.
                if (form.binds(name, Event::Click)) {
                    static_cast<RadioButton&>(control).onCheck = on(Event::Click);
                }
                break;
            case FormKind::OptionFrame:
                if (form.binds(name, Event::Click)) {
                    for (RadioButton* option : optionButtons(window_, name)) {
                        option->onCheck = on(Event::Click);
                    }
                }
                break;
            case FormKind::DropDownList:
                // Picking an item, even the one already chosen.
                if (form.binds(name, Event::Change)) {
                    static_cast<DropDownList&>(control).onChange =
                        [change = on(Event::Change)](int) { change(); };
                }
                break;
            case FormKind::Edit:
                if (form.binds(name, Event::Change)) {
                    static_cast<Edit&>(control).onChange = on(Event::Change);
                }
                break;
            case FormKind::EditableList:
                if (form.binds(name, Event::Change)) {
                    static_cast<ComboEdit&>(control).onEdit = on(Event::Change);
                }
                break;
            case FormKind::Slider:
                if (form.binds(name, Event::Change)) {
                    static_cast<TrackBar&>(control).onChange = [change = on(Event::Change)](int) {
                        change();
                    };
                }
                break;
            case FormKind::UpDown:
                static_cast<UpDown&>(control).onStepRequested = [&form, name](int direction) {
                    form.userStep(name, direction);
                };
                break;
            case FormKind::Label: {
                auto& label = static_cast<Label&>(control);
                if (form.binds(name, Event::Click)) {
                    label.onClick = on(Event::Click);
                    label.setHandCursor(true);
                }
                if (form.binds(name, Event::MouseEnter)) {
                    label.onMouseEnter = on(Event::MouseEnter);
                }
                if (form.binds(name, Event::MouseLeave)) {
                    label.onMouseLeave = on(Event::MouseLeave);
                }
                break;
            }
            default:
                break;
        }
    }

    Form& form_;
    Window& window_;
    TabChain chain_;
    std::unordered_map<std::string_view, std::vector<const Row*>> children_;
    std::unordered_map<std::string_view, std::vector<const Row*>> upDowns_;
};

}  // namespace

ControlPlan planOf(const Row& row) {
    ControlPlan plan{
        .kind = kKinds[static_cast<std::size_t>(row.kind)],
        .name = row.name,
        .parent = row.parent,
        .caption = row.caption,
        .place = placeOf(row.place),
        .min = row.min,
        .max = row.max,
        .value = row.position,
        .items = row.items,
        .hint = row.hint,
        .tag = row.tag,
        .visible = row.visible,
        .enabled = row.enabled,
        .lineSize = row.lineSize,
        .pageSize = row.pageSize,
        .digitsOnly = row.digitsOnly,
        .maxLength = row.maxLength,
        .associate = row.buddy,
        .wrap = row.wrap,
        .multiSelect = row.multiSelect,
        .icon = row.picture,
        .flat = row.flat,
        .fontColour = fontColourOf(row.fontColour),
        .align = alignOf(row.align),
        .autoSize = row.autoSize,
        .vertical = row.vertical,
    };
    if (row.kind == FormKind::CheckBox || row.kind == FormKind::RadioButton) {
        plan.value = row.checked ? 1 : 0;
    }
    if (row.kind == FormKind::OptionFrame) {
        plan.items = {};
    }
    return plan;
}

korvalen::Kind formKind(const Control& control) {
    if (dynamic_cast<const PageControl*>(&control) != nullptr) {
        return FormKind::Pages;
    }
    if (const auto* container = dynamic_cast<const Container*>(&control)) {
        if (container->look() == Container::Look::TabSheet) {
            return FormKind::Page;
        }
        return optionButtons(control.window(), control.name()).empty() ? FormKind::Frame
                                                                       : FormKind::OptionFrame;
    }
    if (dynamic_cast<const Label*>(&control) != nullptr) {
        return FormKind::Label;
    }
    if (dynamic_cast<const CheckBox*>(&control) != nullptr) {
        return FormKind::CheckBox;
    }
    if (dynamic_cast<const RadioButton*>(&control) != nullptr) {
        return FormKind::RadioButton;
    }
    if (dynamic_cast<const PushButton*>(&control) != nullptr) {
        return FormKind::Button;
    }
    if (dynamic_cast<const SpeedButton*>(&control) != nullptr) {
        return FormKind::PictureButton;
    }
    if (dynamic_cast<const TrackBar*>(&control) != nullptr) {
        return FormKind::Slider;
    }
    if (dynamic_cast<const Edit*>(&control) != nullptr) {
        return FormKind::Edit;
    }
    if (dynamic_cast<const UpDown*>(&control) != nullptr) {
        return FormKind::UpDown;
    }
    if (dynamic_cast<const DropDownList*>(&control) != nullptr) {
        return FormKind::DropDownList;
    }
    if (dynamic_cast<const ComboEdit*>(&control) != nullptr) {
        return FormKind::EditableList;
    }
    if (dynamic_cast<const ListBox*>(&control) != nullptr) {
        return FormKind::ListBox;
    }
    if (dynamic_cast<const Bevel*>(&control) != nullptr) {
        return FormKind::Line;
    }
    if (dynamic_cast<const Picture*>(&control) != nullptr) {
        return FormKind::Picture;
    }
    throw std::logic_error("the control " + control.name() + " is of no kind of the tables");
}

FontColour fontColourOf(korvalen::FontColour colour) {
    switch (colour) {
        case korvalen::FontColour::InactiveCaptionText:
            return FontColour::inactiveCaptionText();
        case korvalen::FontColour::LinkBlue:
            return FontColour::rgb(0, 0, 255);
        case korvalen::FontColour::WindowText:
            break;
    }
    return FontColour::windowText();
}

korvalen::FontColour formFontColour(const FontColour& colour) {
    if (colour == FontColour::inactiveCaptionText()) {
        return korvalen::FontColour::InactiveCaptionText;
    }
    if (colour == FontColour::rgb(0, 0, 255)) {
        return korvalen::FontColour::LinkBlue;
    }
    return korvalen::FontColour::WindowText;
}

Place placeOf(const korvalen::Place& place) {
    return {place.left, place.top, place.width, place.height};
}

korvalen::Place formPlace(const Place& place) {
    return {place.left, place.top, place.width, place.height};
}

void TabChain::add(Control* control, std::vector<std::string_view> containers) {
    links_.push_back({control, std::move(containers)});
}

void TabChain::setStops(std::string_view container, bool stops) {
    const auto at = std::find(stopped_.begin(), stopped_.end(), container);
    if (!stops && at == stopped_.end()) {
        stopped_.emplace_back(container);
    } else if (stops && at != stopped_.end()) {
        stopped_.erase(at);
    }
}

std::vector<Control*> TabChain::order() const {
    std::vector<Control*> order;
    for (const Link& link : links_) {
        const bool stopped = std::any_of(
            link.containers.begin(), link.containers.end(), [this](std::string_view container) {
                return std::find(stopped_.begin(), stopped_.end(), container) != stopped_.end();
            });
        if (!stopped) {
            order.push_back(link.control);
        }
    }
    return order;
}

TabChain buildFormControls(Form& form, Window& window) {
    return Builder(form, window).build();
}

}  // namespace korvalen::win32
