#pragma once

#include <cstddef>
#include <string>

#include "codecs/command.h"
#include "sliders/slider_texts.h"

namespace korvalen {

// The noise-shaping slider's position that turns shaping off; the line then carries -s0.
inline constexpr int kNoNoiseShaping = 10;

// The state of the WavPack panel's controls that the wavpack line reads. Defaults are the
// controls' start-up values.
struct WavPackSettings {
    bool lossless = true;                // RadioButtonWV_loss; hybrid mode otherwise
    int quality = 2;                     // TrackBarWV
    std::string bitrate = "320";         // EditWV
    bool correctionFile = false;         // CheckBoxWV_c
    bool bestCompression = false;        // CheckBoxWV_cc
    bool noiseCalculation = false;       // CheckBoxWV_n
    bool newRiffHeader = false;          // CheckBoxWV_r
    int noiseShaping = kNoNoiseShaping;  // TrackBarWV_sn
    // LabelWV_sn: the value the line carries for a position other than kNoNoiseShaping.
    std::string noiseShapingText = wavPackNoiseShapingText(kNoNoiseShaping);
    int extraMode = 0;            // ComboBoxWV_extra
    bool selfExtracting = false;  // CheckBoxWV_self
    int jointStereo = 0;          // ComboBoxWV_j: 0 on, 1 off
    bool ignoreLength = false;    // CheckBoxWV_i
    bool blockSizeGiven = false;  // CheckBoxWV_blocksize
    std::string blockSize = "1";  // EditWV_blocksize
    bool md5 = false;             // CheckBoxWV_m
    bool copyTimeStamp = false;   // CheckBoxWV_t
    bool deleteInput = false;     // CheckBoxWV_d
    bool quiet = false;           // CheckBoxWV_q
    bool yesToAll = false;        // CheckBoxWV_y
    bool operator==(const WavPackSettings&) const = default;
};

// One wavpack line for item i: quality (lossless mode) or bitrate, hybrid options and noise
// shaping (hybrid mode), then the options of both modes, the input and the output, named
// ".wv", or ".exe" for self-extracting output. The output follows -o in the POSIX style,
// where wavpack reads every further plain name as another input.
std::string composeWavPackCommand(const WavPackSettings& settings, const Job& job, std::size_t i);

}  // namespace korvalen
