/*
 * Checks the path helpers that take a PathStyle: taking the file name from a path, replacing its
 * last extension, quoting a path for a batch file or a POSIX shell, and escaping option values.
 * Each helper is given its style explicitly, so both sets of rules are tested in one run. The
 * expectations fix which characters count as separators in each style and which characters are
 * escaped, and how.
 */
#include "platform/path_style.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

struct NameCase {
    const char* name;
    const char* path;
    PathStyle style;
    const char* fileName;
    const char* asMp3;
};

class FileNamePart : public testing::TestWithParam<NameCase> {};

TEST_P(FileNamePart, TakesTheNameAfterTheLastSeparatorAndReplacesOnlyTheLastExtension) {
    const NameCase& c = GetParam();
    // fileNamePart returns a view into c.path, which stays valid because the row's literal
    // outlives the case.
    const std::string_view name = fileNamePart(c.path, c.style);
    EXPECT_EQ(name, c.fileName);
    // Only the last stop of the name is cut, so a stop in a folder such as My.Music is never used,
    // and a name that is only .wav becomes .mp3.
    EXPECT_EQ(replaceExtension(name, ".mp3"), c.asMp3);
}

// Windows style ends the folder part at a backslash or at a drive colon (C:song.wav gives
// song.wav). In POSIX style both characters are ordinary parts of the name.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileNamePart,
    testing::Values(
        NameCase{"WindowsTwoStops", R"(C:\in\b.c.wav)", PathStyle::Windows, "b.c.wav", "b.c.mp3"},
        NameCase{"WindowsNoExtension", R"(C:\in\noext)", PathStyle::Windows, "noext", "noext.mp3"},
        NameCase{"WindowsOnlyExtension", R"(C:\in\.wav)", PathStyle::Windows, ".wav", ".mp3"},
        NameCase{"WindowsDriveColon", "C:song.wav", PathStyle::Windows, "song.wav", "song.mp3"},
        NameCase{"WindowsStopInFolderOnly", R"(C:\My.Music\track)", PathStyle::Windows, "track",
                 "track.mp3"},
        NameCase{"WindowsNoSeparator", "song.wav", PathStyle::Windows, "song.wav", "song.mp3"},
        // 表 is 0x95 0x5C in code page 932; in UTF-8 no byte of it is a separator.
        NameCase{"WindowsDoubleByteName", "C:\\in\\表.wav", PathStyle::Windows, "表.wav", "表.mp3"},
        NameCase{"WindowsSoundOfJapaneseName", "C:\\音楽\\ソ.wav", PathStyle::Windows, "ソ.wav",
                 "ソ.mp3"},
        NameCase{"PosixTwoStops", "/in/b.c.wav", PathStyle::Posix, "b.c.wav", "b.c.mp3"},
        NameCase{"PosixNoExtension", "/in/noext", PathStyle::Posix, "noext", "noext.mp3"},
        NameCase{"PosixOnlyExtension", "/in/.wav", PathStyle::Posix, ".wav", ".mp3"},
        NameCase{"PosixBackslashIsPartOfTheName", R"(/in/a\b.wav)", PathStyle::Posix, R"(a\b.wav)",
                 R"(a\b.mp3)"},
        NameCase{"PosixColonIsPartOfTheName", "/in/a:b.wav", PathStyle::Posix, "a:b.wav",
                 "a:b.mp3"},
        NameCase{"PosixDoubleByteName", "/in/表.wav", PathStyle::Posix, "表.wav", "表.mp3"}),
    [](const auto& row) { return row.param.name; });

