#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// The lines a terminal would show once the output has been written to it, as printable text:
// escape sequences (CSI, OSC, DCS and the other strings, single-character escapes, and their
// one-character C1 forms) are removed whole; a line that redraws itself after a carriage
// return, backspaces, cursor-up or an erase shows only as it was drawn last; a tab becomes
// blanks to the next tab stop. A carriage return followed by less text than it would write over
// is no redraw but part of a message (a batch line ending in CR LF gives a file name one): it
// stays in sight as U+FFFD. Other control characters become U+FFFD too; blanks at line ends and
// blank lines at the end go.
std::vector<std::string> screenLines(std::string_view output);

}  // namespace korvalen::batch
