#include "sliders/slider_texts.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "lang/catalog.h"

namespace korvalen {
namespace {

constexpr std::array<std::string_view, 4> kWavPackQualityTexts{N_("   高速"), N_("   普通"),
                                                               N_("  高品質"), N_("最高品質")};

// A quality slider's label: the standard position by name, the others as five blanks and
// the position.
std::string qualityText(int position, int standard, std::string_view standardName) {
    if (position == standard) {
        return std::string(standardName);
    }
    std::string text(5, ' ');
    text += std::to_string(position);
    return text;
}

}  // namespace

std::string cbrBitrateText(int position, int mpegVersion) {
    return std::string(cbrBitrateLabel(position, mpegVersion));
}

std::string lameQualityText(int position) {
    return qualityText(position, 5, N_("標準(5)"));
}

std::string lameVbrQualityText(int position) {
    return qualityText(position, 4, N_("標準(4)"));
}

std::string faacQualityText(int position) {
    return std::to_string(position);
}

std::string wavPackQualityText(int position) {
    if (position < 0 || position >= static_cast<int>(kWavPackQualityTexts.size())) {
        return {};
    }
    return std::string(kWavPackQualityTexts[static_cast<std::size_t>(position)]);
}

std::string wavPackNoiseShapingText(int position) {
    if (position == 10) {
        return N_("無効");
    }
    // (position - 10) / 10 with one decimal, written from whole tenths so that no rounding
    // of a binary fraction can creep in.
    const int tenths = position - 10;
    const int magnitude = std::abs(tenths);
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += std::to_string(magnitude % 10);
    return text;
}

std::string neroBitrateText(int position) {
    return std::to_string(position) + "kbps";
}

}  // namespace korvalen
