// The choice of output format: the panel, the input list, the hints and the file filter of
// the format, and nothing else.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using test::Strings;

// One row per output format, holding what the window must show after that format is picked. The
// instantiation lambda turns name into the test's name, so each name must be a valid identifier
// and unique among the rows.
struct FormatRow {
    const char* name;
    OutputFormat format;
    std::string_view panel;
    const char* convertHint;
    const char* filter;
    const char* inputHint;
    const char* outputHint;
};

// The six format panels. The test expects exactly the row's panel among these to be visible and
// the other five hidden, so a new format panel needs both an entry here and a row of its own.
constexpr std::string_view kPanels[] = {names::PageControlConfig, names::PageControlAAC,
                                        names::PageControlNero,   names::PageControlWV,
                                        names::PageControlTTA,    names::PageControlDecode};

class FormatChange : public test::WindowTest, public testing::WithParamInterface<FormatRow> {};

TEST_P(FormatChange, ShowsThePanelListHintsAndFilterOfTheFormat) {
    const FormatRow& row = GetParam();
    click(names::SpeedButtonCodec);
    pickFormat(row.format);
    for (std::string_view panel : kPanels) {
        // The comparison is true only for the row's own panel, so every other panel in kPanels is
        // expected to be hidden.
        EXPECT_EQ(window->visible(panel), std::string_view(panel) == row.panel) << panel;
    }
    EXPECT_FALSE(window->visible(names::PageControl_codec));
    EXPECT_EQ(window->hint(names::SpeedButton_convert), row.convertHint);
    EXPECT_EQ(window->hint(names::SpeedButton_input), row.inputHint);
    EXPECT_EQ(window->hint(names::SpeedButton_output), row.outputHint);
    // An empty answer cancels the open dialog. It is opened only to read the filter it was given,
    // which is kept in seams.lastOpenFilter.
    addFiles({});
    EXPECT_EQ(seams.lastOpenFilter, row.filter);
    // Wav is the one format whose inputs go to ListBox_input2. Every other format uses
    // ListBox_input, and the two lists are never shown together.
    EXPECT_EQ(window->visible(names::ListBox_input), row.format != OutputFormat::Wav);
    EXPECT_EQ(window->visible(names::ListBox_input2), row.format == OutputFormat::Wav);
}

// kWav is the filter for every encoding format, whose inputs are wav files. kCompressed is the
// filter only for the Wav row, which decodes the compressed formats.
constexpr const char* kWav = "wavファイル (*.wav)|*.wav";
constexpr const char* kCompressed = "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;";

// The Faac and Nero rows expect the same hints and filter and differ only in their panel.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatChange,
    testing::Values(
        FormatRow{"Mp3", OutputFormat::Mp3, names::PageControlConfig, "MP3変換を開始します。", kWav,
                  "WAVファイルの参照", "MP3ファイルの出力先を指定"},
        FormatRow{"Faac", OutputFormat::Faac, names::PageControlAAC, "AAC変換を開始します。", kWav,
                  "WAVファイルの参照", "AACファイルの出力先を指定"},
        FormatRow{"Nero", OutputFormat::Nero, names::PageControlNero, "AAC変換を開始します。", kWav,
                  "WAVファイルの参照", "AACファイルの出力先を指定"},
        FormatRow{"WavPack", OutputFormat::WavPack, names::PageControlWV, "WV変換を開始します。",
                  kWav, "WAVファイルの参照", "WVファイルの出力先を指定"},
        FormatRow{"Tta", OutputFormat::Tta, names::PageControlTTA, "TTA変換を開始します。", kWav,
                  "WAVファイルの参照", "TTAファイルの出力先を指定"},
        FormatRow{"Wav", OutputFormat::Wav, names::PageControlDecode, "WAV変換を開始します。",
                  kCompressed, "MP3・MP4・WV・TTAファイルの参照", "WAVファイルの出力先を指定"}),
    [](const auto& row) { return std::string(row.param.name); });

using FormatChangeKeeps = test::WindowTest;

// Leaves Mp3 for Wav and comes back, then expects the panel's tab, a checked box, the input list
// and the output folder all to be as they were. showPage turns the page control to the tab that
// holds CheckBoxCBR_format, which is why tab index 1 is expected afterwards.
TEST_F(FormatChangeKeeps, SettingsTabsListsAndFolder) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    window->showPage(names::CheckBoxCBR_format);
    click(names::CheckBoxCBR_format);
    pickFormat(OutputFormat::Wav);
    pickFormat(OutputFormat::Mp3);
    EXPECT_EQ(window->itemIndex(names::PageControlConfig), 1);
    EXPECT_TRUE(window->checked(names::CheckBoxCBR_format));
    EXPECT_EQ(window->items(names::ListBox_input), Strings{"/m/a.wav"});
    EXPECT_EQ(window->text(names::ComboBox_output), "/out");
}

// Mp3 is the format the window starts with, so this picks the format already chosen. That pick
// must still close the codec panel opened by the click and keep the MP3 panel shown.
TEST_F(FormatChangeKeeps, TheSameFormatAgainOnlyClosesTheCodecPanel) {
    click(names::SpeedButtonCodec);
    pickFormat(OutputFormat::Mp3);
    EXPECT_TRUE(window->visible(names::PageControlConfig));
    EXPECT_FALSE(window->visible(names::PageControl_codec));
}

}  // namespace
}  // namespace korvalen
