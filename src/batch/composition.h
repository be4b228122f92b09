#pragma once

#include <string>

namespace korvalen::batch {

// The character that a character and the one after it compose to under NFC (a kana and its
// voicing mark U+3099 or U+309A, a Latin, Greek or Cyrillic letter and its accent), or 0 when
// they do not compose. Hangul jamo are left as they are: they take the columns of their
// syllables as they stand.
char32_t composePair(char32_t first, char32_t second);

// Composes the text as NFC does for the pairs composePair knows, each mark onto the character
// before it (also onto one it has just composed with): what a terminal's fonts draw whole where
// they may drop a combining mark. For display only.
void composeInPlace(std::u32string& text);

}  // namespace korvalen::batch
