#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// The text the command interpreter hands on for a line of a batch file once it has taken its
// `%%` and carets: a caret outside quotes makes the next character plain and goes, `"` opens
// and closes a quoted part in which nothing is special. nullopt when the line holds anything
// else the interpreter acts on (a variable, a lone `%`, `&`, `|`, `<`, `>`, a block, `@`), or
// is blank.
std::optional<std::wstring> interpreterText(std::wstring_view line);

// The arguments a program's C runtime makes of its command line (argv[0] included): the
// program is read up to the closing quote or the first blank; in the other words a run of
// backslashes before `"` is halved, an odd one making the quote plain, and `""` inside quotes
// stands for one quote.
std::vector<std::wstring> runtimeArguments(std::wstring_view commandLine);

// The command line from which a C runtime makes exactly these arguments again; the program is
// quoted whole.
std::wstring runtimeCommandLine(const std::vector<std::wstring>& arguments);

// The arguments of a batch line that starts a program by its path (a name ending in .exe or
// .com that holds a backslash or a drive), as the program would get them from the command
// interpreter; nullopt for a line that only the interpreter can run.
std::optional<std::vector<std::wstring>> programArguments(std::wstring_view line);

}  // namespace korvalen::batch
