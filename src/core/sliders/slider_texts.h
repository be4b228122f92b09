#pragma once

#include <array>
#include <string>
#include <string_view>

// What the value label beside each slider of the encoder panels shows at a position. The
// WavPack composer copies the noise-shaping text into its line, so these are data, not
// decoration.
namespace korvalen {

// LabelCBR by position: MPEG-1 (and the automatic version), then MPEG-2 and MPEG-2.5.
// Numbers below 100 carry one leading blank.
inline constexpr std::array<std::array<std::string_view, 2>, 14> kCbrTexts{{
    {" 32kbps", " 8kbps"},
    {" 40kbps", " 16kbps"},
    {" 48kbps", " 24kbps"},
    {" 56kbps", " 32kbps"},
    {" 64kbps", " 40kbps"},
    {" 80kbps", " 48kbps"},
    {" 96kbps", " 56kbps"},
    {"112kbps", " 64kbps"},
    {"128kbps", " 80kbps"},
    {"160kbps", " 96kbps"},
    {"192kbps", "112kbps"},
    {"224kbps", "128kbps"},
    {"256kbps", "144kbps"},
    {"320kbps", "160kbps"},
}};

// LabelCBR: the CBR bitrate of TrackBarCBR's position under an MPEG version (ComboBoxLame's
// item index): the MPEG-2 ladder for 1 and 2, the MPEG-1 ladder otherwise. Empty outside 0
// to 13. Constant, so that a table's start text is this text.
constexpr std::string_view cbrBitrateLabel(int position, int mpegVersion) {
    if (position < 0 || position >= static_cast<int>(kCbrTexts.size())) {
        return {};
    }
    const bool mpeg2 = mpegVersion == 1 || mpegVersion == 2;
    return kCbrTexts[static_cast<std::size_t>(position)][mpeg2 ? 1 : 0];
}

// cbrBitrateLabel as a string.
std::string cbrBitrateText(int position, int mpegVersion);

// LabelLame_q: TrackBarSpeed's position; the standard 5 is named.
std::string lameQualityText(int position);

// LabelLame_v: TrackBarVBR's position; the standard 4 is named.
std::string lameVbrQualityText(int position);

// LabelAAC: TrackBarAAC's position in decimal.
std::string faacQualityText(int position);

// LabelWV_q: the name of TrackBarWV's position 0 to 3; empty outside.
std::string wavPackQualityText(int position);

// LabelWV_sn: TrackBarWV_sn's position 0 to 20 as the noise shaping from -1.0 to 1.0 in
// tenths; 10 is "無効" (off).
std::string wavPackNoiseShapingText(int position);

// LabelNero: TrackBarNero's position in kbps.
std::string neroBitrateText(int position);

}  // namespace korvalen
