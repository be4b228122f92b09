/*
 * Checks how readBatch splits batch text into commands and how filesOf picks the files that a
 * command's words name. Each Command keeps its raw text. It has words only when the text reads as
 * one plain command, and its label comes from the input file or else from the program. filesOf
 * resolves the words against a working folder into absolute, normalised paths. Each test feeds
 * literal text and a folder, then compares texts, words and labels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "batch_file.h"
#include "support/temp_dir.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Strings = std::vector<std::string>;

// Collects each command's raw text in batch order, so that one comparison checks the whole split.
Strings textsOf(const std::vector<Command>& commands) {
    Strings texts;
    for (const Command& command : commands) {
        texts.push_back(command.text);
    }
    return texts;
}

// The s literal keeps the embedded NUL in the string instead of ending it there. The expected text
// shows the NUL dropped and the two halves of the name joined.
TEST(ReadBatch, SkipsBlankAndCommentLinesAndDropsNulBytes) {
    const auto commands =
        readBatch("p a.wav\n\n  \t\n# it's a note\n  # another\np b\0c.wav\n"s, "/work");
    EXPECT_EQ(textsOf(commands), (Strings{"p a.wav", "p bc.wav"}));
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].words, (Strings{"p", "bc.wav"}));
}

// A quoted word may hold a line break, so splitting on newlines alone would cut the first command
// in two. The second command keeps its full text but has no words, because a comment follows them.
TEST(ReadBatch, ALineBreakInsideQuotesBelongsToTheLine) {
    const std::string first = "\"/p/lame\" \"/in/new\ntouch canary.wav\" \"/out/x.mp3\"";
    const std::string second = "'/p/lame' 'a\nb.wav' # it's\n";
    const auto commands = readBatch(first + "\n" + second + "\"/p/lame\" \"/in/c.wav\"", "/");
    EXPECT_EQ(textsOf(commands),
              (Strings{first, "'/p/lame' 'a\nb.wav' # it's", "\"/p/lame\" \"/in/c.wav\""}));
    EXPECT_EQ(commands[0].words, (Strings{"/p/lame", "/in/new\ntouch canary.wav", "/out/x.mp3"}));
    EXPECT_FALSE(commands[1].words.has_value()) << "a comment after the words";
}

// A for ... done span and an if ... fi span each become one command without words. The label joins
// their lines with single spaces and leaves out the blank one.
TEST(ReadBatch, ALineThatOpensALoopTakesTheLinesUpToItsEnd) {
    const auto commands =
        readBatch("for f in a b; do\n  p \"$f\"\n\ndone\np x.wav\nif true\nthen p y\nfi\n", "/");
    EXPECT_EQ(textsOf(commands), (Strings{"for f in a b; do\n  p \"$f\"\n\ndone", "p x.wav",
                                          "if true\nthen p y\nfi"}));
    EXPECT_FALSE(commands[0].words.has_value());
    EXPECT_EQ(commands[0].label, "for f in a b; do p \"$f\" done");
    EXPECT_TRUE(commands[1].words.has_value());
    EXPECT_FALSE(commands[2].words.has_value());
}

// An unbalanced parenthesis does not swallow the lines after it. The bad line stands alone with no
// words, and the next line is read as usual.
TEST(ReadBatch, ALineTheShellCannotParseStaysAlone) {
    const auto commands = readBatch("p (\np b.wav\n", "/");
    EXPECT_EQ(textsOf(commands), (Strings{"p (", "p b.wav"}));
    EXPECT_FALSE(commands[0].words.has_value());
    EXPECT_TRUE(commands[1].words.has_value());
}

// The label is the base name of the input file whatever the encoder and its flags are, even when
// the program word is empty. A line with no file word falls back to the program word.
TEST(ReadBatch, NamesALineByItsInputFile) {
    const auto commands = readBatch(
        "\"/p/lame\" -b 128 \"/in/01 朝.wav\" \"/out/01 朝.mp3\"\n"
        "\"\" -b 128 \"/in/a.wav\" \"/out/a.mp3\"\n"
        "\"/p/neroAacEnc\" -q 0.500 -if \"/in/b.wav\" -of \"/out/b.mp4\"\n"
        "p -x\n",
        "/");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].label, "01 朝.wav");
    EXPECT_EQ(commands[1].label, "a.wav") << "the line of an encoder that is missing";
    EXPECT_EQ(commands[2].label, "b.wav");
    EXPECT_EQ(commands[3].label, "p") << "no file: the program";
}

// Flags and their numeric values are skipped. Relative words resolve against /work/dir, with . and
// .. and doubled slashes collapsed. The repeated a.wav appears once, and the result comes back
// sorted rather than in word order. ./-rf/x.wav counts as a file because the word begins with a
// dot, not a dash.
TEST(FilesOf, TakesTheWordsThatNameFilesAbsoluteAndNormalised) {
    EXPECT_EQ(filesOf({"/p/lame", "-b", "128", "-q", "0.500", "--resample", "44.1", "a.wav",
                       "out//x.mp3", "../in/./y.wav", "/abs/z.wv", "./-rf/x.wav", "a.wav"},
                      "/work/dir"),
              (Strings{"/abs/z.wv", "/work/dir/-rf/x.wav", "/work/dir/a.wav", "/work/dir/out/x.mp3",
                       "/work/in/y.wav"}));
}

// A path through the linked folder must give the same list as the absolute path through the real
// one, so links are resolved before paths are compared.
TEST(FilesOf, FindsTheSameFileThroughALinkedFolder) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "real");
    fs::create_directory_symlink(dir.path() / "real", dir.path() / "link");
    const Strings direct = filesOf({"p", (dir.path() / "real/x.mp3").string()}, dir.path());
    EXPECT_EQ(filesOf({"p", "link/x.mp3"}, dir.path()), direct);
}

}  // namespace
}  // namespace korvalen::batch
