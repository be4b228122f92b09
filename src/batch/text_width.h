#pragma once

#include <string>
#include <string_view>

namespace korvalen::batch {

// The columns a terminal gives one character, as the C library's wcwidth says under a UTF-8
// locale (whatever the user's locale is): 2 for East Asian wide and fullwidth characters, 0 for
// combining marks, the medial and final jamo of decomposed hangul and zero-width characters, 1
// for the rest and for characters not yet assigned.
int columnsOf(char32_t character);

// The UTF-8 text fit to be written to a terminal: control characters (a line break or an
// escape in a file name) and bytes that are not UTF-8 become U+FFFD, so the text can neither
// move the cursor nor change the terminal.
std::string printable(std::string_view utf8);

// The columns the printable text takes.
int displayWidth(std::string_view text);

// The printable text shortened in the middle with "…" so that it takes at most width columns;
// unchanged when it fits.
std::string fitWidth(std::string_view text, int width);

// The text padded with blanks to width columns (longer texts stay as they are).
std::string padRight(std::string_view text, int width);
std::string padLeft(std::string_view text, int width);

}  // namespace korvalen::batch
