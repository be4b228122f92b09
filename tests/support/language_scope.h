#pragma once

#include <string>
#include <string_view>

#include "lang/language.h"

namespace korvalen::test {

// The program speaks a language for the life of the object, as the program whose texts are
// written in the given text language (the window's unless said); the language and text
// language before come back after. A window built meanwhile keeps its texts.
class LanguageScope {
  public:
    explicit LanguageScope(std::string_view language, std::string_view texts = lang::kWindowTexts)
        : saved_(lang::currentLanguage()), savedTexts_(lang::textLanguage()) {
        lang::setTextLanguage(texts);
        lang::setCurrentLanguage(language);
    }
    ~LanguageScope() {
        lang::setTextLanguage(savedTexts_);
        lang::setCurrentLanguage(saved_);
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

  private:
    std::string saved_;
    std::string savedTexts_;
};

// The runner speaks a language for the life of the object.
class RunnerLanguageScope : public LanguageScope {
  public:
    explicit RunnerLanguageScope(std::string_view language)
        : LanguageScope(language, lang::kRunnerTexts) {}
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
