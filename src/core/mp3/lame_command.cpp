/*
 * Builds the LAME line for one item by appending, in order, the bitrate mode, the resampling
 * frequency, the quality and flag options, then the input and the .mp3 output. The MPEG version
 * picks the CBR ladder and, through limitPairOf, which limit lists the -B and -b indexes read.
 * With the automatic version, the frequency comes from ComboBoxLame_re. Indexes outside their
 * tables add nothing.
 */
#include "mp3/lame_command.h"

#include <cctype>

namespace korvalen {
namespace {

// The last entry of every limit list; choosing it leaves that limit out of the line.
constexpr std::string_view kAuto = "自動";

// " --resample " values of the fixed versions, by version and frequency-list item.
constexpr std::array<std::array<std::string_view, 3>, 3> kResample{{
    {"32", "44", "48"},  // ComboBoxLame1
    {"16", "22", "24"},  // ComboBoxLame2
    {"8", "11", "12"},   // ComboBoxLame25
}};

// The values of ComboBoxLame_re's entries in kHz, as the list shows them.
constexpr std::array<std::string_view, 9> kAutoResample{"8",  "11.025", "12",   "16", "22.05",
                                                        "24", "32",     "44.1", "48"};

// ComboBoxMode's item index to the letter of -m; any other index is automatic.
constexpr std::string_view kChannelModes = "msjfdi";

// Drops every case-insensitive "kbps" run wherever it stands, so "128kbps" gives "128".
std::string withoutKbps(std::string_view entry) {
    std::string result;
    for (std::size_t i = 0; i < entry.size();) {
        const bool kbps = entry.size() - i >= 4 &&
                          std::tolower(static_cast<unsigned char>(entry[i])) == 'k' &&
                          std::tolower(static_cast<unsigned char>(entry[i + 1])) == 'b' &&
                          std::tolower(static_cast<unsigned char>(entry[i + 2])) == 'p' &&
                          std::tolower(static_cast<unsigned char>(entry[i + 3])) == 's';
        if (kbps) {
            i += 4;
        } else {
            result += entry[i++];
        }
    }
    return result;
}

// Writes the fragment and one digit only for positions 0 to 9; outside that range neither is
// written.
void appendDigit(std::string& line, std::string_view fragment, int position) {
    if (position >= 0 && position <= 9) {
        line += fragment;
        line += static_cast<char>('0' + position);
    }
}

// Position 8 with the automatic version reads the MPEG-1 ladder and gives " -b 128"; with MPEG-2
// the same position gives " -b 80".
void appendCbrBitrate(std::string& line, const LameSettings& s) {
    if (s.cbrPosition >= 0 && s.cbrPosition < 14) {
        line += " -b ";
        line += std::to_string(cbrLadder(s.mpegVersion)[static_cast<std::size_t>(s.cbrPosition)]);
    }
}

void appendLimit(std::string& line, std::string_view fragment, int pair, int index) {
    const auto& entries = limitListEntries(pair);
    // An index outside the list and the 自動 entry both leave the limit out; any other entry goes in
    // without its unit, e.g. " -B 320".
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return;
    }
    const std::string_view entry = entries[static_cast<std::size_t>(index)];
    if (entry == kAuto) {
        return;
    }
    line += fragment;
    line += withoutKbps(entry);
}

// -B, -b and -F of ABR and VBR: the maximum, the minimum, and the minimum forced on silence.
void appendBitrateLimits(std::string& line, const LameSettings& s) {
    const int pair = limitPairOf(s);
    const auto p = static_cast<std::size_t>(pair);
    appendLimit(line, " -B ", pair, s.maxIndex[p]);
    // The length change tells whether -b was written, and -F is added only then.
    const std::size_t before = line.size();
    appendLimit(line, " -b ", pair, s.minIndex[p]);
    if (s.limitMin && line.size() != before) {
        line += " -F";
    }
}

void appendBitrateMode(std::string& line, const LameSettings& s, PathStyle style) {
    switch (s.mode) {
        case LameSettings::Mode::Cbr:
            if (s.freeFormat) {
                // Free format takes the edit's text as its bitrate instead of a ladder position.
                appendValue(line, " --freeformat -b ", s.freeFormatBitrate, style);
            } else {
                appendCbrBitrate(line, s);
            }
            return;
        case LameSettings::Mode::Abr:
            appendValue(line, " --abr ", s.abrBitrate, style);
            appendBitrateLimits(line, s);
            return;
        case LameSettings::Mode::Vbr:
            appendDigit(line, " -V ", s.vbrPosition);
            line += s.vbrOld ? " --vbr-old" : " --vbr-new";
            if (s.tagRemove) {
                line += " -t";
            }
            appendBitrateLimits(line, s);
            return;
    }
}

void appendSamplingFrequency(std::string& line, const LameSettings& s) {
    if (s.mpegVersion >= 0 && s.mpegVersion <= 2) {
        const auto version = static_cast<std::size_t>(s.mpegVersion);
        // item is the chosen version's frequency-list index. 0 and 1 pick the first two columns
        // and every other value picks the third, so MPEG-2 with the default {1, 2, 2} gives "
        // --resample 24".
        const int item = s.frequency[version];
        line += " --resample ";
        line += kResample[version][item == 0 ? 0 : item == 1 ? 1 : 2];
    } else if (s.autoFrequency >= 0 &&
               static_cast<std::size_t>(s.autoFrequency) < kAutoResample.size()) {
        line += " --resample ";
        line += kAutoResample[static_cast<std::size_t>(s.autoFrequency)];
    }
}

void appendQualityOptions(std::string& line, const LameSettings& s, PathStyle style) {
    appendDigit(line, " -q ", s.speedPosition);
    line += " -m ";
    // Index 2, the default, gives "-m j"; an index below 0 or from 6 up gives "a".
    line += s.channelMode >= 0 && static_cast<std::size_t>(s.channelMode) < kChannelModes.size()
                ? kChannelModes[static_cast<std::size_t>(s.channelMode)]
                : 'a';
    if (s.noAth) {
        line += " --noath";
    }
    if (s.athShort) {
        line += " --athshort";
    }
    if (s.athOnly) {
        line += " --athonly";
    }
    if (s.athLower) {
        appendValue(line, " --athlower ", s.athLowerBy, style);
    }
    if (s.iso) {
        line += " --strictly-enforce-ISO";
    }
    // --nohist needs both checkboxes; with check cleared, noHistogram is ignored.
    if (s.noHistogram && s.check) {
        line += " --nohist";
    }
    if (s.copyright) {
        line += " -c";
    }
    if (s.copy) {
        line += " -o";
    }
    if (s.errorProtection) {
        line += " -pt";
    }
    if (s.noReservoir) {
        line += " --nores";
    }
    // Both are always written: de-emphasis 1 gives -e 5, 2 gives -e c, and any other gives -e n.
    // ReplayGain 0 is fast, 1 is accurate, and any other gives --noreplaygain.
    line += s.deEmphasis == 1 ? " -e 5" : s.deEmphasis == 2 ? " -e c" : " -e n";
    line += s.replayGain == 0   ? " --replaygain-fast"
            : s.replayGain == 1 ? " --replaygain-accurate"
                                : " --noreplaygain";
}

}  // namespace

// MPEG-2 (1) and MPEG-2.5 (2) share the lower ladder; every other value uses the MPEG-1 ladder.
const std::array<int, 14>& cbrLadder(int mpegVersion) {
    return mpegVersion == 1 || mpegVersion == 2 ? kCbrBitratesMpeg2 : kCbrBitratesMpeg1;
}

int limitPairOf(const LameSettings& settings) {
    switch (settings.mpegVersion) {
        case 0:
            return 0;
        case 1:
        case 2:
            return 1;
        default:
            // With the automatic version the panel's pair is used, and an out-of-range pair falls
            // back to 2, the automatic lists.
            return settings.autoLimitLists < 0 || settings.autoLimitLists > 2
                       ? 2
                       : settings.autoLimitLists;
    }
}

std::string composeLameCommand(const LameSettings& settings, const Job& job, std::size_t i) {
    std::string line = startLine(job.codecs.lame, job.style);
    appendBitrateMode(line, settings, job.style);
    appendSamplingFrequency(line, settings);
    appendQualityOptions(line, settings, job.style);
    appendInputFile(line, job, i);
    appendOutputFile(line, job, i, ".mp3");
    return line;
}

}  // namespace korvalen
