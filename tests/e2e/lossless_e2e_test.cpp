/*
 * Encodes two generated WAV files through the GUI into WavPack or TTA and checks the result.
 * LosslessEndToEnd fills the encode list and the output folder, and sets the host to run the batch
 * itself. Each subclass first places its encoder in the program's Codec folder, then calls the
 * base SetUp, then picks its format. The WavPack tests unpack each output with the real wvunpack
 * and compare samples, or read the hybrid flag from the block header. The TTA tests read the
 * arguments that a recording ttaenc script appends to a file.
 */
#include <QAbstractButton>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "support/gui_fixture.h"
#include "support/wav.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// Whether the first block of a WavPack file says it was encoded in hybrid mode: the flags
// word at offset 24 of the block header carries 0x8 then.
bool isHybrid(const fs::path& wv) {
    const std::string bytes = test::readFile(wv);
    // 28 bytes cover the 4-byte magic and the byte at offset 24; anything shorter, or a file
    // without the magic, records a non-fatal failure and returns false.
    if (bytes.size() < 28 || bytes.compare(0, 4, "wvpk") != 0) {
        ADD_FAILURE() << wv << " is no WavPack file";
        return false;
    }
    // WavPack stores the flags word little-endian, so byte 24 is its lowest byte; the cast keeps
    // bytes of 0x80 and above from sign-extending.
    return (static_cast<unsigned char>(bytes[24]) & 0x8) != 0;
}

// A program folder with two short WAV files of our own in the encode list and an empty
// output folder; the batch runs with /bin/sh before Convert returns.
class LosslessEndToEnd : public test::GuiTest {
  protected:
    void SetUp() override {
        // One name has a blank and the other non-ASCII characters and a dollar sign, and the
        // second file has a different rate and channel count, so quoting and format both vary.
        inputs = {program.write("in/first take.wav", test::sineWav(0.4, 440.0)),
                  program.write("in/表 $2.wav", test::sineWav(0.3, 660.0, 48000, 1))};
        fs::create_directories(program.path() / "out");
        addFiles({QString::fromStdString(inputs[0].string()),
                  QString::fromStdString(inputs[1].string())});
        setOutputFolder(QString::fromStdString((program.path() / "out").string()));
        host.mode = test::RecordingHost::LaunchMode::RunHere;
    }

    fs::path output(const std::string& name) const { return program.path() / "out" / name; }
    // Counts every entry in out, so any extra file, such as a stray correction file, breaks the
    // expected count of 2.
    std::size_t outputCount() const {
        return static_cast<std::size_t>(std::distance(
            fs::directory_iterator(program.path() / "out"), fs::directory_iterator()));
    }

    std::vector<fs::path> inputs;
};

class WavPackEndToEnd : public LosslessEndToEnd {
  protected:
    void SetUp() override {
        const QString wavpack = QStandardPaths::findExecutable(QStringLiteral("wavpack"));
        ASSERT_FALSE(wavpack.isEmpty()) << "wavpack must be installed (scripts/test installs it)";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("wvunpack")).isEmpty());
        fs::create_directories(program.path() / "Codec");
        // The real wavpack is linked into Codec before the base SetUp fills the list and before
        // the format is picked.
        fs::create_symlink(wavpack.toStdString(), program.path() / "Codec" / "wavpack");
        LosslessEndToEnd::SetUp();
        pickFormat(OutputFormat::WavPack);
    }

    // Unpacks a WavPack file (with its correction file beside it, if any) with the real
    // wvunpack and returns its samples.
    std::vector<std::int16_t> unpacked(const fs::path& wv) const {
        const fs::path wav = program.path() / "unpacked.wav";
        // Removing the previous result keeps a failed unpack from returning the samples of an
        // earlier file.
        fs::remove(wav);
        const std::string command =
            "wvunpack -q -y '" + wv.string() + "' -o '" + wav.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return test::wavSamples(test::readFile(wav));
    }
    std::vector<std::int16_t> samplesOf(std::size_t input) const {
        return test::wavSamples(test::readFile(inputs[input]));
    }
    void hybrid() const {
        // Page 0 of the WavPack tabs holds the hybrid radio button, so it is shown before the
        // click.
        find<QTabWidget>(names::PageControlWV)->setCurrentIndex(0);
        click(names::RadioButtonWV_hybrid);
    }
};

