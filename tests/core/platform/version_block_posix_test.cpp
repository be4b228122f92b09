/*
 * Checks that fileVersion reads the FileVersion text stored under the first translation pair of a
 * version block carried in an ELF section, and gives "-" whenever it cannot. Each case describes a
 * file as an ElfSection; elfFile lays it out byte by byte in the chosen class and byte order, the
 * bytes are written to a temporary folder, and fileVersion reads them back. The blocks come from
 * version_block::encode through block, and their translation tables come from pairs.
 */
#include "platform/version_block_posix.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/host.h"
#include "platform/version_block.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

using version_block::Entry;
using version_block::kTranslationKey;

// ELF section types: one whose bytes are stored in the file, and one that takes no bytes in the
// file.
constexpr std::uint32_t kProgBits = 1;
constexpr std::uint32_t kNoBits = 8;

// Appends the low width bytes of value, most significant first unless little is set: put(out,
// 0x0102, 2, true) appends 02 then 01.
void put(std::string& out, std::uint64_t value, int width, bool little) {
    for (int i = 0; i < width; ++i) {
        const int shift = 8 * (little ? i : width - 1 - i);
        out += static_cast<char>((value >> shift) & 0xFFu);
    }
}

// The smallest ELF file that carries a section: a header, a ".text" section, the section
// of the given name, type and contents, the section names and the section header table.
struct ElfSection {
    // fileVersion looks only in a section of this name: the same block under .rodata reads as "-".
    std::string name = ".korvalen.version";
    std::string contents;
    std::uint32_t type = kProgBits;
    bool is64 = true;
    bool little = true;
};

// Offsets follow the order in which the parts are appended. For a 64-bit file with 10 bytes of
// contents and the default name, .text is at 64, the contents at 68, the 35 bytes of names at 78
// and the section table at 113.
std::string elfFile(const ElfSection& s) {
    const int word = s.is64 ? 8 : 4;
    const std::size_t headerSize = s.is64 ? 64 : 52;
    const std::string text = "\x90\x90\x90\xC3";
    // Offset 0 must hold the empty name. .text starts at 1, .shstrtab at 7 and the given name at
    // 17, the offsets the section headers below use.
    const std::string names = std::string("\0.text\0.shstrtab\0", 17) + s.name + '\0';
    const std::uint64_t textAt = headerSize;
    const std::uint64_t contentsAt = textAt + text.size();
    const std::uint64_t namesAt = contentsAt + s.contents.size();
    const std::uint64_t tableAt = namesAt + names.size();

    std::string out(
        "\x7F"
        "ELF");
    // The identification bytes: class 2 for 64-bit or 1 for 32-bit, data encoding 1 for little or
    // 2 for big endian, version 1, then zero padding to 16 bytes.
    out += static_cast<char>(s.is64 ? 2 : 1);
    out += static_cast<char>(s.little ? 1 : 2);
    out += '\x01';
    out.resize(16, '\0');
    put(out, 2, 2, s.little);   // an executable
    put(out, 62, 2, s.little);  // machine
    put(out, 1, 4, s.little);
    put(out, 0, word, s.little);  // entry
    put(out, 0, word, s.little);  // program headers
    // Where the section header table starts; it is written last, after all section contents.
    put(out, tableAt, word, s.little);
    put(out, 0, 4, s.little);
    put(out, headerSize, 2, s.little);
    put(out, 0, 2, s.little);
    put(out, 0, 2, s.little);
    // Size of one section header: 4 bytes each for name and type plus six words give 64 bytes in a
    // 64-bit file and 40 in a 32-bit one, matching what section writes.
    put(out, s.is64 ? 64 : 40, 2, s.little);
    put(out, 4, 2, s.little);  // sections
    put(out, 3, 2, s.little);  // the names are section 3
    out += text + s.contents + names;

    // Writes one section header: name offset, type, flags, address, offset, size, link, info,
    // alignment 1 and entry size 0.
    const auto section = [&](std::uint32_t name, std::uint32_t type, std::uint64_t offset,
                             std::uint64_t size) {
        put(out, name, 4, s.little);
        put(out, type, 4, s.little);
        put(out, 0, word, s.little);  // flags
        put(out, 0, word, s.little);  // address
        put(out, offset, word, s.little);
        put(out, size, word, s.little);
        put(out, 0, 4, s.little);
        put(out, 0, 4, s.little);
        put(out, 1, word, s.little);
        put(out, 0, word, s.little);
    };
    // Section 0 is the null entry ELF reserves. It is followed by .text, the tested section and
    // the string table of section names, type 3.
    section(0, 0, 0, 0);
    section(1, kProgBits, textAt, text.size());
    section(17, s.type, contentsAt, s.contents.size());
    section(7, 3, namesAt, names.size());
    return out;
}

// Encodes the entries into a version block in the order given.
std::string block(std::initializer_list<Entry> entries) {
    return version_block::encode(std::span<const Entry>(entries.begin(), entries.size()));
}

// Concatenates 4-byte translation pairs in order; the first one is the pair fileVersion reads.
std::string pairs(std::initializer_list<std::array<char, 4>> list) {
    std::string table;
    for (const auto& pair : list) {
        table.append(pair.data(), pair.size());
    }
    return table;
}

const std::string kJapanese = pairs({version_block::translationPair(0x0411, 0x03a4)});
const std::string kUsThenJapanese = pairs({version_block::translationPair(0x0409, 0x04b0),
                                           version_block::translationPair(0x0411, 0x03a4)});
