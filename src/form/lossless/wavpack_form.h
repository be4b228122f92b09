#pragma once

#include "base/form.h"
#include "base/view.h"
#include "lossless/wavpack_command.h"

namespace korvalen {

// The WavPack panel's controls as the wavpack line reads them: only those of the mode whose
// radio button is checked count there.
WavPackSettings readWavPackSettings(const FormView& view);

// RadioButtonWV_loss and RadioButtonWV_hybrid: lays the panel out for the mode that is now
// checked (lossless or hybrid), moving and showing its groups. No setting changes, so those
// of the hidden mode count again once it returns.
void RadioButtonWV_lossClick(Form& form, const Control& sender);
// CheckBoxWV_blocksize: the block-size edit and its range text are enabled while it is checked.
void CheckBoxWV_blocksizeClick(Form& form, const Control& sender);

}  // namespace korvalen
