#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "codecs/command.h"

namespace korvalen {

// The state of the Nero panel's controls that the Nero encoder's line reads. Defaults are
// the controls' start-up values.
struct NeroSettings {
    enum class Mode { Vbr, Abr, Cbr };

    Mode mode = Mode::Vbr;          // the checked one of RadioButtonNeroV/A/C
    bool sse2 = true;               // RadioGroupNero on neroAacEnc_SSE2
    std::string quality = "0.500";  // EditNeroVBR_true, as the user sees it
    int bitrate = 128;              // TrackBarNero, in kbps
    int profile = 0;                // ComboBoxNeroProfile
    bool twoPass = false;           // CheckBoxNero2pass
    bool twoPassPeriod = false;     // CheckBoxNero2pass2
    std::string period = "0";       // EditNero2pass, in milliseconds
    bool hintTrack = false;         // CheckBoxNeroHint
    bool ignoreLength = false;      // CheckBoxNeroWav
    bool operator==(const NeroSettings&) const = default;
};

// The encoder build the settings choose: where the job's last scan found it, otherwise in the
// Codec folder of the job's program folder, where it need not exist. The Windows style scans
// that folder only, so there the build is always the program folder's.
std::string neroEncoderPath(const NeroSettings& settings, const Job& job);

// One line of the Nero encoder for item i. The encoder is the build the settings choose
// (neroEncoderPath), whatever the scan of the Codec folder found.
std::string composeNeroCommand(const NeroSettings& settings, const Job& job, std::size_t i);

}  // namespace korvalen
