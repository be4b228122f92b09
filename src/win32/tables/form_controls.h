#pragma once

#include <functional>
#include <vector>

#include "base/form.h"
#include "controls/build.h"

namespace korvalen::win32 {

class Window;

// Builds the controls of the form's tables into the window: parents before the controls they
// hold, each parent's rows in row order (the first at the bottom of the stack), an up-down
// right after its edit. Binds what the user does with each control (a click, a pick, a move,
// typing, an arrow of an up-down, the mouse over a label) to the form's rules; a change made
// by the program reaches no rule. Sets the window's Tab order from the tables' and returns it.
std::vector<Control*> buildFormControls(Form& form, Window& window);

}  // namespace korvalen::win32
