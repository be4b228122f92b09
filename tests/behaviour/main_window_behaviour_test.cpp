// The main window as it opens: its frame, the common controls and the codec panel.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using test::Strings;
using MainWindowBehaviour = test::WindowTest;

TEST_F(MainWindowBehaviour, StartsWithTheMp3PanelAndTheFixedSize) {
    EXPECT_EQ(window->title(), "Korvalen");
    EXPECT_EQ(window->width(), 645);
    EXPECT_EQ(window->height(), 423);
    EXPECT_FALSE(window->resizable());
    EXPECT_TRUE(window->hasMinimizeButton());
    EXPECT_FALSE(window->hasMaximizeButton());
    EXPECT_TRUE(window->visible("PageControlConfig"));
    EXPECT_FALSE(window->visible("PageControl_codec"));
    for (const char* panel : {"PageControlAAC", "PageControlNero", "PageControlWV",
                              "PageControlTTA", "PageControlDecode"}) {
        EXPECT_FALSE(window->visible(panel)) << panel;
    }
    EXPECT_EQ(window->text("ComboBoxFormat"), "MP3(LAME)");
}

struct Placement {
    const char* name;
    Kind kind;
    Place place;
    const char* hint;
};

class CommonControls : public test::WindowTest, public testing::WithParamInterface<Placement> {};

