// How the Windows runner reads a line of temp.bat: what the command interpreter hands the
// program, and which lines it must run itself.
#include "cmd_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvalen::batch {
namespace {

// One row: a line of temp.bat as written, and the expected arguments. The arguments are nullopt
// where programArguments must decline and leave the line to the interpreter.
struct LineCase {
    const char* name;
    std::wstring line;
    // The program's arguments after its own name; nullopt for a line the interpreter runs.
    std::optional<std::vector<std::wstring>> arguments;
};

class BatchLineArguments : public ::testing::TestWithParam<LineCase> {};

// Every accepted line must name the program by its full quoted path. Only the arguments after that
// path are compared with the row.
TEST_P(BatchLineArguments, AreWhatTheInterpreterGives) {
    const std::optional<std::vector<std::wstring>> read = programArguments(GetParam().line);
    if (!GetParam().arguments) {
        EXPECT_FALSE(read.has_value());
        return;
    }
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->front(), L"C:\\K\\Codec\\lame.exe");
    EXPECT_EQ(std::vector<std::wstring>(read->begin() + 1, read->end()), *GetParam().arguments);
}

// The quoted program path with its trailing space. Most rows start with it, so each row spells out
// only its arguments.
const std::wstring kLame = L"\"C:\\K\\Codec\\lame.exe\" ";

// Accepted rows: %% becomes one %, and a caret outside quotes escapes the next character. Inside
// quotes, carets, quotes doubled to one, and & | < > stay as written. Declined rows: a variable or
// a lone %, an unquoted &, > or |, a trailing caret, a built-in command, a program without a path,
// a .bat file, a leading @, a label, or a parenthesised block.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchLineArguments,
    ::testing::Values(LineCase{"Plain", kLame + L"-b 128 \"C:\\in\\a b.wav\" \"D:\\out\\a b.mp3\"",
                               std::vector<std::wstring>{L"-b", L"128", L"C:\\in\\a b.wav",
                                                         L"D:\\out\\a b.mp3"}},
                      LineCase{"DoubledPercentIsOne", kLame + L"\"C:\\100%%.wav\" --tt 50%%",
                               std::vector<std::wstring>{L"C:\\100%.wav", L"--tt", L"50%"}},
                      LineCase{"CaretsOutsideQuotes", kLame + L"--ta a^&b^^c^|d^<e^>f",
                               std::vector<std::wstring>{L"--ta", L"a&b^c|d<e>f"}},
                      LineCase{"CaretsInsideQuotesStay", kLame + L"\"a^&b.wav\"",
                               std::vector<std::wstring>{L"a^&b.wav"}},
                      LineCase{"SpecialsInsideQuotesStay", kLame + L"\"R&B <live> | 1.wav\"",
                               std::vector<std::wstring>{L"R&B <live> | 1.wav"}},
                      LineCase{"DoubledQuoteInsideQuotes", kLame + L"--tt \"say \"\"hi\"\"\"",
                               std::vector<std::wstring>{L"--tt", L"say \"hi\""}},
                      // The interpreter hands the quote on; the program's runtime reads it as one.
                      LineCase{"CaretQuoteGoesToTheProgram", kLame + L"--tt a^\"b c\" d",
                               std::vector<std::wstring>{L"--tt", L"ab c", L"d"}},
                      LineCase{"Japanese", kLame + L"\"C:\\曲\\表 ソ.wav\"",
                               std::vector<std::wstring>{L"C:\\曲\\表 ソ.wav"}},
                      LineCase{"Variable", kLame + L"%TEMP%\\a.wav", std::nullopt},
                      LineCase{"LonePercent", kLame + L"50%", std::nullopt},
                      LineCase{"Ampersand", kLame + L"a.wav & del b", std::nullopt},
                      LineCase{"Redirection", kLame + L"a.wav > log.txt", std::nullopt},
                      LineCase{"Pipe", kLame + L"a.wav | more", std::nullopt},
                      LineCase{"CaretAtTheEnd", kLame + L"a.wav ^", std::nullopt},
                      LineCase{"BuiltInCommand", L"echo hello", std::nullopt},
                      LineCase{"ProgramNotByPath", L"lame.exe a.wav", std::nullopt},
                      LineCase{"ABatchFile", L"\"C:\\K\\Codec\\other.bat\" a.wav", std::nullopt},
                      LineCase{"NoEcho", L"@" + kLame + L"a.wav", std::nullopt},
                      LineCase{"Label", L":loop", std::nullopt},
                      LineCase{"Block", L"(" + kLame + L"a.wav)", std::nullopt}),
    [](const ::testing::TestParamInfo<LineCase>& tested) { return tested.param.name; });

// Backslashes matter only before a quote. An even run is halved and the quote opens or closes
// quoting. An odd run is halved and the quote becomes literal. Elsewhere, as in d\e, backslashes
// stay. An empty quoted pair is an empty argument.
TEST(RuntimeArguments, ReadBackslashesAsTheCRuntimeDoes) {
    EXPECT_EQ(
        runtimeArguments(L"\"C:\\a b\\p.exe\" a\\\\\"b c\" d\\e \"f\\\\\" \"\" x\\\"y"),
        (std::vector<std::wstring>{L"C:\\a b\\p.exe", L"a\\b c", L"d\\e", L"f\\", L"", L"x\"y"}));
}

// A round trip over the hard cases: an empty argument, a space, an embedded quote, a trailing
// backslash that could escape the closing quote, and non-ASCII text. runtimeCommandLine must quote
// and escape so that each argument reads back unchanged.
TEST(RuntimeCommandLine, IsReadBackToTheSameArguments) {
    const std::vector<std::wstring> arguments{
        L"C:\\a b\\p.exe", L"", L"plain", L"a b", L"q\"q", L"end\\", L"both \\\" x\\", L"表 ソ"};
    EXPECT_EQ(runtimeArguments(runtimeCommandLine(arguments)), arguments);
}

}  // namespace
}  // namespace korvalen::batch
