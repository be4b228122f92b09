// The folder a line writes into, when it does not exist: made before the line starts, or the
// line fails with the reason and does not run.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch_file.h"
#include "output_folders.h"
#include "runner_process.h"
#include "support/temp_dir.h"
#include "support/wav.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using test::quoted;
using test::RunnerResult;
using test::runRunner;

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

// A folder with two WAV files in in/, an existing out/, and a program that copies its first
// file to its second and notes the second in a log before it does.
class MissingOutputFolder : public testing::Test {
  protected:
    MissingOutputFolder() {
        dir_.write("in/a.wav", test::sineWav(0.2));
        dir_.write("in/b.wav", test::sineWav(0.2, 660));
        dir_.write("out/old.wav", test::sineWav(0.2));
        copier_ = dir_.write("bin/copy", "#!/bin/sh\necho \"$2\" >> '" + log().string() +
                                             "'\nexec cp \"$1\" \"$2\"\n");
        fs::permissions(copier_, fs::perms::owner_all);
    }

    fs::path log() const { return dir_.path() / "log"; }
    std::string at(const std::string& relative) const { return (dir_.path() / relative).string(); }

    std::string copy(const std::string& from, const std::string& to) const {
        return quoted(copier_.string()) + " " + quoted(at(from)) + " " + quoted(at(to));
    }

    RunnerResult run(const std::vector<std::string>& lines, const char* jobs = "2") const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return runRunner({dir_.write("temp.sh", text).string()}, {{"KORVALEN_JOBS", jobs}},
                         dir_.path());
    }

    // The outputs the program was started for, in the order it was.
    std::string ran() const { return fs::exists(log()) ? test::readFile(log()) : std::string(); }

    test::TempDir dir_;
    fs::path copier_;
};

struct OutputWord {
    const char* name;
    std::vector<std::string> words;
    const char* output;  // nullopt when empty
};

class OutputFileOf : public testing::TestWithParam<OutputWord> {};

