// The executable's own version block, made from the project version when it is built. Each
// executable compiles this file once; the about window reads the block back from the file.

#include <algorithm>

#include "platform/version_block_posix.h"

#define KORVALEN_TEXT_(x) #x
#define KORVALEN_TEXT(x) KORVALEN_TEXT_(x)

namespace korvalen::version_block {
namespace {

constexpr std::string_view kVersion = KORVALEN_TEXT(KORVALEN_VERSION_MAJOR) "." KORVALEN_TEXT(
    KORVALEN_VERSION_MINOR) "." KORVALEN_TEXT(KORVALEN_VERSION_PATCH) "." KORVALEN_TEXT(KORVALEN_VERSION_TWEAK);

// Japanese, code page 932.
constexpr auto kJapanese = translationPair(0x0411, 0x03a4);

constexpr Entry kEntries[] = {
    {kTranslationKey, {kJapanese.data(), kJapanese.size()}},
    {"\\StringFileInfo\\041103a4\\ProductName", "Korvalen"},
    {"\\StringFileInfo\\041103a4\\ProductVersion", kVersion},
    {"\\StringFileInfo\\041103a4\\FileVersion", kVersion},
};

constexpr std::size_t kSize = encode(kEntries).size();

constexpr std::array<char, kSize> blockBytes() {
    std::array<char, kSize> bytes{};
    const std::string encoded = encode(kEntries);
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
    return bytes;
}

// Kept although nothing refers to it: it is read from the file, not from memory.
[[gnu::used, gnu::section(".korvalen.version")]] constexpr std::array<char, kSize> kBlock =
    blockBytes();

}  // namespace
}  // namespace korvalen::version_block
