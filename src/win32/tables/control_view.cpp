/*
 * Reads and sets a window's controls by name for the form rules. Each control is found by name,
 * and its runtime kind decides which of its own calls a generic request maps to, such as text,
 * position or item index. An unknown name, or a kind without the state asked for, throws
 * std::out_of_range. The Tab chain handed over after building is kept whole, and setTabStops
 * filters it again on each call against every container turned off so far.
 */
#include "tables/control_view.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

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

// The buttons of an option frame; throws std::out_of_range for a frame without.
std::vector<RadioButton*> options(const Window& window, std::string_view name) {
    // An option frame is a container whose radio buttons optionButtons finds by the frame's name;
    // a frame without any is an error for every caller.
    std::vector<RadioButton*> buttons = optionButtons(window, name);
    if (buttons.empty()) {
        throw std::out_of_range("the control " + std::string(name) + " has no items");
    }
    return buttons;
}

}  // namespace

ControlView::ControlView(Window& window, std::function<void()> close,
                         std::function<void()> showAboutWindow)
    : window_(window), close_(std::move(close)), showAboutWindow_(std::move(showAboutWindow)) {}

void ControlView::setTabChain(std::vector<Control*> chain) {
    tabChain_ = std::move(chain);
}

Control& ControlView::control(std::string_view name) const {
    if (Control* found = window_.find(name)) {
        return *found;
    }
    throw std::out_of_range("no control " + std::string(name));
}

template <typename T>
T& ControlView::as(std::string_view name) const {
    // A missing name throws from control() before the kind is tried.
    if (auto* found = dynamic_cast<T*>(&control(name))) {
        return *found;
    }
    throw std::out_of_range("the control " + std::string(name) + " has no such state");
}

std::string ControlView::text(std::string_view name) const {
    Control& c = control(name);
    // For a page control the text is the caption of the open page's tab, not the control's own
    // caption.
    if (auto* pages = dynamic_cast<PageControl*>(&c)) {
        return pages->tabCaption(pages->pageIndex());
    }
    return c.caption();
}

void ControlView::setText(std::string_view name, std::string_view text) {
    control(name).setCaption(text);
}

bool ControlView::checked(std::string_view name) const {
    return as<MarkButton>(name).isChecked();
}

void ControlView::setChecked(std::string_view name, bool checked) {
    as<MarkButton>(name).setChecked(checked);
}

int ControlView::position(std::string_view name) const {
    Control& c = control(name);
    // An up-down reports the position it stored, not one read from its window; any other kind must
    // be a track bar or the call throws.
    if (auto* upDown = dynamic_cast<UpDown*>(&c)) {
        return upDown->storedPosition();
    }
    return as<TrackBar>(name).position();
}

void ControlView::setPosition(std::string_view name, int position) {
    Control& c = control(name);
    if (auto* upDown = dynamic_cast<UpDown*>(&c)) {
        upDown->storePosition(position);
    } else {
        as<TrackBar>(name).setPosition(position);
    }
}

int ControlView::itemIndex(std::string_view name) const {
    Control& c = control(name);
    if (auto* pages = dynamic_cast<PageControl*>(&c)) {
        return pages->pageIndex();
    }
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        const std::vector<int> rows = list->selectedRows();
        // Only the first selected row counts; no selection gives -1.
        return rows.empty() ? -1 : rows.front();
    }
    if (dynamic_cast<Container*>(&c) != nullptr) {
        const std::vector<RadioButton*> buttons = options(window_, name);
        // The index of the first checked button in frame order, or -1 when none is checked.
        const auto checked = std::ranges::find_if(buttons, &RadioButton::isChecked);
        return checked != buttons.end() ? static_cast<int>(checked - buttons.begin()) : -1;
    }
    return as<ComboBoxBase>(name).itemIndex();
}

void ControlView::setItemIndex(std::string_view name, int index) {
    Control& c = control(name);
    if (auto* pages = dynamic_cast<PageControl*>(&c)) {
        pages->setPageIndex(index);
    } else if (auto* list = dynamic_cast<ListBox*>(&c)) {
        // A negative index clears the selection; any other index selects that row alone.
        list->selectRows(index >= 0 ? std::vector<int>{index} : std::vector<int>{});
    } else if (dynamic_cast<Container*>(&c) != nullptr) {
        const std::vector<RadioButton*> buttons = options(window_, name);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Each button is set, so an index of -1 or past the end unchecks them all; index 1 of
            // three checks the second button and unchecks the rest.
            buttons[i]->setChecked(static_cast<int>(i) == index);
        }
    } else {
        as<ComboBoxBase>(name).setItemIndex(index);
    }
}

