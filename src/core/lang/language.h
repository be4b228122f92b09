#pragma once

#include <string>
#include <string_view>

// Which language the program speaks. Japanese is the program's own language: its texts are
// written in it, and every other language is a catalog of translations (lang/catalog.h).
namespace korvalen::lang {

// The program's own language, whose texts need no catalog.
inline constexpr std::string_view kSourceLanguage = "ja";

// The language a locale name asks for ("en_US.UTF-8" gives "en"): the language of a catalog
// the program carries, or the program's own for C, POSIX, Japanese and any other.
std::string languageOfLocale(std::string_view locale);

// The user's language: KORVALEN_LANG when set, else LC_ALL, LC_MESSAGES and LANG in that
// order on POSIX (the first that is set and not empty), the user's interface language on
// Windows.
std::string languageFromEnvironment();

// The language the program speaks now: the user's, read once, unless set.
const std::string& currentLanguage();
// Makes the program speak this language from now on (a test, or a choice of the user's).
void setCurrentLanguage(std::string_view language);

}  // namespace korvalen::lang
