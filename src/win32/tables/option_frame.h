#pragma once

#include <string_view>
#include <vector>

#include "base/control.h"

namespace korvalen::win32 {

class Window;
class RadioButton;

// An option frame is a group box with a radio button of its own for each item. The buttons
// carry the frame's name and their item's index ("RadioGroupNero.1"), so that the window
// knows them, and stand one below the other as the frame's own rows would.
void addOptionButtons(Window& window, const korvalen::Control& frame);

// The buttons of an option frame, by item; empty for any other control.
std::vector<RadioButton*> optionButtons(const Window& window, std::string_view frame);

// The frame a control's name belongs to: an option button's frame, else the name itself.
std::string_view optionFrameOf(std::string_view name);

}  // namespace korvalen::win32
