/*
 * Splits a line into words the way sh would, but accepts only lines that need no expansion. At the
 * first construct that would expand, join lines or change meaning, it stops. It then returns the
 * words so far, with a fault naming the construct and its byte offset.
 */
#include "support/shell_words.h"

#include <utility>

namespace korvalen::test {

ShellWords shellWords(std::string_view line) {
    ShellWords result;
    std::string word;
    bool inWord = false;
    // Returns a copy of result with the fault set, so the words returned are those finished before
    // the fault.
    const auto fail = [&](std::string fault, std::size_t at) {
        result.fault = fault + " at byte " + std::to_string(at);
        return result;
    };
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == ' ' || c == '\t') {
            if (inWord) {
                result.words.push_back(std::exchange(word, {}));
                inWord = false;
            }
            continue;
        }
        if (c == '\\') {
            if (at + 1 >= line.size() || line[at + 1] == '\n') {
                return fail("a backslash that joins lines", at);
            }
            word += line[++at];
        } else if (c == '\'') {
            const auto end = line.find('\'', at + 1);
            if (end == std::string_view::npos) {
                return fail("an unclosed single quote", at);
            }
            // Everything up to the next single quote is taken literally. at then lands on the
            // closing quote, and the loop's increment steps past it.
            word += line.substr(at + 1, end - at - 1);
            at = end;
        } else if (c == '"') {
            for (++at;; ++at) {
                if (at >= line.size()) {
                    return fail("an unclosed double quote", at);
                }
                const char q = line[at];
                if (q == '"') {
                    break;
                }
                if (q == '$' || q == '`') {
                    return fail("an expansion in double quotes", at);
                }
                // Inside double quotes a backslash escapes only \, ", $, ` and a newline. Before
                // any other byte it stays, so "a\b" gives a\b.
                if (q == '\\' && at + 1 < line.size() &&
                    std::string_view("\\\"$`\n").find(line[at + 1]) != std::string_view::npos) {
                    if (line[at + 1] == '\n') {
                        return fail("a backslash that joins lines", at);
                    }
                    ++at;
                }
                word += line[at];
            }
        } else if (c == '\n' || c == '\r') {
            // A carriage return is a plain character to the shell, but no line needs one bare.
            return fail("a line break outside quotes", at);
        } else if (std::string_view("$`*?[{}|&;<>()").find(c) != std::string_view::npos) {
            return fail(std::string("an unquoted '") + c + "'", at);
        } else if (!inWord && (c == '#' || c == '~')) {
            return fail(std::string("an unquoted '") + c + "' beginning a word", at);
        } else {
            word += c;
        }
        // Set even after quotes that add nothing, so '' or "" makes an empty word.
        inWord = true;
    }
    // Adds the word that the end of the line, rather than a blank, ended.
    if (inWord) {
        result.words.push_back(word);
    }
    return result;
}

}  // namespace korvalen::test
