#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "codecs/command.h"

namespace korvalen {

// The WavPack decoder's switches, one per check box of the WavPack tab, named by the option
// letter. The boxes of c, cc, m, s, ss, v and w are hidden on the panel and stay unchecked,
// but keep their places in the line.
struct WvUnpackOptions {
    bool b = false;   // CheckBoxWV_b_decode
    bool c = false;   // CheckBoxWV_c_decode
    bool cc = false;  // CheckBoxWV_cc_decode
    bool d = false;   // CheckBoxWV_d_decode
    bool i = false;   // CheckBoxWV_i_decode
    bool m = false;   // CheckBoxWV_m_decode
    bool q = false;   // CheckBoxWV_q_decode
    bool r = false;   // CheckBoxWV_r_decode
    bool s = false;   // CheckBoxWV_s_decode
    bool ss = false;  // CheckBoxWV_ss_decode
    bool t = false;   // CheckBoxWV_t_decode
    bool v = false;   // CheckBoxWV_v_decode
    bool w = false;   // CheckBoxWV_w_decode
    bool y = false;   // CheckBoxWV_y_decode
    bool operator==(const WvUnpackOptions&) const = default;
};

// The state of the decode panel's controls that the decoder lines read. Defaults are the
// controls' start-up values.
struct DecodeSettings {
    bool lameNoHeader = false;  // CheckBoxDecode_t
    bool lameByteSwap = false;  // CheckBoxDecode_x
    bool check = true;          // CheckBoxDecode_check: read by Convert only, for the window
    WvUnpackOptions wvUnpack;
    bool ttaExtensible = false;   // CheckBoxTTA_decode_d
    bool ttaQuiet = false;        // CheckBoxTTA_s_decode
    bool ttaDeleteInput = false;  // CheckBoxTTA_u_decode
    bool operator==(const DecodeSettings&) const = default;
};

// The extension of item i's file-name part in upper case (ASCII letters only), full stop
// included; empty when the name has no full stop.
std::string decodeItemExtension(const Job& job, std::size_t i);

// The line of item i with the decoder its extension calls for: ".MP3" lame, ".WV" wvunpack,
// ".TTA" ttaenc, anything else (no extension too) the Nero decoder.
std::string composeDecodeCommand(const DecodeSettings& settings, const Job& job, std::size_t i);

// The decoder lines of item i. Each writes the file-name part of the item with ".wav" as its
// extension into the output folder. In the POSIX style the wvunpack line gives that file
// after " -o ", as wvunpack there requires.
std::string composeLameDecodeCommand(const DecodeSettings& settings, const Job& job, std::size_t i);
std::string composeWvUnpackCommand(const DecodeSettings& settings, const Job& job, std::size_t i);
std::string composeTtaDecodeCommand(const DecodeSettings& settings, const Job& job, std::size_t i);
std::string composeNeroDecodeCommand(const Job& job, std::size_t i);

}  // namespace korvalen
