/*
 * Tests the steps that turn command lines into a batch and the order in which Convert asks the
 * host for things. batchText ends lines, and on Windows doubles percent signs; batchPath places
 * temp.bat or temp.sh in the program folder. encodeBatch and composeBatch convert each line to the
 * batch code page and stop at the first line that cannot be represented or carried on one batch
 * line, naming that line's item. writeAndLaunch makes an old batch normal, writes, launches and
 * hides. FakeHost records each call in order and keeps a set of paths in place of a disk.
 */
#include "job/batch.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

namespace korvalen {
namespace {

// A batch file writes a literal percent as "%%", so "100%" becomes "100%%", while backslashes and
// quotes pass as they are.
TEST(BatchText, WindowsEndsEveryLineWithCrLfAndDoublesPercent) {
    EXPECT_EQ(batchText({"a", R"("x\100%.wav")", "c"}, PathStyle::Windows),
              "a\r\n\"x\\100%%.wav\"\r\nc\r\n");
}

// The POSIX line keeps its single percent and gains only an LF.
TEST(BatchText, PosixEndsEveryLineWithLf) {
    EXPECT_EQ(batchText({"a", "100%", "c"}, PathStyle::Posix), "a\n100%\nc\n");
}

TEST(BatchText, NoLinesGiveAnEmptyFile) {
    EXPECT_EQ(batchText({}, PathStyle::Windows), "");
}

// One separator is added when the folder lacks it and none when it already ends in one.
TEST(BatchPath, JoinsTheProgramFolderAndTheNameWithOneSeparator) {
    EXPECT_EQ(batchPath(R"(C:\Tools\)", PathStyle::Windows), R"(C:\Tools\temp.bat)");
    EXPECT_EQ(batchPath(R"(C:\Tools)", PathStyle::Windows), R"(C:\Tools\temp.bat)");
    EXPECT_EQ(batchPath("/opt/k/", PathStyle::Posix), "/opt/k/temp.sh");
}

// Records what Convert asks of the system, with a file set in place of a disk.
class FakeHost : public Host {
  public:
    std::string programFolder() const override { return "/p/"; }
    bool fileExists(const std::string& path) const override { return files.count(path) > 0; }
    // Only Normal is told apart; any other attribute value is recorded as "hidden".
    void setAttributes(const std::string&, FileAttributes attributes) override {
        calls.push_back(attributes == FileAttributes::Normal ? "normal" : "hidden");
    }
    // The call is recorded before a failure is thrown, so a failed write still appears in calls;
    // the path joins files only on success, and fileExists answers from that set.
    void writeFile(const std::string& path, const std::string&) override {
        calls.push_back("write");
        if (failWrites) {
            throw FileWriteError("cannot write " + path);
        }
        files.insert(path);
    }
    void launch(const std::string&, ShowCommand) override { calls.push_back("launch"); }
    // A small double-byte code page: 表 is 0x95 0x5C, é and 😀 are not in it.
    std::optional<std::string> toBatchCodePage(std::string_view utf8) const override {
        std::string bytes;
        // Walks the UTF-8 text: 表 becomes its two bytes, ASCII passes through byte for byte, and
        // any other byte ends the conversion with nullopt, which is how é and 😀 become
        // unrepresentable.
        for (std::size_t at = 0; at < utf8.size();) {
            const std::string_view rest = utf8.substr(at);
            if (rest.starts_with("表")) {
                // The second byte equals an ASCII backslash; the expected batches keep it as one
                // byte.
                bytes += "\x95\x5C";
                at += std::string_view("表").size();
            } else if (static_cast<unsigned char>(rest[0]) < 0x80) {
                bytes += rest[0];
                ++at;
            } else {
                return std::nullopt;
            }
        }
        return bytes;
    }

