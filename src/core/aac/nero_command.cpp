/*
 * Builds one command line for the AAC encoder from panel settings. neroEncoderPath picks the
 * encoder build, and composeNeroCommand then appends the rate mode, an optional profile, the
 * flags, and the input and output files after -if and -of.
 */
#include "aac/nero_command.h"

#include <array>

#include "codecs/codec_discovery.h"

namespace korvalen {
namespace {

// ComboBoxNeroProfile's item index to its fragment; 自動 (and anything unknown) adds none.
constexpr std::array<std::string_view, 4> kProfiles{"", " -lc", " -he", " -hev2"};

// Called only in ABR mode. The period goes through appendValue because the user typed it, and an
// empty period is written as 0.
void appendTwoPass(std::string& line, const NeroSettings& s, PathStyle style) {
    if (!s.twoPass) {
        return;
    }
    line += " -2pass";
    if (s.twoPassPeriod) {
        appendValue(line, " -2passperiod ", s.period.empty() ? "0" : s.period, style);
    }
}

}  // namespace

std::string neroEncoderPath(const NeroSettings& settings, const Job& job) {
    // The build that the scan found for the chosen variant wins; without one, the path is formed
    // in the program folder's Codec folder whether or not the file is there.
    const std::string& found =
        settings.sse2 ? job.codecs.neroEncSse2Found : job.codecs.neroEncPlainFound;
    if (!found.empty()) {
        return found;
    }
    return codecPath(job.programFolder, settings.sse2 ? "neroAacEnc_SSE2" : "neroAacEnc",
                     job.style);
}

std::string composeNeroCommand(const NeroSettings& s, const Job& job, std::size_t i) {
    std::string line = startLine(neroEncoderPath(s, job), job.style);
    switch (s.mode) {
        case NeroSettings::Mode::Vbr:
            appendValue(line, " -q ", s.quality, job.style);
            break;
        case NeroSettings::Mode::Abr:
            line += " -br ";
            // The bitrate is held in kbps and the switch takes bits per second, so 128 becomes
            // 128000.
            line += std::to_string(s.bitrate * 1000);
            appendTwoPass(line, s, job.style);
            break;
        case NeroSettings::Mode::Cbr:
            line += " -cbr ";
            line += std::to_string(s.bitrate * 1000);
            break;
    }
    // Index 0 adds an empty fragment; a negative or past-the-end index adds nothing.
    if (s.profile >= 0 && static_cast<std::size_t>(s.profile) < kProfiles.size()) {
        line += kProfiles[static_cast<std::size_t>(s.profile)];
    }
    if (s.hintTrack) {
        line += " -hinttrack";
    }
    if (s.ignoreLength) {
        line += " -ignorelength";
    }
    appendInputFile(line, job, i, "-if ");
    appendOutputFile(line, job, i, ".mp4", "-of ");
    return line;
}

}  // namespace korvalen
