// Names and typed values that try to break out of their place on the line: the batch that
// Convert writes is run by the real /bin/sh, and recording stand-ins take the encoders' places.
// Each must receive exactly the arguments meant for it, and nothing else may run: a name that
// escaped its quotes would make a file in the batch's working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "aac/faac_command.h"
#include "aac/nero_command.h"
#include "codecs/codec_discovery.h"
#include "decode/decode_command.h"
#include "job/batch.h"
#include "lossless/tta_command.h"
#include "lossless/wavpack_command.h"
#include "mp3/lame_command.h"
#include "support/hostile_texts.h"
#include "support/recorder.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;
using test::Hostile;
using test::hostileTexts;

// The stand-ins of every outside program a line can start.
constexpr const char* kPrograms[] = {
    "lame", "faac", "wavpack", "wvunpack", "ttaenc", "neroAacEnc_SSE2", "neroAacDec"};

// A program folder with its stand-ins, an empty working folder for the batch, and the log.
class Batch {
  public:
    explicit Batch(const std::string& programName = "program") {
        program_ = root_.folder() + programName + "/";
        for (const char* name : kPrograms) {
            test::installRecorder(test::utf8Path(program_ + "Codec/" + name), log());
        }
        fs::create_directory(work());
    }

    // The job of one Convert in this program folder, after the scan of its Codec folder.
    Job job(std::vector<std::string> items, std::string outputFolder) const {
        Job job;
        job.style = PathStyle::Posix;
        job.items = std::move(items);
        job.outputFolder = std::move(outputFolder);
        job.programFolder = program_;
        job.codecs = searchCodecs(program_, job.style, [](const std::string& path) {
                         return fs::is_regular_file(test::utf8Path(path));
                     }).paths;
        return job;
    }

    // Writes and launches the lines as Convert does; the launch runs the batch with /bin/sh
    // in the working folder to its end.
    void run(const std::vector<std::string>& lines, const std::vector<std::string>& items) const {
        test::RecordingHost host(program_);
        host.mode = test::RecordingHost::LaunchMode::RunHere;
        host.workingFolder = work().string();
        writeAndLaunch(host, batchPath(program_, PathStyle::Posix),
                       encodeBatch(host, lines, items, PathStyle::Posix), ShowCommand::Normal);
    }

    std::vector<Arguments> calls() const { return test::recordedCalls(log()); }

    // What is left in the working folder: nothing, unless a command other than an encoder ran.
    std::vector<std::string> leftInWorkingFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(work())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    const std::string& program() const { return program_; }
    std::string in() const { return root_.folder() + "in/"; }

  private:
    fs::path log() const { return root_.path() / "log"; }
    fs::path work() const { return root_.path() / "work"; }

    test::TempDir root_;
    std::string program_;
};

// How an output path reaches the encoder: a path that begins with a dash would be an option,
// so it comes led by the current folder.
std::string asArgument(const std::string& path) {
    return path.front() == '-' ? "./" + path : path;
}

// One composer of a format, with the default settings: the arguments before the input, the
// word before the input and the one before the output (if any), the extensions of both.
struct FormatRow {
    const char* name;
    const char* inputExtension;
    std::function<std::string(const Job&, std::size_t)> compose;
    Arguments options;
    const char* inputWord;
    const char* outputWord;
    const char* outputExtension;
};

const std::vector<FormatRow>& formats() {
    static const std::vector<FormatRow> kFormats{
        {"Mp3",
         ".wav",
         [](const Job& j, std::size_t i) { return composeLameCommand({}, j, i); },
         {"-b", "128", "-q", "5", "-m", "j", "-e", "n", "--replaygain-fast"},
         nullptr,
         nullptr,
         ".mp3"},
        {"Faac",
         ".wav",
         [](const Job& j, std::size_t i) { return composeFaacCommand({}, j, i); },
         {"-q", "100", "-c", "16000", "--obj-type", "LC", "--shortctl", "0"},
         nullptr,
         nullptr,
         ".aac"},
        {"Nero",
         ".wav",
         [](const Job& j, std::size_t i) { return composeNeroCommand({}, j, i); },
         {"-q", "0.500"},
         "-if",
         "-of",
         ".mp4"},
        {"WavPack",
         ".wav",
         [](const Job& j, std::size_t i) { return composeWavPackCommand({}, j, i); },
         {"-h", "-j1"},
         nullptr,
         "-o",
         ".wv"},
        {"Tta",
         ".wav",
         [](const Job& j, std::size_t i) { return composeTtaCommand({}, j, i); },
         {"-e"},
         nullptr,
         nullptr,
         ".tta"},
        {"DecodeMp3",
         ".mp3",
         [](const Job& j, std::size_t i) { return composeDecodeCommand({}, j, i); },
         {"--decode"},
         nullptr,
         nullptr,
         ".wav"},
        {"DecodeWavPack",
         ".wv",
         [](const Job& j, std::size_t i) { return composeDecodeCommand({}, j, i); },
         {},
         nullptr,
         "-o",
         ".wav"},
        {"DecodeTta",
         ".tta",
         [](const Job& j, std::size_t i) { return composeDecodeCommand({}, j, i); },
         {"-d"},
         nullptr,
         nullptr,
         ".wav"},
        {"DecodeNero",
         ".mp4",
         [](const Job& j, std::size_t i) { return composeDecodeCommand({}, j, i); },
         {},
         "-if",
         "-of",
         ".wav"},
    };
    return kFormats;
}