TEST_F(WavPackEndToEnd, LosslessFilesUnpackToTheVerySamples) {
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(unpacked(output("first take.wv")), samplesOf(0));
    EXPECT_EQ(unpacked(output("表 $2.wv")), samplesOf(1));
    EXPECT_FALSE(isHybrid(output("first take.wv")));
    EXPECT_EQ(outputCount(), 2u);
}

TEST_F(WavPackEndToEnd, HybridFilesWithNoiseShapingDecodeToAsManySamples) {
    hybrid();
    // Page 1 holds the noise-shaping buttons; after the five minus steps the batch check expects
    // -s-0.5.
    find<QTabWidget>(names::PageControlWV)->setCurrentIndex(1);
    for (int i = 0; i < 5; ++i) {
        click(names::SpeedButtonWV_sn_minus);
    }
    click(names::SpeedButton_convert);
    ASSERT_NE(batchText().find(" -s-0.5 "), std::string::npos);
    for (std::size_t i = 0; i < 2; ++i) {
        const fs::path wv = output(i == 0 ? "first take.wv" : "表 $2.wv");
        ASSERT_TRUE(fs::exists(wv)) << wv;
        EXPECT_TRUE(isHybrid(wv)) << wv;
        // Hybrid without a correction file is lossy, so only the sample count is compared.
        EXPECT_EQ(unpacked(wv).size(), samplesOf(i).size()) << wv;
    }
    EXPECT_EQ(outputCount(), 2u);
}

TEST_F(WavPackEndToEnd, HybridWithACorrectionFileUnpacksToTheVerySamples) {
    hybrid();
    // With the correction (.wvc) files written beside each .wv, wvunpack restores the exact
    // samples.
    click(names::CheckBoxWV_c);
    click(names::SpeedButton_convert);
    EXPECT_TRUE(fs::exists(output("first take.wvc")));
    EXPECT_TRUE(fs::exists(output("表 $2.wvc")));
    EXPECT_EQ(unpacked(output("first take.wv")), samplesOf(0));
    EXPECT_EQ(unpacked(output("表 $2.wv")), samplesOf(1));
}

// A stand-in for ttaenc that writes each argument it receives on a line of its own, and a
// blank line after each call.
constexpr const char* kRecordingTtaEnc =
    "#!/bin/sh\n"
    "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo; } >> \"${0%/Codec/ttaenc}/args\"\n";

class TtaEndToEnd : public LosslessEndToEnd {
  protected:
    void SetUp() override {
        installCodec("ttaenc", kRecordingTtaEnc);
        LosslessEndToEnd::SetUp();
        pickFormat(OutputFormat::Tta);
    }
    // Builds one recorded call: the options already split into lines, the input, the output, then
    // the blank line the recorder adds. For example, ("-e\n", 0, "first take.tta") gives "-e\n",
    // the input path, a newline, the out/first take.tta path, and "\n\n".
    std::string call(const std::string& options, std::size_t input, const char* name) const {
        return options + inputs[input].string() + "\n" + output(name).string() + "\n\n";
    }
};

TEST_F(TtaEndToEnd, TheEncoderReceivesExactlyTheArgumentsOfEachLine) {
    click(names::SpeedButton_convert);
    EXPECT_EQ(test::readFile(program.path() / "args"),
              call("-e\n", 0, "first take.tta") + call("-e\n", 1, "表 $2.tta"));

    // The recorder appends, so the first run's calls are removed before the second run.
    fs::remove(program.path() / "args");
    click(names::CheckBoxTTA_s);
    click(names::CheckBoxTTA_u);
    click(names::SpeedButton_convert);
    // The boxes were clicked s first, then u, yet -u comes before -s, so the option order comes
    // from the batch, not from the click order.
    EXPECT_EQ(test::readFile(program.path() / "args"),
              call("-e\n-u\n-s\n", 0, "first take.tta") + call("-e\n-u\n-s\n", 1, "表 $2.tta"));
}

}  // namespace
}  // namespace korvalen
