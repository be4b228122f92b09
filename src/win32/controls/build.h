#pragma once

#include <span>

#include "base/control.h"
#include "controls/control.h"
#include "controls/label.h"

namespace korvalen::win32 {

class Window;

// Builds the control of a row of the form's tables into the window, on top of those built
// before it, with its hint, tag, visibility and enabled state, and records the row's kind on
// it. An option frame is built as a group box; its buttons are added apart. Its parent (and an
// up-down's buddy edit) must be built already; a name the window has already, or a parent it
// has not, throws std::invalid_argument.
Control& buildControl(Window& window, const korvalen::Control& row);

// Builds the rows in order: the first at the bottom of the stack, the last on top.
void buildControls(Window& window, std::span<const korvalen::Control> rows);

// Converts between the form library's colours and this front-end's.
FontColour fontColourOf(korvalen::FontColour colour);
korvalen::FontColour formFontColour(const FontColour& colour);

}  // namespace korvalen::win32
