#pragma once

// The version block of our executables on systems without version resources: the build
// puts it into an ELF section of its own, and fileVersion reads it back from the file.
//
// A block is little-endian: the magic "KVVB", a 16-bit format number (1), a 16-bit count of
// entries, then each entry as a 16-bit key length, the key, a 32-bit value length and the
// value. Keys are paths such as "\VarFileInfo\Translation" (whose value is a table of 16-bit
// language and code page pairs) and "\StringFileInfo\041103a4\FileVersion" (UTF-8 text).
// Bytes after the last entry are padding.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen::version_block {

inline constexpr std::string_view kSectionName = ".korvalen.version";
inline constexpr std::string_view kMagic = "KVVB";
inline constexpr std::uint16_t kFormat = 1;
inline constexpr std::string_view kTranslationKey = "\\VarFileInfo\\Translation";

struct Entry {
    std::string_view key;
    std::string_view value;
};

namespace detail {

constexpr void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFFu);
    out += static_cast<char>(value >> 8);
}

constexpr void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFFu));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace detail

// One language and code page pair of a translation table.
constexpr std::array<char, 4> translationPair(std::uint16_t language, std::uint16_t codePage) {
    return {static_cast<char>(language & 0xFFu), static_cast<char>(language >> 8),
            static_cast<char>(codePage & 0xFFu), static_cast<char>(codePage >> 8)};
}

// The bytes of a block holding these entries, in their order. Usable at compile time, so
// that the build can embed the block as a constant.
constexpr std::string encode(std::span<const Entry> entries) {
    std::string out(kMagic);
    detail::put16(out, kFormat);
    detail::put16(out, static_cast<std::uint16_t>(entries.size()));
    for (const Entry& entry : entries) {
        detail::put16(out, static_cast<std::uint16_t>(entry.key.size()));
        out += entry.key;
        detail::put32(out, static_cast<std::uint32_t>(entry.value.size()));
        out += entry.value;
    }
    return out;
}

// The entries of a block; nothing when the bytes do not begin with a whole block. The
// entries look into bytes.
std::optional<std::vector<Entry>> parse(std::string_view bytes);

// The value of the first entry with that key; nothing when no entry has it.
std::optional<std::string_view> query(const std::vector<Entry>& entries, std::string_view key);

// The contents of the section of that name in an ELF file (32 or 64 bits, either byte
// order); nothing when the file cannot be read, is not ELF, or has no such section.
std::optional<std::string> readElfSection(const std::string& path, std::string_view name);

}  // namespace korvalen::version_block
