#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace korvalen {

class Form;
class WidgetView;

// Builds the widgets of the form's tables under window: each with its name, place, caption,
// state at start, hint and look; Tab visits them in the tables' Tab order and they stack in
// the tables' row order. Makes each known to the view by its name, and binds what the user
// does with it (a click, a pick, a move, typing, an arrow of an up-down, the mouse over a
// label) to the form's rules; a change made by a program reaches no rule.
void buildControls(Form& form, QWidget* window, WidgetView& view);

}  // namespace korvalen
