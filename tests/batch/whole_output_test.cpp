// A line is ok only if its outputs are whole: korvalen-batch on lines that exit with status 0
// but leave a WAV file cut short, no output, an empty one or a full disk.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "output_check.h"
#include "runner_process.h"
#include "support/temp_dir.h"
#include "support/wav.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using test::quoted;
using test::RunnerResult;

// Lays the value out as four bytes, least significant first, as WAV sizes are stored: 0x01020304
// gives the bytes 04 03 02 01.
std::string le32(std::uint32_t value) {
    std::string bytes;
    for (int k = 0; k < 4; ++k) {
        bytes += static_cast<char>(value >> (8 * k) & 0xFF);
    }
    return bytes;
}

// A WAV header whose RIFF and data sizes say the given data size.
std::string wavHeader(std::uint32_t dataSize) {
    // The RIFF size counts everything after its own 8 bytes: "WAVE" (4), the fmt chunk head (8)
    // and its 16 bytes, and the data chunk head (8), so 4 + 8 + 16 + 8 = 36 plus the data. The
    // header is therefore 44 bytes, and a whole file is 44 + dataSize bytes.
    return "RIFF" + le32(36 + dataSize) + "WAVEfmt " + le32(16) +
           std::string("\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00", 16) +
           "data" + le32(dataSize);
}

// bytes is the whole file. mismatch is what wavSizeMismatch must give: nullopt when the sizes
// agree or the bytes are not a WAV that can be judged, and otherwise the file size the header
// promises.
struct WavCase {
    const char* name;
    std::string bytes;
    std::optional<std::uint64_t> mismatch;
};

class WavSizes : public testing::TestWithParam<WavCase> {};

TEST_P(WavSizes, AgreeWithTheFileOrGiveWhatTheHeaderPromises) {
    const WavCase& row = GetParam();
    // The bytes' own length is passed as the file size, so each case is a complete file on disk.
    EXPECT_EQ(wavSizeMismatch(row.bytes, row.bytes.size()), row.mismatch);
}

