#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "job/batch.h"
#include "mp3/lame_command.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// A stand-in encoder that writes each argument it receives, each ended by a NUL byte.
void installRecorder(const test::TempDir& program, const std::string& name, const fs::path& log) {
    // NUL cannot occur in an argument, so names holding spaces, quotes or newlines still split
    // back exactly; the single quotes around the log path keep it as one word.
    const auto script = program.write(
        "Codec/" + name, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + log.string() + "'\n");
    // Sets read, write and execute for the owner only, so the batch can start the script directly.
    fs::permissions(script, fs::perms::owner_all);
}

// Splits the log on NUL bytes: "a\0b\0" gives {"a", "b"}, an empty log gives none, and bytes after
// the last NUL are dropped.
std::vector<std::string> recordedArguments(const fs::path& log) {
    std::vector<std::string> arguments;
    const std::string bytes = test::readFile(log);
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
        arguments.push_back(bytes.substr(start, end - start));
    }
    return arguments;
}

class ShellNames : public testing::TestWithParam<const char*> {};

TEST_P(ShellNames, ReachTheEncoderExactlyAndRunNothingElse) {
    test::TempDir program;
    const fs::path log = program.path() / "arguments";
    installRecorder(program, "lame", log);
    const std::string name = GetParam();

    Job job;
    job.style = PathStyle::Posix;
    job.codecs.lame = program.folder() + "Codec/lame";
    // The name is in both the folder and the stem, so the output file name made from the stem,
    // expected as name + ".mp3", is checked too.
    job.items = {program.folder() + "in " + name + "/" + name + ".wav"};
    job.outputFolder = program.folder() + "out " + name;
    LameSettings settings;
    settings.mode = LameSettings::Mode::Abr;
    settings.abrBitrate = "96";

    const std::string batch = batchPath(program.folder(), PathStyle::Posix);
    std::ofstream(batch, std::ios::binary)
        << batchText({composeLameCommand(settings, job, 0)}, PathStyle::Posix);
    // The cd makes a stray "touch canary" land in program.path(), which the last check looks for;
    // output is discarded to keep the test log quiet.
    const std::string command =
        "cd '" + program.path().string() + "' && /bin/sh '" + batch + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::vector<std::string> expected{"--abr",
                                            "96",
                                            "-q",
                                            "5",
                                            "-m",
                                            "j",
                                            "-e",
                                            "n",
                                            "--replaygain-fast",
                                            job.items[0],
                                            job.outputFolder + "/" + name + ".mp3"};
    EXPECT_EQ(recordedArguments(log), expected);
    EXPECT_FALSE(fs::exists(program.path() / "canary"));
}

// Test names are built from the index because these values hold characters that cannot be part of
// a test's name.
INSTANTIATE_TEST_SUITE_P(Names, ShellNames,
                         testing::Values("two words", "100%", "$HOME", "$(touch canary)",
                                         "`touch canary`", "say \"hi\"", "back\\slash", "new\nline",
                                         "it's", "a;touch canary", "表"),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

}  // namespace
}  // namespace korvalen
