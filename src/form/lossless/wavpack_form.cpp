// The WavPack settings panel, PageControlWV: lossless or hybrid mode on the first tab, the
// stereo mode and the advanced options on the second, the other options on the third.
#include "lossless/wavpack_form.h"

#include <optional>

#include "lang/catalog.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"

namespace korvalen {
namespace {

constexpr std::string_view kExtraModes[] = {N_("無し"), N_("1  ↑高速"), "2", "3", "4",
                                            "5",        N_("6  ↓低速")};
constexpr std::string_view kStereoModes[] = {N_("M/Sジョイントステレオ-有効"),
                                             N_("M/Sジョイントステレオ-無効")};

constexpr std::string_view kBestCompressionHint =
    N_("非可逆の音質とデコード速度を犠牲にして圧縮率を高めます。");

// The panel starts in the lossless layout: the hybrid mode's groups and boxes hidden, some of
// them where the hybrid layout puts them (outside their frames until it grows).
constexpr Control kWavPackControls[] = {
    page("TabSheet12", "PageControlWV", "基本設定"),
    // A frame only: the two mode buttons lie over it as its siblings.
    frame("RadioGroupWV", "TabSheet12", "エンコードモード", {3, 0, 300, 75}),
    radioButton("RadioButtonWV_loss", "TabSheet12", "可逆圧縮", {11, 22, 140, 17}).ticked(),
    radioButton("RadioButtonWV_hybrid", "TabSheet12", "ハイブリッド", {11, 46, 140, 17}),
    frame("GroupBoxWV_q", "TabSheet12", "クオリティ", {3, 81, 300, 82}),
    familySlider("TrackBarWV", "GroupBoxWV_q", {8, 16, 284, 30}),
    familyLabel("TrackBarWV", "GroupBoxWV_q", {120, 57, 60, 13}),
    stepButton("SpeedButtonWV_minus", "GroupBoxWV_q", {96, 52, 22, 22}),
    stepButton("SpeedButtonWV_plus", "GroupBoxWV_q", {182, 52, 22, 22}),
    label("StaticText14", "GroupBoxWV_q", "低音質", {8, 57, 84, 13}),
    label("StaticText13", "GroupBoxWV_q", "高音質", {208, 57, 84, 13}).aligned(Align::Right),
    frame("GroupBoxWV_bit", "TabSheet12", "ビットレート", {3, 81, 300, 57}).hidden(),
    edit("EditWV", "GroupBoxWV_bit", "320", {16, 22, 50, 21}).limited(4).digits(),
    upDown("UpDownWV", "EditWV", 24, 9600, 320),
    label("StaticTextWV", "GroupBoxWV_bit", "kbps (24-9600)", {90, 26, 120, 13}),
    frame("GroupBoxWV_self", "TabSheet12", "オプション", {3, 169, 300, 44}),
    checkBox("CheckBoxWV_self", "GroupBoxWV_self", "自己解凍を可能にする(wvselfx.exeが必要)",
             {8, 20, 284, 17}),
    checkBox("CheckBoxWV_c", "GroupBoxWV_self", "差分ファイル(.WVC)を生成する", {8, 43, 284, 17})
        .hidden(),
    checkBox("CheckBoxWV_cc", "GroupBoxWV_self", "圧縮率を最高にする", {8, 66, 284, 17})
        .hidden()
        .hinted(kBestCompressionHint),
    frame("GroupBoxWV_extra", "TabSheet12", "拡張モード", {3, 218, 300, 47}),
    dropDownList("ComboBoxWV_extra", "GroupBoxWV_extra", kExtraModes, 0, {8, 18, 120, 21}),

    page("TabSheet13", "PageControlWV", "音質オプション"),
    frame("GroupBox15", "TabSheet13", "モード", {3, 0, 300, 51}),
    dropDownList("ComboBoxWV_j", "GroupBox15", kStereoModes, 0, {8, 20, 200, 21}),
    frame("GroupBoxWV_opp", "TabSheet13", "高度な設定", {3, 57, 300, 129}),
    checkBox("CheckBoxWV_i", "GroupBoxWV_opp", "WAVファイルのヘッダの長さを無視する",
             {8, 20, 284, 17}),
    checkBox("CheckBoxWV_r", "GroupBoxWV_opp", "新しいRIFFヘッダを生成する", {8, 43, 284, 17})
        .hidden(),
    checkBox("CheckBoxWV_n", "GroupBoxWV_opp", "量子化雑音の平均値と最高値を計算する",
             {8, 66, 284, 17})
        .hidden(),
    frame("GroupBoxWV_sn", "GroupBoxWV_opp", "ノイズシェイピング", {8, 89, 284, 75}).hidden(),
    familySlider("TrackBarWV_sn", "GroupBoxWV_sn", {8, 16, 268, 30}),
    familyLabel("TrackBarWV_sn", "GroupBoxWV_sn", {112, 53, 60, 13}),
    stepButton("SpeedButtonWV_sn_minus", "GroupBoxWV_sn", {88, 48, 22, 22}),
    stepButton("SpeedButtonWV_sn_plus", "GroupBoxWV_sn", {174, 48, 22, 22}),
    frame("GroupBoxWV_blocksize", "GroupBoxWV_opp", "ブロックサイズ", {8, 43, 284, 79}),
    checkBox("CheckBoxWV_blocksize", "GroupBoxWV_blocksize", "サンプリング中のブロックサイズを指定",
             {8, 20, 268, 17}),
    edit("EditWV_blocksize", "GroupBoxWV_blocksize", "1", {26, 44, 80, 21}).disabled().digits(),
    label("StaticTextWV_blocksize", "GroupBoxWV_blocksize", "(1-131072)", {112, 48, 100, 13})
        .disabled(),

    page("TabSheet15", "PageControlWV", "オプション"),
    frame("GroupBoxWV_other", "TabSheet15", "その他", {3, 0, 300, 93}),
    checkBox("CheckBoxWV_m", "GroupBoxWV_other", "生の音声データにMD5シグネチャを保存する",
             {8, 20, 284, 17}),
    checkBox("CheckBoxWV_t", "GroupBoxWV_other", "入力元のタイムスタンプを出力先にコピーする",
             {8, 43, 284, 17}),
    checkBox("CheckBoxWV_d", "GroupBoxWV_other", "入力ファイルを変換後削除する", {8, 66, 284, 17}),
    frame("GroupBox6", "TabSheet15", "操作オプション", {3, 99, 300, 70}),
    checkBox("CheckBoxWV_q", "GroupBox6", "出力中状況は最小化する", {8, 20, 284, 17}),
    checkBox("CheckBoxWV_y", "GroupBox6", "警告に対して全て自動的に「はい」と応答する",
             {8, 43, 284, 17}),
};

// What the mode switch does to a control in one mode; what it leaves alone is empty.
struct Placing {
    std::optional<bool> visible{};
    std::optional<int> top{};
    std::optional<int> height{};
};

// The mode switch, control by control, in the order it sets them; tops and heights within
// the control's parent.
struct ModeRow {
    std::string_view control;
    Placing lossless;
    Placing hybrid;
};

constexpr ModeRow kModeLayout[] = {
    {"GroupBoxWV_q", {.visible = true}, {.visible = false}},
    {"GroupBoxWV_bit", {.visible = false}, {.visible = true}},
    {"GroupBoxWV_self", {.top = 169, .height = 44}, {.top = 144, .height = 96}},
    {"CheckBoxWV_c", {.visible = false}, {.visible = true}},
    {"CheckBoxWV_cc", {.visible = false}, {.visible = true}},
    {"GroupBoxWV_extra", {.top = 218}, {.top = 246}},
    {"CheckBoxWV_r", {.visible = false}, {.visible = true, .top = 43}},
    {"CheckBoxWV_n", {.visible = false}, {.visible = true, .top = 66}},
    {"GroupBoxWV_sn", {.visible = false}, {.visible = true, .top = 89}},
    {"GroupBoxWV_blocksize", {.top = 43}, {.top = 170}},
    {"GroupBoxWV_opp", {.height = 129}, {.height = 259}},
};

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

constexpr Binding kWavPackBindings[] = {
    {"RadioButtonWV_loss", Event::Click, RadioButtonWV_lossClick},
    {"RadioButtonWV_hybrid", Event::Click, RadioButtonWV_lossClick},
    {"TrackBarWV", Event::Change, TrackBarCBRChange},
    {"SpeedButtonWV_minus", Event::Click, SpeedButtonSpeed_minusClick},
    {"SpeedButtonWV_plus", Event::Click, SpeedButtonSpeed_minusClick},
    {"TrackBarWV_sn", Event::Change, TrackBarCBRChange},
    {"SpeedButtonWV_sn_minus", Event::Click, SpeedButtonSpeed_minusClick},
    {"SpeedButtonWV_sn_plus", Event::Click, SpeedButtonSpeed_minusClick},
    {"CheckBoxWV_blocksize", Event::Click, CheckBoxWV_blocksizeClick},
};

LineComposer composeWavPack(const FormView& view, Job& job) {
    return [settings = readWavPackSettings(view), &job](std::size_t i) {
        return composeWavPackCommand(settings, job, i);
    };
}

// A minimised console window while CheckBoxWV_q is checked, else a normal one.
ShowCommand wavPackShowCommand(const FormView& view) {
    return view.checked("CheckBoxWV_q") ? ShowCommand::Minimized : ShowCommand::Normal;
}

}  // namespace

void RadioButtonWV_lossClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const bool lossless = view.checked("RadioButtonWV_loss");
    if (!lossless && !view.checked("RadioButtonWV_hybrid")) {
        return;
    }
    for (const ModeRow& row : kModeLayout) {
        place(view, row.control, lossless ? row.lossless : row.hybrid);
    }
}

