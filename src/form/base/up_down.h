#pragma once

#include <optional>
#include <string_view>

#include "base/control.h"

// The up-down's behaviour, as the window this program follows gives it: the number in its
// edit is its position whenever that number can be, a step is announced before it happens,
// and the new position is written into the edit.
namespace korvalen {

class Form;
class FormView;

// A number's text as an edit holds it, made ready for std::from_chars: the blanks around taken
// off and a leading plus sign dropped; nothing when a minus sign follows that plus.
std::optional<std::string_view> numberText(std::string_view text);

// The whole number a text holds, as the up-down reads its edit: optional blanks around
// decimal digits with an optional sign; nothing for any other text or a number beyond int.
std::optional<int> wholeNumber(std::string_view text);

// The position an up-down steps from: the number in its edit when that is a whole number from
// min to max, else the position it had.
int adoptedPosition(int position, std::string_view editText, int min, int max);

// The position after a step of direction (+1 or -1) times the increment from position:
// held at the ends, or round to the other end when the up-down wraps.
int steppedPosition(int position, int direction, const Control& upDown);

// The up-down's position as a rule reads it: the edit's number is adopted first.
int upDownPosition(FormView& view, const Control& upDown);

// What a click on an arrow does: adopts the edit's number, runs the up-down's Changing rule
// (which may refuse the step or throw), moves the position one step, writes it into the edit
// and runs the edit's Change rule when that changed the edit's text (not at an end where the
// edit already shows the position).
void stepUpDown(Form& form, const Control& upDown, int direction);

}  // namespace korvalen
