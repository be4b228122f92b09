#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/form.h"
#include "controls/build.h"

namespace korvalen::win32 {

class Window;

// A window's controls in the order Tab visits them, each with the containers it lies in, so
// that the view can take a container's controls out of Tab's way and give them back.
class TabChain {
  public:
    void add(Control* control, std::vector<std::string_view> containers);
    // Takes the controls inside the container out of the chain, or puts them back.
    void setStops(std::string_view container, bool stops);
    // The chain without the controls taken out.
    std::vector<Control*> order() const;

  private:
    struct Link {
        Control* control;
        std::vector<std::string_view> containers;
    };
    std::vector<Link> links_;
    std::vector<std::string> stopped_;
};

// Builds the controls of the form's tables into the window: parents before the controls they
// hold, each parent's rows in row order (the first at the bottom of the stack), an up-down
// right after its edit. Binds what the user does with each control (a click, a pick, a move,
// typing, an arrow of an up-down, the mouse over a label) to the form's rules; a change made
// by the program reaches no rule. Sets the window's Tab order from the tables' and returns it.
TabChain buildFormControls(Form& form, Window& window);

}  // namespace korvalen::win32
