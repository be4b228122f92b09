#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen::test {

// How /bin/sh reads one line of a batch, for the plain lines the composers write: blanks and
// tabs part words; single quotes, double quotes and backslashes quote as the shell has it.
// Anything else the shell would act on is a fault of the line: an unquoted line break, an
// expansion ($, `), a pattern (* ? [), a brace, an operator (| & ; < > ( )), a comment, a
// tilde at the start of a word, or an unclosed quote.
struct ShellWords {
    std::vector<std::string> words;
    std::string fault;  // empty when the line is plain
};
ShellWords shellWords(std::string_view line);

}  // namespace korvalen::test
