/*
 * Tests the batch job helpers: how `batchText` ends lines and escapes `%` for each path style, how
 * `batchPath` joins the program folder and script name, which checkbox each output format consults
 * and how it maps to a window show command, and the order of host calls `writeAndLaunch` makes.
 * `FakeHost` stands in for the disk by keeping a set of file paths, and it logs each write,
 * attribute change and launch so the order can be compared.
 */
#include "job/batch.h"

#include <gtest/gtest.h>

#include <set>

namespace korvalen {
namespace {

TEST(BatchText, WindowsEndsEveryLineWithCrLfAndDoublesPercent) {
    // Under Windows style every line ends in CRLF, the last one included, and each `%` becomes
    // `%%`.
    EXPECT_EQ(batchText({"a", R"("x\100%.wav")", "c"}, PathStyle::Windows),
              "a\r\n\"x\\100%%.wav\"\r\nc\r\n");
}

TEST(BatchText, PosixEndsEveryLineWithLf) {
    // Under Posix style `%` passes through unchanged.
    EXPECT_EQ(batchText({"a", "100%", "c"}, PathStyle::Posix), "a\n100%\nc\n");
}

TEST(BatchText, NoLinesGiveAnEmptyFile) {
    // An empty list yields an empty string, not a lone line end.
    EXPECT_EQ(batchText({}, PathStyle::Windows), "");
}

// A trailing separator in the folder does not double, and the script name follows the style:
// `temp.bat` or `temp.sh`.
TEST(BatchPath, JoinsTheProgramFolderAndTheNameWithOneSeparator) {
    EXPECT_EQ(batchPath(R"(C:\Tools\)", PathStyle::Windows), R"(C:\Tools\temp.bat)");
    EXPECT_EQ(batchPath(R"(C:\Tools)", PathStyle::Windows), R"(C:\Tools\temp.bat)");
    EXPECT_EQ(batchPath("/opt/k/", PathStyle::Posix), "/opt/k/temp.sh");
}

struct ShowCase {
    const char* name;
    OutputFormat format;
    const char* control;
    ShowCommand whenChecked;
    ShowCommand whenCleared;
};

class ShowCommands : public testing::TestWithParam<ShowCase> {};

// Each format names the checkbox that decides its window. For WavPack and Tta the sense is
// inverted, so checked gives Minimized.
TEST_P(ShowCommands, FollowTheFormatsOwnBox) {
    const ShowCase& c = GetParam();
    const ShowRule rule = showRule(c.format);
    EXPECT_EQ(rule.control, c.control);
    EXPECT_EQ(showCommand(rule, true), c.whenChecked);
    EXPECT_EQ(showCommand(rule, false), c.whenCleared);
}

// The name lambda makes each instance readable, e.g.
// `Formats/ShowCommands.FollowTheFormatsOwnBox/Mp3`.
INSTANTIATE_TEST_SUITE_P(Formats, ShowCommands,
                         testing::Values(ShowCase{"Mp3", OutputFormat::Mp3, "CheckBoxCheck",
                                                  ShowCommand::Normal, ShowCommand::Minimized},
                                         ShowCase{"Faac", OutputFormat::Faac, "CheckBoxAAC_Check",
                                                  ShowCommand::Normal, ShowCommand::Minimized},
                                         ShowCase{"Nero", OutputFormat::Nero, "CheckBoxNeroCheck",
                                                  ShowCommand::Normal, ShowCommand::Minimized},
                                         ShowCase{"WavPack", OutputFormat::WavPack, "CheckBoxWV_q",
                                                  ShowCommand::Minimized, ShowCommand::Normal},
                                         ShowCase{"Tta", OutputFormat::Tta, "CheckBoxTTA_s",
                                                  ShowCommand::Minimized, ShowCommand::Normal},
                                         ShowCase{"Wav", OutputFormat::Wav, "CheckBoxDecode_check",
                                                  ShowCommand::Normal, ShowCommand::Minimized}),
                         [](const auto& row) { return row.param.name; });

// Records what Convert asks of the system, with a file set in place of a disk.
class FakeHost : public Host {
  public:
    std::string programFolder() const override { return "/p/"; }
    bool fileExists(const std::string& path) const override { return files.count(path) > 0; }
    void setAttributes(const std::string&, FileAttributes attributes) override {
        calls.push_back(attributes == FileAttributes::Normal ? "normal" : "hidden");
    }
    void writeFile(const std::string& path, const std::string&) override {
        // The write is logged before any throw, so a failed write still appears in `calls`. The
        // path joins `files` only on success.
        calls.push_back("write");
        if (failWrites) {
            throw FileWriteError("cannot write " + path);
        }
        files.insert(path);
    }
    void launch(const std::string&, ShowCommand) override { calls.push_back("launch"); }

    std::set<std::string> files;
    std::vector<std::string> calls;
    bool failWrites = false;
};

using Calls = std::vector<std::string>;

// When no file exists yet, the file is hidden only after the launch.
TEST(WriteAndLaunch, ANewFileIsWrittenLaunchedThenHidden) {
    FakeHost host;
    writeAndLaunch(host, "/p/temp.sh", "x\n", ShowCommand::Normal);
    EXPECT_EQ(host.calls, (Calls{"write", "launch", "hidden"}));
}

// When the file already exists, it is made normal before the rewrite and hidden before the launch.
TEST(WriteAndLaunch, AnOldFileIsMadeNormalRewrittenHiddenThenLaunched) {
    FakeHost host;
    host.files.insert("/p/temp.sh");
    writeAndLaunch(host, "/p/temp.sh", "x\n", ShowCommand::Normal);
    EXPECT_EQ(host.calls, (Calls{"normal", "write", "hidden", "launch"}));
}

// Nothing is launched or hidden after a failed write. With an existing file, the earlier "normal"
// step still happens and stays in the log.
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

}  // namespace
}  // namespace korvalen
