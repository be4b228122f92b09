/*
 * Builds a command line in a string the caller owns: startLine quotes the program path, and each
 * append helper adds to the end, so calls must come in command-line order.
 */
#include "codecs/command.h"

namespace korvalen {

std::string startLine(std::string_view programPath, PathStyle style) {
    std::string line;
    line.reserve(256);
    line += quoted(programPath, style);
    return line;
}

void appendInputFile(std::string& line, const Job& job, std::size_t i,
                     std::string_view optionWord) {
    // One blank goes before the option word but none after it, so a word that needs a gap before
    // its path must end in one.
    line += ' ';
    line += optionWord;
    line += quoted(job.items[i], job.style);
}

void appendOutputFile(std::string& line, const Job& job, std::size_t i, std::string_view extension,
                      std::string_view optionWord) {
    std::string path = job.outputFolder;
    path += separator(job.style);
    path += replaceExtension(fileNamePart(job.items[i], job.style), extension);
    line += ' ';
    line += optionWord;
    line += quoted(path, job.style);
}

void appendValue(std::string& line, std::string_view fragment, std::string_view value,
                 PathStyle style) {
    line += fragment;
    line += optionValue(value, style);
}

}  // namespace korvalen
