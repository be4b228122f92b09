/*
 * Gives each item of an option frame its own radio button, named by the frame's name, a full stop
 * and the item's index. optionButtons collects a frame's buttons by probing those names in turn,
 * and optionFrameOf strips the index back off a button's name.
 */
#include "tables/option_frame.h"

#include <string>

#include "controls/buttons.h"
#include "controls/container.h"
#include "controls/window.h"

namespace korvalen::win32 {
namespace {

// Where the first button stands in the frame, and how far apart they are, at 96 DPI.
constexpr int kOptionTop = 18;
constexpr int kOptionStep = 22;
constexpr char kSeparator = '.';

std::string optionName(std::string_view frame, std::size_t index) {
    return std::string(frame) + kSeparator + std::to_string(index);
}

}  // namespace

void addOptionButtons(Window& window, const korvalen::Control& frame) {
    auto* container = window.find<Container>(frame.name);
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        // Item 2 stands at 18 + 22 × 2 = 62; each button is inset 8 from the left and 12 narrower
        // than the frame, and only the item at frame.position starts checked.
        const int top = kOptionTop + kOptionStep * static_cast<int>(i);
        window
            .add<RadioButton>(*container, optionName(frame.name, i), frame.items[i],
                              Place{8, top, frame.place.width - 12, 17},
                              static_cast<int>(i) == frame.position)
            .setFormKind(korvalen::Kind::RadioButton);
    }
}

std::vector<RadioButton*> optionButtons(const Window& window, std::string_view frame) {
    std::vector<RadioButton*> buttons;
    while (auto* button = window.find<RadioButton>(optionName(frame, buttons.size()))) {
        buttons.push_back(button);
    }
    return buttons;
}

std::string_view optionFrameOf(std::string_view name) {
    const std::size_t at = name.rfind(kSeparator);
    if (at == std::string_view::npos || at + 1 == name.size() ||
        name.find_first_not_of("0123456789", at + 1) != std::string_view::npos) {
        return name;
    }
    return name.substr(0, at);
}

}  // namespace korvalen::win32
