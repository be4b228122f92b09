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
// move the cursor nor change the terminal; combining marks are composed onto the character
// before them where NFC would (see composeInPlace), as a terminal's fonts may drop them.
std::string printable(std::string_view utf8);

// The columns the printable text takes.
int displayWidth(std::string_view text);

// The printable text shortened in the middle with "…" so that it takes at most width columns;
// unchanged when it fits.
std::string fitWidth(std::string_view text, int width);

// The printable text without its first columns columns: what is left in sight of a line when
// that many columns at its start are written over. A wide character cut in two leaves a blank.
std::string afterColumns(std::string_view text, int columns);

// Whether the text holds a word: two letters in a row, of any script, as the C library's
// iswalpha says under a UTF-8 locale. A progress count or a ruler of dashes holds none.
bool hasWord(std::string_view text);

// The text padded with blanks to width columns (longer texts stay as they are).
std::string padRight(std::string_view text, int width);
std::string padLeft(std::string_view text, int width);

}  // namespace korvalen::batch
