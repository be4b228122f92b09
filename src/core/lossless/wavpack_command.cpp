/*
 * Builds the wavpack line for one item. Lossless mode adds one quality fragment from kQuality.
 * Hybrid mode adds the bitrate, its switches and noise shaping instead. The switches shared by
 * both modes follow in a fixed order, then the input and the output.
 */
#include "lossless/wavpack_command.h"

#include <array>
#include <string_view>

namespace korvalen {
namespace {

// The fragments of TrackBarWV's positions, fastest first; the normal mode needs none.
constexpr std::array<std::string_view, 4> kQuality{" -f", "", " -h", " -hh"};

void appendIf(std::string& line, bool condition, std::string_view fragment) {
    if (condition) {
        line += fragment;
    }
}

// The bitrate always comes first; the shaping slider's off position gives -s0, and any other
// position gives its label's text.
void appendHybridOptions(std::string& line, const WavPackSettings& s, PathStyle style) {
    appendValue(line, " -b", s.bitrate, style);
    appendIf(line, s.correctionFile, " -c");
    appendIf(line, s.bestCompression, " -cc");
    appendIf(line, s.noiseCalculation, " -n");
    appendIf(line, s.newRiffHeader, " -r");
    if (s.noiseShaping == kNoNoiseShaping) {
        line += " -s0";
    } else {
        appendValue(line, " -s", s.noiseShapingText, style);
    }
}

}  // namespace

std::string composeWavPackCommand(const WavPackSettings& s, const Job& job, std::size_t i) {
    std::string line = startLine(job.codecs.wavPack, job.style);
    if (s.lossless) {
        // quality must index kQuality: position 3 gives " -hh", position 1 adds nothing, and an
        // out-of-range value adds no quality switch.
        if (s.quality >= 0 && static_cast<std::size_t>(s.quality) < kQuality.size()) {
            line += kQuality[static_cast<std::size_t>(s.quality)];
        }
    } else {
        appendHybridOptions(line, s, job.style);
    }
    // Only 1 to 6 make a switch, so 4 gives " -x4"; 0 or any other value adds none.
    if (s.extraMode >= 1 && s.extraMode <= 6) {
        line += " -x";
        line += static_cast<char>('0' + s.extraMode);
    }
    appendIf(line, s.selfExtracting, " -e");
    // 0 means joint stereo on and gives -j1; every other value gives -j0.
    line += s.jointStereo == 0 ? " -j1" : " -j0";
    appendIf(line, s.ignoreLength, " -i");
    if (s.blockSizeGiven) {
        appendValue(line, " --blocksize=", s.blockSize, job.style);
    }
    appendIf(line, s.md5, " -m");
    appendIf(line, s.copyTimeStamp, " -t");
    appendIf(line, s.deleteInput, " -d");
    appendIf(line, s.quiet, " -q");
    appendIf(line, s.yesToAll, " -y");
    appendInputFile(line, job, i);
    appendOutputFile(line, job, i, s.selfExtracting ? ".exe" : ".wv",
                     job.style == PathStyle::Posix ? "-o " : "");
    return line;
}

}  // namespace korvalen
