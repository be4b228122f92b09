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
    pictureButton(names::SpeedButton_convert, "", "convert", {503, 373, 44, 40})
        .hinted("MP3変換を開始します。")
        .tabbed(10),
    pictureButton(names::SpeedButton_info, "", "info", {548, 373, 44, 40})
        .hinted("Korvalenとは？")
        .tabbed(11),
    pictureButton(names::SpeedButton_poweroff, "", "poweroff", {593, 373, 44, 40})
        .hinted("Korvalenを終了します。")
        .tabbed(12),

    frame(names::GroupBox_output, "", "出力先", {3, 363, 313, 57}).tabbed(1),
    pictureButton(names::SpeedButton_output, names::GroupBox_output, "output", {278, 18, 26, 26})
        .hinted("MP3ファイルの出力先を指定"),
    editableList(names::ComboBox_output, names::GroupBox_output, {8, 20, 264, 21}),

    frame(names::GroupBox5, "", "出力形式", {322, 363, 144, 57}).tabbed(2),
    pictureButton(names::SpeedButtonCodec, names::GroupBox5, "codec", {108, 18, 26, 26})
        .hinted("コーデック情報"),
    dropDownList(names::ComboBoxFormat, names::GroupBox5, kFormats, 0, {8, 20, 94, 21}),

    // The panel area: one page control per format, and the codec panel. Only the MP3 panel
    // shows at start.
    pages(names::PageControlConfig, "", {322, 8, 314, 353}).tabbed(3),
    pages(names::PageControlAAC, "", {322, 8, 315, 353}).hidden().tabbed(4),
    pages(names::PageControlNero, "", {322, 8, 315, 353}).hidden().tabbed(5),
    pages(names::PageControlWV, "", {322, 8, 315, 353}).hidden().tabbed(6),
    pages(names::PageControlTTA, "", {322, 8, 314, 353}).hidden().tabbed(7),
    pages(names::PageControlDecode, "", {322, 8, 315, 353}).hidden().tabbed(8),

    pages(names::PageControl_codec, "", {322, 8, 315, 353}).hidden().tabbed(9),
    page(names::TabSheet16, names::PageControl_codec, "コーデック"),
    frame(names::GroupBox20, names::TabSheet16, "利用可能コーデック", {3, 0, 300, 322}),
    // A few lines of different lengths, a note why a Codec folder is passed by among them.
    listBox(names::ListBoxCodec, names::GroupBox20, {8, 20, 281, 252}, false).measuringEachLine(),
    pictureButton(names::SpeedButtonCodecSearch, names::GroupBox20, "search", {112, 280, 89, 33})
        .raised()
        .captioned(" 再検索"),

    frame(names::GroupBox_input, "", "入力元", {3, 8, 313, 353}).covering().tabbed(0),
    listBox(names::ListBox_input, names::GroupBox_input, {8, 24, 264, 325}, true),
    listBox(names::ListBox_input2, names::GroupBox_input, {8, 24, 264, 325}, true).hidden(),
    pictureButton(names::SpeedButton_input, names::GroupBox_input, "input", {278, 20, 26, 26})
        .hinted("WAVファイルの参照"),
    pictureButton(names::SpeedButton_remove, names::GroupBox_input, "remove", {278, 52, 26, 26})
        .hinted("選択アイテムを削除"),
    pictureButton(names::SpeedButton_clear, names::GroupBox_input, "clear", {278, 84, 26, 26})
        .hinted("全てのアイテムを削除"),
    pictureButton(names::SpeedButtonView, names::GroupBox_input, "view_large", {278, 319, 26, 26})
        .hinted("大きいサイズ表示に切り替え"),
    pictureButton(names::SpeedButtonView2, names::GroupBox_input, "view_normal", {278, 319, 26, 26})
        .hinted("通常のサイズ表示に切り替え")
        .hidden(),
};

}  // namespace

const Window kMainWindow{.name = names::MainForm,
                         .caption = "Korvalen",
                         .width = 645,
                         .height = 423,
                         .minimizeButton = true};

const std::span<const Control> kMainFormControls = kControls;

}  // namespace korvalen
