#include "aac/faac_command.h"

#include <array>
#include <string_view>

namespace korvalen {
namespace {

// ComboBoxBand's item index to its fragment; any later index takes the last.
constexpr std::array<std::string_view, 4> kBands{" -c 8000", " -c 11000", " -c 16000", " -c 22050"};

// ComboBoxProfile's item index to its fragment; any later index takes the last.
constexpr std::array<std::string_view, 3> kObjectTypes{" --obj-type LC", " --obj-type Main",
                                                       " --obj-type LTP"};

// Indexes a fragment table; an index past its end (or none chosen) takes the last entry.
template <std::size_t N>
std::string_view fragmentOf(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? table[static_cast<std::size_t>(index)]
               : table[N - 1];
}

}  // namespace

std::string composeFaacCommand(const FaacSettings& s, const Job& job, std::size_t i) {
    std::string line = startLine(job.codecs.faac, job.style);
    if (s.vbr) {
        line += " -q ";
        line += std::to_string(s.quality);
    } else {
        appendValue(line, " -b ", s.abrBitrate, job.style);
    }
    line += fragmentOf(kBands, s.band);
    line += fragmentOf(kObjectTypes, s.objectType);
    if (s.forceMpeg) {
        line += " --mpeg-vers ";
        line += s.mpegVersion;
    }
    if (s.tns) {
        line += " --tns";
    }
    if (s.noMidSide) {
        line += " --no-midside";
    }
    line += s.blockType == FaacSettings::BlockType::Both      ? " --shortctl 0"
            : s.blockType == FaacSettings::BlockType::NoShort ? " --shortctl 1"
                                                              : " --shortctl 2";
    if (s.raw) {
        line += " -r";
    }
    appendInputFile(line, job, i);
    appendOutputFile(line, job, i, ".aac");
    return line;
}

}  // namespace korvalen
