#pragma once

#include <cstddef>
#include <string_view>

namespace korvalen::batch {

// What the text functions ask of the platform about one character, as the C library says under
// a UTF-8 locale on POSIX, and from the system's own tables on Windows. Hold a CharacterScope
// while calling them.
class CharacterScope {
  public:
    CharacterScope();
    ~CharacterScope();
    CharacterScope(const CharacterScope&) = delete;
    CharacterScope& operator=(const CharacterScope&) = delete;

  private:
    void* before_ = nullptr;
};

// Decodes the UTF-8 character at at and moves past it; bytes that are not UTF-8 give U+FFFD and
// move one byte, a NUL byte moves one byte too.
char32_t decodeCharacter(std::string_view text, std::size_t& at);

// The columns a terminal or console gives the character: 2 for East Asian wide and fullwidth
// characters, 0 for combining and zero-width ones, 1 for the rest and for unassigned ones.
int characterColumns(char32_t c);

// Whether the character is a letter of any script.
bool isLetter(char32_t c);

}  // namespace korvalen::batch
