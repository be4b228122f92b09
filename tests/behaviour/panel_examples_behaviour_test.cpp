// The examples of the panels' command lines, composed through the window: the settings made
// with the panel's controls as a person makes them, Convert pressed, the batch's line read.
// A panel that moves onto the form library is covered on every window by its rows here.
#include <regex>

#include "behaviour/window_test.h"

namespace korvalen {
namespace {

// What the user does to a control of the panel: its page is brought to the front first.
struct Action {
    enum What { Click, Pick, Type } what;
    std::string_view control;
    int index = 0;          // Pick
    const char* text = "";  // Type
};

struct PanelExample {
    const char* name;
    OutputFormat format;
    const char* input;  // a file of the music folder
    std::vector<Action> actions;
    // The line, with "{codec:NAME}" for an encoder of the Codec folder, quoted, "{in}" for the
    // input quoted, "{out:FILE}" for a file of the output folder quoted, and "{o}" for the
    // word that names the output on POSIX ("-o "; nothing on Windows).
    const char* line;
};

void PrintTo(const PanelExample& example, std::ostream* out) {
    *out << example.name;
}

class PanelExamples : public test::WindowTest, public testing::WithParamInterface<PanelExample> {
  protected:
    std::string expectedLine() const {
        const PanelExample& example = GetParam();
        std::string line = example.line;
        const std::regex placeholder(R"(\{(codec|out):([^}]+)\}|\{in\}|\{o\})");
        std::string result;
        auto at = std::sregex_iterator(line.begin(), line.end(), placeholder);
        std::size_t copied = 0;
        for (; at != std::sregex_iterator(); ++at) {
            const std::smatch& match = *at;
            result += line.substr(copied, static_cast<std::size_t>(match.position()) - copied);
            copied = static_cast<std::size_t>(match.position() + match.length());
            if (match[1] == "codec") {
                result += "\"" + codecPath(match[2].str()) + "\"";
            } else if (match[1] == "out") {
                result += "\"" + joined(kOutput, match[2].str()) + "\"";
            } else if (match.str() == "{in}") {
                result += "\"" + music(example.input) + "\"";
            } else {
                result += hostPathStyle() == PathStyle::Windows ? "" : "-o ";
            }
        }
        return result + line.substr(copied);
    }

    static constexpr const char* kOutput = "/out";
};

TEST_P(PanelExamples, ComposeTheLineThroughTheWindow) {
    const PanelExample& example = GetParam();
    KORVALEN_NEEDS_PANEL(example.format);
    for (const char* codec :
         {"lame", "faac", "neroAacEnc", "neroAacDec", "wavpack", "wvunpack", "ttaenc"}) {
        installCodec(codec, "");
    }
    pickFormat(example.format);
    addFiles({music(example.input)});
    setOutputFolder(kOutput);
    for (const Action& action : example.actions) {
        window->showPage(action.control);
        switch (action.what) {
            case Action::Click:
                click(action.control);
                break;
            case Action::Pick:
                window->pick(action.control, action.index);
                break;
            case Action::Type:
                window->type(action.control, action.text);
                break;
        }
    }
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(batchText(), batchOf({expectedLine()}));
}

using A = Action;

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelExamples,
    testing::Values(
        // MP3(LAME)
        PanelExample{"LameAtStart",
                     OutputFormat::Mp3,
                     "song.wav",
                     {},
                     "{codec:lame} -b 128 -q 5 -m j -e n --replaygain-fast {in} {out:song.mp3}"},
        // WV(WavPack)
        PanelExample{"WavPackAtStart",
                     OutputFormat::WavPack,
                     "song.wav",
                     {},
                     "{codec:wavpack} -h -j1 {in} {o}{out:song.wv}"},
        PanelExample{"WavPackHybrid",
                     OutputFormat::WavPack,
                     "song.wav",
                     {{A::Click, names::RadioButtonWV_hybrid}},
                     "{codec:wavpack} -b320 -s0 -j1 {in} {o}{out:song.wv}"},
        // TTA(TTA): both boxes, each alone, neither.
        PanelExample{"TtaTheExample",
                     OutputFormat::Tta,
                     "song.wav",
                     {{A::Click, names::CheckBoxTTA_s}, {A::Click, names::CheckBoxTTA_u}},
                     "{codec:ttaenc} -e  -u  -s  {in} {out:song.tta}"},
        PanelExample{"TtaBothClear",
                     OutputFormat::Tta,
                     "song.wav",
                     {},
                     "{codec:ttaenc} -e  {in} {out:song.tta}"},
        PanelExample{"TtaOnlySilent",
                     OutputFormat::Tta,
                     "song.wav",
                     {{A::Click, names::CheckBoxTTA_s}},
                     "{codec:ttaenc} -e  -s  {in} {out:song.tta}"},
        PanelExample{"TtaOnlyDelete",
                     OutputFormat::Tta,
                     "b.c.wav",
                     {{A::Click, names::CheckBoxTTA_u}},
                     "{codec:ttaenc} -e  -u  {in} {out:b.c.tta}"},
        // WAV: the decoder follows the input's extension.
        PanelExample{"DecodeMp3AtStart",
                     OutputFormat::Wav,
                     "a.mp3",
                     {},
                     "{codec:lame} --decode {in} {out:a.wav}"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
