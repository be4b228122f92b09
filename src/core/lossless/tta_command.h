#pragma once

#include <cstddef>
#include <string>

#include "codecs/command.h"

namespace korvalen {

// The state of the TTA panel's controls that the ttaenc line reads.
struct TtaSettings {
    bool silent = false;       // CheckBoxTTA_s
    bool deleteInput = false;  // CheckBoxTTA_u
    bool operator==(const TtaSettings&) const = default;
};

// One ttaenc line for item i: " -e ", then " -u " and " -s " when checked (each fragment
// ends in a blank too), the input and the output named ".tta".
std::string composeTtaCommand(const TtaSettings& settings, const Job& job, std::size_t i);

}  // namespace korvalen
