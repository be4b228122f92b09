// Names and typed values that try to break out of their place on the line: the batch that
// Convert writes, run by korvalen-batch, hands every encoder exactly the arguments that
// /bin/sh temp.sh hands it, reads every such line (so it may run beside the others), and runs
// nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "codecs/command.h"
#include "decode/decode_command.h"
#include "job/batch.h"
#include "lossless/wavpack_command.h"
#include "mp3/lame_command.h"
#include "runner_process.h"
#include "support/hostile_texts.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "words.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using test::Hostile;
using Calls = std::vector<std::vector<std::string>>;

// Where the hostile text stands.
enum class Piece { InputFolder, FileName, OutputFolder, ProgramFolder, TypedValue };

std::string pieceName(Piece piece) {
    static constexpr const char* kNames[] = {"InputFolder", "FileName", "OutputFolder",
                                             "ProgramFolder", "TypedValue"};
    // Indexes kNames by the enum's value, so the array must list the names in the same order as
    // the Piece declaration.
    return kNames[static_cast<int>(piece)];
}

// Lets gtest print a Piece by its name rather than its number in parameter descriptions and
// failure messages.
void PrintTo(Piece piece, std::ostream* out) {
    *out << pieceName(piece);
}

// Each case pairs one place on the line with one hostile text; root_ holds the program folder, the
// recorders' shared log and the working folder for both runs.
class HostileBatch : public testing::TestWithParam<std::tuple<Piece, Hostile>> {
  protected:
    // Runs the command in an empty working folder; the calls the stand-ins recorded, sorted,
    // as lines that run at once may start in any order.
    Calls run(const std::vector<std::string>& command) {
        const fs::path log = root_.path() / "log";
        // Clears the calls from the /bin/sh run so that the korvalen-batch run's calls are counted
        // alone and compared against them.
        fs::remove(log);
        const fs::path work = root_.path() / "work";
        fs::create_directories(work);
        // KORVALEN_JOBS of 3 lets several of the four lines run at once, which is why run sorts
        // the calls.
        const test::RunnerResult result = test::runProgram(command, {{"KORVALEN_JOBS", "3"}}, work);
        EXPECT_EQ(result.exitCode, 0) << command[0] << "\n" << result.out << result.err;
        // The working folder starts empty, so any name in it afterwards came from something the
        // line ran besides the encoders, and fails the test.
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(work)) {
            left.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(left, std::vector<std::string>{}) << command[0] << ": nothing else ran";
        Calls calls = test::recordedCalls(log);
        std::sort(calls.begin(), calls.end());
        return calls;
    }

    test::TempDir root_;
};

TEST_P(HostileBatch, ReachEveryEncoderAsUnderShAndRunNothingElse) {
    const auto& [piece, hostile] = GetParam();
    const std::string& name = hostile.text;
    // The hostile text becomes a folder on the path to the recorders and temp.sh only in the
    // ProgramFolder case; otherwise that folder is "program".
    const std::string program =
        root_.folder() + (piece == Piece::ProgramFolder ? name : std::string("program")) + "/";
    for (const char* encoder : {"lame", "wavpack", "wvunpack"}) {
        test::installRecorder(test::utf8Path(program + "Codec/" + encoder), root_.path() / "log");
    }
    // The hostile text becomes a folder under in/ only in the InputFolder case.
    const std::string in = root_.folder() + "in/" + (piece == Piece::InputFolder ? name : "") + "/";
    const std::string stem = piece == Piece::FileName ? name : "take";

    Job job;
    job.style = PathStyle::Posix;
    job.items = {in + stem + ".wav", in + stem + ".mp3", in + stem + ".wv"};
    job.outputFolder = piece == Piece::OutputFolder ? name : root_.folder() + "out";
    job.programFolder = program;
    job.codecs.lame = program + "Codec/lame";
    job.codecs.wavPack = program + "Codec/wavpack";
    job.codecs.wvUnpack = program + "Codec/wvunpack";
    LameSettings lame;
    if (piece == Piece::TypedValue) {
        lame.mode = LameSettings::Mode::Abr;
        lame.abrBitrate = name;
    }
    // Four lines result: lame and wavpack both encode item 0 (.wav), and the decode line runs for
    // item 1 (.mp3) and item 2 (.wv).
    const std::vector<std::string> lines{
        composeLameCommand(lame, job, 0), composeWavPackCommand({}, job, 0),
        composeDecodeCommand({}, job, 1), composeDecodeCommand({}, job, 2)};
    for (const std::string& line : lines) {
        // readWords must split every line, not only the safe ones; the hostile text cannot leave a
        // line to /bin/sh alone.
        EXPECT_TRUE(readWords(line).has_value()) << "runs beside the others: " << line;
    }
    const fs::path batch = test::utf8Path(program + "temp.sh");
    fs::create_directories(batch.parent_path());
    std::ofstream(batch, std::ios::binary) << batchText(lines, PathStyle::Posix);

    // The /bin/sh run is the reference: four lines should give four recorded calls.
    const Calls bySh = run({"/bin/sh", batch.string()});
    ASSERT_EQ(bySh.size(), lines.size());
    // korvalen-batch must give exactly the same sorted calls, words included, as /bin/sh.
    EXPECT_EQ(run({KORVALEN_BATCH_FILE, batch.string()}), bySh);
}

// Every Piece is combined with every hostile text, so each text is tried in all five places.
INSTANTIATE_TEST_SUITE_P(Pieces, HostileBatch,
                         testing::Combine(testing::Values(Piece::InputFolder, Piece::FileName,
                                                          Piece::OutputFolder, Piece::ProgramFolder,
                                                          Piece::TypedValue),
                                          testing::ValuesIn(test::hostileTexts())),
                         [](const auto& row) {
                             // Test names join the piece and the text's label, e.g. "FileName_"
                             // plus the label.
                             return pieceName(std::get<0>(row.param)) + "_" +
                                    std::get<1>(row.param).label;
                         });

}  // namespace
}  // namespace korvalen::batch
