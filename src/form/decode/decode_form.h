#pragma once

#include "base/view.h"
#include "decode/decode_command.h"

namespace korvalen {

// The decode panel's controls as the decoder lines read them.
DecodeSettings readDecodeSettings(const FormView& view);

}  // namespace korvalen
