/*
 * Reads an up-down's edit text as a whole number, chooses the position to step from, and computes
 * the next one, stopping at or wrapping past the ends. stepUpDown runs a step in a fixed order:
 * check enabled, adopt the edit's number, ask the Changing rule, move the position, write the
 * edit, then raise the edit's Change only when its text really changed.
 */
#include "base/up_down.h"

#include <charconv>
#include <string>

#include "base/form.h"

namespace korvalen {
namespace {

bool blank(char c) {
    // These are the six characters std::isspace accepts in the C locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// For example, "  +42 " gives "42", "-5" stays as it is, and "+-5" gives nothing; an all-blank
// text gives an empty view.
std::optional<std::string_view> numberText(std::string_view text) {
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<int> wholeNumber(std::string_view text) {
    const std::optional<std::string_view> number = numberText(text);
    if (!number || number->empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* last = number->data() + number->size();
    // Base 10 only. A value beyond int reports result_out_of_range, for example "2147483648".
    const auto [end, error] = std::from_chars(number->data(), last, value, 10);
    // Trailing characters such as "12a" leave end short of last and are rejected.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

int adoptedPosition(int position, std::string_view editText, int min, int max) {
    if (const std::optional<int> typed = wholeNumber(editText);
        typed && *typed >= min && *typed <= max) {
        return *typed;
    }
    return position;
}

int steppedPosition(int position, int direction, const Control& upDown) {
    const long long next =
        static_cast<long long>(position) + static_cast<long long>(direction) * upDown.increment;
    if (next > upDown.max) {
        // Wrapping jumps to the other end rather than carrying the remainder. With min 0, max 10,
        // increment 3 and position 9, +1 gives 10, or 0 when wrapping.
        return upDown.wrap ? upDown.min : upDown.max;
    }
    if (next < upDown.min) {
        return upDown.wrap ? upDown.max : upDown.min;
    }
    return static_cast<int>(next);
}

int upDownPosition(FormView& view, const Control& upDown) {
    const int position = adoptedPosition(view.position(upDown.name), view.text(upDown.buddy),
                                         upDown.min, upDown.max);
    // The adopted position is written back so the view and the edit agree before any rule reads
    // it.
    view.setPosition(upDown.name, position);
    return position;
}

void stepUpDown(Form& form, const Control& upDown, int direction) {
    FormView& view = form.view();
    // A disabled up-down ignores the step entirely, without adopting the edit's number.
    if (!view.enabled(upDown.name)) {
        return;
    }
    // Adopting first lets the Changing rule see the number the user typed.
    upDownPosition(view, upDown);
    if (!form.changing(upDown.name)) {
        // On refusal the adopted position stays, but no step is taken.
        return;
    }
    // The step starts from the position as the Changing rule left it.
    const int next = steppedPosition(view.position(upDown.name), direction, upDown);
    view.setPosition(upDown.name, next);
    // At an end the edit may already show the position: text written unchanged is no change.
    const std::string text = std::to_string(next);
    if (view.text(upDown.buddy) == text) {
        return;
    }
    view.setText(upDown.buddy, text);
    form.raise(upDown.buddy, Event::Change);
}

}  // namespace korvalen
