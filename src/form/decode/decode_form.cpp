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
    page("TabSheet8", "PageControlDecode", "Lameオプション"),
    frame("GroupBox11", "TabSheet8", "高度な設定", {3, 0, 300, 74}),
    checkBox("CheckBoxDecode_x", "GroupBox11", "バイトの並び順を変更する", {8, 22, 284, 17}),
    checkBox("CheckBoxDecode_t", "GroupBox11", "WAVヘッダを取り除く", {8, 46, 284, 17}),
    frame("GroupBox12", "TabSheet8", "操作オプション", {3, 80, 300, 49}),
    checkBox("CheckBoxDecode_check", "GroupBox12", "変換状況を確認する", {8, 22, 284, 17}).ticked(),

    page("TabSheet3", "PageControlDecode", "WavPackオプション"),
    pages("PageControl1", "TabSheet3", {0, 0, 308, 326}).onPage(1),
    page("TabSheet6", "PageControl1", "高度な設定"),
    checkBox("CheckBoxWV_b_decode", "TabSheet6", "ストリームブロックと長さを無視してデコードする",
             {8, 8, 290, 17}),
    checkBox("CheckBoxWV_t_decode", "TabSheet6", "入力元のタイムスタンプを出力先にコピーする",
             {8, 32, 290, 17}),
    checkBox("CheckBoxWV_d_decode", "TabSheet6", "入力ファイルを変換後削除する", {8, 56, 290, 17}),
    checkBox("CheckBoxWV_r_decode", "TabSheet6", "強制的にRAWデータでデコードする",
             {8, 80, 290, 17}),
    checkBox("CheckBoxWV_i_decode", "TabSheet6", "差分ファイル(.WVC)を無視する", {8, 104, 290, 17}),
    checkBox("CheckBoxWV_v_decode", "TabSheet6",
             "入力データをべリファイする(ファイルは出力しません)", {8, 128, 290, 17})
        .hidden(),
    checkBox("CheckBoxWV_s_decode", "TabSheet6", "ファイルの情報を表示する", {8, 152, 290, 17})
        .hidden(),
    checkBox("CheckBoxWV_ss_decode", "TabSheet6", "タグを含めたファイルの情報を表示する",
             {8, 176, 290, 17})
        .hidden(),
    checkBox("CheckBoxWV_cc_decode", "TabSheet6", "CC", {8, 200, 290, 17}).hidden(),
    checkBox("CheckBoxWV_c_decode", "TabSheet6", "C", {8, 224, 290, 17}).hidden(),
    checkBox("CheckBoxWV_w_decode", "TabSheet6", "RIFFデータを無視して、WAVヘッダを再生成する",
             {8, 248, 290, 17})
        .hidden(),
    checkBox("CheckBoxWV_m_decode", "TabSheet6", "MD5シグネチャを計算して表示する",
             {8, 272, 290, 17})
        .hidden(),
    page("TabSheet14", "PageControl1", "操作オプション"),
    frame("GroupBox18", "TabSheet14", "操作オプション", {3, 3, 294, 74}),
    checkBox("CheckBoxWV_q_decode", "GroupBox18", "出力中状況は最小化する", {8, 22, 280, 17}),
    checkBox("CheckBoxWV_y_decode", "GroupBox18", "警告に対して全て自動的に「はい」と応答する",
             {8, 46, 280, 17}),

    page("TabSheet18", "PageControlDecode", "Ttaオプション"),
    checkBox("CheckBoxTTA_decode_d", "TabSheet18", "WAVE FORMAT EXTENSIBLEで出力",
             {11, 8, 284, 17}),
    frame("GroupBox19", "TabSheet18", "操作オプション", {3, 33, 300, 74}),
    checkBox("CheckBoxTTA_s_decode", "GroupBox19", "出力中状況は最小化する", {8, 22, 284, 17}),
    checkBox("CheckBoxTTA_u_decode", "GroupBox19", "入力ファイルを変換後削除する",
             {8, 46, 284, 17}),
};

// The WavPack decoder's boxes and the switch each stands for.
struct WvUnpackBox {
    std::string_view name;
    bool WvUnpackOptions::*option;
};

constexpr WvUnpackBox kWvUnpackBoxes[] = {
    {"CheckBoxWV_b_decode", &WvUnpackOptions::b},   {"CheckBoxWV_t_decode", &WvUnpackOptions::t},
    {"CheckBoxWV_d_decode", &WvUnpackOptions::d},   {"CheckBoxWV_r_decode", &WvUnpackOptions::r},
    {"CheckBoxWV_i_decode", &WvUnpackOptions::i},   {"CheckBoxWV_v_decode", &WvUnpackOptions::v},
    {"CheckBoxWV_s_decode", &WvUnpackOptions::s},   {"CheckBoxWV_ss_decode", &WvUnpackOptions::ss},
    {"CheckBoxWV_cc_decode", &WvUnpackOptions::cc}, {"CheckBoxWV_c_decode", &WvUnpackOptions::c},
    {"CheckBoxWV_w_decode", &WvUnpackOptions::w},   {"CheckBoxWV_m_decode", &WvUnpackOptions::m},
    {"CheckBoxWV_q_decode", &WvUnpackOptions::q},   {"CheckBoxWV_y_decode", &WvUnpackOptions::y},
};

// The progress box shares the MP3 panel's rule, which changes nothing on this panel.
constexpr Binding kDecodeBindings[] = {
    {"CheckBoxDecode_check", Event::Click, CheckBoxCheckClick},
};

LineComposer composeDecode(const FormView& view, Job& job) {
    return [settings = readDecodeSettings(view), &job](std::size_t i) {
        return composeDecodeCommand(settings, job, i);
    };
}

// A normal console window while CheckBoxDecode_check is checked, else a minimised one,
// whatever decoders the lines use; the decoders' own minimise boxes take no part.
ShowCommand decodeShowCommand(const FormView& view) {
    return view.checked("CheckBoxDecode_check") ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace

DecodeSettings readDecodeSettings(const FormView& view) {
    DecodeSettings settings{
        .lameNoHeader = view.checked("CheckBoxDecode_t"),
        .lameByteSwap = view.checked("CheckBoxDecode_x"),
        .check = view.checked("CheckBoxDecode_check"),
        .wvUnpack = {},
        .ttaExtensible = view.checked("CheckBoxTTA_decode_d"),
        .ttaQuiet = view.checked("CheckBoxTTA_s_decode"),
        .ttaDeleteInput = view.checked("CheckBoxTTA_u_decode"),
    };
    for (const WvUnpackBox& box : kWvUnpackBoxes) {
        settings.wvUnpack.*box.option = view.checked(box.name);
    }
    return settings;
}

const PanelForm kDecodePanel{kDecodeControls, kDecodeBindings, composeDecode, decodeShowCommand};

}  // namespace korvalen
