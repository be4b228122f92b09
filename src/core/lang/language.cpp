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

std::string& current() {
    static std::string language = languageFromEnvironment();
    return language;
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    for (const std::string_view language : catalogLanguages()) {
        if (locale.starts_with(language) &&
            (locale.size() == language.size() ||
             std::string_view("_.@-").find(locale[language.size()]) != std::string_view::npos)) {
            return std::string(language);
        }
    }
    return std::string(kSourceLanguage);
}

std::string languageFromEnvironment() {
    if (const std::string chosen = environment("KORVALEN_LANG"); !chosen.empty()) {
        return languageOfLocale(chosen);
    }
#ifdef _WIN32
    // The interface language's primary language; English is the one we carry a catalog for.
    if (PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_ENGLISH) {
        return languageOfLocale("en");
    }
    return std::string(kSourceLanguage);
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = environment(name); !locale.empty()) {
            return languageOfLocale(locale);
        }
    }
    return std::string(kSourceLanguage);
#endif
}

const std::string& currentLanguage() {
    return current();
}

void setCurrentLanguage(std::string_view language) {
    current() = std::string(language);
}

}  // namespace korvalen::lang
