#include <QCheckBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "support/gui_fixture.h"
#include "support/wav.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// A stand-in for a decoder we cannot install: it writes each argument it receives on a line
// of its own into the file of its name with ".args" added, beside itself.
constexpr const char* kRecorder =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$0.args\"\n";

// A program folder whose Codec holds the real lame and wvunpack and recording stand-ins for
// ttaenc and neroAacDec; MP3 and WavPack files made by the real encoders from WAV files of our
// own, a TTA and an MP4 file for the stand-ins, all in the decode list.
class DecodeEndToEnd : public test::GuiTest {
  protected:
    void SetUp() override {
        for (const char* name : {"lame", "wvunpack", "wavpack"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
                << name << " must be installed (scripts/test installs it)";
        }
        fs::create_directories(program.path() / "Codec");
        for (const char* name : {"lame", "wvunpack"}) {
            fs::create_symlink(
                QStandardPaths::findExecutable(QString::fromLatin1(name)).toStdString(),
                program.path() / "Codec" / name);
        }
        installCodec("ttaenc", kRecorder);
        installCodec("neroAacDec", kRecorder);

        originals = {program.write("src/first take.wav", test::sineWav(0.4, 440.0)),
                     program.write("src/表 $2.wav", test::sineWav(0.3, 660.0, 48000, 1))};
        fs::create_directories(program.path() / "in");
        run("lame --quiet '" + originals[0].string() + "' '" + input("first take.MP3") + "'");
        run("wavpack -q '" + originals[1].string() + "' -o '" + input("表 $2.wv") + "'");
        program.write("in/c.tta", "not really TTA");
        program.write("in/d.mp4", "not really MP4");
        fs::create_directories(program.path() / "out");

        pickFormat(OutputFormat::Wav);
        addFiles({QString::fromStdString(input("first take.MP3")),
                  QString::fromStdString(input("表 $2.wv")), QString::fromStdString(input("c.tta")),
                  QString::fromStdString(input("d.mp4"))});
        setOutputFolder(QString::fromStdString(output("")));
        host.mode = test::RecordingHost::LaunchMode::RunHere;
    }

    static void run(const std::string& command) {
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::string input(const std::string& name) const {
        return (program.path() / "in" / name).string();
    }
    std::string output(const std::string& name) const {
        return name.empty() ? (program.path() / "out").string()
                            : (program.path() / "out" / name).string();
    }
    // The arguments a stand-in received, one a line.
    std::string arguments(const char* standIn) const {
        return test::readFile(program.path() / "Codec" / (std::string(standIn) + ".args"));
    }
    // Clicks a check box of the decode panel after opening the tabs it lies on.
    void toggle(std::string_view name) const {
        auto* box = find<QCheckBox>(name);
        ASSERT_NE(box, nullptr);
        for (QWidget* child = box; child->parentWidget() != nullptr;
             child = child->parentWidget()) {
            auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget());
            if (auto* tabs = pages ? qobject_cast<QTabWidget*>(pages->parentWidget()) : nullptr) {
                tabs->setCurrentWidget(child);
            }
        }
        ASSERT_TRUE(box->isVisible()) << name;
        QTest::mouseClick(box, Qt::LeftButton);
    }

    std::vector<fs::path> originals;
};

TEST_F(DecodeEndToEnd, OneBatchDecodesEveryItemWithItsOwnDecoder) {
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());

    const std::vector<std::int16_t> mp3 =
        test::wavSamples(test::readFile(output("first take.wav")));
    // 0.4 s of stereo at 44.1 kHz; the decoder may pad the ends.
    EXPECT_GE(mp3.size(), 2u * 44100u * 4u / 10u);
    EXPECT_LT(mp3.size(), 2u * 44100u * 6u / 10u);

    const std::vector<std::int16_t> original = test::wavSamples(test::readFile(originals[1]));
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(test::wavSamples(test::readFile(output("表 $2.wav"))), original);
    EXPECT_TRUE(fs::exists(input("表 $2.wv")));
    EXPECT_FALSE(fs::exists(input("表 $2.wav"))) << "nothing is written beside the input";

    EXPECT_EQ(arguments("ttaenc"), "-d\n" + input("c.tta") + "\n" + output("c.wav") + "\n");
    EXPECT_EQ(arguments("neroAacDec"),
              "-if\n" + input("d.mp4") + "\n-of\n" + output("d.wav") + "\n");
}

TEST_F(DecodeEndToEnd, TheTabsOptionsReachTheDecoders) {
    fs::last_write_time(input("表 $2.wv"),
                        fs::file_time_type::clock::now() - std::chrono::hours(48));
    const auto stamp = fs::last_write_time(input("表 $2.wv"));
    for (const std::string_view name :
         {names::CheckBoxDecode_t, names::CheckBoxWV_t_decode, names::CheckBoxWV_d_decode,
          names::CheckBoxWV_q_decode, names::CheckBoxTTA_decode_d, names::CheckBoxTTA_u_decode,
          names::CheckBoxTTA_s_decode}) {
        toggle(name);
    }
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());

    // Without its header the MP3 decodes to bare samples.
    const std::string raw = test::readFile(output("first take.wav"));
    EXPECT_FALSE(raw.starts_with("RIFF"));
    EXPECT_GE(raw.size(), 2u * 2u * 44100u * 4u / 10u);

    // The WavPack round trip still holds; the source is gone and its time stamp carried over.
    EXPECT_EQ(test::wavSamples(test::readFile(output("表 $2.wav"))),
              test::wavSamples(test::readFile(originals[1])));
    EXPECT_FALSE(fs::exists(input("表 $2.wv")));
    const auto seconds = [](fs::file_time_type time) {
        return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    };
    EXPECT_EQ(seconds(fs::last_write_time(output("表 $2.wav"))), seconds(stamp));

    EXPECT_EQ(arguments("ttaenc"),
              "-dx\n-u\n-s\n" + input("c.tta") + "\n" + output("c.wav") + "\n");
}

}  // namespace
}  // namespace korvalen
