// Convert for real on Windows: the batch written in code page 932 by the system host,
// launched through the shell, run by the command interpreter, calling a stand-in encoder that
// records the arguments it receives.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "codecs/codec_discovery.h"
#include "job/batch.h"
#include "mp3/lame_command.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::utf8Path;
using Arguments = std::vector<std::string>;

class RealConvert : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::GetACP(), 932u) << "the tests run with a Japanese locale";
        // 表 ends in the byte of a backslash in code page 932.
        program = dir.folder() + "表 プログラム\\";
        fs::create_directories(utf8Path(program + "Codec"));
        fs::copy_file(utf8Path(folderOf(executablePath()) + "record_arguments.exe"),
                      utf8Path(program + "Codec\\lame.exe"));
    }

    // What the Convert button does after its check: rescan, compose a line per item, encode,
    // write and launch.
    void convert(const std::vector<std::string>& items, const std::string& outputFolder) {
        SystemHost host(program);
        Job job;
        job.style = PathStyle::Windows;
        job.items = items;
        job.outputFolder = outputFolder;
        job.programFolder = host.programFolder();
        job.codecs = searchCodecs(job.programFolder, job.style, [&](const std::string& path) {
                         return host.fileExists(path);
                     }).paths;
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < items.size(); ++i) {
            lines.push_back(composeLameCommand({}, job, i));
        }
        writeAndLaunch(host, batch(), encodeBatch(host, lines, items, job.style),
                       ShowCommand::Normal);
    }

    std::string batch() const { return batchPath(program, PathStyle::Windows); }
    // Without archive, which Wine reports for every file.
    DWORD batchAttributes() const {
        return ::GetFileAttributesW(utf8Path(batch()).wstring().c_str()) &
               ~DWORD{FILE_ATTRIBUTE_ARCHIVE};
    }

    // The arguments of each start of the stand-in, once there have been count of them.
    std::vector<Arguments> waitForCalls(std::size_t count) const {
        return test::waitForRecordedCalls(utf8Path(program + "Codec\\arguments.txt"), count,
                                          std::chrono::seconds(60));
    }

    // The arguments the default settings give for one item.
    static Arguments defaultCall(const std::string& item, const std::string& output) {
        return {"-b", "128", "-q", "5", "-m", "j", "-e", "n", "--replaygain-fast", item, output};
    }

    test::TempDir dir;
    std::string program;
};

TEST_F(RealConvert, EveryNameReachesTheEncoderExactly) {
    const std::string in = dir.folder() + "入力 (1) & 100%\\";
    const std::string out = dir.folder() + "出力 %OS% ^ !OS!";
    const std::vector<std::string> names{
        "two words", "100%", "%OS%",  "%%", "a & b",    "caret ^ here",
        "bang!",     "!OS!", "a (1)", "表", "ソ能 ①～", "all %x% & ^ ! ( ) 表 ｱ",
    };
    std::vector<std::string> items;
    std::vector<Arguments> expected;
    for (const std::string& name : names) {
        items.push_back(in + name + ".wav");
        expected.push_back(defaultCall(items.back(), out + "\\" + name + ".mp3"));
    }
    convert(items, out);
    EXPECT_EQ(waitForCalls(items.size()), expected);
    EXPECT_EQ(batchAttributes(), DWORD{FILE_ATTRIBUTE_HIDDEN});
}

struct OldBatch {
    const char* name;
    DWORD attributes;
};

class RealConvertOverAnOldBatch : public RealConvert,
                                  public testing::WithParamInterface<OldBatch> {};

TEST_P(RealConvertOverAnOldBatch, RewritesItHidesItAndRunsTheNewOne) {
    const std::string old = "echo an old batch that is longer than the new one\r\n";
    dir.write("表 プログラム/temp.bat", old);
    ASSERT_TRUE(::SetFileAttributesW(utf8Path(batch()).wstring().c_str(), GetParam().attributes));

    const std::string item = dir.folder() + "a.wav";
    convert({item}, dir.folder() + "out");
    EXPECT_EQ(waitForCalls(1),
              std::vector<Arguments>{defaultCall(item, dir.folder() + "out\\a.mp3")});
    EXPECT_EQ(batchAttributes(), DWORD{FILE_ATTRIBUTE_HIDDEN});
    const std::string bytes = test::readFile(utf8Path(batch()));
    EXPECT_TRUE(bytes.ends_with(" \"" + dir.folder() + "out\\a.mp3\"\r\n")) << bytes;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1);
}

INSTANTIATE_TEST_SUITE_P(Attributes, RealConvertOverAnOldBatch,
                         testing::Values(OldBatch{"Hidden", FILE_ATTRIBUTE_HIDDEN},
                                         OldBatch{"ReadOnly", FILE_ATTRIBUTE_READONLY},
                                         OldBatch{"HiddenAndReadOnly",
                                                  FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY}),
                         [](const auto& row) { return row.param.name; });

// With the runner beside the program (a stand-in that records how it was started and runs
// nothing) the runner gets the batch; without it the command interpreter runs the same batch.
TEST_F(RealConvert, StartsTheRunnerBesideTheProgramOnTheBatchElseTheBatchItself) {
    const std::string item = dir.folder() + "a & 100%.wav";
    const std::string out = dir.folder() + "out";
    const fs::path runner = utf8Path(program + "korvalen-batch.exe");
    fs::copy_file(utf8Path(folderOf(executablePath()) + "record_arguments.exe"), runner);
    convert({item}, out);
    EXPECT_EQ(test::waitForRecordedCalls(utf8Path(program + "arguments.txt"), 1,
                                         std::chrono::seconds(60)),
              std::vector<Arguments>{{batch()}});
    const std::string bytes = test::readFile(utf8Path(batch()));
    EXPECT_EQ(batchAttributes(), DWORD{FILE_ATTRIBUTE_HIDDEN});

    fs::remove(runner);
    convert({item}, out);
    EXPECT_EQ(waitForCalls(1), std::vector<Arguments>{defaultCall(item, out + "\\a & 100%.mp3")});
    EXPECT_EQ(test::readFile(utf8Path(batch())), bytes);
    EXPECT_EQ(test::recordedCalls(utf8Path(program + "arguments.txt")).size(), 1u);
}

TEST_F(RealConvert, ANameOutsideTheCodePageStopsBeforeAnyFileIsTouched) {
    EXPECT_THROW(convert({dir.folder() + "a.wav", dir.folder() + "café.wav"}, dir.folder()),
                 CodePageError);
    EXPECT_FALSE(fs::exists(utf8Path(batch())));

    dir.write("表 プログラム/temp.bat", "old\r\n");
    ::SetFileAttributesW(utf8Path(batch()).wstring().c_str(), FILE_ATTRIBUTE_HIDDEN);
    EXPECT_THROW(convert({dir.folder() + "café.wav"}, dir.folder()), CodePageError);
    EXPECT_EQ(test::readFile(utf8Path(batch())), "old\r\n");
    EXPECT_EQ(batchAttributes(), DWORD{FILE_ATTRIBUTE_HIDDEN}) << "not even made normal";
}

}  // namespace
}  // namespace korvalen