// CutShort promises 44 + 52900000 = 52900044 bytes but holds 3044. OddData says 7 but holds 8,
// which the pad byte allows. RiffSizeRight has a RIFF size that fits its 52 bytes, yet the data
// size of 5000 still gives 5044. LongerThanItsHeaderSays holds 144 bytes and gives the 52 it
// promised.
INSTANTIATE_TEST_SUITE_P(
    OutputCheck, WavSizes,
    testing::Values(
        WavCase{"Whole", wavHeader(8) + std::string(8, 'x'), std::nullopt},
        WavCase{"OddDataWithItsPadByte", wavHeader(7) + std::string(8, 'x'), std::nullopt},
        WavCase{"CutShort", wavHeader(52900000) + std::string(3000, 'x'), 52900044},
        WavCase{"RiffSizeRightDataSizeWrong",
                "RIFF" + le32(36 + 8) + wavHeader(5000).substr(8) + std::string(8, 'x'), 5044},
        WavCase{"LongerThanItsHeaderSays", wavHeader(8) + std::string(100, 'x'), 52},
        WavCase{"NotAWavFile", std::string("ID3\x04") + std::string(100, 'x'), std::nullopt},
        WavCase{"TooShortToTell", "RIFF", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// A folder with an output folder, a batch and lines of /bin/sh that make what the case asks.
class WholeOutput : public testing::Test {
  protected:
    // Lines write into out, so it must exist before any line runs.
    WholeOutput() { fs::create_directory(dir_.path() / "out"); }

    // Writes the batch to temp.sh and runs the runner with no extra environment, working in the
    // test's folder.
    RunnerResult run(const std::string& text) const {
        return test::runRunner({dir_.write("temp.sh", text).string()}, {}, dir_.path());
    }
    // A line of sh that runs the script with the files as $1, $2...
    static std::string shLine(const std::string& script, const std::vector<std::string>& files) {
        // "sh" fills $0, so the files that follow become $1, $2 and so on. Each file is quoted on
        // its own.
        std::string text = "\"/bin/sh\" \"-c\" " + quoted(script) + " \"sh\"";
        for (const std::string& file : files) {
            text += " " + quoted(file);
        }
        return text + "\n";
    }
    std::string out(const std::string& name) const { return (dir_.path() / "out" / name).string(); }

    test::TempDir dir_;
};

// outcome is what follows "[1/2] " on the result line. reason is the explanation, which ends with
// the output's path.
struct FaultCase {
    const char* name;
    std::string script;  // $1 is the input, $2 the output
    const char* outcome;
    const char* reason;
};

class ALineThatExitsWell : public WholeOutput, public testing::WithParamInterface<FaultCase> {};

TEST_P(ALineThatExitsWell, FailsWhenItsOutputIsNotWholeAndSaysWhy) {
    const FaultCase& row = GetParam();
    const std::string input = dir_.write("in/a.wav", test::sineWav(0.1)).string();
    // The second line copies the input whole, so the summary must count one line ok and one
    // failed.
    const RunnerResult result = run(shLine(row.script, {input, out("a.wav")}) +
                                    shLine("cp \"$1\" \"$2\"", {input, out("b.wav")}));
    EXPECT_EQ(result.exitCode, 1) << result.out;
    // The reason must appear twice: under the result line, indented four spaces, and in the
    // summary, indented two.
    const std::string reason = std::string(row.reason) + out("a.wav");
    EXPECT_NE(result.out.find(std::string("[1/2] ") + row.outcome), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\n    " + reason), std::string::npos) << result.out;
    const std::size_t summary = result.out.find("1 of 2 lines ok, 1 failed");
    ASSERT_NE(summary, std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  " + reason, summary), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(out("a.wav"))) << "what the line made is taken back";
    EXPECT_TRUE(fs::exists(out("b.wav"))) << "the whole one stays";
}

INSTANTIATE_TEST_SUITE_P(
    Runner, ALineThatExitsWell,
    testing::Values(
        FaultCase{"AWavFileCutShort", "head -c 3000 \"$1\" > \"$2\"", "failed (cut short)",
                  "the output is not whole: the header of "},
        FaultCase{"NoOutput", "exit 0", "failed (no output)", "the output was not made: "},
        FaultCase{"AnEmptyOutput", ": > \"$2\"", "failed (empty)", "the output is empty: "}),
    [](const auto& row) { return std::string(row.param.name); });

// The first line's output lies under a folder that does not exist, and its input is absent. The
// second line names no files at all, and both must pass.
TEST_F(WholeOutput, ALineThatNamesNoOutputItCouldMakeIsUnaffected) {
    const RunnerResult result =
        run(shLine("exit 0", {(dir_.path() / "in/a.wav").string(), "/no/such/folder/a.mp3"}) +
            shLine("echo done", {}));
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find("All 2 lines ok"), std::string::npos) << result.out;
}

TEST_F(WholeOutput, ALineTooLongForTheSystemSaysSo) {
    // One word of 1 << 20 = 1048576 bytes. The runner must report status 127 and the system's
    // "argument list too long" rather than run the line.
    const std::string word(1 << 20, 'x');
    const RunnerResult result = run(shLine("exit 0", {word}) + shLine("echo done", {}));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("[1/2] failed (status 127)"), std::string::npos)
        << result.out.substr(0, 2000);
    EXPECT_NE(result.out.find("\n    the line is too long for the system (argument list too "
                              "long)\n"),
              std::string::npos)
        << result.out.substr(0, 2000);
}

// A small tmpfs of the test's own, when the machine lets it mount one.
class FullDisk : public WholeOutput {
  protected:
    void SetUp() override {
        small_ = dir_.path() / "small";
        fs::create_directory(small_);
        // Mounting fails for a process without the right to mount, and the tests are then skipped
        // rather than failed.
        if (::mount("tmpfs", small_.c_str(), "tmpfs", 0, "size=1m") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "): the full disk is not tested";
        }
        // Set only after the mount succeeds, so TearDown never unmounts a folder that was not
        // mounted.
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            ::umount2(small_.c_str(), MNT_DETACH);
        }
    }

    fs::path small_;
    bool mounted_ = false;
};

TEST_F(FullDisk, LameDecodingOntoItFailsItsLineThoughItExitsWell) {
    ASSERT_EQ(std::system("command -v lame >/dev/null"), 0) << "lame must be installed";
    const std::string wav = dir_.write("in/long.wav", test::sineWav(10)).string();
    const std::string mp3 = (dir_.path() / "in/long.mp3").string();
    // The MP3 is made beforehand. Decoding it back to WAV is what must outgrow the small tmpfs.
    ASSERT_EQ(std::system(("lame --quiet -b 128 " + quoted(wav) + " " + quoted(mp3)).c_str()), 0);
    const std::string output = (small_ / "c.wav").string();
    const RunnerResult result =
        run("\"/usr/bin/lame\" --decode " + quoted(mp3) + " " + quoted(output) + "\n");
    EXPECT_EQ(result.exitCode, 1) << result.out;
    EXPECT_NE(result.out.find("[1/1] failed ("), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("the disk is full: " + output), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("All 1 line ok"), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(output)) << "the part it wrote is taken back";
}

TEST_F(FullDisk, FailsALineWhateverItsStatus) {
    const std::string output = (small_ / "c.mp3").string();
    // With status 0 the outcome itself reads "disk full". With status 3 it reads the status, but
    // the disk-full reason still follows. cat writes zeros until the filesystem refuses, and its
    // error is discarded.
    for (const char* status : {"0", "3"}) {
        const RunnerResult result = run(
            shLine("cat /dev/zero > \"$1\" 2>/dev/null; exit " + std::string(status), {output}));
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_NE(result.out.find(std::string("[1/1] failed (") +
                                  (status[0] == '0' ? "disk full)" : "status 3)")),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("\n    the disk is full: " + output), std::string::npos)
            << result.out;
        // The partial output is removed after either status, so each pass starts on an empty
        // tmpfs.
        EXPECT_FALSE(fs::exists(output));
    }
}

}  // namespace
}  // namespace korvalen::batch
