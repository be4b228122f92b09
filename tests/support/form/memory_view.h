#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/form.h"
#include "base/view.h"

namespace korvalen::test {

// The controls of a form held in memory, built from its tables as a toolkit builds them: what
// the rules see in a test that runs no toolkit. Checking a radio button clears the others of
// its parent; positions stay within their range; an up-down stands beside its edit.
class MemoryView : public FormView {
  public:
    // Adds the controls of the tables, with their state at start.
    void load(const Form& form);
    void add(std::span<const Control> table);

    std::string text(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;
    bool checked(std::string_view name) const override;
    void setChecked(std::string_view name, bool checked) override;
    int position(std::string_view name) const override;
    void setPosition(std::string_view name, int position) override;
    int itemIndex(std::string_view name) const override;
    void setItemIndex(std::string_view name, int index) override;
    std::vector<std::string> items(std::string_view name) const override;
    int itemCount(std::string_view name) const override;
    void addItems(std::string_view name, std::vector<std::string> items) override;
    void clearItems(std::string_view name) override;
    std::vector<int> selectedRows(std::string_view name) const override;
    void deleteSelectedItems(std::string_view name) override;
    bool visible(std::string_view name) const override;
    void setVisible(std::string_view name, bool visible) override;
    bool enabled(std::string_view name) const override;
    void setEnabled(std::string_view name, bool enabled) override;
    Place place(std::string_view name) const override;
    void setPlace(std::string_view name, Place place) override;
    std::string hint(std::string_view name) const override;
    void setHint(std::string_view name, std::string_view hint) override;
    FontColour fontColour(std::string_view name) const override;
    void setFontColour(std::string_view name, FontColour colour) override;
    bool underlined(std::string_view name) const override;
    void setUnderlined(std::string_view name, bool underlined) override;
    void setTabStops(std::string_view container, bool stops) override;
    void close() override { ++closes; }
    void showAboutWindow() override { ++aboutWindows; }
    void runLater(std::function<void()> work) override { later.push_back(std::move(work)); }

    // Test side.
    // Selects the rows of a list box, as the user does.
    void select(std::string_view name, std::set<int> rows);
    // Whether Tab stops at the controls inside the container.
    bool tabStops(std::string_view container) const;
    // Runs the work given to runLater, as the event loop does once the event is over.
    void runPending();
    // The row a control was built from.
    const Control& row(std::string_view name) const;

    int closes = 0;
    int aboutWindows = 0;
    std::vector<std::function<void()>> later;
    // Every change of visibility, as "name shown" or "name hidden", in order.
    std::vector<std::string> visibilityChanges;

  private:
    struct State {
        const Control* row = nullptr;
        std::string text;
        bool checked = false;
        int position = 0;
        int itemIndex = -1;
        std::vector<std::string> items;
        std::set<int> selected;
        bool visible = true;
        bool enabled = true;
        Place place;
        std::string hint;
        FontColour colour = FontColour::WindowText;
        bool underlined = false;
        bool tabStops = true;
    };
    State& state(std::string_view name);
    const State& state(std::string_view name) const;
    // The state of a control of one of the kinds; throws for another kind.
    State& of(std::string_view name, std::initializer_list<Kind> kinds);
    const State& of(std::string_view name, std::initializer_list<Kind> kinds) const;

    std::map<std::string, State, std::less<>> controls_;
};

// What a user's actions do to a form held in memory: the control changes as a toolkit changes
// it, then the rule bound to the action runs.
class UserInput {
  public:
    UserInput(MemoryView& view, Form& form) : view_(view), form_(form) {}

    // A check box toggles and a radio button becomes checked; other controls are only clicked.
    void click(std::string_view name) const;
    // Picks the item of a list.
    void pick(std::string_view list, int index) const;
    // Moves a slider to the position.
    void move(std::string_view slider, int position) const;
    // Types (or pastes) the text into an edit.
    void type(std::string_view edit, std::string_view text) const;

  private:
    MemoryView& view_;
    Form& form_;
};

}  // namespace korvalen::test
