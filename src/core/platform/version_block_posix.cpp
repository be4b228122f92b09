/*
 * Reads the version block back out of an ELF executable and picks its FileVersion text.
 * readElfSection walks the file's section table through FileRanges, which refuses any range
 * outside the file. parse splits the section's bytes into entries that point into those bytes, and
 * query finds an entry by key. fileVersion chains these steps and answers "-" as soon as any step
 * yields nothing.
 */
#include <cstdio>
#include <fstream>

#include "platform/version_block.h"
#include "platform/version_block_posix.h"

namespace korvalen {
namespace version_block {
namespace {

// No version block comes near this; a larger section is not ours.
constexpr std::uint64_t kMaxSectionSize = 1u << 20;

constexpr std::uint32_t kNoBits = 8;              // SHT_NOBITS: a section with no file contents
constexpr std::uint16_t kExtendedIndex = 0xFFFF;  // SHN_XINDEX

// Builds the value from the most significant byte down; for the bytes 34 12 at width 2,
// little-endian gives 0x1234 and big-endian gives 0x3412.
std::uint64_t unsignedAt(std::string_view bytes, std::size_t offset, std::size_t width,
                         bool littleEndian) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte =
            static_cast<unsigned char>(bytes[littleEndian ? offset + width - 1 - i : offset + i]);
        value = (value << 8) | byte;
    }
    return value;
}

// Reads ranges of a file, refusing any that do not lie wholly inside it.
class FileRanges {
  public:
    // The size is taken once, when the file is opened; a file that fails to open keeps size_ at 0,
    // so every read is refused.
    explicit FileRanges(const std::string& path) : in_(path, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            const std::streamoff end = in_.tellg();
            size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        }
    }

    std::optional<std::string> read(std::uint64_t offset, std::uint64_t length) {
        // Testing offset against size_ - length, after length <= size_ is known, avoids the
        // overflow that offset + length could cause. A failed read leaves the stream failed, so
        // all later reads are refused too.
        if (!in_ || length > size_ || offset > size_ - length || length > kMaxSectionSize * 16) {
            return std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(length), '\0');
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(bytes.data(), static_cast<std::streamsize>(length));
        if (!in_) {
            return std::nullopt;
        }
        return bytes;
    }

  private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// Where the fields of the ELF file header and of a section header lie, for one class.
struct ElfLayout {
    std::size_t headerSize;
    std::size_t shoff, shoffWidth, shentsize, shnum, shstrndx;
    std::size_t sectionHeaderSize;
    std::size_t name, type, offset, size, link, wordWidth;
};
// The usual ELF offsets of e_shoff, e_shentsize, e_shnum and e_shstrndx, then of sh_name, sh_type,
// sh_offset, sh_size and sh_link; addresses and sizes are 4 bytes wide in class 1 and 8 bytes wide
// in class 2.
constexpr ElfLayout kElf32{52, 0x20, 4, 0x2E, 0x30, 0x32, 40, 0, 4, 0x10, 0x14, 0x18, 4};
constexpr ElfLayout kElf64{64, 0x28, 8, 0x3A, 0x3C, 0x3E, 64, 0, 4, 0x18, 0x20, 0x28, 8};

struct SectionHeader {
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint32_t link;
};

}  // namespace

std::optional<std::vector<Entry>> parse(std::string_view bytes) {
    std::size_t at = 0;
    // at never passes bytes.size(), so the subtraction cannot wrap.
    const auto take = [&](std::size_t length) -> std::optional<std::string_view> {
        if (length > bytes.size() - at) {
            return std::nullopt;
        }
        const std::string_view piece = bytes.substr(at, length);
        at += length;
        return piece;
    };
    const auto number = [&](std::size_t width) -> std::optional<std::uint32_t> {
        const std::optional<std::string_view> piece = take(width);
        if (!piece) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(unsignedAt(*piece, 0, width, true));
    };

    if (take(kMagic.size()) != kMagic || number(2) != kFormat) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> count = number(2);
    if (!count) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    // Each step runs only when the one before it succeeded, so a block cut short anywhere rejects
    // the whole block, while bytes after the last entry are ignored.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> keyLength = number(2);
        const std::optional<std::string_view> key =
            keyLength ? take(*keyLength) : std::optional<std::string_view>();
        const std::optional<std::uint32_t> valueLength =
            key ? number(4) : std::optional<std::uint32_t>();
        const std::optional<std::string_view> value =
            valueLength ? take(*valueLength) : std::optional<std::string_view>();
        if (!value) {
            return std::nullopt;
        }
        entries.push_back({*key, *value});
    }
    return entries;
}

