// The decoder settings panel, PageControlDecode: a tab each for the LAME, WavPack and TTA
// decoders. The Nero decoder has no settings.
#include "decode/decode_form.h"

#include "mp3/lame_form.h"
#include "panels/format_panels.h"

namespace korvalen {
namespace {

// Each tab's boxes stand top to bottom; the lines write their options in an order of their
// own. Seven boxes of the WavPack decoder are never shown, so they stay unchecked.
constexpr Control kDecodeControls[] = {
    page(names::TabSheet8, names::PageControlDecode, "Lameオプション"),
    frame(names::GroupBox11, names::TabSheet8, "高度な設定", {3, 0, 300, 74}),
    checkBox(names::CheckBoxDecode_x, names::GroupBox11, "バイトの並び順を変更する",
             {8, 22, 284, 17}),
    checkBox(names::CheckBoxDecode_t, names::GroupBox11, "WAVヘッダを取り除く", {8, 46, 284, 17}),
    frame(names::GroupBox12, names::TabSheet8, "操作オプション", {3, 80, 300, 49}),
    checkBox(names::CheckBoxDecode_check, names::GroupBox12, "変換状況を確認する", {8, 22, 284, 17})
        .ticked(),

    page(names::TabSheet3, names::PageControlDecode, "WavPackオプション"),
    pages(names::PageControl1, names::TabSheet3, {0, 0, 308, 326}).onPage(1),
    page(names::TabSheet6, names::PageControl1, "高度な設定"),
    checkBox(names::CheckBoxWV_b_decode, names::TabSheet6,
             "ストリームブロックと長さを無視してデコードする", {8, 8, 290, 17}),
    checkBox(names::CheckBoxWV_t_decode, names::TabSheet6,
             "入力元のタイムスタンプを出力先にコピーする", {8, 32, 290, 17}),
    checkBox(names::CheckBoxWV_d_decode, names::TabSheet6, "入力ファイルを変換後削除する",
             {8, 56, 290, 17}),
    checkBox(names::CheckBoxWV_r_decode, names::TabSheet6, "強制的にRAWデータでデコードする",
             {8, 80, 290, 17}),
    checkBox(names::CheckBoxWV_i_decode, names::TabSheet6, "差分ファイル(.WVC)を無視する",
             {8, 104, 290, 17}),
    checkBox(names::CheckBoxWV_v_decode, names::TabSheet6,
             "入力データをべリファイする(ファイルは出力しません)", {8, 128, 290, 17})
        .hidden(),
    checkBox(names::CheckBoxWV_s_decode, names::TabSheet6, "ファイルの情報を表示する",
             {8, 152, 290, 17})
        .hidden(),
    checkBox(names::CheckBoxWV_ss_decode, names::TabSheet6, "タグを含めたファイルの情報を表示する",
             {8, 176, 290, 17})
        .hidden(),
    checkBox(names::CheckBoxWV_cc_decode, names::TabSheet6, "CC", {8, 200, 290, 17}).hidden(),
    checkBox(names::CheckBoxWV_c_decode, names::TabSheet6, "C", {8, 224, 290, 17}).hidden(),
    checkBox(names::CheckBoxWV_w_decode, names::TabSheet6,
             "RIFFデータを無視して、WAVヘッダを再生成する", {8, 248, 290, 17})
        .hidden(),
    checkBox(names::CheckBoxWV_m_decode, names::TabSheet6, "MD5シグネチャを計算して表示する",
             {8, 272, 290, 17})
        .hidden(),
    page(names::TabSheet14, names::PageControl1, "操作オプション"),
    frame(names::GroupBox18, names::TabSheet14, "操作オプション", {3, 3, 294, 74}),
    checkBox(names::CheckBoxWV_q_decode, names::GroupBox18, "出力中状況は最小化する",
             {8, 22, 280, 17}),
    checkBox(names::CheckBoxWV_y_decode, names::GroupBox18,
             "警告に対して全て自動的に「はい」と応答する", {8, 46, 280, 17}),

    page(names::TabSheet18, names::PageControlDecode, "Ttaオプション"),
    checkBox(names::CheckBoxTTA_decode_d, names::TabSheet18, "WAVE FORMAT EXTENSIBLEで出力",
             {11, 8, 284, 17}),
    frame(names::GroupBox19, names::TabSheet18, "操作オプション", {3, 33, 300, 74}),
    checkBox(names::CheckBoxTTA_s_decode, names::GroupBox19, "出力中状況は最小化する",
             {8, 22, 284, 17}),
    checkBox(names::CheckBoxTTA_u_decode, names::GroupBox19, "入力ファイルを変換後削除する",
             {8, 46, 284, 17}),
};

// The WavPack decoder's boxes and the switch each stands for.
struct WvUnpackBox {
    // The check box's name in the view.
    std::string_view name;
    // Which bool of WvUnpackOptions the box sets.
    bool WvUnpackOptions::*option;
};

// All 14 WavPack boxes, the hidden ones included, so readDecodeSettings copies every one.
constexpr WvUnpackBox kWvUnpackBoxes[] = {
    {names::CheckBoxWV_b_decode, &WvUnpackOptions::b},
    {names::CheckBoxWV_t_decode, &WvUnpackOptions::t},
    {names::CheckBoxWV_d_decode, &WvUnpackOptions::d},
    {names::CheckBoxWV_r_decode, &WvUnpackOptions::r},
    {names::CheckBoxWV_i_decode, &WvUnpackOptions::i},
    {names::CheckBoxWV_v_decode, &WvUnpackOptions::v},
    {names::CheckBoxWV_s_decode, &WvUnpackOptions::s},
    {names::CheckBoxWV_ss_decode, &WvUnpackOptions::ss},
    {names::CheckBoxWV_cc_decode, &WvUnpackOptions::cc},
    {names::CheckBoxWV_c_decode, &WvUnpackOptions::c},
    {names::CheckBoxWV_w_decode, &WvUnpackOptions::w},
    {names::CheckBoxWV_m_decode, &WvUnpackOptions::m},
    {names::CheckBoxWV_q_decode, &WvUnpackOptions::q},
    {names::CheckBoxWV_y_decode, &WvUnpackOptions::y},
};

// The progress box shares the MP3 panel's rule, which changes nothing on this panel.
constexpr Binding kDecodeBindings[] = {
    {names::CheckBoxDecode_check, Event::Click, CheckBoxCheckClick},
};

// Settings are read once, when the composer is made, and captured by value. Later box changes do
// not affect it. job is captured by reference and must outlive the composer.
LineComposer composeDecode(const FormView& view, Job& job) {
    return [settings = readDecodeSettings(view), &job](std::size_t i) {
        // Composes the command line for the i-th item from that snapshot.
        return composeDecodeCommand(settings, job, i);
    };
}

// A normal console window while CheckBoxDecode_check is checked, else a minimised one,
// whatever decoders the lines use; the decoders' own minimise boxes take no part.
ShowCommand decodeShowCommand(const FormView& view) {
    // The console window's show state comes from this box alone.
    return view.checked(names::CheckBoxDecode_check) ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace

DecodeSettings readDecodeSettings(const FormView& view) {
    // Designated initializers must follow the declaration order of DecodeSettings. wvUnpack starts
    // all false and is filled below.
    DecodeSettings settings{
        .lameNoHeader = view.checked(names::CheckBoxDecode_t),
        .lameByteSwap = view.checked(names::CheckBoxDecode_x),
        .check = view.checked(names::CheckBoxDecode_check),
        .wvUnpack = {},
        .ttaExtensible = view.checked(names::CheckBoxTTA_decode_d),
        .ttaQuiet = view.checked(names::CheckBoxTTA_s_decode),
        .ttaDeleteInput = view.checked(names::CheckBoxTTA_u_decode),
    };
    for (const WvUnpackBox& box : kWvUnpackBoxes) {
        // Applies the member pointer to set the box's own switch in wvUnpack.
        settings.wvUnpack.*box.option = view.checked(box.name);
    }
    return settings;
}

// Joins the table, the bindings, the line composer and the show-command choice into the panel's
// description.
const PanelForm kDecodePanel{kDecodeControls, kDecodeBindings, composeDecode, decodeShowCommand};

}  // namespace korvalen