TEST_P(OutputFileOf, IsTheWordAfterTheLastOutputOptionElseTheLastWord) {
    Command command;
    command.words = GetParam().words;
    const std::optional<std::string> output = outputFileOf(command, "/music");
    EXPECT_EQ(output.value_or(""), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    MissingOutputFolder, OutputFileOf,
    testing::Values(
        OutputWord{"Lame", {"/p/lame", "-b", "128", "in/a.wav", "out/a.mp3"}, "/music/out/a.mp3"},
        OutputWord{
            "Wavpack", {"/p/wavpack", "-hh", "in/a.wav", "-o", "out/a.wv"}, "/music/out/a.wv"},
        OutputWord{"NeroBeforeItsLastWords",
                   {"/p/neroAacEnc", "-if", "/in/a.wav", "-of", "/out/a.mp4", "-q", "0.5"},
                   "/out/a.mp4"},
        OutputWord{"ALastWordThatIsNoFile", {"/p/lame", "in/a.wav", "128"}, ""},
        OutputWord{"NoWordsButTheProgram", {"/p/lame"}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// The mode bits a folder was made with.
unsigned modeOf(const fs::path& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 ? info.st_mode & 07777U : 0U;
}

// Sets the umask while it lives: the runner that the test starts inherits it.
class Umask {
  public:
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t before_;
};

TEST_F(MissingOutputFolder, ATypedNewFolderIsMadeOnceWithTheUmaskAndLameWritesIntoIt) {
    ASSERT_EQ(std::system("command -v lame >/dev/null"), 0)
        << "lame must be installed (scripts/test installs it)";
    const Umask mask(027);
    const std::string lame = "\"/usr/bin/lame\" -b 128 ";
    const RunnerResult result =
        run({lame + quoted(at("in/a.wav")) + " " + quoted(at("new/deeper/a.mp3")),
             lame + quoted(at("in/b.wav")) + " " + quoted(at("new/deeper/b.mp3")),
             lame + quoted(at("in/a.wav")) + " " + quoted(at("out/a.mp3"))});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    for (const char* made : {"new/deeper/a.mp3", "new/deeper/b.mp3", "out/a.mp3"}) {
        EXPECT_GT(fs::file_size(at(made)), 1000U) << made;
    }
    EXPECT_EQ(
        occurrences(result.out, "korvalen-batch: made the folder \"" + at("new/deeper") + "\"\n"),
        1U)
        << result.out;
    EXPECT_EQ(occurrences(result.out, "made the folder"), 1U) << result.out;
    EXPECT_EQ(modeOf(at("new")), 0750U);
    EXPECT_EQ(modeOf(at("new/deeper")), 0750U);
}

struct Unmakeable {
    const char* name;
    const char* jobs;
};

class AFolderThatCannotBeMade : public MissingOutputFolder,
                                public testing::WithParamInterface<Unmakeable> {};

TEST_P(AFolderThatCannotBeMade, FailsEachOfItsLinesWithTheReasonAndRunsNothingOfThem) {
    // A file where the folder of the outputs should be.
    dir_.write("taken", "a file");
    const RunnerResult result =
        run({copy("in/a.wav", "taken/sub/a.wav"), copy("in/b.wav", "out/b.wav"),
             copy("in/b.wav", "taken/sub/b.wav")},
            GetParam().jobs);
    EXPECT_EQ(result.exitCode, 1) << result.out;
    EXPECT_EQ(ran(), at("out/b.wav") + "\n") << "only the line with a folder ran";
    EXPECT_TRUE(fs::exists(at("out/b.wav")));
    EXPECT_TRUE(fs::is_regular_file(at("taken")));
    const std::string reason =
        "the folder cannot be made: " + at("taken/sub") + " (Not a directory)";
    EXPECT_NE(result.out.find("[1/3] failed (no folder)"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("[2/3] ok"), std::string::npos) << result.out;
    const std::size_t summary = result.out.find("1 of 3 lines ok, 2 failed");
    ASSERT_NE(summary, std::string::npos) << result.out;
    for (const char* line : {"  [1/3] a.wav  failed (no folder)\n        ",
                             "  [3/3] b.wav  failed (no folder)\n        "}) {
        EXPECT_NE(result.out.find(line + reason + "\n", summary), std::string::npos) << line << "\n"
                                                                                     << result.out;
    }
    EXPECT_EQ(result.out.find("made the folder"), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(MissingOutputFolder, AFolderThatCannotBeMade,
                         testing::Values(Unmakeable{"OneLineAtATime", "1"},
                                         Unmakeable{"LinesAtOnce", "2"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Lines whose missing folders are not theirs to make: the line runs as it would have, and the
// folder stays missing.
struct NotAnOutputFolder {
    const char* name;
    const char* from;
    const char* to;
    const char* missing;
};

class NoFolderIsMade : public MissingOutputFolder,
                       public testing::WithParamInterface<NotAnOutputFolder> {};

TEST_P(NoFolderIsMade, ForWhatIsNotTheOutputOfALineWithAnInput) {
    const NotAnOutputFolder& row = GetParam();
    const RunnerResult result = run({copy(row.from, row.to)});
    EXPECT_EQ(result.exitCode, 1) << "cp cannot write: " << result.out;
    EXPECT_EQ(ran(), at(row.to) + "\n") << "the line ran";
    EXPECT_FALSE(fs::exists(at(row.missing)));
    EXPECT_EQ(result.out.find("made the folder"), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    MissingOutputFolder, NoFolderIsMade,
    testing::Values(
        // Only a line that names an audio input that is there is known to write its outputs.
        NotAnOutputFolder{"TheInputsFolder", "gone/a.wav", "out/a.wav", "gone"},
        NotAnOutputFolder{"TheOutputsFolderOfALineWhoseInputIsMissing", "gone/a.wav", "new/a.wav",
                          "new"},
        NotAnOutputFolder{"TheFolderOfAFileThatIsNotAudio", "in/a.wav", "logs/a.log", "logs"},
        // An audio file that exists is no input when it is the one the line writes.
        NotAnOutputFolder{"TheInputsFolderOfALineWhoseOutputExists", "gone/a.wav", "out/old.wav",
                          "gone"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen::batch
