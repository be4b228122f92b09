/*
 * Keeps every tabled control's state in a map keyed by name, filled once from a form's tables by
 * load or add, then read and changed through the FormView methods the rules call. Each accessor
 * looks the name up through state, which throws out_of_range for an unknown name, or through of,
 * which also throws when the control's kind does not carry that state. Setters keep a few toolkit
 * habits: checking a radio button unchecks its siblings and positions are clamped to the row's
 * range. UserInput changes the view first and only then sends the form the event, so the rule sees
 * the changed control.
 */
#include "support/form/memory_view.h"

#include <algorithm>
#include <stdexcept>

namespace korvalen::test {
namespace {

// Width of an up-down, which add places flush against the right edge of its buddy edit.
constexpr int kUpDownWidth = 16;

std::string kindError(std::string_view name) {
    return "the control " + std::string(name) + " has no such state";
}

}  // namespace

void MemoryView::load(const Form& form) {
    for (const std::span<const Control> table : form.tables()) {
        add(table);
    }
}

void MemoryView::add(std::span<const Control> table) {
    for (const Control& row : table) {
        State s;
        // The state points into the table, so the table must outlive the view.
        s.row = &row;
        s.text = std::string(row.caption);
        s.checked = row.checked;
        s.position = row.position;
        // For a drop-down list, option frame or pages control the row's position field names the
        // item chosen at start.
        s.itemIndex = row.position;
        for (const std::string_view item : row.items) {
            s.items.emplace_back(item);
        }
        s.visible = row.visible;
        s.enabled = row.enabled;
        s.place = row.place;
        s.hint = std::string(row.hint);
        s.colour = row.fontColour;
        // An up-down shows no caption and takes its buddy's top and height; an edit at left 10,
        // width 50 puts it at left 60, 16 wide. The buddy must already be held, earlier in this
        // table or in an earlier one, or state throws out_of_range.
        if (row.kind == Kind::UpDown) {
            const Place edit = state(row.buddy).place;
            s.place = {edit.left + edit.width, edit.top, kUpDownWidth, edit.height};
            s.text.clear();
        }
        // A second row with a name already held throws logic_error and leaves the first state as
        // it was.
        if (!controls_.emplace(std::string(row.name), std::move(s)).second) {
            throw std::logic_error("the control " + std::string(row.name) + " is tabled twice");
        }
        // Done only after the insert succeeded, so a doubly tabled up-down leaves its buddy's text
        // alone; the edit then shows the starting position as digits.
        if (row.kind == Kind::UpDown) {
            state(row.buddy).text = std::to_string(row.position);
        }
    }
}

MemoryView::State& MemoryView::state(std::string_view name) {
    // The map's transparent comparator lets find take the string_view without building a string.
    const auto found = controls_.find(name);
    if (found == controls_.end()) {
        throw std::out_of_range("no control " + std::string(name));
    }
    return found->second;
}

const MemoryView::State& MemoryView::state(std::string_view name) const {
    // The const overload reuses the lookup; the cast only lets it run, nothing is written.
    return const_cast<MemoryView*>(this)->state(name);
}

MemoryView::State& MemoryView::of(std::string_view name, std::initializer_list<Kind> kinds) {
    State& s = state(name);
    // Kinds not listed throw out_of_range too, so a caller cannot read, say, a slider's checked
    // flag.
    if (std::find(kinds.begin(), kinds.end(), s.row->kind) == kinds.end()) {
        throw std::out_of_range(kindError(name));
    }
    return s;
}

const MemoryView::State& MemoryView::of(std::string_view name,
                                        std::initializer_list<Kind> kinds) const {
    return const_cast<MemoryView*>(this)->of(name, kinds);
}

const Control& MemoryView::row(std::string_view name) const {
    return *state(name).row;
}

std::string MemoryView::text(std::string_view name) const {
    return state(name).text;
}

void MemoryView::setText(std::string_view name, std::string_view text) {
    state(name).text = std::string(text);
}

bool MemoryView::checked(std::string_view name) const {
    return of(name, {Kind::CheckBox, Kind::RadioButton}).checked;
}

void MemoryView::setChecked(std::string_view name, bool checked) {
    State& s = of(name, {Kind::CheckBox, Kind::RadioButton});
    s.checked = checked;
    // Only checking a radio button spreads: every other radio button of the same parent is
    // unchecked, while those of other parents stay as they are; unchecking, or a check box,
    // touches nothing else.
    if (checked && s.row->kind == Kind::RadioButton) {
        for (auto& [other, state] : controls_) {
            if (other != name && state.row->kind == Kind::RadioButton &&
                state.row->parent == s.row->parent) {
                state.checked = false;
            }
        }
    }
}

int MemoryView::position(std::string_view name) const {
    return of(name, {Kind::Slider, Kind::UpDown}).position;
}

void MemoryView::setPosition(std::string_view name, int position) {
    State& s = of(name, {Kind::Slider, Kind::UpDown});
    // With min 0 and max 10, asking for 15 stores 10; the row's min must not exceed its max.
    s.position = std::clamp(position, s.row->min, s.row->max);
}

int MemoryView::itemIndex(std::string_view name) const {
    const State& s = of(name, {Kind::DropDownList, Kind::OptionFrame, Kind::Pages, Kind::ListBox});
    if (s.row->kind == Kind::ListBox) {
        // The selection is an ordered set, so a list box reports its lowest selected row, or -1
        // with none.
        return s.selected.empty() ? -1 : *s.selected.begin();
    }
    return s.itemIndex;
}

void MemoryView::setItemIndex(std::string_view name, int index) {
    State& s = of(name, {Kind::DropDownList, Kind::OptionFrame, Kind::Pages, Kind::ListBox});
    if (s.row->kind == Kind::ListBox) {
        // On a list box one index replaces the whole selection.
        s.selected = {index};
    } else {
        s.itemIndex = index;
    }
}

std::vector<std::string> MemoryView::items(std::string_view name) const {
    return of(name, {Kind::ListBox, Kind::DropDownList, Kind::EditableList}).items;
}

int MemoryView::itemCount(std::string_view name) const {
    return static_cast<int>(items(name).size());
}

void MemoryView::addItems(std::string_view name, std::vector<std::string> items) {
    State& s = of(name, {Kind::ListBox, Kind::DropDownList, Kind::EditableList});
    s.items.insert(s.items.end(), std::make_move_iterator(items.begin()),
                   std::make_move_iterator(items.end()));
}

void MemoryView::clearItems(std::string_view name) {
    State& s = of(name, {Kind::ListBox, Kind::DropDownList, Kind::EditableList});
    s.items.clear();
    // The selection goes too, since its rows referred to the items just removed.
    s.selected.clear();
}

std::vector<int> MemoryView::selectedRows(std::string_view name) const {
    const State& s = of(name, {Kind::ListBox});
    return {s.selected.begin(), s.selected.end()};
}

void MemoryView::deleteSelectedItems(std::string_view name) {
    State& s = of(name, {Kind::ListBox});
    // Keeps unselected items in order: a, b, c, d with rows 1 and 3 selected leave a, c and no
    // selection. Selected rows past the end match nothing.
    std::vector<std::string> kept;
    for (std::size_t row = 0; row < s.items.size(); ++row) {
        if (!s.selected.contains(static_cast<int>(row))) {
            kept.push_back(std::move(s.items[row]));
        }
    }
    s.items = std::move(kept);
    s.selected.clear();
}

void MemoryView::select(std::string_view name, std::set<int> rows) {
    of(name, {Kind::ListBox}).selected = std::move(rows);
}

bool MemoryView::visible(std::string_view name) const {
    return state(name).visible;
}

void MemoryView::setVisible(std::string_view name, bool visible) {
    state(name).visible = visible;
    // Logged on every call, even when the flag does not change.
    visibilityChanges.push_back(std::string(name) + (visible ? " shown" : " hidden"));
}

bool MemoryView::enabled(std::string_view name) const {
    return state(name).enabled;
}

void MemoryView::setEnabled(std::string_view name, bool enabled) {
    state(name).enabled = enabled;
}

Place MemoryView::place(std::string_view name) const {
    return state(name).place;
}

void MemoryView::setPlace(std::string_view name, Place place) {
    state(name).place = place;
}

std::string MemoryView::hint(std::string_view name) const {
    return state(name).hint;
}

void MemoryView::setHint(std::string_view name, std::string_view hint) {
    state(name).hint = std::string(hint);
}

FontColour MemoryView::fontColour(std::string_view name) const {
    return state(name).colour;
}

void MemoryView::setFontColour(std::string_view name, FontColour colour) {
    state(name).colour = colour;
}

bool MemoryView::underlined(std::string_view name) const {
    return state(name).underlined;
}

void MemoryView::setUnderlined(std::string_view name, bool underlined) {
    state(name).underlined = underlined;
}

void MemoryView::setTabStops(std::string_view container, bool stops) {
    State& s = state(container);
    // Only kinds isContainer accepts may have their tab stops set; the reader below checks no
    // kind.
    if (!isContainer(s.row->kind)) {
        throw std::out_of_range(kindError(container));
    }
    s.tabStops = stops;
}

bool MemoryView::tabStops(std::string_view container) const {
    return state(container).tabStops;
}

void MemoryView::runPending() {
    // The queue is moved out and emptied first, so work queued while these run waits in later for
    // the next call instead of running now.
    std::vector<std::function<void()>> work = std::move(later);
    later.clear();
    for (const auto& run : work) {
        run();
    }
}

void UserInput::click(std::string_view name) const {
    const Kind kind = view_.row(name).kind;
    if (kind == Kind::RadioButton || kind == Kind::CheckBox) {
        // A radio button becomes checked whether or not it was; a check box flips.
        view_.setChecked(name, kind == Kind::RadioButton || !view_.checked(name));
    }
    form_.userEvent(name, Event::Click);
}

void UserInput::pick(std::string_view list, int index) const {
    // Through setItemIndex, so on a list box the pick replaces the selection.
    view_.setItemIndex(list, index);
    form_.userEvent(list, Event::Change);
}

void UserInput::move(std::string_view slider, int position) const {
    // The rule sees the clamped position, not the one asked for.
    view_.setPosition(slider, position);
    form_.userEvent(slider, Event::Change);
}

void UserInput::type(std::string_view edit, std::string_view text) const {
    view_.setText(edit, text);
    form_.userEvent(edit, Event::Change);
}

}  // namespace korvalen::test
