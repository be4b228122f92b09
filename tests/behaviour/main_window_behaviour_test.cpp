// The main window as it opens: its frame, the common controls and the codec panel.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using test::Strings;
using MainWindowBehaviour = test::WindowTest;

// Checks the window before any interaction: a fixed 645 by 423 frame that can be minimized but not
// maximized, the config pages shown, the codec pages and the five listed format panels hidden, and
// the first format entry selected.
TEST_F(MainWindowBehaviour, StartsWithTheMp3PanelAndTheFixedSize) {
    EXPECT_EQ(window->title(), "Korvalen");
    EXPECT_EQ(window->width(), 645);
    EXPECT_EQ(window->height(), 423);
    EXPECT_FALSE(window->resizable());
    EXPECT_TRUE(window->hasMinimizeButton());
    EXPECT_FALSE(window->hasMaximizeButton());
    EXPECT_TRUE(window->visible(names::PageControlConfig));
    EXPECT_FALSE(window->visible(names::PageControl_codec));
    for (std::string_view panel :
         {names::PageControlAAC, names::PageControlNero, names::PageControlWV,
          names::PageControlTTA, names::PageControlDecode}) {
        // Streaming the panel name into the expectation makes a failure report which panel was
        // unexpectedly visible.
        EXPECT_FALSE(window->visible(panel)) << panel;
    }
    EXPECT_EQ(window->text(names::ComboBoxFormat), "MP3(LAME)");
}

// One expected row per control: its name, the widget kind, its four-number place and the hint
// text, all compared exactly.
struct Placement {
    std::string_view name;
    Kind kind;
    Place place;
    const char* hint;
};

// Combines the window fixture with a Placement parameter, so each row of the instantiation below
// runs as its own test case.
class CommonControls : public test::WindowTest, public testing::WithParamInterface<Placement> {};

TEST_P(CommonControls, StandAtTheirPlaceWithTheirHint) {
    const Placement& p = GetParam();
    // ASSERT rather than EXPECT ends the case when the control is absent, so kind, place and hint
    // are never queried for a missing name.
    ASSERT_TRUE(window->has(p.name));
    EXPECT_EQ(window->kind(p.name), p.kind);
    EXPECT_EQ(window->place(p.name), p.place);
    EXPECT_EQ(window->hint(p.name), p.hint);
}

