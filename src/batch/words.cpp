#include "words.h"

#include <algorithm>
#include <array>

namespace korvalen::batch {
namespace {

// Unquoted, each of these makes the shell do more than part words.
constexpr std::string_view kActive = "$`*?[]{}|&;<>()\n";

// Reserved words of the POSIX shell and of bash as /bin/sh, which open a compound command or
// change the pipeline when they stand in the program's place.
constexpr std::array<std::string_view, 20> kReserved = {
    "!",   "{",  "}",  "case", "do",    "done",  "elif", "else", "esac", "fi",
    "for", "if", "in", "then", "until", "while", "[[",   "]]",   "time", "function",
};

}  // namespace

std::optional<std::vector<std::string>> readWords(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    // Whether the word holds a quoted character, and whether it holds an unquoted '='.
    bool quoted = false;
    bool equals = false;

    const auto endWord = [&] {
        if (!inWord) {
            return true;
        }
        if (words.empty()) {
            // In the program's place, NAME=value is an assignment and a reserved word opens a
            // compound command; neither names a program to run.
            if (equals) {
                return false;
            }
            if (!quoted && std::find(kReserved.begin(), kReserved.end(), word) != kReserved.end()) {
                return false;
            }
        }
        words.push_back(std::move(word));
        word.clear();
        inWord = quoted = equals = false;
        return true;
    };

    for (std::size_t at = 0; at < command.size(); ++at) {
        const char c = command[at];
        if (c == ' ' || c == '\t') {
            if (!endWord()) {
                return std::nullopt;
            }
            continue;
        }
        if (c == '\\') {
            if (at + 1 >= command.size()) {
                return std::nullopt;
            }
            ++at;
            if (command[at] == '\n') {
                // A line continuation: both characters vanish.
                continue;
            }
            word += command[at];
            quoted = true;
        } else if (c == '\'') {
            const std::size_t end = command.find('\'', at + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            word += command.substr(at + 1, end - at - 1);
            quoted = true;
            at = end;
        } else if (c == '"') {
            for (++at;; ++at) {
                if (at >= command.size()) {
                    return std::nullopt;
                }
                const char q = command[at];
                if (q == '"') {
                    break;
                }
                if (q == '$' || q == '`') {
                    return std::nullopt;
                }
                if (q == '\\' && at + 1 < command.size() &&
                    std::string_view("\\\"$`\n").find(command[at + 1]) != std::string_view::npos) {
                    ++at;
                    if (command[at] == '\n') {
                        continue;
                    }
                }
                word += command[at];
            }
            quoted = true;
        } else if (kActive.find(c) != std::string_view::npos) {
            return std::nullopt;
        } else if (!inWord && (c == '#' || c == '~')) {
            return std::nullopt;
        } else {
            if (c == '=' && !quoted) {
                equals = true;
            }
            word += c;
        }
        inWord = true;
    }
    if (!endWord()) {
        return std::nullopt;
    }
    return words;
}

}  // namespace korvalen::batch
