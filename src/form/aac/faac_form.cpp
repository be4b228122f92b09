// The FAAC settings panel, PageControlAAC: the mode, the quality or the ABR bitrate, the band
// and the object type on its first tab; the faac options and the progress box on its second.
#include "aac/faac_form.h"

#include "lang/catalog.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"

namespace korvalen {
namespace {

constexpr std::string_view kBands[] = {"8kHz", "11kHz", N_("16kHz (標準)"), "22.05kHz"};
constexpr std::string_view kObjectTypes[] = {N_("Low Complexity (LC) (標準)"),
                                             "Main Profile (MAIN)", "Long Term Prediction (LTP)"};
constexpr std::string_view kMpegVersions[] = {"2", "4"};

// "強制的にMPEG-", seven blanks, two ideographic blanks, a blank, "AAC として出力させる": the
// version list lies over the ten blanks, so that the line reads MPEG-, the list, AAC.
constexpr std::string_view kMpegCaption = N_("強制的にMPEG-       　　 AAC として出力させる");

constexpr Control kFaacControls[] = {
    page(names::TabSheet5, names::PageControlAAC, "基本設定"),
    // The mode buttons lie over their frame, on the sheet.
    frame(names::RadioGroup3, names::TabSheet5, "エンコードモード", {3, 0, 300, 66}),
    radioButton(names::RadioButtonAAC_vbr, names::TabSheet5, "VBR : 可変ビットレート",
                {11, 18, 140, 17})
        .ticked()
        .tagged(0),
    radioButton(names::RadioButtonAAC_abr, names::TabSheet5, "ABR : 平均ビットレート",
                {11, 42, 140, 17})
        .tagged(1),
    frame(names::GroupBoxAAC_VBR, names::TabSheet5, "エンコードクオリティ", {3, 71, 300, 82}),
    familySlider(names::TrackBarAAC, names::GroupBoxAAC_VBR, {8, 16, 284, 30}).tipped(),
    familyLabel(names::TrackBarAAC, names::GroupBoxAAC_VBR, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonAAC_left, names::GroupBoxAAC_VBR, {96, 52, 22, 22}),
    stepButton(names::SpeedButtonAAC_right, names::GroupBoxAAC_VBR, {182, 52, 22, 22}),
    label(names::StaticText10, names::GroupBoxAAC_VBR, "低速・高品質", {8, 57, 84, 13}),
    label(names::StaticText11, names::GroupBoxAAC_VBR, "高速・低音質", {208, 57, 84, 13})
        .aligned(Align::Right),
    // In the quality group's place, less tall.
    frame(names::GroupBoxAAC_ABR, names::TabSheet5, "ABR ビットレート", {3, 71, 300, 55}).hidden(),
    edit(names::EditAAC_abr, names::GroupBoxAAC_ABR, "128", {104, 22, 50, 21}).digits(),
    upDown(names::UpDownAAC, names::EditAAC_abr, 8, 152, 128),
    label(names::StaticText12, names::GroupBoxAAC_ABR, "kbps", {176, 26, 40, 13}),
    frame(names::GroupBoxBand, names::TabSheet5, "サンプリング周波数", {3, 159, 300, 51}),
    dropDownList(names::ComboBoxBand, names::GroupBoxBand, kBands, 2, {8, 20, 200, 21}),
    frame(names::GroupBoxProfile, names::TabSheet5, "AAC Object type", {3, 216, 300, 51}),
    dropDownList(names::ComboBoxProfile, names::GroupBoxProfile, kObjectTypes, 0, {8, 20, 200, 21}),

    page(names::TabSheet7, names::PageControlAAC, "オプション"),
    frame(names::GroupBox8, names::TabSheet7, "高度な設定", {3, 0, 300, 206}),
    checkBox(names::CheckBoxMidside, names::GroupBox8, "M/Sステレオを使わない", {8, 20, 160, 17})
        .hinted("M/Sステレオを利用しません。"),
    checkBox(names::CheckBoxTNS, names::GroupBox8, "TNS(Temporal Noise Shaping)を利用",
             {8, 42, 220, 17})
        .hinted(faac_hints::CheckBoxTNS),
    checkBox(names::CheckBoxMpeg, names::GroupBox8, kMpegCaption, {8, 64, 284, 17})
        .hinted("強制的にAACのMPEGバージョンを指定します。"),
    dropDownList(names::ComboBoxMpeg, names::GroupBox8, kMpegVersions, 0, {95, 62, 62, 21})
        .disabled()
        .overCaption(names::CheckBoxMpeg, 9, 10),
    // The block-type buttons lie over their frame, in the group.
    frame(names::RadioGroup4, names::GroupBox8, "ブロックタイプ", {4, 88, 292, 86}),
    radioButton(names::RadioButtonAAC_both, names::GroupBox8,
                "ロングブロックとショートブロックを両方利用 (標準)", {10, 106, 284, 17})
        .ticked(),
    radioButton(names::RadioButtonAAC_noshort, names::GroupBox8, "ショートブロックを利用しない",
                {10, 128, 200, 17}),
    radioButton(names::RadioButtonAAC_nolong, names::GroupBox8, "ロングブロックを利用しない",
                {10, 150, 200, 17}),
    checkBox(names::CheckBoxRAW, names::GroupBox8, "RAW AAC 形式で出力する", {8, 180, 160, 17})
        .hinted("RAW AAC形式にて出力します。"),
    frame(names::GroupBox10, names::TabSheet7, "操作オプション", {3, 212, 300, 47}),
    checkBox(names::CheckBoxAAC_Check, names::GroupBox10, "変換状況を確認する", {8, 20, 200, 17})
        .ticked()
        .hinted("変換状況を確認します。"),
};

constexpr Binding kFaacBindings[] = {
    {names::RadioButtonAAC_vbr, Event::Click, RadioButtonAAC_vbrClick},
    {names::RadioButtonAAC_abr, Event::Click, RadioButtonAAC_vbrClick},
    {names::TrackBarAAC, Event::Change, TrackBarAACChange},
    {names::SpeedButtonAAC_left, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonAAC_right, Event::Click, SpeedButtonSpeed_minusClick},
    {names::CheckBoxMpeg, Event::Click, CheckBoxMpegClick},
};

// What each mode button shows, and where the band and object-type groups then stand; the row
// is the button's Tag.
struct ModeLayout {
    bool qualityShown;
    int bandTop;
    int profileTop;
};
constexpr ModeLayout kModeLayouts[] = {
    {true, 159, 216},   // RadioButtonAAC_vbr: the taller quality group
    {false, 132, 189},  // RadioButtonAAC_abr: the shorter bitrate group
};

// The text of a drop-down list's chosen item; empty when none is chosen.
std::string chosenItem(const FormView& view, std::string_view list) {
    const std::vector<std::string> items = view.items(list);
    const int index = view.itemIndex(list);
    return index >= 0 && index < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(index)]
               : std::string();
}

LineComposer composeFaac(const FormView& view, Job& job) {
    return [settings = readFaacSettings(view), &job](std::size_t i) {
        return composeFaacCommand(settings, job, i);
    };
}

// A normal console window while CheckBoxAAC_Check is checked, else a minimised one.
ShowCommand faacShowCommand(const FormView& view) {
    return view.checked(names::CheckBoxAAC_Check) ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace

void RadioButtonAAC_vbrClick(Form& form, const Control& sender) {
    if (sender.tag < 0 || sender.tag >= static_cast<int>(std::size(kModeLayouts))) {
        return;
    }
    const ModeLayout& layout = kModeLayouts[sender.tag];
    FormView& view = form.view();
    view.setVisible(names::GroupBoxAAC_VBR, layout.qualityShown);
    view.setVisible(names::GroupBoxAAC_ABR, !layout.qualityShown);
    setTop(view, names::GroupBoxBand, layout.bandTop);
    setTop(view, names::GroupBoxProfile, layout.profileTop);
}

void CheckBoxMpegClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    view.setEnabled(names::ComboBoxMpeg, view.checked(names::CheckBoxMpeg));
}

FaacSettings readFaacSettings(const FormView& view) {
    using BlockType = FaacSettings::BlockType;
    return {
        .vbr = view.checked(names::RadioButtonAAC_vbr),
        .quality = view.position(names::TrackBarAAC),
        .abrBitrate = view.text(names::EditAAC_abr),
        .band = view.itemIndex(names::ComboBoxBand),
        .objectType = view.itemIndex(names::ComboBoxProfile),
        .forceMpeg = view.checked(names::CheckBoxMpeg),
        .mpegVersion = chosenItem(view, names::ComboBoxMpeg),
        .tns = view.checked(names::CheckBoxTNS),
        .noMidSide = view.checked(names::CheckBoxMidside),
        .blockType = view.checked(names::RadioButtonAAC_both)      ? BlockType::Both
                     : view.checked(names::RadioButtonAAC_noshort) ? BlockType::NoShort
                                                                   : BlockType::NoLong,
        .raw = view.checked(names::CheckBoxRAW),
    };
}

const PanelForm kFaacPanel{kFaacControls, kFaacBindings, composeFaac, faacShowCommand};

}  // namespace korvalen