// The key built from the first pair, with its hex digits in lower case.
constexpr std::string_view kJapaneseVersion = "\\StringFileInfo\\041103a4\\FileVersion";
constexpr std::string_view kUsVersion = "\\StringFileInfo\\040904b0\\FileVersion";

struct VersionCase {
    const char* name;
    ElfSection file;
    const char* version;
};

class FileVersionOf : public testing::TestWithParam<VersionCase> {};

TEST_P(FileVersionOf, AFileCarryingASection) {
    const VersionCase& c = GetParam();
    test::TempDir dir;
    const auto path = dir.write("program", elfFile(c.file));
    EXPECT_EQ(fileVersion(path.string()), c.version);
}

ElfSection withBlock(std::string contents) {
    ElfSection section;
    section.contents = std::move(contents);
    return section;
}

// Changes a copy. Captureless lambdas convert to the function pointer it takes.
ElfSection modified(ElfSection section, void (*change)(ElfSection&)) {
    change(section);
    return section;
}

// ProductVersion sits beside FileVersion, so a reader that took the wrong key would show 9.9.
const std::string kGood = block({{kTranslationKey, kJapanese},
                                 {"\\StringFileInfo\\041103a4\\ProductVersion", "9.9"},
                                 {kJapaneseVersion, "2.3.4.5"}});

// Under two pairs only the first one's FileVersion counts, with no fallback to the second. An
// upper-case key is not found, and the text stops at its first NUL. A cut block, plain text, a
// section without contents and a block in another section all read as "-".
INSTANTIATE_TEST_SUITE_P(
    Blocks, FileVersionOf,
    testing::Values(
        VersionCase{"TheFileVersionUnderTheFirstPair", withBlock(kGood), "2.3.4.5"},
        VersionCase{"ThirtyTwoBitBigEndianFile",
                    modified(withBlock(kGood),
                             [](ElfSection& s) {
                                 // A 32-bit big-endian file holding the same block reads the same.
                                 s.is64 = false;
                                 s.little = false;
                             }),
                    "2.3.4.5"},
        VersionCase{
            "OnlyTheFirstPairCounts",
            withBlock(block({{kTranslationKey, kUsThenJapanese}, {kJapaneseVersion, "2.3.4.5"}})),
            "-"},
        VersionCase{"TheFirstOfTwoPairs",
                    withBlock(block({{kTranslationKey, kUsThenJapanese},
                                     {kJapaneseVersion, "2.3.4.5"},
                                     {kUsVersion, "7.0"}})),
                    "7.0"},
        VersionCase{"NoTranslationTable", withBlock(block({{kJapaneseVersion, "2.3.4.5"}})), "-"},
        VersionCase{"AnEmptyTranslationTable",
                    withBlock(block({{kTranslationKey, ""}, {kJapaneseVersion, "2.3.4.5"}})), "-"},
        VersionCase{"NoFileVersionUnderThePair",
                    withBlock(block({{kTranslationKey, kJapanese},
                                     {"\\StringFileInfo\\041103a4\\ProductVersion", "9.9"}})),
                    "-"},
        VersionCase{"TheKeyIsWrittenInLowerCaseHex",
                    withBlock(block({{kTranslationKey, kJapanese},
                                     {"\\StringFileInfo\\041103A4\\FileVersion", "2.3.4.5"}})),
                    "-"},
        VersionCase{"TheTextEndsAtANul",
                    withBlock(block({{kTranslationKey, kJapanese},
                                     {kJapaneseVersion, std::string_view("1.0\0junk", 8)}})),
                    "1.0"},
        VersionCase{"ACutBlock", withBlock(kGood.substr(0, kGood.size() - 3)), "-"},
        VersionCase{"NotABlock", withBlock("1.1.8.0"), "-"},
        VersionCase{"ASectionWithoutContents",
                    modified(withBlock(kGood), [](ElfSection& s) { s.type = kNoBits; }), "-"},
        VersionCase{"ABlockInAnotherSection",
                    modified(withBlock(kGood), [](ElfSection& s) { s.name = ".rodata"; }), "-"}),
    [](const auto& row) { return row.param.name; });

// The test program itself carries the project's block.
TEST(FileVersion, OfTheRunningExecutableIsTheProjectVersion) {
    EXPECT_EQ(fileVersion(executablePath()), "1.1.8.0");
}

TEST(FileVersion, IsADashForFilesWithoutTheBlock) {
    test::TempDir dir;
    const std::string whole = elfFile(withBlock(kGood));
    ASSERT_EQ(fileVersion(dir.write("whole", whole).string()), "2.3.4.5");
    // Half of a valid file, an empty file, text, a missing path, a folder and an executable
    // without the section all give "-" rather than an error.
    EXPECT_EQ(fileVersion(dir.write("cut", whole.substr(0, whole.size() / 2)).string()), "-");
    EXPECT_EQ(fileVersion(dir.write("empty").string()), "-");
    EXPECT_EQ(fileVersion(dir.write("text", "KVVB 1.1.8.0\n").string()), "-");
    EXPECT_EQ(fileVersion((dir.path() / "absent").string()), "-");
    EXPECT_EQ(fileVersion(dir.path().string()), "-") << "a folder";
    EXPECT_EQ(fileVersion("/bin/sh"), "-") << "an executable built without the block";
}

}  // namespace
}  // namespace korvalen
