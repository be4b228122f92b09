/*
 * Keeps the language the program's texts are written in and the language it shows, each in a
 * function-local static. The shown language is read from the environment on first use.
 * setTextLanguage reads it again because languageOfLocale falls back to the text language, so the
 * fallback changes with it.
 */
#include "lang/language.h"

#include <cstdlib>

#include "lang/catalog.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace korvalen::lang {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string& texts() {
    static std::string language(kWindowTexts);
    return language;
}

std::string& current() {
    static std::string language = languageFromEnvironment();
    return language;
}

}  // namespace

const std::string& textLanguage() {
    return texts();
}

void setTextLanguage(std::string_view language) {
    texts() = std::string(language);
    current() = languageFromEnvironment();
}

std::string languageOfLocale(std::string_view locale) {
    for (const std::string_view language : catalogLanguages()) {
        // A catalog language matches only as a whole prefix followed by the end or one of _ . @ -:
        // "en_US.UTF-8" and "en" give "en", while "eng" does not.
        if (locale.starts_with(language) &&
            (locale.size() == language.size() ||
             std::string_view("_.@-").find(locale[language.size()]) != std::string_view::npos)) {
            return std::string(language);
        }
    }
    return textLanguage();
}

std::string languageFromEnvironment() {
    if (const std::string chosen = environment("KORVALEN_LANG"); !chosen.empty()) {
        return languageOfLocale(chosen);
    }
#ifdef _WIN32
    // The interface language's primary language, of those we carry a catalog for.
    switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
        case LANG_ENGLISH:
            return languageOfLocale("en");
        case LANG_JAPANESE:
            return languageOfLocale("ja");
        default:
            return textLanguage();
    }
#else
    // The first variable that is set and not empty decides, even when it names a language without
    // a catalog: LC_ALL set to "C" gives the text language without LANG being read.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = environment(name); !locale.empty()) {
            return languageOfLocale(locale);
        }
    }
    return textLanguage();
#endif
}

const std::string& currentLanguage() {
    return current();
}

void setCurrentLanguage(std::string_view language) {
    current() = std::string(language);
}

}  // namespace korvalen::lang