Arguments expectedCall(const FormatRow& format, const Arguments& options, const std::string& item,
                       const std::string& outputFolder, const std::string& stem) {
    Arguments expected = options;
    if (format.inputWord != nullptr) {
        expected.push_back(format.inputWord);
    }
    expected.push_back(item);
    if (format.outputWord != nullptr) {
        expected.push_back(format.outputWord);
    }
    expected.push_back(asArgument(outputFolder + "/" + stem + format.outputExtension));
    return expected;
}

// The file pieces a name can stand in.
enum class Piece { InputFolder, FileName, OutputFolder, ProgramFolder };

void PrintTo(Piece piece, std::ostream* out);

class HostileNames : public testing::TestWithParam<std::tuple<Piece, Hostile>> {};

TEST_P(HostileNames, ReachEveryEncoderExactlyAndRunNothingElse) {
    const auto& [piece, hostile] = GetParam();
    const std::string& name = hostile.text;
    const Batch batch(piece == Piece::ProgramFolder ? name : "program");
    // The output folder text is what the user typed: a relative folder of that name.
    const std::string outputFolder = piece == Piece::OutputFolder ? name : batch.in() + "out";
    const std::string folder = piece == Piece::InputFolder ? batch.in() + name + "/" : batch.in();
    const std::string stem = piece == Piece::FileName ? name : "take";

    std::vector<std::string> lines;
    std::vector<std::string> items;
    std::vector<Arguments> expected;
    for (const FormatRow& format : formats()) {
        items.push_back(folder + stem + format.inputExtension);
        const Job job = batch.job({items.back()}, outputFolder);
        lines.push_back(format.compose(job, 0));
        expected.push_back(expectedCall(format, format.options, items.back(), outputFolder, stem));
    }
    batch.run(lines, items);

    const std::vector<Arguments> calls = batch.calls();
    ASSERT_EQ(calls.size(), expected.size()) << "one call per line, nothing more";
    for (std::size_t k = 0; k < calls.size(); ++k) {
        EXPECT_EQ(calls[k], expected[k]) << formats()[k].name << ": " << lines[k];
    }
    EXPECT_EQ(batch.leftInWorkingFolder(), std::vector<std::string>{});
}

std::string pieceName(Piece piece) {
    static constexpr const char* kNames[] = {"InputFolder", "FileName", "OutputFolder",
                                             "ProgramFolder"};
    return kNames[static_cast<int>(piece)];
}

void PrintTo(Piece piece, std::ostream* out) {
    *out << pieceName(piece);
}

INSTANTIATE_TEST_SUITE_P(Pieces, HostileNames,
                         testing::Combine(testing::Values(Piece::InputFolder, Piece::FileName,
                                                          Piece::OutputFolder,
                                                          Piece::ProgramFolder),
                                          testing::ValuesIn(hostileTexts())),
                         [](const auto& row) {
                             return pieceName(std::get<0>(row.param)) + "_" +
                                    std::get<1>(row.param).label;
                         });

// An edit whose text reaches the line: the settings that put it there, the line's words
// before the text's fragment, the fragment (its words glued to the text as the line has it),
// and the words after it up to the input.
struct EditRow {
    const char* name;
    std::function<std::string(const Job&, const std::string& text)> compose;
    Arguments before;
    const char* fragment;
    Arguments after;
    const FormatRow* format;
};

const FormatRow& formatNamed(std::string_view name) {
    for (const FormatRow& format : formats()) {
        if (format.name == name) {
            return format;
        }
    }
    throw std::logic_error("no such format");
}

