#pragma once

#include <string>

namespace korvalen::test {

// What a shell command did: its exit code (-1 when a signal ended it) and its two outputs.
struct CommandResult {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the command with /bin/sh and waits for it.
CommandResult runCommand(const std::string& command);

// The text as one word for /bin/sh: in single quotes.
std::string shellWord(const std::string& text);

}  // namespace korvalen::test
