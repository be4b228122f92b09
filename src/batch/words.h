#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// The words /bin/sh makes of one command, for commands built only of plain words, words in
// double quotes (where \ escapes \ " $ ` and a line break), words in single quotes and
// backslash escapes; blanks and tabs part the words. nullopt for a command that holds anything
// else the shell would act on: an expansion ($ `), a pattern (* ? [), an operator
// (| & ; < > ( )), a brace, a comment or tilde beginning a word, an unquoted line break, an
// unclosed quote, a backslash at the very end, or in the program's place an assignment or a
// reserved word.
std::optional<std::vector<std::string>> readWords(std::string_view command);

}  // namespace korvalen::batch
