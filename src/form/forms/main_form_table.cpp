// The main window's table: its own controls and the place of every panel.
#include "forms/main_form.h"

namespace korvalen {
namespace {

constexpr std::string_view kFormats[] = {"MP3(LAME)",   "AAC(FAAC)", "AAC(Nero)",
                                         "WV(WavPack)", "TTA(TTA)",  "WAV"};

// Rows of the window stand in stacking order, bottom to top: the input group lies above the
// whole panel area, so that its large view covers the panels. Tab goes through the input
// group, the output folder, the format, the panel of the format (or the codec panel), and
// then reaches the three large buttons.
constexpr Control kControls[] = {
    pictureButton("SpeedButton_convert", "", "convert", {503, 373, 44, 40})
        .hinted("MP3変換を開始します。")
        .tabbed(10),
    pictureButton("SpeedButton_info", "", "info", {548, 373, 44, 40})
        .hinted("Korvalenとは？")
        .tabbed(11),
    pictureButton("SpeedButton_poweroff", "", "poweroff", {593, 373, 44, 40})
        .hinted("Korvalenを終了します。")
        .tabbed(12),

    frame("GroupBox_output", "", "出力先", {3, 363, 313, 57}).tabbed(1),
    pictureButton("SpeedButton_output", "GroupBox_output", "output", {278, 18, 26, 26})
        .hinted("MP3ファイルの出力先を指定"),
    editableList("ComboBox_output", "GroupBox_output", {8, 20, 264, 21}),

    frame("GroupBox5", "", "出力形式", {322, 363, 144, 57}).tabbed(2),
    pictureButton("SpeedButtonCodec", "GroupBox5", "codec", {108, 18, 26, 26})
        .hinted("コーデック情報"),
    dropDownList("ComboBoxFormat", "GroupBox5", kFormats, 0, {8, 20, 94, 21}),

    // The panel area: one page control per format, and the codec panel. Only the MP3 panel
    // shows at start.
    pages("PageControlConfig", "", {322, 8, 314, 353}).tabbed(3),
    pages("PageControlAAC", "", {322, 8, 315, 353}).hidden().tabbed(4),
    pages("PageControlNero", "", {322, 8, 315, 353}).hidden().tabbed(5),
    pages("PageControlWV", "", {322, 8, 315, 353}).hidden().tabbed(6),
    pages("PageControlTTA", "", {322, 8, 314, 353}).hidden().tabbed(7),
    pages("PageControlDecode", "", {322, 8, 315, 353}).hidden().tabbed(8),

    pages("PageControl_codec", "", {322, 8, 315, 353}).hidden().tabbed(9),
    page("TabSheet16", "PageControl_codec", "コーデック"),
    frame("GroupBox20", "TabSheet16", "利用可能コーデック", {3, 0, 300, 322}),
    // A few lines of different lengths, a note why a Codec folder is passed by among them.
    listBox("ListBoxCodec", "GroupBox20", {8, 20, 281, 252}, false).measuringEachLine(),
    pictureButton("SpeedButtonCodecSearch", "GroupBox20", "search", {112, 280, 89, 33})
        .raised()
        .captioned(" 再検索"),

    frame("GroupBox_input", "", "入力元", {3, 8, 313, 353}).covering().tabbed(0),
    listBox("ListBox_input", "GroupBox_input", {8, 24, 264, 325}, true),
    listBox("ListBox_input2", "GroupBox_input", {8, 24, 264, 325}, true).hidden(),
    pictureButton("SpeedButton_input", "GroupBox_input", "input", {278, 20, 26, 26})
        .hinted("WAVファイルの参照"),
    pictureButton("SpeedButton_remove", "GroupBox_input", "remove", {278, 52, 26, 26})
        .hinted("選択アイテムを削除"),
    pictureButton("SpeedButton_clear", "GroupBox_input", "clear", {278, 84, 26, 26})
        .hinted("全てのアイテムを削除"),
    pictureButton("SpeedButtonView", "GroupBox_input", "view_large", {278, 319, 26, 26})
        .hinted("大きいサイズ表示に切り替え"),
    pictureButton("SpeedButtonView2", "GroupBox_input", "view_normal", {278, 319, 26, 26})
        .hinted("通常のサイズ表示に切り替え")
        .hidden(),
};

}  // namespace

const Window kMainWindow{
    .name = "MainForm", .caption = "Korvalen", .width = 645, .height = 423, .minimizeButton = true};

const std::span<const Control> kMainFormControls = kControls;

}  // namespace korvalen