std::vector<std::string> ControlView::items(std::string_view name) const {
    Control& c = control(name);
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        return list->items();
    }
    if (dynamic_cast<Container*>(&c) != nullptr) {
        // An option frame's items are its buttons' captions.
        std::vector<std::string> captions;
        for (const RadioButton* option : options(window_, name)) {
            captions.push_back(option->caption());
        }
        return captions;
    }
    return as<ComboBoxBase>(name).items();
}

int ControlView::itemCount(std::string_view name) const {
    // Builds the whole item list just to count it.
    return static_cast<int>(items(name).size());
}

void ControlView::addItems(std::string_view name, std::vector<std::string> items) {
    Control& c = control(name);
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        list->addItems(std::move(items));
        return;
    }
    auto& box = as<ComboBoxBase>(name);
    for (const std::string& item : items) {
        box.addItem(item);
    }
}

void ControlView::clearItems(std::string_view name) {
    Control& c = control(name);
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        list->clear();
        return;
    }
    // An editable list keeps its text.
    auto& box = as<ComboBoxBase>(name);
    // The text is read before setItems({}) and written back only for a ComboEdit; other combo
    // kinds keep whatever setItems leaves.
    const std::string text = box.caption();
    box.setItems({});
    if (dynamic_cast<ComboEdit*>(&box) != nullptr) {
        box.setCaption(text);
    }
}

std::vector<int> ControlView::selectedRows(std::string_view name) const {
    return as<ListBox>(name).selectedRows();
}

void ControlView::deleteSelectedItems(std::string_view name) {
    as<ListBox>(name).deleteSelected();
}

bool ControlView::visible(std::string_view name) const {
    return control(name).isVisible();
}

void ControlView::setVisible(std::string_view name, bool visible) {
    control(name).setVisible(visible);
}

bool ControlView::enabled(std::string_view name) const {
    return control(name).isEnabled();
}

void ControlView::setEnabled(std::string_view name, bool enabled) {
    control(name).setEnabled(enabled);
}

korvalen::Place ControlView::place(std::string_view name) const {
    return control(name).place();
}

void ControlView::setPlace(std::string_view name, korvalen::Place place) {
    control(name).setPlace(place);
}

std::string ControlView::hint(std::string_view name) const {
    return control(name).hint();
}

void ControlView::setHint(std::string_view name, std::string_view hint) {
    control(name).setHint(hint);
}

korvalen::FontColour ControlView::fontColour(std::string_view name) const {
    auto* label = dynamic_cast<Label*>(&control(name));
    // Any control but a label reads as WindowText instead of throwing, while setFontColour throws
    // for a control that is not a label.
    return label != nullptr ? formFontColour(label->fontColour())
                            : korvalen::FontColour::WindowText;
}

void ControlView::setFontColour(std::string_view name, korvalen::FontColour colour) {
    as<Label>(name).setFontColour(fontColourOf(colour));
}

bool ControlView::underlined(std::string_view name) const {
    auto* label = dynamic_cast<Label*>(&control(name));
    // In the same way, a control that is not a label reads as not underlined.
    return label != nullptr && label->isUnderlined();
}

void ControlView::setUnderlined(std::string_view name, bool underlined) {
    as<Label>(name).setUnderlined(underlined);
}

void ControlView::setTabStops(std::string_view container, bool stops) {
    const HWND hwnd = control(container).hwnd();
    // Erased first, so the handle is listed at most once whichever way stops goes.
    std::erase(stopped_, hwnd);
    if (!stops) {
        stopped_.push_back(hwnd);
    }
    std::vector<Control*> order;
    std::copy_if(tabChain_.begin(), tabChain_.end(), std::back_inserter(order), [&](Control* c) {
        // IsChild is true for any descendant but not for the window itself, so the container stays
        // in the chain. Example: with chain [a, b, c] and b inside P, turning P off gives [a, c],
        // and turning it back on gives [a, b, c] again.
        return std::none_of(stopped_.begin(), stopped_.end(),
                            [c](HWND stopped) { return ::IsChild(stopped, c->hwnd()) != FALSE; });
    });
    window_.setTabOrder(std::move(order));
}

void ControlView::close() {
    close_();
}

void ControlView::showAboutWindow() {
    showAboutWindow_();
}

void ControlView::runLater(std::function<void()> work) {
    window_.later(std::move(work));
}

}  // namespace korvalen::win32
