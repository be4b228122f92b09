#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What keeps a user from a control, in the words both window drivers use, so that a step no
// person could take fails the same way on every window.
namespace korvalen::test {

enum class Barrier { Hidden, Disabled, Covered, PageNotShown };

// Why the control cannot be reached; by is the control that hides, disables, covers it, or
// the page it lies on (the control itself for its own flag).
inline std::string barrierText(Barrier barrier, std::string_view control, std::string_view by) {
    const std::string other(by);
    switch (barrier) {
        case Barrier::Hidden:
            return by == control ? "it is hidden" : "it lies in " + other + ", which is hidden";
        case Barrier::Disabled:
            return by == control ? "it is disabled" : "it lies in " + other + ", which is disabled";
        case Barrier::Covered:
            return "it is covered by " + other;
        case Barrier::PageNotShown:
            return "it lies on the page " + other + ", which is not shown";
    }
    return {};
}

// A driver was asked to act on a control where no user can.
class Unreachable : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Throws Unreachable for the action ("click", "pick", ...) on the control when why is not
// empty.
inline void requireReachable(std::string_view action, std::string_view control,
                             const std::string& why) {
    if (!why.empty()) {
        throw Unreachable("no user can " + std::string(action) + " " + std::string(control) + ": " +
                          why);
    }
}

}  // namespace korvalen::test
