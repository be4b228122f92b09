#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/codec_discovery.h"
#include "platform/path_style.h"

namespace korvalen {

// What every composer reads besides its own settings: the input list of the current format,
// the output folder text, the codec paths, the program folder and the path style.
struct Job {
    std::vector<std::string> items;
    std::string outputFolder;
    CodecPaths codecs;
    std::string programFolder;
    PathStyle style = hostPathStyle();
};

// A line begins with the quoted program path; an empty path gives two double quotes.
std::string startLine(std::string_view programPath, PathStyle style);

// Appends a blank, the opening piece (such as " -if " without its blank, or nothing) and
// item i quoted.
void appendInputFile(std::string& line, const Job& job, std::size_t i,
                     std::string_view optionWord = {});

// Appends a blank, the option word, and the quoted output path: the output folder text, a
// separator, and the file-name part of item i with its extension replaced by extension.
void appendOutputFile(std::string& line, const Job& job, std::size_t i, std::string_view extension,
                      std::string_view optionWord = {});

// Appends fragment and then a value the user typed, made safe for the interpreter.
void appendValue(std::string& line, std::string_view fragment, std::string_view value,
                 PathStyle style);

}  // namespace korvalen
