/*
 * Shared pieces of every encoder and decoder line: the quoted program path, the quoted input item,
 * the quoted output path made from the item, and values the user typed, each quoted or escaped for
 * the job's path style.
 */
#include "codecs/command.h"

namespace korvalen {

std::string startLine(std::string_view programPath, PathStyle style) {
    std::string line;
    line.reserve(256);
    appendQuoted(line, {programPath}, style);
    return line;
}

void appendInputFile(std::string& line, const Job& job, std::size_t i,
                     std::string_view optionWord) {
    line += ' ';
    line += optionWord;
    appendQuoted(line, {job.items[i]}, job.style);
}

void appendOutputFile(std::string& line, const Job& job, std::size_t i, std::string_view extension,
                      std::string_view optionWord) {
    // The extension is cut off by its length: in the POSIX style "song.flac" with ".wav" gives
    // "<outputFolder>/song.wav". A name without a full stop is kept whole.
    const std::string_view name = fileNamePart(job.items[i], job.style);
    const char separatorChar = separator(job.style);
    line += ' ';
    line += optionWord;
    appendQuoted(line,
                 {job.outputFolder, std::string_view(&separatorChar, 1),
                  name.substr(0, name.size() - extensionOf(name).size()), extension},
                 job.style);
}

void appendValue(std::string& line, std::string_view fragment, std::string_view value,
                 PathStyle style) {
    line += fragment;
    line += optionValue(value, style);
}

}  // namespace korvalen
