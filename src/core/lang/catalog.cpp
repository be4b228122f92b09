/*
 * Reads the compiled message catalogs that the program embeds and uses the current language's
 * catalog to translate texts both ways. MoReader checks the magic number, reads 32-bit words in
 * the byte order the magic shows, and checks each string lies inside the bytes. The Catalog
 * constructor walks the source and translation tables in step. catalogOf parses every embedded
 * catalog once and hands out pointers into that static list, which translate and untranslate reach
 * through currentCatalog on each call.
 */
#include "lang/catalog.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "lang/embedded_catalogs.h"
#include "lang/language.h"

namespace korvalen::lang {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

class MoReader {
  public:
    explicit MoReader(std::span<const unsigned char> bytes) : bytes_(bytes) {
        // word(0) reads little-endian while swapped_ is still false, so kMagic means a
        // little-endian file and kSwappedMagic a big-endian one.
        const std::uint32_t magic = word(0);
        if (magic != kMagic && magic != kSwappedMagic) {
            throw std::runtime_error("not a compiled message catalog");
        }
        swapped_ = magic == kSwappedMagic;
    }

    std::uint32_t word(std::size_t offset) const {
        // Compared as size minus offset so that offset + 4 cannot overflow; an offset past the end
        // throws instead of reading.
        if (offset > bytes_.size() || bytes_.size() - offset < 4) {
            throw std::runtime_error("a compiled message catalog ends early");
        }
        std::array<std::uint32_t, 4> b{};
        for (std::size_t i = 0; i < 4; ++i) {
            b[i] = bytes_[offset + i];
        }
        const std::uint32_t little = b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24);
        const std::uint32_t big = b[3] | (b[2] << 8) | (b[1] << 16) | (b[0] << 24);
        return swapped_ ? big : little;
    }

    // The string that the table entry at offset describes: its length, then its offset.
    std::string_view string(std::size_t entry) const {
        const std::size_t length = word(entry);
        const std::size_t offset = word(entry + 4);
        // The string's terminating NUL must lie inside the bytes, which needs size - offset >
        // length; a length near the size limit fails this test instead of wrapping.
        if (offset > bytes_.size() || bytes_.size() - offset <= length ||
            bytes_[offset + length] != 0) {
            throw std::runtime_error("a string of a compiled message catalog lies outside it");
        }
        return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
    }

  private:
    std::span<const unsigned char> bytes_;
    bool swapped_ = false;
};

// A plural entry holds its forms apart by NUL; the first form stands for the text.
std::string_view firstForm(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

Catalog::Catalog(std::span<const unsigned char> mo) {
    const MoReader reader(mo);
    const std::uint32_t count = reader.word(8);
    const std::uint32_t sources = reader.word(12);
    const std::uint32_t translations = reader.word(16);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each table entry is 8 bytes, a length word then an offset word; the index is multiplied
        // in size_t so a large count does not wrap at 32 bits.
        const std::string_view source = firstForm(reader.string(sources + std::size_t{8} * i));
        const std::string_view translation =
            firstForm(reader.string(translations + std::size_t{8} * i));
        // The empty source holds the catalog's header; an empty translation is none.
        if (source.empty() || translation.empty()) {
            continue;
        }
        // emplace keeps the first of equal keys, so when two sources share one translation,
        // source() gives the one listed first.
        translations_.emplace(source, translation);
        sources_.emplace(translation, source);
    }
}

std::string_view Catalog::find(std::string_view source) const {
    const auto found = translations_.find(source);
    return found != translations_.end() ? found->second : std::string_view();
}

std::string_view Catalog::source(std::string_view translation) const {
    const auto found = sources_.find(translation);
    return found != sources_.end() ? found->second : translation;
}

std::vector<std::string_view> catalogLanguages() {
    std::vector<std::string_view> languages;
    for (const EmbeddedCatalog& embedded : kEmbeddedCatalogs) {
        languages.push_back(embedded.language);
    }
    return languages;
}

const Catalog* catalogOf(std::string_view language) {
    // Parsed once on first use, in kEmbeddedCatalogs order, so index i names the same language in
    // both lists; a malformed catalog throws from here, and the next call tries the initialisation
    // again.
    static const std::vector<Catalog> catalogs = [] {
        std::vector<Catalog> read;
        for (const EmbeddedCatalog& embedded : kEmbeddedCatalogs) {
            read.emplace_back(embedded.mo);
        }
        return read;
    }();
    for (std::size_t i = 0; i < kEmbeddedCatalogs.size(); ++i) {
        if (kEmbeddedCatalogs[i].language == language) {
            return &catalogs[i];
        }
    }
    return nullptr;
}

const Catalog* currentCatalog() {
    const std::string& language = currentLanguage();
    return language == textLanguage() ? nullptr : catalogOf(language);
}

std::string_view translate(std::string_view source) {
    const Catalog* catalog = currentCatalog();
    if (catalog == nullptr) {
        return source;
    }
    const std::string_view translation = catalog->find(source);
    return translation.empty() ? source : translation;
}

std::string_view untranslate(std::string_view shown) {
    const Catalog* catalog = currentCatalog();
    return catalog != nullptr ? catalog->source(shown) : shown;
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    const std::string_view* next = values.begin();
    std::size_t from = 0;
    // Each "{}" takes the next value until the values run out, and from moves past the placeholder
    // so a value holding "{}" is not filled in: fillIn("{} and {}", {"a"}) gives "a and {}".
    for (std::size_t at = text.find("{}"); at != std::string_view::npos && next != values.end();
         at = text.find("{}", from)) {
        filled += text.substr(from, at - from);
        filled += *next++;
        from = at + 2;
    }
    filled += text.substr(from);
    return filled;
}

}  // namespace korvalen::lang
