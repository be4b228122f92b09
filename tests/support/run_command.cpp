/*
 * Runs a sh command with its output and error captured in files in a temporary folder, which are
 * read back once it exits. The parentheses make the redirections cover a whole list, as in a; b.
 */
#include "support/run_command.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace korvalen::test {

CommandResult runCommand(const std::string& command) {
    const TempDir outputs;
    const std::string out = (outputs.path() / "out").string();
    const std::string err = (outputs.path() / "err").string();
    const int status = std::system(
        ("(" + command + ") >" + shellWord(out) + " 2>" + shellWord(err) + " </dev/null").c_str());
    // The exit code is also -1 when system could not run the shell at all.
    const int exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exitCode, readFile(out), readFile(err)};
}

std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

}  // namespace korvalen::test
