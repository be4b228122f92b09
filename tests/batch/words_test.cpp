// The words the runner reads in a command must be exactly the words /bin/sh gives the program,
// and a command it cannot read that way must be known as such.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "words.h"

namespace korvalen::batch {
namespace {

using Words = std::vector<std::string>;

// The words /bin/sh makes of the command, read back through set -- and printf.
Words shellWordsOf(const std::string& command) {
    // The command text becomes the arguments of set --, so /bin/sh itself splits, unquotes and
    // expands it. Then printf '%s\0' writes each positional parameter followed by a NUL byte.
    // Words holding blanks or line breaks, and empty words, therefore come back separate: for
    // example, a 'b c' "" gives the bytes a\0b c\0\0.
    const std::string script = "set -- " + command + "\nprintf '%s\\0' \"$@\"";
    FILE* pipe = ::popen(script.c_str(), "r");
    std::string bytes;
    char buffer[4096];
    // Reads everything the shell prints, in pieces of up to 4096 bytes, until fread returns 0.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        bytes.append(buffer, n);
    }
    ::pclose(pipe);
    Words words;
    // Each word ends with a NUL, so every find lands on the end of one word, and the loop stops
    // once no NUL is left after start. Two NULs in a row give an empty word, as the EmptyWords row
    // needs.
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
         start = end + 1) {
        words.push_back(bytes.substr(start, end - start));
    }
    return words;
}

// A command the reader must accept, with the words it must give, in order.
struct Readable {
    const char* name;
    std::string command;
    Words words;
};

// Lets gtest show only the row's name when a parameter is printed, instead of its bytes.
void PrintTo(const Readable& row, std::ostream* out) {
    *out << row.name;
}

class ReadableCommands : public testing::TestWithParam<Readable> {};

TEST_P(ReadableCommands, GiveTheWordsTheShellGives) {
    const Readable& row = GetParam();
    // readWords must accept the command before its words are compared at all.
    const std::optional<Words> words = readWords(row.command);
    ASSERT_TRUE(words.has_value()) << row.command;
    // The words are checked against the table and against the shell itself. A table row the shell
    // reads otherwise fails the second check, so the table cannot drift from /bin/sh.
    EXPECT_EQ(*words, row.words);
    EXPECT_EQ(*words, shellWordsOf(row.command));
}

// Each row's name becomes its test name, so the names must be distinct and usable as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadableCommands,
    testing::Values(
        Readable{"PlainWords", "lame -b 128 a.wav", {"lame", "-b", "128", "a.wav"}},
        Readable{"BlanksAndTabs", " \tlame\t -b   128 \t", {"lame", "-b", "128"}},
        Readable{"KorvalenLine",
                 R"("/p/Codec/lame" -b 128 -q 5 "/in/01 朝.wav" "/out/01 朝.mp3")",
                 {"/p/Codec/lame", "-b", "128", "-q", "5", "/in/01 朝.wav", "/out/01 朝.mp3"}},
        Readable{"EscapesInDoubleQuotes",
                 R"("/p/lame" "say \"hi\" \$(id) \`id\` back\\slash")",
                 {"/p/lame", R"(say "hi" $(id) `id` back\slash)"}},
        Readable{"OtherBackslashesInDoubleQuotesStay", R"(p "a\b\n\\")", {"p", R"(a\b\n\)"}},
        Readable{"EmptyWords", R"("" -b "" '')", {"", "-b", "", ""}},
        Readable{"SingleQuotes", R"(p 'it'"'"'s $x' 'a  b')", {"p", "it's $x", "a  b"}},
        Readable{"BackslashEscapesOutsideQuotes",
                 R"(p a\ b \$x \; \# \~ \*)",
                 {"p", "a b", "$x", ";", "#", "~", "*"}},
        Readable{"EscapedValueAsKorvalenWritesIt",
                 R"(p --abr 1\;touch\ canary\|x)",
                 {"p", "--abr", "1;touch canary|x"}},
        Readable{"LineBreakInQuotes",
                 "p \"new\ntouch canary\" 'a\nb'",
                 {"p", "new\ntouch canary", "a\nb"}},
        Readable{"LineContinuation", "p a\\\nb \"c\\\nd\"", {"p", "ab", "cd"}},
        Readable{"JoinedPieces", R"(p "a"'b'c\ d)", {"p", "abc d"}},
        Readable{"CarriageReturnIsPartOfTheWord", "p a.wav\r", {"p", "a.wav\r"}},
        Readable{"TildeAndHashInsideAWord", "p a~b a#b", {"p", "a~b", "a#b"}},
        Readable{"EqualsAfterTheProgram", "p a=b --x=1", {"p", "a=b", "--x=1"}},
        Readable{"QuotedReservedWordIsAProgram", R"("if" x "!")", {"if", "x", "!"}},
        Readable{"LeadingDash", R"(p "./-rf" -- --help)", {"p", "./-rf", "--", "--help"}},
        Readable{"NonLatin", R"(p "Ελληνικά русский" 🎵)", {"p", "Ελληνικά русский", "🎵"}}),
    [](const auto& row) { return std::string(row.param.name); });

// A command the reader must refuse: expansions, operators, redirections, patterns, comments,
// unclosed quotes, assignments and reserved words.
struct Unreadable {
    const char* name;
    std::string command;
};

void PrintTo(const Unreadable& row, std::ostream* out) {
    *out << row.name;
}

class UnreadableCommands : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableCommands, AreKnownAsSuch) {
    // Refusal is shown by an empty optional, not by an empty or partial list of words.
    EXPECT_EQ(readWords(GetParam().command), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnreadableCommands,
    testing::Values(
        Unreadable{"Variable", "p $HOME"}, Unreadable{"VariableInDoubleQuotes", R"(p "$HOME")"},
        Unreadable{"CommandSubstitution", R"x(p "$(touch canary)")x"},
        Unreadable{"Backquotes", "p `touch canary`"},
        Unreadable{"BackquotesInDoubleQuotes", "p \"`id`\""},
        Unreadable{"Semicolon", "p a; touch canary"}, Unreadable{"And", "p a && q"},
        Unreadable{"Background", "p a &"}, Unreadable{"Pipe", "p a | q"},
        Unreadable{"Output", "p a >out"}, Unreadable{"Input", "p <in"},
        Unreadable{"Subshell", "(p a)"}, Unreadable{"Star", "p *.wav"},
        Unreadable{"Question", "p ?.wav"}, Unreadable{"Bracket", "p [ab].wav"},
        Unreadable{"Brace", "{ p; }"}, Unreadable{"Comment", "p a #b"},
        Unreadable{"Tilde", "p ~/a.wav"}, Unreadable{"UnquotedLineBreak", "p a\ntouch canary"},
        Unreadable{"UnclosedDoubleQuote", R"(p "a)"}, Unreadable{"UnclosedSingleQuote", "p 'a"},
        Unreadable{"BackslashAtTheEnd", "p a\\"}, Unreadable{"Assignment", "LAME=x p a"},
        Unreadable{"AssignmentAlone", "a=b"}, Unreadable{"If", "if p; then q; fi"},
        Unreadable{"Loop", "for f in a b"}, Unreadable{"Done", "done"},
        Unreadable{"Negation", "! p a"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen::batch
