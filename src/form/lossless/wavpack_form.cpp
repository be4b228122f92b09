// The WavPack settings panel, PageControlWV: lossless or hybrid mode on the first tab, the
// stereo mode and the advanced options on the second, the other options on the third.
#include "lossless/wavpack_form.h"

#include <optional>

#include "lang/catalog.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"

namespace korvalen {
namespace {

// The extra mode is read as this list's item index, so an entry's position is what the command
// gets. Index 0 is the starting choice, 1 and 6 carry speed marks, and only the marked entries are
// translated.
constexpr std::string_view kExtraModes[] = {N_("無し"), N_("1  ↑高速"), "2", "3", "4",
                                            "5",        N_("6  ↓低速")};
// Read as ComboBoxWV_j's item index: 0 is joint stereo on, 1 is off. The list starts at 0.
constexpr std::string_view kStereoModes[] = {N_("M/Sジョイントステレオ-有効"),
                                             N_("M/Sジョイントステレオ-無効")};

// Hint of CheckBoxWV_cc, which shows only in the hybrid layout.
constexpr std::string_view kBestCompressionHint =
    N_("非可逆の音質とデコード速度を犠牲にして圧縮率を高めます。");

// The panel starts in the lossless layout: the hybrid mode's groups and boxes hidden, some of
// them where the hybrid layout puts them (outside their frames until it grows).
constexpr Control kWavPackControls[] = {
    page(names::TabSheet12, names::PageControlWV, "基本設定"),
    // A frame only: the two mode buttons lie over it as its siblings.
    frame(names::RadioGroupWV, names::TabSheet12, "エンコードモード", {3, 0, 300, 75}),
    radioButton(names::RadioButtonWV_loss, names::TabSheet12, "可逆圧縮", {11, 22, 140, 17})
        .ticked(),
    radioButton(names::RadioButtonWV_hybrid, names::TabSheet12, "ハイブリッド", {11, 46, 140, 17}),
    frame(names::GroupBoxWV_q, names::TabSheet12, "クオリティ", {3, 81, 300, 82}),
    familySlider(names::TrackBarWV, names::GroupBoxWV_q, {8, 16, 284, 30}),
    familyLabel(names::TrackBarWV, names::GroupBoxWV_q, {120, 57, 60, 13}),
    stepButton(names::SpeedButtonWV_minus, names::GroupBoxWV_q, {96, 52, 22, 22}),
    stepButton(names::SpeedButtonWV_plus, names::GroupBoxWV_q, {182, 52, 22, 22}),
    label(names::StaticText14, names::GroupBoxWV_q, "低音質", {8, 57, 84, 13}),
    label(names::StaticText13, names::GroupBoxWV_q, "高音質", {208, 57, 84, 13})
        .aligned(Align::Right),
    frame(names::GroupBoxWV_bit, names::TabSheet12, "ビットレート", {3, 81, 300, 57}).hidden(),
    edit(names::EditWV, names::GroupBoxWV_bit, "320", {16, 22, 50, 21}).limited(4).digits(),
    upDown(names::UpDownWV, names::EditWV, 24, 9600, 320),
    label(names::StaticTextWV, names::GroupBoxWV_bit, "kbps (24-9600)", {90, 26, 120, 13}),
    frame(names::GroupBoxWV_self, names::TabSheet12, "オプション", {3, 169, 300, 44}),
    checkBox(names::CheckBoxWV_self, names::GroupBoxWV_self,
             "自己解凍を可能にする(wvselfx.exeが必要)", {8, 20, 284, 17}),
    checkBox(names::CheckBoxWV_c, names::GroupBoxWV_self, "差分ファイル(.WVC)を生成する",
             {8, 43, 284, 17})
        .hidden(),
    checkBox(names::CheckBoxWV_cc, names::GroupBoxWV_self, "圧縮率を最高にする", {8, 66, 284, 17})
        .hidden()
        .hinted(kBestCompressionHint),
    frame(names::GroupBoxWV_extra, names::TabSheet12, "拡張モード", {3, 218, 300, 47}),
    dropDownList(names::ComboBoxWV_extra, names::GroupBoxWV_extra, kExtraModes, 0,
                 {8, 18, 120, 21}),

    page(names::TabSheet13, names::PageControlWV, "音質オプション"),
    frame(names::GroupBox15, names::TabSheet13, "モード", {3, 0, 300, 51}),
    dropDownList(names::ComboBoxWV_j, names::GroupBox15, kStereoModes, 0, {8, 20, 200, 21}),
    frame(names::GroupBoxWV_opp, names::TabSheet13, "高度な設定", {3, 57, 300, 129}),
    checkBox(names::CheckBoxWV_i, names::GroupBoxWV_opp, "WAVファイルのヘッダの長さを無視する",
             {8, 20, 284, 17}),
    checkBox(names::CheckBoxWV_r, names::GroupBoxWV_opp, "新しいRIFFヘッダを生成する",
             {8, 43, 284, 17})
        .hidden(),
    checkBox(names::CheckBoxWV_n, names::GroupBoxWV_opp, "量子化雑音の平均値と最高値を計算する",
             {8, 66, 284, 17})
        .hidden(),
    frame(names::GroupBoxWV_sn, names::GroupBoxWV_opp, "ノイズシェイピング", {8, 89, 284, 75})
        .hidden(),
    familySlider(names::TrackBarWV_sn, names::GroupBoxWV_sn, {8, 16, 268, 30}),
    familyLabel(names::TrackBarWV_sn, names::GroupBoxWV_sn, {112, 53, 60, 13}),
    stepButton(names::SpeedButtonWV_sn_minus, names::GroupBoxWV_sn, {88, 48, 22, 22}),
    stepButton(names::SpeedButtonWV_sn_plus, names::GroupBoxWV_sn, {174, 48, 22, 22}),
    frame(names::GroupBoxWV_blocksize, names::GroupBoxWV_opp, "ブロックサイズ", {8, 43, 284, 79}),
    checkBox(names::CheckBoxWV_blocksize, names::GroupBoxWV_blocksize,
             "サンプリング中のブロックサイズを指定", {8, 20, 268, 17}),
    edit(names::EditWV_blocksize, names::GroupBoxWV_blocksize, "1", {26, 44, 80, 21})
        .disabled()
        .digits(),
    label(names::StaticTextWV_blocksize, names::GroupBoxWV_blocksize, "(1-131072)",
          {112, 48, 100, 13})
        .disabled(),

    page(names::TabSheet15, names::PageControlWV, "オプション"),
    frame(names::GroupBoxWV_other, names::TabSheet15, "その他", {3, 0, 300, 93}),
    checkBox(names::CheckBoxWV_m, names::GroupBoxWV_other,
             "生の音声データにMD5シグネチャを保存する", {8, 20, 284, 17}),
    checkBox(names::CheckBoxWV_t, names::GroupBoxWV_other,
             "入力元のタイムスタンプを出力先にコピーする", {8, 43, 284, 17}),
    checkBox(names::CheckBoxWV_d, names::GroupBoxWV_other, "入力ファイルを変換後削除する",
             {8, 66, 284, 17}),
    frame(names::GroupBox6, names::TabSheet15, "操作オプション", {3, 99, 300, 70}),
    checkBox(names::CheckBoxWV_q, names::GroupBox6, "出力中状況は最小化する", {8, 20, 284, 17}),
    checkBox(names::CheckBoxWV_y, names::GroupBox6, "警告に対して全て自動的に「はい」と応答する",
             {8, 43, 284, 17}),
};

// What the mode switch does to a control in one mode; what it leaves alone is empty.
struct Placing {
    // Empty leaves the control's visibility as it is.
    std::optional<bool> visible{};
    // Top and height are within the parent; an empty one keeps the control's current value, and
    // left and width are never touched.
    std::optional<int> top{};
    std::optional<int> height{};
};

// The mode switch, control by control, in the order it sets them; tops and heights within
// the control's parent.
struct ModeRow {
    // Looked up in the view by name, so it must match a name in kWavPackControls.
    std::string_view control;
    // Applied when RadioButtonWV_loss is checked; each of its values matches the control's
    // starting state in kWavPackControls, so switching back restores the first layout.
    Placing lossless;
    Placing hybrid;
};

// Hybrid grows the options frame from 44 to 96 (top 144, bottom 240) so CheckBoxWV_c at 43 and
// CheckBoxWV_cc at 66 fit, then drops the extra-mode frame to 246, below it. In lossless, 169 + 44
// = 213 leaves it at 218. On the second tab, hybrid shows CheckBoxWV_r, CheckBoxWV_n and the
// noise-shaping frame (89 + 75 = 164), moves the block-size frame from 43 to 170 (bottom 249), and
// grows GroupBoxWV_opp from 129 to 259 to hold it.
constexpr ModeRow kModeLayout[] = {
    {names::GroupBoxWV_q, {.visible = true}, {.visible = false}},
    {names::GroupBoxWV_bit, {.visible = false}, {.visible = true}},
    {names::GroupBoxWV_self, {.top = 169, .height = 44}, {.top = 144, .height = 96}},
    {names::CheckBoxWV_c, {.visible = false}, {.visible = true}},
    {names::CheckBoxWV_cc, {.visible = false}, {.visible = true}},
    {names::GroupBoxWV_extra, {.top = 218}, {.top = 246}},
    {names::CheckBoxWV_r, {.visible = false}, {.visible = true, .top = 43}},
    {names::CheckBoxWV_n, {.visible = false}, {.visible = true, .top = 66}},
    {names::GroupBoxWV_sn, {.visible = false}, {.visible = true, .top = 89}},
    {names::GroupBoxWV_blocksize, {.top = 43}, {.top = 170}},
    {names::GroupBoxWV_opp, {.height = 129}, {.height = 259}},
};

// Sets visibility first, then makes one read-modify-write of the place so the unset fields keep
// their values. For example, the extra-mode frame in hybrid gets top 246 and keeps height 47.
// setPlace is skipped when neither top nor height is given.
void place(FormView& view, std::string_view control, const Placing& placing) {
    if (placing.visible) {
        view.setVisible(control, *placing.visible);
    }
    if (placing.top || placing.height) {
        Place now = view.place(control);
        now.top = placing.top.value_or(now.top);
        now.height = placing.height.value_or(now.height);
        view.setPlace(control, now);
    }
}

// Both mode buttons share one handler, which reads which button is checked rather than the sender.
// Each slider and its step buttons use the shared family handlers, bound here by event.
constexpr Binding kWavPackBindings[] = {
    {names::RadioButtonWV_loss, Event::Click, RadioButtonWV_lossClick},
    {names::RadioButtonWV_hybrid, Event::Click, RadioButtonWV_lossClick},
    {names::TrackBarWV, Event::Change, TrackBarCBRChange},
    {names::SpeedButtonWV_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonWV_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::TrackBarWV_sn, Event::Change, TrackBarCBRChange},
    {names::SpeedButtonWV_sn_minus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::SpeedButtonWV_sn_plus, Event::Click, SpeedButtonSpeed_minusClick},
    {names::CheckBoxWV_blocksize, Event::Click, CheckBoxWV_blocksizeClick},
};

// Reads the panel once, when the composer is made, and keeps that copy of the settings. Every line
// index i is then composed from the same snapshot, so later edits to the panel do not reach this
// composer. The job is captured by reference and must outlive the returned composer.
LineComposer composeWavPack(const FormView& view, Job& job) {
    return [settings = readWavPackSettings(view), &job](std::size_t i) {
        return composeWavPackCommand(settings, job, i);
    };
}

// A minimised console window while CheckBoxWV_q is checked, else a normal one.
ShowCommand wavPackShowCommand(const FormView& view) {
    return view.checked(names::CheckBoxWV_q) ? ShowCommand::Minimized : ShowCommand::Normal;
}

}  // namespace

// Returns with the layout unchanged when neither button is checked.
void RadioButtonWV_lossClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const bool lossless = view.checked(names::RadioButtonWV_loss);
    if (!lossless && !view.checked(names::RadioButtonWV_hybrid)) {
        return;
    }
    // Applies every row in table order, taking the column for the checked mode. Nothing else
    // changes, so the hidden mode's settings stay as they were.
    for (const ModeRow& row : kModeLayout) {
        place(view, row.control, lossless ? row.lossless : row.hybrid);
    }
}

