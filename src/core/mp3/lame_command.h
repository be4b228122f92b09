#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "codecs/command.h"

namespace korvalen {

// The state of the MP3 panel's controls that the LAME line reads. Defaults are the
// controls' start-up values.
struct LameSettings {
    enum class Mode { Cbr, Abr, Vbr };

    Mode mode = Mode::Cbr;                  // the checked one of RadioButtonCBR/ABR/VBR
    int mpegVersion = 3;                    // ComboBoxLame: MPEG-1, MPEG-2, MPEG-2.5, 自動
    int cbrPosition = 8;                    // TrackBarCBR
    bool freeFormat = false;                // CheckBoxCBR_format
    std::string freeFormatBitrate = "8";    // EditCBR_format
    std::string abrBitrate = "128";         // EditABR
    int vbrPosition = 4;                    // TrackBarVBR
    bool vbrOld = true;                     // RadioButtonVBR_OLD
    bool tagRemove = false;                 // CheckBoxTagRemove
    std::array<int, 3> frequency{1, 2, 2};  // ComboBoxLame1, ComboBoxLame2, ComboBoxLame25
    int autoFrequency = 9;                  // ComboBoxLame_re
    int autoLimitLists = 2;  // the limit pair shown with 自動: 0, 1 or 2 (see below)
    std::array<int, 3> maxIndex{14, 14, 18};  // ComboBoxMax, ComboBoxMax2, ComboBoxMax3
    std::array<int, 3> minIndex{14, 14, 18};  // ComboBoxMin, ComboBoxMin2, ComboBoxMin3
    bool limitMin = false;                    // CheckBoxLimitMin

    int speedPosition = 5;         // TrackBarSpeed
    int channelMode = 2;           // ComboBoxMode
    bool noAth = false;            // CheckBoxNoATH
    bool athShort = false;         // CheckBoxATHshort
    bool athOnly = false;          // CheckBoxATHonly
    bool athLower = false;         // CheckBoxATHlower
    std::string athLowerBy = "0";  // EditATH
    bool iso = false;              // CheckBoxISO
    bool noHistogram = false;      // CheckBoxNohist
    bool check = true;             // CheckBoxCheck
    bool copyright = false;        // CheckBox_c
    bool copy = false;             // CheckBox_o
    bool errorProtection = false;  // CheckBox_p
    bool noReservoir = false;      // CheckBox_nores
    int deEmphasis = 0;            // ComboBoxDe_emphasis
    int replayGain = 0;            // ComboBoxGain
    bool operator==(const LameSettings&) const = default;
};

// The CBR bitrate ladders in kbps: MPEG-1 (and the automatic version), then MPEG-2 and
// MPEG-2.5. The slider position indexes them.
inline constexpr std::array<int, 14> kCbrBitratesMpeg1{32,  40,  48,  56,  64,  80,  96,
                                                       112, 128, 160, 192, 224, 256, 320};
inline constexpr std::array<int, 14> kCbrBitratesMpeg2{8,  16, 24, 32,  40,  48,  56,
                                                       64, 80, 96, 112, 128, 144, 160};

// The ladder of an MPEG version (ComboBoxLame's item index).
const std::array<int, 14>& cbrLadder(int mpegVersion);

// The entries of the limit lists: ComboBoxMax/Min (MPEG-1), ComboBoxMax2/Min2 (MPEG-2 and
// MPEG-2.5), ComboBoxMax3/Min3 (automatic). The last entry is "自動".
inline constexpr std::array<std::string_view, 15> kLimitEntriesMpeg1{
    "32kbps",  "40kbps",  "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps", "112kbps",
    "128kbps", "160kbps", "192kbps", "224kbps", "256kbps", "320kbps", "自動"};
inline constexpr std::array<std::string_view, 15> kLimitEntriesMpeg2{
    "8kbps",  "16kbps", "24kbps",  "32kbps",  "40kbps",  "48kbps",  "56kbps", "64kbps",
    "80kbps", "96kbps", "112kbps", "128kbps", "144kbps", "160kbps", "自動"};
inline constexpr std::array<std::string_view, 19> kLimitEntriesAutomatic{
    "8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",  "48kbps",  "56kbps",
    "64kbps",  "80kbps",  "96kbps",  "112kbps", "128kbps", "144kbps", "160kbps",
    "192kbps", "224kbps", "256kbps", "320kbps", "自動"};

// The entries of a pair of limit lists: 0 MPEG-1, 1 MPEG-2 and MPEG-2.5, 2 (or any other)
// automatic.
constexpr std::span<const std::string_view> limitListEntries(int pair) {
    return pair == 0   ? std::span<const std::string_view>(kLimitEntriesMpeg1)
           : pair == 1 ? std::span<const std::string_view>(kLimitEntriesMpeg2)
                       : std::span<const std::string_view>(kLimitEntriesAutomatic);
}

// The limit pair that goes with an MPEG version; with the automatic version the pair the
// panel shows is used.
int limitPairOf(const LameSettings& settings);

// The entries of ComboBoxLame_re; --resample takes the number of each but 自動.
inline constexpr std::array<std::string_view, 10> kAutoFrequencyEntries{
    "8kHz",  "11.025kHz", "12kHz",   "16kHz", "22.05kHz",
    "24kHz", "32kHz",     "44.1kHz", "48kHz", "自動"};

// One LAME line for item i.
std::string composeLameCommand(const LameSettings& settings, const Job& job, std::size_t i);

}  // namespace korvalen
