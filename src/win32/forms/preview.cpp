/*
 * Builds working copies of the main and about windows from hand-written ControlSpec rows in the
 * layout the form tables use. The constructor makes the main window, builds it from mainRows and
 * sets its Tab order by control name. It then calls wire, which finds controls by name and
 * attaches handlers for adding, removing and clearing files, drops on the input list, the output
 * folder, about and quit. showAbout builds the about window afresh from kAboutRows on each call
 * and blocks while it is shown, so its handlers, which capture its locals by reference, never
 * outlive it.
 */
#include "forms/preview.h"

#include <string>
#include <vector>

#include "controls/build.h"
#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/speed_button.h"
#include "formats/dropped_files.h"
#include "formats/file_filter.h"
#include "mp3/lame_command.h"
#include "platform/host.h"
#include "platform/version_block.h"
#include "sliders/slider_texts.h"

namespace korvalen::win32 {
namespace {

// Items of ComboBoxFormat, in the order the list shows them; its row sets no value.
constexpr std::string_view kFormats[] = {"MP3(LAME)",   "AAC(FAAC)", "AAC(Nero)",
                                         "WV(WavPack)", "TTA(TTA)",  "WAV"};
// Items of ComboBoxLame; its row's value 3 selects the last of the four.
constexpr std::string_view kVersions[] = {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"};
// Items of ComboBoxMode; its row's value 2 selects the third entry, counting from 0.
constexpr std::string_view kModes[] = {"モノラル",
                                       "ステレオ",
                                       "M/Sジョイントステレオ(推奨)",
                                       "強制M/Sステレオ",
                                       "二重音声",
                                       "インテンシティステレオ",
                                       "自動"};
// The text holds a description, a bar, then the patterns. SystemDialogs::openFiles turns it into
// the dialog's file types, and the drop handlers in wire read its patterns through filterPatterns,
// so the dialog and drops both take their patterns from this one text.
constexpr const char* kWavFilter = "wavファイル (*.wav)|*.wav";
constexpr const char* kFolderInstruction = "変換先のフォルダを選択してください";
// Passed as the last argument of dropWouldAdd, in the handler that answers whether a drag over the
// input list would add anything.
constexpr int kDragLookEntries = 2000;

// The texts of the slider labels at their start positions, kept as long as the rows.
const std::string kCbrText = cbrBitrateText(8, 3);
// The arguments follow the sliders' start positions in mainRows. TrackBarCBR starts at 8, the
// first argument of cbrBitrateText, and TrackBarSpeed starts at 5, so each label first shows the
// text for where its slider begins.
const std::string kSpeedText = lameQualityText(5);
const std::string kVbrText = lameVbrQualityText(4);

// The rows of a slider group as the encoder panels lay it out in a group box 300 wide.
std::vector<ControlSpec> sliderGroup(std::string_view group, std::string_view slider, int tag,
                                     int max, int position, std::string_view label,
                                     const std::string& text, std::string_view left,
                                     std::string_view leftText, std::string_view right,
                                     std::string_view rightText, std::string_view minus,
                                     std::string_view plus) {
    // Returns six rows: the slider first, then the bottom line from left to right, all parented to
    // group, so the caller must put the group's GroupBox row before them. In a box 300 wide, the
    // slider spans x 8 to 292. Below it, the left label runs 8 to 92, the minus button 96 to 118,
    // the value label 120 to 180 (centred on 150), the plus button 182 to 204 and the right label
    // 208 to 292, mirroring the left. Only the slider gets tag, max and position.
    return {
        {.kind = Kind::TrackBar,
         .name = slider,
         .parent = group,
         .place = {8, 16, 284, 30},
         .max = max,
         .value = position,
         .tag = tag},
        {.kind = Kind::Label,
         .name = left,
         .parent = group,
         .caption = leftText,
         .place = {8, 57, 84, 13}},
        {.kind = Kind::SpeedButton,
         .name = minus,
         .parent = group,
         .place = {96, 52, 22, 22},
         .icon = "step_minus"},
        {.kind = Kind::Label,
         .name = label,
         .parent = group,
         .caption = text,
         .place = {120, 57, 60, 13},
         .align = Label::Align::Center},
        {.kind = Kind::SpeedButton,
         .name = plus,
         .parent = group,
         .place = {182, 52, 22, 22},
         .icon = "step_plus"},
        {.kind = Kind::Label,
         .name = right,
         .parent = group,
         .caption = rightText,
         .place = {208, 57, 84, 13},
         .align = Label::Align::Right},
    };
}

// The main window's common controls, then the MP3 panel; the input group goes on top after.
std::vector<ControlSpec> mainRows() {
    const auto frequencies = autoFrequencyEntries();
    // Initialised only on the first call, from that call's entries; later calls reuse it
    // unchanged. ComboBoxLame_re's value 9 is an index into it.
    static const std::vector<std::string_view> kFrequencies(frequencies.begin(), frequencies.end());
    // Each parent comes before its children: the page control before its three sheets, and each
    // group box before the controls inside it. The tab sheets carry no place. The three large
    // buttons sit side by side along the bottom, each 44 wide at steps of 45 (503, 548, 593), so
    // the last ends at x 637 and y 413.
    std::vector<ControlSpec> rows = {
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_convert",
         .place = {503, 373, 44, 40},
         .hint = "MP3変換を開始します。",
         .icon = "convert"},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_info",
         .place = {548, 373, 44, 40},
         .hint = "Korvalenとは？",
         .icon = "info"},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_poweroff",
         .place = {593, 373, 44, 40},
         .hint = "Korvalenを終了します。",
         .icon = "poweroff"},
        {.kind = Kind::GroupBox,
         .name = "GroupBox_output",
         .caption = "出力先",
         .place = {3, 363, 313, 57}},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_output",
         .parent = "GroupBox_output",
         .place = {278, 18, 26, 26},
         .hint = "MP3ファイルの出力先を指定",
         .icon = "output"},
        {.kind = Kind::ComboEdit,
         .name = "ComboBox_output",
         .parent = "GroupBox_output",
         .place = {8, 20, 264, 21}},
        {.kind = Kind::GroupBox,
         .name = "GroupBox5",
         .caption = "出力形式",
         .place = {322, 363, 144, 57}},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButtonCodec",
         .parent = "GroupBox5",
         .place = {108, 18, 26, 26},
         .hint = "コーデック情報",
         .icon = "codec"},
        {.kind = Kind::DropDownList,
         .name = "ComboBoxFormat",
         .parent = "GroupBox5",
         .place = {8, 20, 94, 21},
         .items = kFormats},

        {.kind = Kind::PageControl, .name = "PageControlConfig", .place = {322, 8, 314, 353}},
        {.kind = Kind::TabSheet,
         .name = "TabSheet1",
         .parent = "PageControlConfig",
         .caption = "基本設定"},
        {.kind = Kind::TabSheet,
         .name = "TabSheet2",
         .parent = "PageControlConfig",
         .caption = "音質オプション"},
        {.kind = Kind::TabSheet,
         .name = "TabSheet4",
         .parent = "PageControlConfig",
         .caption = "オプション"},
        {.kind = Kind::GroupBox,
         .name = "GroupBoxCBR",
         .parent = "TabSheet1",
         .caption = "CBR ビットレート",
         .place = {3, 95, 300, 82}},
    };
    // Copies the given rows to the end, so the order of the append calls is the order of the rows.
    const auto append = [&rows](const std::vector<ControlSpec>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
    };
    // TrackBarCBR has tag 0 and max 13 and starts at 8; its value label starts with kCbrText, made
    // for that position.
    append(sliderGroup("GroupBoxCBR", "TrackBarCBR", 0, 13, 8, "LabelCBR", kCbrText, "StaticText2",
                       "低音質", "StaticText1", "高音質", "SpeedButtonCBR_minus",
                       "SpeedButtonCBR_plus"));
    // Appended on its own before sliderGroup, so the group's row comes before the rows parented to
    // it.
    append({{.kind = Kind::GroupBox,
             .name = "GroupBoxSpeed",
             .parent = "TabSheet1",
             .caption = "エンコードクオリティ",
             .place = {3, 183, 300, 82}}});
    // TrackBarSpeed has tag 3 and max 9 and starts at 5, the position kSpeedText was made for.
    append(sliderGroup("GroupBoxSpeed", "TrackBarSpeed", 3, 9, 5, "LabelLame_q", kSpeedText,
                       "StaticText3", "低速・高品質", "StaticText4", "高速・低品質",
                       "SpeedButtonSpeed_minus", "SpeedButtonSpeed_plus"));
    // The radio buttons are parented to TabSheet1, not RadioGroup1, so their places are in the
    // sheet's coordinates: x 11 lies 8 inside the group's left edge at 3, and y 18, 42 and 66 step
    // by 24 within its height of 90. The CBR button has no tag and is checked by value 1; the
    // others have tags 1 and 2. EditCBR_format and its bound UpDownCBR both start disabled at 8,
    // the up-down's minimum; its maximum is 640. The input list spans x 8 to 272, and its buttons
    // sit at 278.
    append({
        {.kind = Kind::GroupBox,
         .name = "RadioGroup1",
         .parent = "TabSheet1",
         .caption = "エンコードモード",
         .place = {3, 0, 150, 90}},
        {.kind = Kind::RadioButton,
         .name = "RadioButtonCBR",
         .parent = "TabSheet1",
         .caption = "CBR : 固定ビットレート",
         .place = {11, 18, 140, 17},
         .value = 1,
         .hint = "WAVファイルを常に一定のビットレートでエンコードします。\n"
                 "完成したmp3ファイルのファイルサイズが大きくなる傾向があります。"},
        {.kind = Kind::RadioButton,
         .name = "RadioButtonABR",
         .parent = "TabSheet1",
         .caption = "ABR : 平均ビットレート",
         .place = {11, 42, 140, 17},
         .tag = 1},
        {.kind = Kind::RadioButton,
         .name = "RadioButtonVBR",
         .parent = "TabSheet1",
         .caption = "VBR : 可変ビットレート",
         .place = {11, 66, 140, 17},
         .tag = 2},
        {.kind = Kind::GroupBox,
         .name = "GroupBox14",
         .parent = "TabSheet1",
         .caption = "形式/周波数",
         .place = {156, 0, 149, 90}},
        {.kind = Kind::Label,
         .name = "Label2",
         .parent = "GroupBox14",
         .caption = "形式 :",
         .place = {8, 24, 46, 13}},
        {.kind = Kind::DropDownList,
         .name = "ComboBoxLame",
         .parent = "GroupBox14",
         .place = {56, 20, 85, 21},
         .value = 3,
         .items = kVersions},
        {.kind = Kind::Label,
         .name = "Label3",
         .parent = "GroupBox14",
         .caption = "周波数 :",
         .place = {8, 58, 46, 13}},
        {.kind = Kind::DropDownList,
         .name = "ComboBoxLame_re",
         .parent = "GroupBox14",
         .place = {56, 54, 85, 21},
         .value = 9,
         .items = kFrequencies},

        {.kind = Kind::GroupBox,
         .name = "GroupBoxCBR_opp",
         .parent = "TabSheet2",
         .caption = "CBR オプション",
         .place = {3, 0, 300, 75}},
        {.kind = Kind::CheckBox,
         .name = "CheckBoxCBR_format",
         .parent = "GroupBoxCBR_opp",
         .caption = "任意ビットレート指定を可能にする",
         .place = {8, 20, 284, 17}},
        {.kind = Kind::Edit,
         .name = "EditCBR_format",
         .parent = "GroupBoxCBR_opp",
         .caption = "8",
         .place = {26, 44, 50, 21},
         .enabled = false,
         .digitsOnly = true},
        {.kind = Kind::UpDown,
         .name = "UpDownCBR",
         .parent = "GroupBoxCBR_opp",
         .min = 8,
         .max = 640,
         .value = 8,
         .enabled = false,
         .associate = "EditCBR_format"},
        {.kind = Kind::Label,
         .name = "Label1",
         .parent = "GroupBoxCBR_opp",
         .caption = "kbps",
         .place = {98, 48, 40, 13},
         .fontColour = FontColour::inactiveCaptionText()},
        {.kind = Kind::GroupBox,
         .name = "GroupBoxMode",
         .parent = "TabSheet2",
         .caption = "モード",
         .place = {3, 81, 300, 47}},
        {.kind = Kind::DropDownList,
         .name = "ComboBoxMode",
         .parent = "GroupBoxMode",
         .place = {8, 18, 200, 21},
         .value = 2,
         .items = kModes},

        {.kind = Kind::PageControl,
         .name = "PageControlOptions",
         .parent = "TabSheet4",
         .place = {0, 0, 308, 326}},
        {.kind = Kind::TabSheet,
         .name = "TabSheet9",
         .parent = "PageControlOptions",
         .caption = "高度な設定"},
        {.kind = Kind::TabSheet,
         .name = "TabSheet10",
         .parent = "PageControlOptions",
         .caption = "MP3ヘッダ/ストリームオプション"},
        {.kind = Kind::TabSheet,
         .name = "TabSheet11",
         .parent = "PageControlOptions",
         .caption = "その他"},
        {.kind = Kind::GroupBox,
         .name = "GroupBox7",
         .parent = "TabSheet9",
         .caption = "ATH(Absolute Threshold of Hearing)",
         .place = {3, 3, 294, 122}},
        {.kind = Kind::CheckBox,
         .name = "CheckBoxATHonly",
         .parent = "GroupBox7",
         .caption = "心理音響モデル無視(ATHマスキングのみ利用)",
         .place = {8, 20, 280, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBoxATHshort",
         .parent = "GroupBox7",
         .caption = "ショートブロックでのみATHマスキング利用",
         .place = {8, 44, 280, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBoxNoATH",
         .parent = "GroupBox7",
         .caption = "ATHマスキングを考慮しない",
         .place = {8, 68, 280, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBoxISO",
         .parent = "TabSheet10",
         .caption = "ISO MPEG規格に準拠させる",
         .place = {4, 10, 300, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBox_c",
         .parent = "TabSheet10",
         .caption = "著作権のあるデータとしてマーク",
         .place = {4, 34, 300, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBox_o",
         .parent = "TabSheet10",
         .caption = "データがオリジナルではなくコピーであることをマーク",
         .place = {4, 58, 300, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBox_p",
         .parent = "TabSheet10",
         .caption = "転送エラーを検知可能にする",
         .place = {4, 82, 300, 17}},
        {.kind = Kind::CheckBox,
         .name = "CheckBox_nores",
         .parent = "TabSheet10",
         .caption = "ビットリザーバを使わない",
         .place = {4, 106, 300, 17},
         .hint = "生成されるデータの音質は低下します。"},

        // The input group lies above the panel area, which its large view covers.
        {.kind = Kind::GroupBox,
         .name = "GroupBox_input",
         .caption = "入力元",
         .place = {3, 8, 313, 353}},
        {.kind = Kind::ListBox,
         .name = "ListBox_input",
         .parent = "GroupBox_input",
         .place = {8, 24, 264, 325},
         .multiSelect = true},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_input",
         .parent = "GroupBox_input",
         .place = {278, 20, 26, 26},
         .hint = "WAVファイルの参照",
         .icon = "input"},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_remove",
         .parent = "GroupBox_input",
         .place = {278, 52, 26, 26},
         .hint = "選択アイテムを削除",
         .icon = "remove"},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButton_clear",
         .parent = "GroupBox_input",
         .place = {278, 84, 26, 26},
         .hint = "全てのアイテムを削除",
         .icon = "clear"},
        {.kind = Kind::SpeedButton,
         .name = "SpeedButtonView",
         .parent = "GroupBox_input",
         .place = {278, 319, 26, 26},
         .hint = "大きいサイズ表示に切り替え",
         .icon = "view_large"},
    });
    return rows;
}

// No row names a parent, so every place is in the about window itself. LabelVer has no caption
// here; showAbout sets it. LabelURL's caption is also what a click on it opens. The OK button at y
// 161 sits below the two-pixel Bevel1 line at y 155.
const ControlSpec kAboutRows[] = {
    {.kind = Kind::PushButton, .name = "ButtonOK", .caption = "OK", .place = {116, 161, 75, 25}},
    {.kind = Kind::Bevel, .name = "Bevel1", .place = {6, 155, 280, 2}},
    {.kind = Kind::Picture, .name = "Image1", .place = {0, 0, 300, 31}, .icon = "about_banner"},
    {.kind = Kind::Label,
     .name = "StaticText1",
     .caption = "Korvalen",
     .place = {8, 98, 131, 17},
     .autoSize = true},
    {.kind = Kind::Label,
     .name = "StaticText2",
     .caption = "(C) 2026 The Korvalen developers",
     .place = {8, 128, 183, 17},
     .autoSize = true},
    {.kind = Kind::Label,
     .name = "StaticText3",
     .caption = "==Special Thanks==",
     .place = {8, 35, 106, 17},
     .autoSize = true},
    {.kind = Kind::Label,
     .name = "StaticText4",
     .caption = "The LAME Project",
     .place = {8, 50, 88, 17},
     .autoSize = true},
    {.kind = Kind::Label,
     .name = "LabelURL",
     .caption = "https://lame.sourceforge.io/",
     .place = {8, 65, 118, 13},
     .hint = "クリックするとThe LAME Projectのページを開きます。",
     .autoSize = true},
    {.kind = Kind::SpeedButton,
     .name = "SpeedButtonWeb",
     .place = {228, 123, 26, 26},
     .hint = "作者のページを規定のブラウザで開きます。",
     .icon = "web"},
    {.kind = Kind::SpeedButton,
     .name = "SpeedButtonMail",
     .place = {260, 123, 26, 26},
     .hint = "作者へメールを規定のメーラーで作成します。",
     .icon = "mail"},
    {.kind = Kind::Label, .name = "LabelVer", .place = {8, 113, 41, 13}, .autoSize = true},
};

}  // namespace

// The frame, 645 by 423 with endsProgram set, holds the rows of mainRows, whose farthest corner is
// the large buttons' corner at 637, 413.
Preview::Preview(Dialogs& dialogs, Shell& shell)
    : dialogs_(dialogs),
      shell_(shell),
      main_(std::make_unique<Window>(WindowFrame{.name = "MainForm",
                                                 .title = kApplicationTitle,
                                                 .width = 645,
                                                 .height = 423,
                                                 .endsProgram = true})) {
    const std::vector<ControlSpec> rows = mainRows();
    buildControls(*main_, rows);
    // Tab goes through the inputs, the output folder, the format and its panel, then the
    // three large buttons.
    std::vector<Control*> order;
    // Every name here is a row of mainRows. The labels, group boxes, tab sheets and UpDownCBR are
    // not in the list.
    for (const char* name : {"ListBox_input",
                             "SpeedButton_input",
                             "SpeedButton_remove",
                             "SpeedButton_clear",
                             "SpeedButtonView",
                             "ComboBox_output",
                             "SpeedButton_output",
                             "ComboBoxFormat",
                             "SpeedButtonCodec",
                             "PageControlConfig",
                             "RadioButtonCBR",
                             "RadioButtonABR",
                             "RadioButtonVBR",
                             "ComboBoxLame",
                             "ComboBoxLame_re",
                             "TrackBarCBR",
                             "SpeedButtonCBR_minus",
                             "SpeedButtonCBR_plus",
                             "TrackBarSpeed",
                             "SpeedButtonSpeed_minus",
                             "SpeedButtonSpeed_plus",
                             "CheckBoxCBR_format",
                             "EditCBR_format",
                             "ComboBoxMode",
                             "PageControlOptions",
                             "CheckBoxATHonly",
                             "CheckBoxATHshort",
                             "CheckBoxNoATH",
                             "CheckBoxISO",
                             "CheckBox_c",
                             "CheckBox_o",
                             "CheckBox_p",
                             "CheckBox_nores",
                             "SpeedButton_convert",
                             "SpeedButton_info",
                             "SpeedButton_poweroff"}) {
        order.push_back(main_->find(name));
    }
    main_->setTabOrder(order);
    // wire comes last because it finds controls by name, so they must already be built.
    wire();
}

// about lives in this stack frame, and every handler below captures it or link by reference. That
// holds because showModal returns only once the window is closed, and about is destroyed on return
// after that.
void Preview::showAbout() {
    Window about({.name = "FormInfo",
                  .title = "Korvalen について",
                  .width = 294,
                  .height = 192,
                  .minimizeBox = false,
                  .owner = main_.get()});
    buildControls(about, kAboutRows);
    // Read from the running executable's file through fileVersion each time the window opens, with
    // Ver in front.
    about.find("LabelVer")->setCaption("Ver " + fileVersion(executablePath()));
    auto& link = *about.find<Label>("LabelURL");
    link.setHandCursor(true);
    // Hovering makes the label look like a link, blue and underlined; leaving it restores the
    // window text colour with no underline.
    link.onMouseEnter = [&link] {
        link.setFontColour(FontColour::rgb(0, 0, 255));
        link.setUnderlined(true);
    };
    link.onMouseLeave = [&link] {
        link.setFontColour(FontColour::windowText());
        link.setUnderlined(false);
    };
    // The address opened is the label's own caption, so changing the row's caption changes the
    // target.
    link.onClick = [this, &about, &link] {
        shell_.open(about.hwnd(), nullptr, link.caption(), SW_SHOW);
    };
    about.find<SpeedButton>("SpeedButtonWeb")->onClick = [this, &about] {
        shell_.open(about.hwnd(), nullptr, "https://korvalen.example.org/", SW_SHOW);
    };
    // Unlike the other two handlers, this passes no owner window, the open verb and SW_SHOWNORMAL;
    // the mailto text also carries a subject line.
    about.find<SpeedButton>("SpeedButtonMail")->onClick = [this] {
        shell_.open(nullptr, L"open",
                    "mailto:korvalen@example.org?subject=Korvalenに対する質問・感想",
                    SW_SHOWNORMAL);
    };
    about.find<PushButton>("ButtonOK")->onClick = [&about] { about.close(); };
    // Only the three buttons are in the Tab order; the link label is not.
    about.setTabOrder(
        {about.find("ButtonOK"), about.find("SpeedButtonWeb"), about.find("SpeedButtonMail")});
    about.showModal();
}

// The handlers capture the window and its controls by reference. They stay valid as long as main_,
// which Preview owns, lives.
void Preview::wire() {
    Window& window = *main_;
    auto& list = *window.find<ListBox>("ListBox_input");
    auto& output = *window.find<ComboEdit>("ComboBox_output");
    // The frame was made with endsProgram set, so closing it ends the message loop.
    window.find<SpeedButton>("SpeedButton_poweroff")->onClick = [&window] { window.close(); };
    window.find<SpeedButton>("SpeedButton_info")->onClick = [this] { showAbout(); };
    window.find<SpeedButton>("SpeedButton_input")->onClick = [this, &window, &list] {
        // openFiles answers an empty list when the dialog is cancelled or fails to show.
        list.addItems(dialogs_.openFiles(window.hwnd(), kWavFilter));
    };
    window.find<SpeedButton>("SpeedButton_remove")->onClick = [&list] { list.deleteSelected(); };
    window.find<SpeedButton>("SpeedButton_clear")->onClick = [&list] { list.clear(); };
    window.find<SpeedButton>("SpeedButton_output")->onClick = [this, &window, &output] {
        // chooseFolder answers nullopt on cancel or when the choice has no file-system path; in
        // that case the caption stays as it was.
        if (const auto folder = dialogs_.chooseFolder(window.hwnd(), kFolderInstruction)) {
            output.setCaption(*folder);
        }
        // Runs whether or not a folder was chosen, adding whatever the caption now holds to the
        // drop-down list.
        output.addItem(output.caption());
    };
    list.acceptFileDrops(
        [](const std::vector<std::string>& paths) {
            // While a drag is over the list, this answers whether the drop would add files
            // matching the filter's patterns, passing kDragLookEntries as the count.
            return dropWouldAdd(paths, filterPatterns(kWavFilter), kDragLookEntries);
        },
        [this, &window, &list](const std::vector<std::string>& paths) {
            // On the drop, collectDroppedFiles splits the paths into files to add and a count of
            // those left out.
            DroppedFiles dropped = collectDroppedFiles(paths, filterPatterns(kWavFilter));
            list.addItems(std::move(dropped.files));
            // A message appears only when some items were left out. For example, five paths with
            // two left out add three files and report 2.
            if (dropped.leftOut > 0) {
                dialogs_.message(
                    window.hwnd(), kApplicationTitle,
                    std::to_string(dropped.leftOut) + "個の項目を追加しませんでした。");
            }
            // The drop is answered true even when nothing was added.
            return true;
        });
}

}  // namespace korvalen::win32
