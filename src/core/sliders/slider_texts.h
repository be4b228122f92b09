#pragma once

#include <string>

// What the value label beside each slider of the encoder panels shows at a position. The
// WavPack composer copies the noise-shaping text into its line, so these are data, not
// decoration.
namespace korvalen {

// LabelCBR: the CBR bitrate of TrackBarCBR's position under an MPEG version (ComboBoxLame's
// item index): the MPEG-2 ladder for 1 and 2, the MPEG-1 ladder otherwise. Empty outside 0
// to 13.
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
