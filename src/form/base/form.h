#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/control.h"
#include "base/view.h"

namespace korvalen {

// The events a rule is bound to, by the names the controls' tables give them.
// The program's name, as the title of its window and of its message boxes.
inline constexpr const char* kApplicationTitle = "Korvalen";

enum class Event {
    Click,       // a button pressed; a check box or radio button clicked; a label clicked
    Change,      // a slider moved, a list's item picked, an edit's text changed
    Changing,    // an up-down about to step; its rule may refuse the step
    MouseEnter,  // the mouse came onto the control
    MouseLeave,  // and went off it
};

class Form;

// What a control's event does. The sender is the control's row (its Tag tells a shared
// rule's senders apart).
using Rule = void (*)(Form& form, const Control& sender);

// A rule bound to an event of a control, as a table row.
struct Binding {
    std::string_view control;
    Event event;
    Rule rule;
};

// One window's rules over its view: the tables of its controls and the rules bound to them.
// A front-end builds the controls from tables(), and reports what the user does with
// userEvent() and userStep(); a rule that changes a control whose own event has a rule runs
// that follow-up itself with raise().
class Form {
  public:
    Form(FormView& view, Seams& seams);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    FormView& view() const { return view_; }
    Seams& seams() const { return seams_; }

    // The tables the window is built from, in the order given.
    const std::vector<std::span<const Control>>& tables() const { return tables_; }
    // The row of a control; null when no table holds it.
    const Control* find(std::string_view name) const;
    // The row of a control; throws std::out_of_range when no table holds it.
    const Control& control(std::string_view name) const;
    // The rows whose parent is the one named ("" for the window), in row order.
    std::vector<const Control*> children(std::string_view parent) const;

    // Whether a rule is bound to the control's event.
    bool binds(std::string_view name, Event event) const;
    // Every binding, in the order given.
    const std::vector<Binding>& bindings() const { return bindings_; }

    // The user did this to the control: runs the bound rule, if any. An exception that
    // escapes it is shown by the exception display, and the window goes on.
    void userEvent(std::string_view name, Event event);
    // The user pressed an arrow of an up-down (direction +1 or -1), or the Up or Down key in
    // its edit: the up-down steps (edits/up_down.h). Exceptions are shown as above.
    void userStep(std::string_view upDown, int direction);

    // Runs the rule bound to the control's event as a follow-up of the rule running now;
    // exceptions pass on to the user's event that started it.
    void raise(std::string_view name, Event event);

    // Called by a Changing rule: the step it precedes does not happen.
    void refuseChange() { allowChange_ = false; }
    // Runs the control's Changing rule and answers whether it let the change happen.
    bool changing(std::string_view name);

  protected:
    // Adds a window's or panel's rows, in the current language (lang/language.h): their
    // captions, hints, spoken names and items translated.
    void addTable(std::span<const Control> rows);
    void addBindings(std::span<const Binding> bindings);

  private:
    // The rows as they read in the current language; the rows themselves in the program's own.
    std::span<const Control> translated(std::span<const Control> rows);
    // Shows the exception being handled with the exception display.
    void showException();

    FormView& view_;
    Seams& seams_;
    std::vector<std::span<const Control>> tables_;
    std::deque<std::vector<Control>> translatedRows_;
    std::deque<std::vector<std::string_view>> translatedItems_;
    std::unordered_map<std::string_view, const Control*> rows_;
    std::vector<Binding> bindings_;
    std::unordered_map<std::string, Rule> rules_;
    bool allowChange_ = true;
};

// A window's caption in the current language.
std::string_view windowCaption(const Window& window);

// Sets a control's position and, when it changed, runs its Change rule: what a slider does
// when the program moves it.
void movePosition(Form& form, std::string_view name, int position);

// Moves a control to another Top in its parent, keeping the rest of its place.
void setTop(FormView& view, std::string_view name, int top);

}  // namespace korvalen
