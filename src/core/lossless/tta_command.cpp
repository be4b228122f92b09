/*
 * Builds the ttaenc line for item i: the encoder, -e, then -u and -s when their settings are set,
 * the input and a .tta output.
 */
#include "lossless/tta_command.h"

namespace korvalen {

std::string composeTtaCommand(const TtaSettings& settings, const Job& job, std::size_t i) {
    std::string line = startLine(job.codecs.ttaEnc, job.style);
    line += " -e ";
    if (settings.deleteInput) {
        line += " -u ";
    }
    if (settings.silent) {
        line += " -s ";
    }
    appendInputFile(line, job, i);
    appendOutputFile(line, job, i, ".tta");
    return line;
}

}  // namespace korvalen
