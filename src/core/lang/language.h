#pragma once

#include <string>
#include <string_view>

// Which language a program speaks. Each program writes its texts in one language and reads
// the catalogs of po/ for every other (lang/catalog.h): the window's texts are Japanese and
// po/en.po gives them in English; the runner's texts are English and po/ja.po gives them in
// Japanese.
namespace korvalen::lang {

// The language the window's texts are written in: it reads en.po under English.
inline constexpr std::string_view kWindowTexts = "ja";
// The language the runner's (korvalen-batch's) texts are written in: it reads ja.po under
// Japanese.
inline constexpr std::string_view kRunnerTexts = "en";

// The language this program's texts are written in: kWindowTexts unless the program set
// another at its start.
const std::string& textLanguage();
// Says which language this program's texts are written in, and reads the user's language
// again under it. A program calls it first thing; tests to speak as the runner does.
void setTextLanguage(std::string_view language);

// The language a locale name asks for ("en_US.UTF-8" gives "en"): the language of a catalog
// the program carries, or the program's text language for C, POSIX and any other.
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
