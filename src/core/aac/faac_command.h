#pragma once

#include <cstddef>
#include <string>

#include "codecs/command.h"

namespace korvalen {

// The state of the FAAC panel's controls that the faac line reads. Defaults are the
// controls' start-up values.
struct FaacSettings {
    enum class BlockType { Both, NoShort, NoLong };

    bool vbr = true;                        // RadioButtonAAC_vbr; otherwise ABR
    int quality = 100;                      // TrackBarAAC
    std::string abrBitrate = "128";         // EditAAC_abr
    int band = 2;                           // ComboBoxBand
    int objectType = 0;                     // ComboBoxProfile
    bool forceMpeg = false;                 // CheckBoxMpeg
    std::string mpegVersion = "2";          // ComboBoxMpeg's text
    bool tns = false;                       // CheckBoxTNS
    bool noMidSide = false;                 // CheckBoxMidside
    BlockType blockType = BlockType::Both;  // RadioButtonAAC_both/_noshort/_nolong
    bool raw = false;                       // CheckBoxRAW
    bool operator==(const FaacSettings&) const = default;
};

// One faac line for item i.
std::string composeFaacCommand(const FaacSettings& settings, const Job& job, std::size_t i);

}  // namespace korvalen