void CheckBoxWV_blocksizeClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    // Reads the box rather than the sender, so calling it again brings the edit and label back in
    // line with the box.
    const bool given = view.checked(names::CheckBoxWV_blocksize);
    view.setEnabled(names::EditWV_blocksize, given);
    view.setEnabled(names::StaticTextWV_blocksize, given);
}

// Reads every control whatever the mode, including hidden and disabled ones. Quality and bitrate
// are both present, and blockSize is read even while its edit is disabled, with blockSizeGiven
// telling whether it was chosen. Edit texts pass through as strings with no range check here; the
// edits only take digits, and the bitrate edit holds at most 4 of them.
WavPackSettings readWavPackSettings(const FormView& view) {
    return {
        .lossless = view.checked(names::RadioButtonWV_loss),
        .quality = view.position(names::TrackBarWV),
        .bitrate = view.text(names::EditWV),
        .correctionFile = view.checked(names::CheckBoxWV_c),
        .bestCompression = view.checked(names::CheckBoxWV_cc),
        .noiseCalculation = view.checked(names::CheckBoxWV_n),
        .newRiffHeader = view.checked(names::CheckBoxWV_r),
        .noiseShaping = view.position(names::TrackBarWV_sn),
        // The label as the program's own language writes it: the line is the same in every
        // language.
        .noiseShapingText = std::string(lang::untranslate(view.text(names::LabelWV_sn))),
        .extraMode = view.itemIndex(names::ComboBoxWV_extra),
        .selfExtracting = view.checked(names::CheckBoxWV_self),
        .jointStereo = view.itemIndex(names::ComboBoxWV_j),
        .ignoreLength = view.checked(names::CheckBoxWV_i),
        .blockSizeGiven = view.checked(names::CheckBoxWV_blocksize),
        .blockSize = view.text(names::EditWV_blocksize),
        .md5 = view.checked(names::CheckBoxWV_m),
        .copyTimeStamp = view.checked(names::CheckBoxWV_t),
        .deleteInput = view.checked(names::CheckBoxWV_d),
        .quiet = view.checked(names::CheckBoxWV_q),
        .yesToAll = view.checked(names::CheckBoxWV_y),
    };
}

// Joins the control table, the bindings, the line composer and the console-window choice into the
// WavPack panel.
const PanelForm kWavPackPanel{kWavPackControls, kWavPackBindings, composeWavPack,
                              wavPackShowCommand};

}  // namespace korvalen