// The final lambda names each generated case after its control, so every name must stay unique and
// usable as a test name. SpeedButtonView and SpeedButtonView2 expect the same place, as do
// ListBox_input and ListBox_input2, so each pair occupies one spot.
INSTANTIATE_TEST_SUITE_P(
    Window, CommonControls,
    testing::Values(
        Placement{names::SpeedButton_convert,
                  Kind::PictureButton,
                  {503, 373, 44, 40},
                  "MP3変換を開始します。"},
        Placement{
            names::SpeedButton_info, Kind::PictureButton, {548, 373, 44, 40}, "Korvalenとは？"},
        Placement{names::SpeedButton_poweroff,
                  Kind::PictureButton,
                  {593, 373, 44, 40},
                  "Korvalenを終了します。"},
        Placement{names::GroupBox_input, Kind::Frame, {3, 8, 313, 353}, ""},
        Placement{
            names::SpeedButton_input, Kind::PictureButton, {278, 20, 26, 26}, "WAVファイルの参照"},
        Placement{names::SpeedButton_remove,
                  Kind::PictureButton,
                  {278, 52, 26, 26},
                  "選択アイテムを削除"},
        Placement{names::SpeedButton_clear,
                  Kind::PictureButton,
                  {278, 84, 26, 26},
                  "全てのアイテムを削除"},
        Placement{names::SpeedButtonView,
                  Kind::PictureButton,
                  {278, 319, 26, 26},
                  "大きいサイズ表示に切り替え"},
        Placement{names::SpeedButtonView2,
                  Kind::PictureButton,
                  {278, 319, 26, 26},
                  "通常のサイズ表示に切り替え"},
        Placement{names::ListBox_input, Kind::ListBox, {8, 24, 264, 325}, ""},
        Placement{names::ListBox_input2, Kind::ListBox, {8, 24, 264, 325}, ""},
        Placement{names::GroupBox_output, Kind::Frame, {3, 363, 313, 57}, ""},
        Placement{names::SpeedButton_output,
                  Kind::PictureButton,
                  {278, 18, 26, 26},
                  "MP3ファイルの出力先を指定"},
        Placement{names::ComboBox_output, Kind::EditableList, {8, 20, 264, 21}, ""},
        Placement{names::GroupBox5, Kind::Frame, {322, 363, 144, 57}, ""},
        Placement{
            names::SpeedButtonCodec, Kind::PictureButton, {108, 18, 26, 26}, "コーデック情報"},
        Placement{names::ComboBoxFormat, Kind::DropDownList, {8, 20, 94, 21}, ""},
        Placement{names::PageControlConfig, Kind::Pages, {322, 8, 314, 353}, ""},
        Placement{names::PageControlAAC, Kind::Pages, {322, 8, 315, 353}, ""},
        Placement{names::PageControlTTA, Kind::Pages, {322, 8, 314, 353}, ""},
        Placement{names::PageControl_codec, Kind::Pages, {322, 8, 315, 353}, ""},
        Placement{names::GroupBox20, Kind::Frame, {3, 0, 300, 322}, ""},
        Placement{names::ListBoxCodec, Kind::ListBox, {8, 20, 281, 252}, ""},
        Placement{names::SpeedButtonCodecSearch, Kind::PictureButton, {112, 280, 89, 33}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowBehaviour, CaptionsOfTheCommonGroups) {
    EXPECT_EQ(window->text(names::GroupBox_input), "入力元");
    EXPECT_EQ(window->text(names::GroupBox_output), "出力先");
    EXPECT_EQ(window->text(names::GroupBox5), "出力形式");
    EXPECT_EQ(window->text(names::GroupBox20), "利用可能コーデック");
    // The leading space in the search caption is part of the expected text.
    EXPECT_EQ(window->text(names::SpeedButtonCodecSearch), " 再検索");
    EXPECT_EQ(window->text(names::TabSheet16), "コーデック");
    // The order of the format entries is checked as well as their content; the first entry is the
    // one the window starts with.
    EXPECT_EQ(window->items(names::ComboBoxFormat),
              (Strings{"MP3(LAME)", "AAC(FAAC)", "AAC(Nero)", "WV(WavPack)", "TTA(TTA)", "WAV"}));
}

TEST_F(MainWindowBehaviour, TheInputGroupLiesAboveThePanelArea) {
    // Both the config pages and the codec pages are checked, since either may fill the panel area.
    EXPECT_TRUE(window->liesAbove(names::GroupBox_input, names::PageControlConfig));
    EXPECT_TRUE(window->liesAbove(names::GroupBox_input, names::PageControl_codec));
}

TEST_F(MainWindowBehaviour, TheCodecButtonTogglesBetweenTheCodecPanelAndTheFormatPanel) {
    pickFormat(OutputFormat::Tta);
    // With TTA picked, the first click swaps the TTA pages for the codec pages.
    click(names::SpeedButtonCodec);
    EXPECT_TRUE(window->visible(names::PageControl_codec));
    EXPECT_FALSE(window->visible(names::PageControlTTA));
    // The second click returns to the TTA pages rather than the config pages, so the toggle goes
    // back to the panel of the current format.
    click(names::SpeedButtonCodec);
    EXPECT_FALSE(window->visible(names::PageControl_codec));
    EXPECT_TRUE(window->visible(names::PageControlTTA));
    EXPECT_FALSE(window->visible(names::PageControlConfig));

    pickFormat(OutputFormat::Wav);
    click(names::SpeedButtonCodec);
    // A double click with WAV picked must end on the decode pages, so WAV's panel is the decode
    // one.
    click(names::SpeedButtonCodec);
    EXPECT_TRUE(window->visible(names::PageControlDecode));
    EXPECT_FALSE(window->visible(names::PageControl_codec));
}

TEST_F(MainWindowBehaviour, TheScanAtStartAndAtSearchListsTheCodecsFound) {
    // The start-up scan finds nothing here: the list and the lame path stay empty, and no message
    // is raised.
    EXPECT_TRUE(window->items(names::ListBoxCodec).empty());
    EXPECT_EQ(form().codecPaths().lame, "");
    EXPECT_TRUE(seams.messages.empty()) << "a missing folder is no error";

    installCodec("neroAacEnc", "");
    installCodec("lame", "");
    installCodec("neroAacEnc_SSE2", "");
    // Opening the codec panel after installing three codecs must not pick them up; only the search
    // button rescans.
    click(names::SpeedButtonCodec);
    EXPECT_TRUE(window->items(names::ListBoxCodec).empty()) << "the toggle does not rescan";
    click(names::SpeedButtonCodecSearch);
    // The expected order is not the install order: lame first, then the SSE2 Nero variant before
    // the plain one.
    EXPECT_EQ(
        window->items(names::ListBoxCodec),
        (Strings{programFile("lame"), programFile("neroAacEnc_SSE2"), programFile("neroAacEnc")}));
    EXPECT_EQ(form().codecPaths().lame, codecPath("lame"));
    // Of the two Nero programs found, the path kept is the plain neroAacEnc, not the SSE2 variant.
    EXPECT_EQ(form().codecPaths().neroEnc, codecPath("neroAacEnc"));
    EXPECT_TRUE(window->visible(names::PageControl_codec)) << "the search keeps the panel";
}

TEST_F(MainWindowBehaviour, PowerOffClosesTheWindow) {
    // Power-off must close the window without raising any message.
    click(names::SpeedButton_poweroff);
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(seams.messages.empty());
}

}  // namespace
}  // namespace korvalen
