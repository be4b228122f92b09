// A fresh install on a system where Debian's lame and wavpack are installed: no Codec folder
// anywhere, and the encoders come from the PATH. MP3 and WavPack encode, and the .mp3 and .wv
// files they make decode back to WAV.
#include <QStandardPaths>
#include <filesystem>

#include "support/gui_fixture.h"
#include "support/wav.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// Each test runs on the `GuiTest` program folder with no Codec folder, so the encoders and
// decoders come from the PATH.
class PathEncoders : public test::GuiTest {
  protected:
    void SetUp() override {
        for (const char* name : {"lame", "wavpack", "wvunpack"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
                << name << " must be installed (scripts/test installs it)";
        }
        host.searchPathValue.reset();
        // Other tests check the output files right after the click, which shows the batch has
        // finished by the time `click` returns in `RunHere` mode.
        host.mode = test::RecordingHost::LaunchMode::RunHere;
        fs::create_directories(program.path() / "out");
        fs::create_directories(program.path() / "back");
    }

    fs::path at(const std::string& relative) const { return program.path() / relative; }
    // The list is cleared first so that each call converts only `input`; the Wav format reads
    // `ListBox_input2`, the others `ListBox_input`.
    void convert(OutputFormat format, const fs::path& input, const fs::path& folder) {
        pickFormat(format);
        find<ListBox>(format == OutputFormat::Wav ? names::ListBox_input2 : names::ListBox_input)
            ->clear();
        addFiles({QString::fromStdString(input.string())});
        setOutputFolder(QString::fromStdString(folder.string()));
        click(names::SpeedButton_convert);
        ASSERT_TRUE(Dialogs::messages().empty());
    }
};

TEST_F(PathEncoders, EncodeMp3AndWavPackAndDecodeThemWithNoCodecFolder) {
    const fs::path wav = program.write("in/take.wav", test::sineWav(0.5, 440.0));
    ASSERT_FALSE(fs::exists(at("Codec")));

    convert(OutputFormat::Mp3, wav, at("out"));
    // Checked before the WavPack convert, because `batchText()` reads the batch that the latest
    // Convert wrote.
    EXPECT_TRUE(batchText().starts_with(
        "\"" + QStandardPaths::findExecutable(QStringLiteral("lame")).toStdString() + "\" -b 128"))
        << batchText();
    convert(OutputFormat::WavPack, wav, at("out"));
    ASSERT_TRUE(fs::exists(at("out/take.mp3")));
    ASSERT_TRUE(fs::exists(at("out/take.wv")));

    convert(OutputFormat::Wav, at("out/take.mp3"), at("back"));
    const auto fromMp3 = test::wavSamples(test::readFile(at("back/take.wav")));
    // 0.5 s × 44100 Hz × 2 channels = 44100 samples; lame's decoder may add padding, so only a
    // lower bound holds.
    EXPECT_GE(fromMp3.size(), 2u * 44100u / 2u) << "half a second of stereo, or more";
    // The WavPack decode below also writes `back/take.wav`; the rename keeps it from overwriting
    // the MP3 result.
    fs::rename(at("back/take.wav"), at("back/from mp3.wav"));
    convert(OutputFormat::Wav, at("out/take.wv"), at("back"));
    EXPECT_EQ(test::readFile(at("back/take.wav")), test::readFile(wav)) << "lossless";

    // The codec list shows each tool found on the PATH as "name (path)".
    const QStringList listed = find<ListBox>(names::ListBoxCodec)->items();
    for (const char* name : {"lame", "wavpack", "wvunpack"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        EXPECT_TRUE(listed.contains(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(name), path)))
            << name;
    }
}

}  // namespace
}  // namespace korvalen
