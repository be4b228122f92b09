#pragma once

#include "base/view.h"
#include "lossless/tta_command.h"

namespace korvalen {

// The TTA panel's controls as the ttaenc line reads them.
TtaSettings readTtaSettings(const FormView& view);

}  // namespace korvalen
