#pragma once

#include "aac/nero_command.h"
#include "base/form.h"

namespace korvalen {

// The Nero panel's controls as the Nero encoder's line reads them.
NeroSettings readNeroSettings(const FormView& view);

// Shows the quality entry or the bitrate slider for the mode checked now, moves the profile
// group below it, and offers the 2-pass group in ABR only.
void RadioButtonNeroVClick(Form& form, const Control& sender);
// The period box and its edit can be used only while 2-pass is checked; they keep their state.
void CheckBoxNero2passClick(Form& form, const Control& sender);
// Before a step of the quality up-down: offers the visible quality times 1000 as the value to
// step from. A visible text that is no number is reported, and the step goes on from the value
// as it was.
void UpDownNeroVBRChanging(Form& form, const Control& sender);
// Keeps the hidden value edit in whole thousandths, and the visible quality in step with it.
void EditNeroVBRChange(Form& form, const Control& sender);
// Typing into the visible quality changes nothing else: Convert reads the text as it stands,
// and the next arrow click steps from it.
void EditNeroVBR_trueChange(Form& form, const Control& sender);

}  // namespace korvalen