const std::vector<EditRow>& edits() {
    const Arguments lameTail{"-q", "5", "-m", "j", "-e", "n", "--replaygain-fast"};
    static const std::vector<EditRow> kEdits{
        {"EditABR",
         [](const Job& j, const std::string& text) {
             LameSettings s;
             s.mode = LameSettings::Mode::Abr;
             s.abrBitrate = text;
             return composeLameCommand(s, j, 0);
         },
         {},
         " --abr ",
         lameTail,
         &formatNamed("Mp3")},
        {"EditCBR_format",
         [](const Job& j, const std::string& text) {
             LameSettings s;
             s.freeFormat = true;
             s.freeFormatBitrate = text;
             return composeLameCommand(s, j, 0);
         },
         {},
         " --freeformat -b ",
         lameTail,
         &formatNamed("Mp3")},
        {"EditATH",
         [](const Job& j, const std::string& text) {
             LameSettings s;
             s.athLower = true;
             s.athLowerBy = text;
             return composeLameCommand(s, j, 0);
         },
         {"-b", "128", "-q", "5", "-m", "j"},
         " --athlower ",
         {"-e", "n", "--replaygain-fast"},
         &formatNamed("Mp3")},
        {"EditAAC_abr",
         [](const Job& j, const std::string& text) {
             FaacSettings s;
             s.vbr = false;
             s.abrBitrate = text;
             return composeFaacCommand(s, j, 0);
         },
         {},
         " -b ",
         {"-c", "16000", "--obj-type", "LC", "--shortctl", "0"},
         &formatNamed("Faac")},
        {"EditNeroVBR_true",
         [](const Job& j, const std::string& text) {
             NeroSettings s;
             s.quality = text;
             return composeNeroCommand(s, j, 0);
         },
         {},
         " -q ",
         {},
         &formatNamed("Nero")},
        {"EditNero2pass",
         [](const Job& j, const std::string& text) {
             NeroSettings s;
             s.mode = NeroSettings::Mode::Abr;
             s.twoPass = true;
             s.twoPassPeriod = true;
             s.period = text;
             return composeNeroCommand(s, j, 0);
         },
         {"-br", "128000", "-2pass"},
         " -2passperiod ",
         {},
         &formatNamed("Nero")},
        {"EditWV",
         [](const Job& j, const std::string& text) {
             WavPackSettings s;
             s.lossless = false;
             s.bitrate = text;
             return composeWavPackCommand(s, j, 0);
         },
         {},
         " -b",
         {"-s0", "-j1"},
         &formatNamed("WavPack")},
        {"EditWV_blocksize",
         [](const Job& j, const std::string& text) {
             WavPackSettings s;
             s.blockSizeGiven = true;
             s.blockSize = text;
             return composeWavPackCommand(s, j, 0);
         },
         {"-h", "-j1"},
         " --blocksize=",
         {},
         &formatNamed("WavPack")},
    };
    return kEdits;
}

// The words the shell makes of a text that stands on the line as it is: split at blanks and
// tabs, nothing else done to it.
Arguments wordsOf(const std::string& text) {
    Arguments words;
    std::string word;
    bool inWord = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (inWord) {
                words.push_back(std::exchange(word, {}));
            }
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

void PrintTo(const EditRow& edit, std::ostream* out) {
    *out << edit.name;
}

class HostileValues : public testing::TestWithParam<std::tuple<EditRow, Hostile>> {};

// Values stand on the line unquoted, as typed: a blank parts words, as it does on Windows,
// but no character of a value can run a command or reach beyond its option.
TEST_P(HostileValues, StayValuesOfTheirOption) {
    const auto& [edit, hostile] = GetParam();
    const Batch batch;
    const std::string item = batch.in() + "take.wav";
    const Job job = batch.job({item}, batch.in() + "out");
    const std::string line = edit.compose(job, hostile.text);
    batch.run({line}, {item});

    Arguments options = edit.before;
    for (std::string& word : wordsOf(edit.fragment + hostile.text)) {
        options.push_back(std::move(word));
    }
    options.insert(options.end(), edit.after.begin(), edit.after.end());
    EXPECT_EQ(batch.calls(), std::vector<Arguments>{expectedCall(*edit.format, options, item,
                                                                 batch.in() + "out", "take")})
        << line;
    EXPECT_EQ(batch.leftInWorkingFolder(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Edits, HostileValues,
                         testing::Combine(testing::ValuesIn(edits()),
                                          testing::ValuesIn(hostileTexts())),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::get<1>(row.param).label;
                         });

}  // namespace
}  // namespace korvalen