    std::set<std::string> files;
    std::vector<std::string> calls;
    // When set, every writeFile throws FileWriteError after recording its call.
    bool failWrites = false;
};

using Calls = std::vector<std::string>;

// A file that does not exist yet gets no "normal" step and is hidden only after the launch.
TEST(WriteAndLaunch, ANewFileIsWrittenLaunchedThenHidden) {
    FakeHost host;
    writeAndLaunch(host, "/p/temp.sh", "x\n", ShowCommand::Normal);
    EXPECT_EQ(host.calls, (Calls{"write", "launch", "hidden"}));
}

// An existing file is set normal before the rewrite and hidden before the launch.
TEST(WriteAndLaunch, AnOldFileIsMadeNormalRewrittenHiddenThenLaunched) {
    FakeHost host;
    host.files.insert("/p/temp.sh");
    writeAndLaunch(host, "/p/temp.sh", "x\n", ShowCommand::Normal);
    EXPECT_EQ(host.calls, (Calls{"normal", "write", "hidden", "launch"}));
}

// Both cases stop at the write, with no "hidden" step and no launch; the second run already has
// the file, so "normal" comes first.
TEST(WriteAndLaunch, AFailedWriteLaunchesNothing) {
    FakeHost host;
    host.failWrites = true;
    EXPECT_THROW(writeAndLaunch(host, "/p/temp.sh", "x\n", ShowCommand::Normal), FileWriteError);
    EXPECT_EQ(host.calls, Calls{"write"});
    host.calls.clear();
    host.files.insert("/p/temp.sh");
    EXPECT_THROW(writeAndLaunch(host, "/p/temp.sh", "x\n", ShowCommand::Normal), FileWriteError);
    EXPECT_EQ(host.calls, (Calls{"normal", "write"}));
}

// The items only name a line in an error, so here they need not match the lines. Worked: 表 becomes
// 0x95 0x5C, "100%" becomes "100%%", and each line gains CR LF.
TEST(EncodeBatch, EndsAndEscapesTheLinesAfterConvertingThem) {
    const FakeHost host;
    EXPECT_EQ(encodeBatch(host, {R"("C:\表\100%.wav")", "b"}, {"x", "y"}, PathStyle::Windows),
              "\"C:\\\x95\x5C\\100%%.wav\"\r\nb\r\n");
}

// A batch many times longer than the pieces the code page is given at a time: the lines are
// composed once each in order, and come out converted, escaped and ended, none lost or doubled.
TEST(ComposeBatch, ALongBatchHoldsEveryLineInOrder) {
    const FakeHost host;
    const std::size_t count = 5000;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < count; ++i) {
        items.push_back("C:\\in\\表 " + std::to_string(i) + " 100%.wav");
    }
    std::size_t next = 0;
    // compose checks through next that each index is asked for once, in order.
    const auto compose = [&](std::size_t i) {
        EXPECT_EQ(i, next++);
        return "lame \"" + items[i] + '"';
    };
    std::string windows;
    std::string posix;
    for (std::size_t i = 0; i < count; ++i) {
        // The expected line has 表 already converted; the Windows text adds the second "%" before
        // ".wav", and the POSIX text does not.
        const std::string line = "lame \"C:\\in\\\x95\x5C " + std::to_string(i) + " 100%";
        windows += line + "%.wav\"\r\n";
        posix += line + ".wav\"\n";
    }
    EXPECT_EQ(composeBatch(host, count, compose, items, PathStyle::Windows), windows);
    EXPECT_EQ(next, count);
    // next is reset so the POSIX run checks the order again from zero.
    next = 0;
    EXPECT_EQ(composeBatch(host, count, compose, items, PathStyle::Posix), posix);
    // A count of zero with no items gives an empty batch.
    EXPECT_EQ(composeBatch(host, 0, compose, {}, PathStyle::Posix), "");
}

TEST(ComposeBatch, NamesTheItemOfAnUnrepresentableLineDeepInALongBatch) {
    const FakeHost host;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < 5000; ++i) {
        // The only é sits in item 4321 of 5000, so the error must come from deep in the batch and
        // name that item's path.
        items.push_back("C:\\in\\" + std::to_string(i) + (i == 4321 ? "\u00e9" : "") + ".wav");
    }
    try {
        composeBatch(
            host, items.size(), [&](std::size_t i) { return "lame \"" + items[i] + '"'; }, items,
            PathStyle::Windows);
        FAIL() << "the batch should not be made";
    } catch (const CodePageError& error) {
        EXPECT_STREQ(error.what(),
                     "\"C:\\in\\4321\u00e9.wav\" のコマンド行には、システムの文字コードで表せない"
                     "文字 \"\u00e9\" (U+00E9) があるため、変換を中止しました。");
    }
}

