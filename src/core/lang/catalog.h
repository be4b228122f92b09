#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Marks a text of the program's text language (lang/language.h) for the catalogs where it
// stands in a table or a constant; translate() gives it in the user's language where it is used.
#define N_(text) text

namespace korvalen::lang {

// One language's translations, read from a compiled catalog (a .mo file's bytes, which the
// build embeds). The texts stay in those bytes: they must outlive the catalog.
class Catalog {
  public:
    Catalog() = default;
    // Throws std::runtime_error when the bytes are not a whole compiled catalog.
    explicit Catalog(std::span<const unsigned char> mo);

    // The translation of a source text; empty when the catalog has none.
    std::string_view find(std::string_view source) const;
    // The source text whose translation this is; the text itself when none is.
    std::string_view source(std::string_view translation) const;
    std::size_t size() const { return translations_.size(); }

  private:
    std::unordered_map<std::string_view, std::string_view> translations_;
    std::unordered_map<std::string_view, std::string_view> sources_;
};

// The languages whose catalogs the build embeds (po/*.po).
std::vector<std::string_view> catalogLanguages();
// The catalog the build embeds for a language; null for any other.
const Catalog* catalogOf(std::string_view language);
// The catalog that translate() reads: the current language's (lang/language.h), null when
// that is the language the program's texts are written in or one without a catalog.
const Catalog* currentCatalog();

// A text of the program's text language in the current language: its translation, or the
// text itself where the catalog has none.
std::string_view translate(std::string_view source);
// What the program's text language wrote for a text that the current language shows: the
// reverse of translate(), for a shown text that is read back.
std::string_view untranslate(std::string_view shown);

// The text with each "{}" replaced by the next value, in order; a "{}" beyond the values
// stays as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace korvalen::lang