void CheckBoxWV_blocksizeClick(Form& form, const Control& /*sender*/) {
    FormView& view = form.view();
    const bool given = view.checked("CheckBoxWV_blocksize");
    view.setEnabled("EditWV_blocksize", given);
    view.setEnabled("StaticTextWV_blocksize", given);
}

WavPackSettings readWavPackSettings(const FormView& view) {
    return {
        .lossless = view.checked("RadioButtonWV_loss"),
        .quality = view.position("TrackBarWV"),
        .bitrate = view.text("EditWV"),
        .correctionFile = view.checked("CheckBoxWV_c"),
        .bestCompression = view.checked("CheckBoxWV_cc"),
        .noiseCalculation = view.checked("CheckBoxWV_n"),
        .newRiffHeader = view.checked("CheckBoxWV_r"),
        .noiseShaping = view.position("TrackBarWV_sn"),
        // The label as the program's own language writes it: the line is the same in every
        // language.
        .noiseShapingText = std::string(lang::untranslate(view.text("LabelWV_sn"))),
        .extraMode = view.itemIndex("ComboBoxWV_extra"),
        .selfExtracting = view.checked("CheckBoxWV_self"),
        .jointStereo = view.itemIndex("ComboBoxWV_j"),
        .ignoreLength = view.checked("CheckBoxWV_i"),
        .blockSizeGiven = view.checked("CheckBoxWV_blocksize"),
        .blockSize = view.text("EditWV_blocksize"),
        .md5 = view.checked("CheckBoxWV_m"),
        .copyTimeStamp = view.checked("CheckBoxWV_t"),
        .deleteInput = view.checked("CheckBoxWV_d"),
        .quiet = view.checked("CheckBoxWV_q"),
        .yesToAll = view.checked("CheckBoxWV_y"),
    };
}

const PanelForm kWavPackPanel{kWavPackControls, kWavPackBindings, composeWavPack,
                              wavPackShowCommand};

}  // namespace korvalen
