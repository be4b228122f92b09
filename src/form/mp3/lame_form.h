#pragma once

#include "base/form.h"
#include "mp3/lame_command.h"

namespace korvalen {

// The MP3 panel's controls as the LAME line reads them.
LameSettings readLameSettings(const FormView& view);

// The MP3 panel's rules. They show, hide, move and enable controls and rewrite the CBR label;
// they change no setting that the line reads.

// Lays the panel out for the mode of the sender's Tag: 0 CBR, 1 ABR, 2 VBR; another Tag
// changes nothing.
void RadioButtonCBRClick(Form& form, const Control& sender);
// Shows the frequency and limit lists of the MPEG version and the CBR label in its ladder.
void ComboBoxLameChange(Form& form, const Control& sender);
// Shows the limit lists that go with the automatic version's frequency.
void ComboBoxLame_reChange(Form& form, const Control& sender);
// Free-format CBR: the quality group covers the CBR slider group and the bitrate edit opens.
void CheckBoxCBR_formatClick(Form& form, const Control& sender);
// Opens the ATH edit and its up-down while the box is checked.
void CheckBoxATHlowerClick(Form& form, const Control& sender);
// The MP3 panel's progress box gates its histogram box, whatever the sender: the progress
// boxes of the FAAC, Nero and decode panels are bound to it too.
void CheckBoxCheckClick(Form& form, const Control& sender);

}  // namespace korvalen
