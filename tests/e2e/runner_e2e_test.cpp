// The batch that Convert writes, run by korvalen-batch several lines at once, makes the same
// files as the same batch run by sh one line after the other: byte for byte, and the same
// samples when decoded.
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

#include "support/gui_fixture.h"
#include "support/run_command.h"
#include "support/wav.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::runCommand;
using test::shellWord;

struct Format {
    const char* name;
    OutputFormat format;
    const char* encoder;  // linked into the Codec folder
    const char* extension;
    // Decodes the file at $1 to the WAV file at $2.
    const char* decode;
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

class RunnerEndToEnd : public test::GuiTest, public testing::WithParamInterface<Format> {
  protected:
    void SetUp() override {
        const Format& format = GetParam();
        const QString encoder = QStandardPaths::findExecutable(QString::fromLatin1(format.encoder));
        ASSERT_FALSE(encoder.isEmpty()) << format.encoder << " must be installed";
        fs::create_directories(program.path() / "Codec");
        fs::create_symlink(encoder.toStdString(), program.path() / "Codec" / format.encoder);
        fs::create_directories(program.path() / "out");
    }

    // Convert of the files, then the batch run to its end by the command, in the program
    // folder; the files it made are moved to the folder named.
    void convertAndRun(const std::string& command, const char* madeInto) {
        const test::CommandResult run =
            runCommand("cd " + shellWord(program.path().string()) + " && " + command + " temp.sh");
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.out << run.err;
        fs::rename(program.path() / "out", program.path() / madeInto);
        fs::create_directories(program.path() / "out");
        runOutput = run.out;
    }

    std::vector<fs::path> made(const char* folder) const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(program.path() / folder)) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::int16_t> decoded(const fs::path& file) const {
        const fs::path wav = program.path() / "decoded.wav";
        fs::remove(wav);
        const test::CommandResult run =
            runCommand(std::string("set -- ") + shellWord(file.string()) + " " +
                       shellWord(wav.string()) + "; " + GetParam().decode);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return test::wavSamples(test::readFile(wav));
    }

    std::string runOutput;

    // Convert of six WAV files with awkward names, and with withSameOutput a seventh from
    // another folder whose output has the name of the fifth's: the batch holds that many lines.
    std::size_t convert(bool withSameOutput) {
        QStringList files;
        const char* names[] = {"01 朝.wav",    "02 昼.wav", "03 夜 $x.wav",
                               "04 -dash.wav", "05.wav",    "06 long take.wav"};
        for (int k = 0; k < 6; ++k) {
            files << QString::fromStdString(program
                                                .write(std::string("in/") + names[k],
                                                       test::sineWav(0.5 + 0.1 * k, 300 + 50 * k))
                                                .string());
        }
        if (withSameOutput) {
            files << QString::fromStdString(
                program.write("in/other/05.wav", test::sineWav(0.4, 880)).string());
        }
        addFiles(files);
        setOutputFolder(QString::fromStdString((program.path() / "out").string()));
        pickFormat(GetParam().format);
        click(names::SpeedButton_convert);
        EXPECT_EQ(host.launches.size(), 1u);
        return static_cast<std::size_t>(files.size());
    }

    // The files in the two folders are the same, byte for byte, and decode to the same samples.
    void expectSameFiles(const char* folder, const char* bySh) {
        ASSERT_EQ(made(folder), made(bySh));
        EXPECT_EQ(made(bySh).size(), 6u);
        for (const fs::path& name : made(bySh)) {
            EXPECT_EQ(name.extension(), GetParam().extension);
            const std::string expected = test::readFile(program.path() / bySh / name);
            EXPECT_FALSE(expected.empty()) << name;
            EXPECT_TRUE(expected == test::readFile(program.path() / folder / name))
                << name << " differs";
            const std::vector<std::int16_t> samples = decoded(program.path() / bySh / name);
            EXPECT_FALSE(samples.empty()) << name;
            EXPECT_EQ(decoded(program.path() / folder / name), samples) << name;
        }
    }
};

TEST_P(RunnerEndToEnd, MakesTheSameFilesAsTheShellOneLineAtATime) {
    // The same name from another folder writes the same file: the later line's wins.
    const std::size_t lines = convert(GetParam().format == OutputFormat::Mp3);
    convertAndRun("/bin/sh", "by-sh");
    // The runner's summary in English, whatever the user's language.
    convertAndRun("KORVALEN_LANG=en KORVALEN_JOBS=3 " + shellWord(KORVALEN_BATCH_FILE),
                  "by-runner");
    EXPECT_NE(runOutput.find("All " + std::to_string(lines) + " lines ok in "), std::string::npos)
        << runOutput;
    expectSameFiles("by-runner", "by-sh");
}

// The batch handed unchanged to GNU parallel, as the README shows for several machines over a
// shared folder, with this machine alone in the list of machines.
TEST_P(RunnerEndToEnd, GnuParallelMakesTheSameFilesAsTheShell) {
    ASSERT_EQ(runCommand("command -v parallel").exitCode, 0)
        << "GNU parallel must be installed (scripts/test installs it)";
    convert(false);
    const fs::path machines = program.write("machines", ":\n");
    const std::string before = test::readFile(program.path() / "temp.sh");
    convertAndRun("/bin/sh", "by-sh");
    convertAndRun("parallel --will-cite --halt never --sshloginfile " +
                      shellWord(machines.string()) + " --workdir " +
                      shellWord(program.path().string()) + " <",
                  "by-parallel");
    expectSameFiles("by-parallel", "by-sh");
    EXPECT_EQ(test::readFile(program.path() / "temp.sh"), before) << "the batch is unchanged";
}

INSTANTIATE_TEST_SUITE_P(Formats, RunnerEndToEnd,
                         testing::Values(Format{"Mp3", OutputFormat::Mp3, "lame", ".mp3",
                                                "lame --quiet --decode \"$1\" \"$2\""},
                                         Format{"WavPack", OutputFormat::WavPack, "wavpack", ".wv",
                                                "wvunpack -q -y \"$1\" -o \"$2\""}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
