#include <QLineEdit>
#include <QSlider>
#include <filesystem>
#include <sstream>

#include "support/gui_fixture.h"
#include "support/wav.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// Stand-ins for the AAC encoders, which are not packaged here: each appends its arguments
// to <itself>.args, one a line and "--end--" after each call, and writes the output file
// its line names (the last argument for faac, the one after -of for Nero).
constexpr const char* kFaacStandIn = R"(#!/bin/sh
for arg in "$@"; do printf '%s\n' "$arg" >> "$0.args"; done
printf '%s\n' --end-- >> "$0.args"
for out in "$@"; do :; done
printf 'faac stand-in\n' > "$out"
)";

// Takes the output file from the argument after -of, wherever it comes.
constexpr const char* kNeroStandIn = R"(#!/bin/sh
for arg in "$@"; do printf '%s\n' "$arg" >> "$0.args"; done
printf '%s\n' --end-- >> "$0.args"
while [ $# -gt 0 ]; do
    if [ "$1" = -of ]; then out=$2; fi
    shift
done
printf 'nero stand-in\n' > "$out"
)";

class AacEndToEnd : public test::GuiTest {
  protected:
    void SetUp() override {
        host.mode = test::RecordingHost::LaunchMode::RunHere;
        inputs = {program.write("in/first take.wav", test::sineWav(0.1)),
                  program.write("in/表 $2.wav", test::sineWav(0.1))};
        fs::create_directories(program.path() / "out");
        addFiles({QString::fromStdString(inputs[0].string()),
                  QString::fromStdString(inputs[1].string())});
        setOutputFolder(QString::fromStdString((program.path() / "out").string()));
    }

    fs::path output(const std::string& name) const { return program.path() / "out" / name; }

    // The arguments each call of a stand-in received.
    std::vector<std::vector<std::string>> calls(const std::string& standIn) const {
        // Starts with one empty call, and each --end-- opens the next, so the last one, always
        // empty after a complete log, is removed. The lines a, b, --end--, c, --end-- give {{a,
        // b}, {c}}; an empty log gives no calls.
        std::vector<std::vector<std::string>> result(1);
        std::istringstream log(test::readFile(program.path() / "Codec" / (standIn + ".args")));
        for (std::string line; std::getline(log, line);) {
            if (line == "--end--") {
                result.emplace_back();
            } else {
                result.back().push_back(line);
            }
        }
        result.pop_back();
        return result;
    }

    std::vector<fs::path> inputs;
};

// ABR 96 becomes -b 96, profile entry 2 becomes --obj-type LTP, the TNS box becomes --tns and the
// no-long-blocks button becomes --shortctl 2. -c 16000 is expected although no control here sets
// it. Input and output come last, and the output is named after the input with .aac.
TEST_F(AacEndToEnd, FaacReceivesExactlyTheArgumentsOfItsLines) {
    installCodec("faac", kFaacStandIn);
    pickFormat(OutputFormat::Faac);
    click(names::RadioButtonAAC_abr);
    find<QLineEdit>(names::EditAAC_abr)->setText("96");
    pick(names::ComboBoxProfile, 2);
    find<QTabWidget>(names::PageControlAAC)->setCurrentIndex(1);
    click(names::CheckBoxTNS);
    click(names::RadioButtonAAC_nolong);
    click(names::SpeedButton_convert);
    // Convert must have run without showing any message.
    ASSERT_TRUE(Dialogs::messages().empty());

    const auto options = [](const fs::path& in, const fs::path& out) {
        return std::vector<std::string>{"-b",         "96",        "-c",        "16000",
                                        "--obj-type", "LTP",       "--tns",     "--shortctl",
                                        "2",          in.string(), out.string()};
    };
    EXPECT_EQ(calls("faac"),
              (std::vector<std::vector<std::string>>{options(inputs[0], output("first take.aac")),
                                                     options(inputs[1], output("表 $2.aac"))}));
    for (const char* name : {"first take.aac", "表 $2.aac"}) {
        EXPECT_EQ(test::readFile(output(name)), "faac stand-in\n") << name;
    }
}

// The slider's 96 reaches Nero in bits per second, as 96000. The two pass boxes and the period 500
// give -2pass and -2passperiod 500, profile entry 2 gives -he, and the output takes .mp4.
TEST_F(AacEndToEnd, TheNeroEncoderReceivesExactlyTheArgumentsOfItsLines) {
    installCodec("neroAacEnc_SSE2", kNeroStandIn);
    pickFormat(OutputFormat::Nero);
    click(names::RadioButtonNeroA);
    find<QSlider>(names::TrackBarNero)->setValue(96);
    click(names::CheckBoxNero2pass);
    click(names::CheckBoxNero2pass2);
    find<QLineEdit>(names::EditNero2pass)->setText("500");
    pick(names::ComboBoxNeroProfile, 2);
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());

    const auto options = [](const fs::path& in, const fs::path& out) {
        return std::vector<std::string>{"-br", "96000", "-2pass",    "-2passperiod", "500",
                                        "-he", "-if",   in.string(), "-of",          out.string()};
    };
    EXPECT_EQ(calls("neroAacEnc_SSE2"),
              (std::vector<std::vector<std::string>>{options(inputs[0], output("first take.mp4")),
                                                     options(inputs[1], output("表 $2.mp4"))}));
    for (const char* name : {"first take.mp4", "表 $2.mp4"}) {
        EXPECT_EQ(test::readFile(output(name)), "nero stand-in\n") << name;
    }
}

// The quality typed as 0.7 is handed on after -q exactly as written. Only the first call is
// compared; the second is checked by its output file.
TEST_F(AacEndToEnd, TheNeroQualityReachesTheEncoderAsShown) {
    installCodec("neroAacEnc_SSE2", kNeroStandIn);
    pickFormat(OutputFormat::Nero);
    find<QLineEdit>(names::EditNeroVBR_true)->setText("0.7");
    click(names::SpeedButton_convert);
    // calls reads the log afresh on each use.
    ASSERT_EQ(calls("neroAacEnc_SSE2").size(), 2u);
    EXPECT_EQ(calls("neroAacEnc_SSE2")[0],
              (std::vector<std::string>{"-q", "0.7", "-if", inputs[0].string(), "-of",
                                        output("first take.mp4").string()}));
    EXPECT_TRUE(fs::exists(output("表 $2.mp4")));
}

}  // namespace
}  // namespace korvalen
