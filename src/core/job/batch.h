#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/path_style.h"

namespace korvalen {

// The batch file's name: temp.bat in the Windows style, temp.sh in the POSIX style.
std::string_view batchFileName(PathStyle style);

// The batch file's path: the program folder and the name joined with one separator.
std::string batchPath(std::string_view programFolder, PathStyle style);

// The batch file's text: every line followed by CR LF and each % doubled (Windows style), or
// by LF (POSIX style). Nothing else.
std::string batchText(const std::vector<std::string>& lines, PathStyle style);

// A command line holds a character that the batch file's code page cannot represent: the
// line would name a file that does not exist. The text names the item and the character.
class CodePageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A command line holds what no line of a batch can carry, which only a typed or pasted text
// can bring: a NUL byte (no program can be handed one, and the interpreter drops it, so that
// the characters around it meet), or in the Windows style a line break (the command
// interpreter would run what follows it as a command of its own). The text names the item.
class BatchLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The batch file's bytes: the lines in the host's batch code page, ended and escaped as
// batchText does it. lines[i] was composed for items[i]. Throws CodePageError for the first
// line the code page cannot hold, and BatchLineError for the first line that holds a NUL
// byte or, in the Windows style, a line break; it touches no file, so Convert stops before
// writing.
std::string encodeBatch(const Host& host, const std::vector<std::string>& lines,
                        const std::vector<std::string>& items, PathStyle style);

// The batch file's bytes for count items, as encodeBatch makes them from the lines that
// compose(i) returns for items 0 to count - 1 in turn. Each line goes into the text as soon
// as it is composed: the lines of a long list are never all held at once.
std::string composeBatch(const Host& host, std::size_t count,
                         const std::function<std::string(std::size_t i)>& compose,
                         const std::vector<std::string>& items, PathStyle style);

// Writes the batch text and launches it. With no file at path: write, launch, hide. With a
// file there: make it normal, write, hide, launch. A failed write throws and launches
// nothing.
void writeAndLaunch(Host& host, const std::string& path, const std::string& text, ShowCommand show);

}  // namespace korvalen
