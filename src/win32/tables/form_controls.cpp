/*
 * Creates a window's controls from the form's tables and binds each one to the form's rules.
 * walkTables drives a Builder through its callbacks: make creates a control and stopTab appends to
 * the Tab chain. openPage, raise and setPlace adjust controls already made, and report binds a
 * user event to Form::userEvent or Form::userStep. The finished chain becomes the window's Tab
 * order and is returned to the caller.
 */
#include "tables/form_controls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/build_walk.h"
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
#include "tables/option_frame.h"

namespace korvalen::win32 {
namespace {

using korvalen::Event;
using korvalen::Form;
using Row = korvalen::Control;
using FormKind = korvalen::Kind;

// Makes the rows of the tables as the walk over them asks, and binds them to the form's rules.
class Builder : public korvalen::ControlMaker {
  public:
    Builder(Form& form, Window& window) : form_(form), window_(window) {}

    std::vector<Control*> build() {
        korvalen::walkTables(form_, *this);
        // The chain is applied here and then moved out, so the builder is spent afterwards.
        window_.setTabOrder(chain_);
        return std::move(chain_);
    }

    void make(const Row& row) override {
        Row built = row;
        if (row.kind == FormKind::UpDown) {
            // An up-down is created in the parent of the control it is buddied to, not in the
            // parent its row names.
            built.parent = form_.find(row.buddy)->parent;
        }
        Control& control = buildControl(window_, built);
        if (row.kind == FormKind::OptionFrame) {
            addOptionButtons(window_, row);
        }
        if (row.kind == FormKind::UpDown && row.increment != 1) {
            static_cast<UpDown&>(control).setIncrement(row.increment);
        }
    }

    void stopTab(const Row& row, std::span<const std::string_view>) override {
        chain_.push_back(window_.find(row.name));
        // An option frame takes a Tab stop itself and then one at each of its buttons, in their
        // order.
        if (row.kind == FormKind::OptionFrame) {
            const std::vector<RadioButton*> options = optionButtons(window_, row.name);
            chain_.insert(chain_.end(), options.begin(), options.end());
        }
    }

    void openPage(const Row& pages, int page) override {
        window_.find<PageControl>(pages.name)->setPageIndex(page);
    }

    void raise(const Row& row) override { window_.find(row.name)->raise(); }

    korvalen::Place captionGap(const Row& owner, int start, int length) override {
        return window_.find<CheckBox>(owner.name)->captionGap(start, length);
    }

    void setPlace(const Row& row, const korvalen::Place& place) override {
        window_.find(row.name)->setPlace(place);
    }

    void report(const Row& row, Event event) override;

  private:
    Form& form_;
    Window& window_;
    std::vector<Control*> chain_;
};

void Builder::report(const Row& row, Event event) {
    Control& control = *window_.find(row.name);
    Form& form = form_;
    const std::string_view name = row.name;
    // The binding captures the form, the row's name and the event given here, so the rules hear
    // which event happened on which row.
    const auto sent = [&form, name, event] { form.userEvent(name, event); };
    switch (row.kind) {
        case FormKind::Button:
            static_cast<PushButton&>(control).onClick = sent;
            break;
        case FormKind::PictureButton:
            static_cast<SpeedButton&>(control).onClick = sent;
            break;
        case FormKind::CheckBox:
            // The new checked state is dropped; only the event reaches the form.
            static_cast<CheckBox&>(control).onClick = [sent](bool) { sent(); };
            break;
        case FormKind::RadioButton:
            // A click that checks it, or an arrow key that moves the check to it.
            static_cast<RadioButton&>(control).onCheck = sent;
            break;
        case FormKind::OptionFrame:
            for (RadioButton* option : optionButtons(window_, name)) {
                // Each button of the frame reports under the frame's name.
                option->onCheck = sent;
            }
            break;
        case FormKind::DropDownList:
            // Picking an item, even the one already chosen.
            static_cast<DropDownList&>(control).onChange = [sent](int) { sent(); };
            break;
        case FormKind::Edit:
            static_cast<Edit&>(control).onChange = sent;
            break;
        case FormKind::EditableList:
            static_cast<ComboEdit&>(control).onEdit = sent;
            break;
        case FormKind::Slider:
            static_cast<TrackBar&>(control).onChange = [sent](int) { sent(); };
            break;
        case FormKind::UpDown:
            // An up-down reports a step with its direction through userStep, and the event given
            // is not used.
            static_cast<UpDown&>(control).onStepRequested = [&form, name](int direction) {
                form.userStep(name, direction);
            };
            break;
        case FormKind::Label: {
            auto& label = static_cast<Label&>(control);
            if (event == Event::Click) {
                label.onClick = sent;
                // Only a clickable label gets the hand cursor.
                label.setHandCursor(true);
            } else if (event == Event::MouseEnter) {
                label.onMouseEnter = sent;
            } else {
                // Any event other than Click or MouseEnter binds mouse leave.
                label.onMouseLeave = sent;
            }
            break;
        }
        default:
            // The kinds not listed get no binding.
            break;
    }
}

}  // namespace

std::vector<Control*> buildFormControls(Form& form, Window& window) {
    return Builder(form, window).build();
}

}  // namespace korvalen::win32
