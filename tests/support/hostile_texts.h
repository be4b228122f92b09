#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvalen::test {

// A name or value that tries to break out of its place on a command line.
struct Hostile {
    const char* label;
    std::string text;
};

void PrintTo(const Hostile& hostile, std::ostream* out);

// The hostile texts, each with a label fit for a test name. Every one is also used as a folder
// name, so none holds a slash. The long ones make a file name of 255 bytes with ".wav".
const std::vector<Hostile>& hostileTexts();

}  // namespace korvalen::test
