#include <QCheckBox>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

struct FormatRow {
    const char* name;
    OutputFormat format;
    const char* panel;
    const char* convertHint;
    const char* filter;
    const char* inputHint;
    const char* outputHint;
};

constexpr const char* kPanels[] = {"PageControlConfig", "PageControlAAC", "PageControlNero",
                                   "PageControlWV",     "PageControlTTA", "PageControlDecode"};

class FormatChange : public test::GuiTest, public testing::WithParamInterface<FormatRow> {};

TEST_P(FormatChange, ShowsThePanelListHintsAndFilterOfTheFormat) {
    const FormatRow& row = GetParam();
    click("SpeedButtonCodec");
    pickFormat(row.format);
    for (const char* panel : kPanels) {
        EXPECT_EQ(shown(panel), std::string_view(panel) == row.panel) << panel;
    }
    EXPECT_FALSE(shown("PageControl_codec"));
    EXPECT_EQ(find<QWidget>("SpeedButton_convert")->toolTip(), QString::fromUtf8(row.convertHint));
    EXPECT_EQ(find<QWidget>("SpeedButton_input")->toolTip(), QString::fromUtf8(row.inputHint));
    EXPECT_EQ(find<QWidget>("SpeedButton_output")->toolTip(), QString::fromUtf8(row.outputHint));
    addFiles({});
    EXPECT_EQ(Dialogs::lastOpenFilter(), QString::fromUtf8(row.filter));
    EXPECT_EQ(shown("ListBox_input"), row.format != OutputFormat::Wav);
    EXPECT_EQ(shown("ListBox_input2"), row.format == OutputFormat::Wav);
}

// The filters in the dialog's form: each description, then its patterns, which the dialog
// hides.
constexpr const char* kWav = "wavファイル (*.wav) (*.wav)";
constexpr const char* kCompressed = "MP3・MP4・WV・TTAファイル (*.mp3 *.mp4 *.wv *.tta)";

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatChange,
    testing::Values(
        FormatRow{"Mp3", OutputFormat::Mp3, "PageControlConfig", "MP3変換を開始します。", kWav,
                  "WAVファイルの参照", "MP3ファイルの出力先を指定"},
        FormatRow{"Faac", OutputFormat::Faac, "PageControlAAC", "AAC変換を開始します。", kWav,
                  "WAVファイルの参照", "AACファイルの出力先を指定"},
        FormatRow{"Nero", OutputFormat::Nero, "PageControlNero", "AAC変換を開始します。", kWav,
                  "WAVファイルの参照", "AACファイルの出力先を指定"},
        FormatRow{"WavPack", OutputFormat::WavPack, "PageControlWV", "WV変換を開始します。", kWav,
                  "WAVファイルの参照", "WVファイルの出力先を指定"},
        FormatRow{"Tta", OutputFormat::Tta, "PageControlTTA", "TTA変換を開始します。", kWav,
                  "WAVファイルの参照", "TTAファイルの出力先を指定"},
        FormatRow{"Wav", OutputFormat::Wav, "PageControlDecode", "WAV変換を開始します。",
                  kCompressed, "MP3・MP4・WV・TTAファイルの参照", "WAVファイルの出力先を指定"}),
    [](const auto& row) { return row.param.name; });

using FormatChangeKeeps = test::GuiTest;

TEST_F(FormatChangeKeeps, SettingsTabsListsAndFolder) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    auto* config = find<QTabWidget>("PageControlConfig");
    config->setCurrentIndex(1);
    find<QCheckBox>("CheckBoxCBR_format")->setChecked(true);
    pickFormat(OutputFormat::Wav);
    pickFormat(OutputFormat::Mp3);
    EXPECT_EQ(config->currentIndex(), 1);
    EXPECT_TRUE(find<QCheckBox>("CheckBoxCBR_format")->isChecked());
    EXPECT_EQ(find<ListBox>("ListBox_input")->items(), QStringList({"/m/a.wav"}));
    EXPECT_EQ(find<QComboBox>("ComboBox_output")->currentText(), "/out");
}

TEST_F(FormatChangeKeeps, TheSameFormatAgainOnlyClosesTheCodecPanel) {
    click("SpeedButtonCodec");
    pickFormat(OutputFormat::Mp3);
    EXPECT_TRUE(shown("PageControlConfig"));
    EXPECT_FALSE(shown("PageControl_codec"));
}

}  // namespace
}  // namespace korvalen
