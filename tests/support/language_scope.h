#pragma once

#include <string>
#include <string_view>

#include "lang/language.h"

namespace korvalen::test {

// The program speaks a language for the life of the object; the one before comes back after.
// A window built meanwhile keeps its texts.
class LanguageScope {
  public:
    explicit LanguageScope(std::string_view language) : saved_(lang::currentLanguage()) {
        lang::setCurrentLanguage(language);
    }
    ~LanguageScope() { lang::setCurrentLanguage(saved_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

  private:
    std::string saved_;
};

// Whether the text holds a Japanese character: kana, a CJK ideograph, a full-width form or
// the ideographic punctuation and blank.
inline bool hasJapanese(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Every such character is three bytes in UTF-8, led by E3 to E9 or EF.
        if ((lead >= 0xe3 && lead <= 0xe9) || lead == 0xef) {
            return true;
        }
    }
    return false;
}

}  // namespace korvalen::test