// One failing batch: the lines it would hold and the exact error expected.
struct UnrepresentableCase {
    const char* name;
    std::vector<std::string> lines;
    const char* message;
};

class EncodeBatchStops : public testing::TestWithParam<UnrepresentableCase> {};

TEST_P(EncodeBatchStops, AtTheFirstLineNamingItsItemAndTheCharacter) {
    const UnrepresentableCase& c = GetParam();
    FakeHost host;
    const std::vector<std::string> items{R"(C:\in\one.wav)", R"(C:\in\two.wav)",
                                         R"(C:\in\three.wav)"};
    try {
        encodeBatch(host, c.lines, items, PathStyle::Windows);
        FAIL() << "the batch should not be made";
    } catch (const CodePageError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    // The error comes before any host call, so nothing is made normal, written or launched.
    EXPECT_TRUE(host.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EncodeBatchStops,
    testing::Values(
        UnrepresentableCase{"InTheSecondItem",
                            {"lame one.wav", "lame tw\u00e9.wav", "lame thr\u00e9e.wav"},
                            "\"C:\\in\\two.wav\" のコマンド行には、システムの文字コードで表せない"
                            "文字 \"\u00e9\" (U+00E9) があるため、変換を中止しました。"},
        UnrepresentableCase{"OutsideTheBasicPlaneInTheOutputFolder",
                            {"lame one.wav \"D:\\\U0001F600\\one.mp3\""},
                            "\"C:\\in\\one.wav\" のコマンド行には、システムの文字コードで表せない"
                            "文字 \"\U0001F600\" (U+1F600) があるため、変換を中止しました。"}),
    [](const auto& row) { return row.param.name; });

// inSecondLine supplies one character that is put into the second line; what is the word the
// message uses for it.
struct UnwritableLine {
    const char* name;
    PathStyle style;
    const char* inSecondLine;
    const char* what;
};

class EncodeBatchRefuses : public testing::TestWithParam<UnwritableLine> {};

TEST_P(EncodeBatchRefuses, ALineNoBatchLineCanCarryNamingItsItem) {
    const UnwritableLine& c = GetParam();
    FakeHost host;
    const std::vector<std::string> items{"one.wav", "two.wav"};
    try {
        // std::string(c.inSecondLine, 1) takes exactly one byte, so the NUL row really carries a
        // NUL byte rather than an empty string.
        encodeBatch(host, {"lame one.wav", "lame --abr 1" + std::string(c.inSecondLine, 1) + ";x"},
                    items, c.style);
        ADD_FAILURE() << "the batch should not be made";
    } catch (const BatchLineError& error) {
        EXPECT_EQ(std::string(error.what()),
                  std::string("\"two.wav\" のコマンド行には") + c.what +
                      "があり、バッチファイルの1行に書けないため、変換を中止しました。");
    }
    EXPECT_TRUE(host.calls.empty());
}

// Windows refuses CR, LF and NUL; POSIX refuses only NUL, since a line break can stand inside
// quotes there.
INSTANTIATE_TEST_SUITE_P(
    Lines, EncodeBatchRefuses,
    testing::Values(UnwritableLine{"WindowsLineFeed", PathStyle::Windows, "\n", "改行"},
                    UnwritableLine{"WindowsCarriageReturn", PathStyle::Windows, "\r", "改行"},
                    UnwritableLine{"WindowsNul", PathStyle::Windows, "\0", "NUL 文字"},
                    UnwritableLine{"PosixNul", PathStyle::Posix, "\0", "NUL 文字"}),
    [](const auto& row) { return row.param.name; });

TEST(EncodeBatch, APosixLineKeepsALineBreakInsideItsQuotes) {
    const FakeHost host;
    // The line break inside the quotes is kept as it is, and only one LF is added at the end.
    EXPECT_EQ(encodeBatch(host, {"lame \"/in/a\nb.wav\""}, {"/in/a\nb.wav"}, PathStyle::Posix),
              "lame \"/in/a\nb.wav\"\n");
}

}  // namespace
}  // namespace korvalen