TEST(Quoted, LeavesWindowsTextUnchangedButForDoubledQuotes) {
    // Only the surrounding quotes are added; %, $, `, & and the redirection characters pass
    // through unchanged.
    EXPECT_EQ(quoted(R"(C:\a b\100%$`&^|<>.wav)", PathStyle::Windows),
              R"("C:\a b\100%$`&^|<>.wav")");
    EXPECT_EQ(quoted("", PathStyle::Windows), R"("")");
    // Only a typed folder text can hold one; to the command interpreter all stays quoted.
    EXPECT_EQ(quoted(R"(D:\x" & del y & "z\a.mp3)", PathStyle::Windows),
              R"("D:\x"" & del y & ""z\a.mp3")");
}

TEST(Quoted, EscapesWhatTheShellReadsInsideDoubleQuotes) {
    // Exactly the four characters still special to the shell inside double quotes (\, ", $ and `)
    // get a backslash; % and ' are left alone.
    EXPECT_EQ(quoted(R"(/a b/$x`y`"z"\w%'.wav)", PathStyle::Posix),
              R"("/a b/\$x\`y\`\"z\"\\w%'.wav")");
    EXPECT_EQ(quoted("", PathStyle::Posix), R"("")");
}

TEST(Quoted, LeadsATextThatBeginsWithADashByTheCurrentFolder) {
    EXPECT_EQ(quoted("-out/a.mp3", PathStyle::Posix), R"("./-out/a.mp3")");
    EXPECT_EQ(quoted(R"(-out\a.mp3)", PathStyle::Windows), R"(".\-out\a.mp3")");
    EXPECT_EQ(quoted("/in/-a.wav", PathStyle::Posix), R"("/in/-a.wav")");
}

// Each of the four characters, wherever it stands in a path of any length (the search passes
// several bytes at a time), and next to multi-byte characters.
TEST(Quoted, EscapesASpecialWhereverItStandsInAPath) {
    const std::string filler = "/音楽/表 a.wav";
    // Every length from 1 to 27 and every position within it, so a special falls at each offset of
    // whatever stride the search takes.
    for (std::size_t length = 1; length <= 27; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const char special : {'\\', '"', '$', '`'}) {
                std::string text;
                for (std::size_t k = 0; k < length; ++k) {
                    // filler is taken byte by byte, so multi-byte characters are cut and a special
                    // can land beside a partial one.
                    text += k == at ? special : filler[k % filler.size()];
                }
                const std::string expected =
                    '"' + text.substr(0, at) + '\\' + text.substr(at) + '"';
                ASSERT_EQ(quoted(text, PathStyle::Posix), expected)
                    << "length " << length << ", at " << at;
            }
        }
    }
    EXPECT_EQ(quoted(R"($$$$$$$$$"\\`)", PathStyle::Posix), R"("\$\$\$\$\$\$\$\$\$\"\\\\\`")");
}

TEST(OptionValue, KeepsOrdinaryValuesAndEscapesShellSyntaxInPosix) {
    EXPECT_EQ(optionValue("128", PathStyle::Posix), "128");
    EXPECT_EQ(optionValue("0.500", PathStyle::Posix), "0.500");
    EXPECT_EQ(optionValue("", PathStyle::Posix), "");
    // Outside quotes the shell reads ;, (, ), $ and ` as syntax, so each gets a backslash; plain
    // digits and stops are kept.
    EXPECT_EQ(optionValue("1;touch x", PathStyle::Posix), R"(1\;touch x)");
    EXPECT_EQ(optionValue("$(id)`id`", PathStyle::Posix), R"(\$\(id\)\`id\`)");
}

TEST(OptionValue, KeepsOrdinaryValuesAndPutsACaretBeforeTheInterpretersOperatorsInWindows) {
    EXPECT_EQ(optionValue("128", PathStyle::Windows), "128");
    EXPECT_EQ(optionValue("0.500", PathStyle::Windows), "0.500");
    // ;, parentheses and % are not escaped in Windows style.
    EXPECT_EQ(optionValue("1;touch x (2) %OS%", PathStyle::Windows), "1;touch x (2) %OS%");
    // Each of &, |, <, >, ^ and " gets a caret in front, so the caret itself comes out doubled.
    EXPECT_EQ(optionValue(R"(1&2|3<4>5^6"7)", PathStyle::Windows), R"(1^&2^|3^<4^>5^^6^"7)");
}

}  // namespace
}  // namespace korvalen