TEST_P(CommonControls, StandAtTheirPlaceWithTheirHint) {
    const Placement& p = GetParam();
    ASSERT_TRUE(window->has(p.name));
    EXPECT_EQ(window->kind(p.name), p.kind);
    EXPECT_EQ(window->place(p.name), p.place);
    EXPECT_EQ(window->hint(p.name), p.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Window, CommonControls,
    testing::Values(
        Placement{"SpeedButton_convert",
                  Kind::PictureButton,
                  {503, 373, 44, 40},
                  "MP3変換を開始します。"},
        Placement{"SpeedButton_info", Kind::PictureButton, {548, 373, 44, 40}, "Korvalenとは？"},
        Placement{"SpeedButton_poweroff",
                  Kind::PictureButton,
                  {593, 373, 44, 40},
                  "Korvalenを終了します。"},
        Placement{"GroupBox_input", Kind::Frame, {3, 8, 313, 353}, ""},
        Placement{"SpeedButton_input", Kind::PictureButton, {278, 20, 26, 26}, "WAVファイルの参照"},
        Placement{
            "SpeedButton_remove", Kind::PictureButton, {278, 52, 26, 26}, "選択アイテムを削除"},
        Placement{
            "SpeedButton_clear", Kind::PictureButton, {278, 84, 26, 26}, "全てのアイテムを削除"},
        Placement{"SpeedButtonView",
                  Kind::PictureButton,
                  {278, 319, 26, 26},
                  "大きいサイズ表示に切り替え"},
        Placement{"SpeedButtonView2",
                  Kind::PictureButton,
                  {278, 319, 26, 26},
                  "通常のサイズ表示に切り替え"},
        Placement{"ListBox_input", Kind::ListBox, {8, 24, 264, 325}, ""},
        Placement{"ListBox_input2", Kind::ListBox, {8, 24, 264, 325}, ""},
        Placement{"GroupBox_output", Kind::Frame, {3, 363, 313, 57}, ""},
        Placement{"SpeedButton_output",
                  Kind::PictureButton,
                  {278, 18, 26, 26},
                  "MP3ファイルの出力先を指定"},
        Placement{"ComboBox_output", Kind::EditableList, {8, 20, 264, 21}, ""},
        Placement{"GroupBox5", Kind::Frame, {322, 363, 144, 57}, ""},
        Placement{"SpeedButtonCodec", Kind::PictureButton, {108, 18, 26, 26}, "コーデック情報"},
        Placement{"ComboBoxFormat", Kind::DropDownList, {8, 20, 94, 21}, ""},
        Placement{"PageControlConfig", Kind::Pages, {322, 8, 314, 353}, ""},
        Placement{"PageControlAAC", Kind::Pages, {322, 8, 315, 353}, ""},
        Placement{"PageControlTTA", Kind::Pages, {322, 8, 314, 353}, ""},
        Placement{"PageControl_codec", Kind::Pages, {322, 8, 315, 353}, ""},
        Placement{"GroupBox20", Kind::Frame, {3, 0, 300, 322}, ""},
        Placement{"ListBoxCodec", Kind::ListBox, {8, 20, 281, 252}, ""},
        Placement{"SpeedButtonCodecSearch", Kind::PictureButton, {112, 280, 89, 33}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowBehaviour, CaptionsOfTheCommonGroups) {
    EXPECT_EQ(window->text("GroupBox_input"), "入力元");
    EXPECT_EQ(window->text("GroupBox_output"), "出力先");
    EXPECT_EQ(window->text("GroupBox5"), "出力形式");
    EXPECT_EQ(window->text("GroupBox20"), "利用可能コーデック");
    EXPECT_EQ(window->text("SpeedButtonCodecSearch"), " 再検索");
    EXPECT_EQ(window->text("TabSheet16"), "コーデック");
    EXPECT_EQ(window->items("ComboBoxFormat"),
              (Strings{"MP3(LAME)", "AAC(FAAC)", "AAC(Nero)", "WV(WavPack)", "TTA(TTA)", "WAV"}));
}

TEST_F(MainWindowBehaviour, TheInputGroupLiesAboveThePanelArea) {
    EXPECT_TRUE(window->liesAbove("GroupBox_input", "PageControlConfig"));
    EXPECT_TRUE(window->liesAbove("GroupBox_input", "PageControl_codec"));
}

TEST_F(MainWindowBehaviour, TheCodecButtonTogglesBetweenTheCodecPanelAndTheFormatPanel) {
    pickFormat(OutputFormat::Tta);
    click("SpeedButtonCodec");
    EXPECT_TRUE(window->visible("PageControl_codec"));
    EXPECT_FALSE(window->visible("PageControlTTA"));
    click("SpeedButtonCodec");
    EXPECT_FALSE(window->visible("PageControl_codec"));
    EXPECT_TRUE(window->visible("PageControlTTA"));
    EXPECT_FALSE(window->visible("PageControlConfig"));

    pickFormat(OutputFormat::Wav);
    click("SpeedButtonCodec");
    click("SpeedButtonCodec");
    EXPECT_TRUE(window->visible("PageControlDecode"));
    EXPECT_FALSE(window->visible("PageControl_codec"));
}

TEST_F(MainWindowBehaviour, TheScanAtStartAndAtSearchListsTheCodecsFound) {
    EXPECT_TRUE(window->items("ListBoxCodec").empty());
    EXPECT_EQ(form().codecPaths().lame, "");
    EXPECT_TRUE(seams.messages.empty()) << "a missing folder is no error";

    installCodec("neroAacEnc", "");
    installCodec("lame", "");
    installCodec("neroAacEnc_SSE2", "");
    click("SpeedButtonCodec");
    EXPECT_TRUE(window->items("ListBoxCodec").empty()) << "the toggle does not rescan";
    click("SpeedButtonCodecSearch");
    EXPECT_EQ(
        window->items("ListBoxCodec"),
        (Strings{programFile("lame"), programFile("neroAacEnc_SSE2"), programFile("neroAacEnc")}));
    EXPECT_EQ(form().codecPaths().lame, codecPath("lame"));
    EXPECT_EQ(form().codecPaths().neroEnc, codecPath("neroAacEnc"));
    EXPECT_TRUE(window->visible("PageControl_codec")) << "the search keeps the panel";
}

TEST_F(MainWindowBehaviour, PowerOffClosesTheWindow) {
    click("SpeedButton_poweroff");
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(seams.messages.empty());
}

}  // namespace
}  // namespace korvalen