std::optional<std::string_view> query(const std::vector<Entry>& entries, std::string_view key) {
    // With duplicate keys, later entries are never returned.
    for (const Entry& entry : entries) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> readElfSection(const std::string& path, std::string_view name) {
    FileRanges file(path);
    const std::optional<std::string> ident = file.read(0, 16);
    if (!ident || ident->substr(0, 4) !=
                      "\x7F"
                      "ELF") {
        return std::nullopt;
    }
    // Byte 4 gives the class (1 for 32-bit, 2 for 64-bit) and byte 5 the byte order (1 for
    // little-endian, 2 for big-endian).
    const char elfClass = (*ident)[4];
    const char byteOrder = (*ident)[5];
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2)) {
        return std::nullopt;
    }
    const ElfLayout& layout = elfClass == 1 ? kElf32 : kElf64;
    const bool little = byteOrder == 1;
    const std::optional<std::string> header = file.read(0, layout.headerSize);
    if (!header) {
        return std::nullopt;
    }
    const auto field = [little](std::string_view bytes, std::size_t offset, std::size_t width) {
        return unsignedAt(bytes, offset, width, little);
    };
    const std::uint64_t tableOffset = field(*header, layout.shoff, layout.shoffWidth);
    const std::uint64_t entrySize = field(*header, layout.shentsize, 2);
    std::uint64_t count = field(*header, layout.shnum, 2);
    std::uint64_t namesIndex = field(*header, layout.shstrndx, 2);
    // An offset of 0 means the file has no section table. An entry smaller than a section header
    // would let the field reads run past the entry.
    if (tableOffset == 0 || entrySize < layout.sectionHeaderSize) {
        return std::nullopt;
    }

    const auto sectionHeader = [&](std::string_view bytes) {
        return SectionHeader{
            static_cast<std::uint32_t>(field(bytes, layout.name, 4)),
            static_cast<std::uint32_t>(field(bytes, layout.type, 4)),
            field(bytes, layout.offset, layout.wordWidth),
            field(bytes, layout.size, layout.wordWidth),
            static_cast<std::uint32_t>(field(bytes, layout.link, 4)),
        };
    };
    // With many sections the count and the index of the names stand in section 0.
    if (count == 0 || namesIndex == kExtendedIndex) {
        const std::optional<std::string> first = file.read(tableOffset, entrySize);
        if (!first) {
            return std::nullopt;
        }
        const SectionHeader zero = sectionHeader(*first);
        count = count == 0 ? zero.size : count;
        namesIndex = namesIndex == kExtendedIndex ? zero.link : namesIndex;
    }
    // With count capped at 2^20 and entrySize at 65535, count * entrySize cannot overflow, and
    // FileRanges still refuses a table over 16 MiB.
    if (namesIndex >= count || count > kMaxSectionSize) {
        return std::nullopt;
    }
    const std::optional<std::string> table = file.read(tableOffset, count * entrySize);
    if (!table) {
        return std::nullopt;
    }
    const auto headerAt = [&](std::uint64_t index) {
        return sectionHeader(std::string_view(*table).substr(
            static_cast<std::size_t>(index * entrySize), static_cast<std::size_t>(entrySize)));
    };
    const auto contents = [&](const SectionHeader& section) -> std::optional<std::string> {
        // A NOBITS section takes up no bytes in the file, so its offset and size name nothing to
        // read.
        if (section.type == kNoBits || section.size > kMaxSectionSize) {
            return std::nullopt;
        }
        return file.read(section.offset, section.size);
    };

    const std::optional<std::string> names = contents(headerAt(namesIndex));
    if (!names) {
        return std::nullopt;
    }
    // Section 0 is the null entry and is skipped. A name offset past the string table is skipped
    // rather than failing the search.
    for (std::uint64_t i = 1; i < count; ++i) {
        const SectionHeader section = headerAt(i);
        if (section.name >= names->size()) {
            continue;
        }
        const std::string_view rest = std::string_view(*names).substr(section.name);
        // A name with no NUL runs to the table's end. The first matching section decides, even
        // when its contents cannot be read.
        if (rest.substr(0, rest.find('\0')) == name) {
            return contents(section);
        }
    }
    return std::nullopt;
}

}  // namespace version_block

std::string fileVersion(const std::string& executablePath) {
    namespace vb = version_block;
    const std::optional<std::string> section = vb::readElfSection(executablePath, vb::kSectionName);
    const std::optional<std::vector<vb::Entry>> entries =
        section ? vb::parse(*section) : std::nullopt;
    if (!entries) {
        return "-";
    }
    const std::optional<std::string_view> translation = vb::query(*entries, vb::kTranslationKey);
    if (!translation || translation->size() < 4) {
        return "-";
    }
    // Both halves are little-endian, as the block stores them: 0x0411 and 0x03a4 make the key
    // "\StringFileInfo\041103a4\FileVersion", which fits the 64-byte buffer.
    const auto language = static_cast<unsigned>(vb::unsignedAt(*translation, 0, 2, true));
    const auto codePage = static_cast<unsigned>(vb::unsignedAt(*translation, 2, 2, true));
    char key[64];
    std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\FileVersion", language, codePage);
    const std::optional<std::string_view> version = vb::query(*entries, key);
    if (!version) {
        return "-";
    }
    // The text ends at a terminating NUL, if the block carries one.
    return std::string(version->substr(0, version->find('\0')));
}

}  // namespace korvalen
