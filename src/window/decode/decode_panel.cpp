/*
 * Builds the decoder tabs of the format panel and reads their check boxes back as DecodeSettings.
 * The WavPack boxes come from two tables whose rows pair a box with a pointer to a WvUnpackOptions
 * member. Building records each pair in wvUnpackBoxes_, and settings() walks that array to set
 * each member from its box. composer takes its snapshot of the settings when it is called, so
 * later clicks leave the lines it composes unchanged.
 */
#include "decode/decode_panel.h"

#include "controls/build.h"

namespace korvalen {
namespace {

// A check box of the WavPack tab and the switch it stands for.
struct WvUnpackRow {
    const char* name;
    const char* caption;
    // False only hides the box: it is still built, recorded and read by settings().
    bool visible;
    // The bool member of WvUnpackOptions that this box sets, written through by settings().
    bool WvUnpackOptions::*option;
};

// The "高度な設定" page, top to bottom; the hidden boxes are never shown.
constexpr std::array<WvUnpackRow, 12> kAdvancedRows{{
    {"CheckBoxWV_b_decode", "ストリームブロックと長さを無視してデコードする", true,
     &WvUnpackOptions::b},
    {"CheckBoxWV_t_decode", "入力元のタイムスタンプを出力先にコピーする", true,
     &WvUnpackOptions::t},
    {"CheckBoxWV_d_decode", "入力ファイルを変換後削除する", true, &WvUnpackOptions::d},
    {"CheckBoxWV_r_decode", "強制的にRAWデータでデコードする", true, &WvUnpackOptions::r},
    {"CheckBoxWV_i_decode", "差分ファイル(.WVC)を無視する", true, &WvUnpackOptions::i},
    {"CheckBoxWV_v_decode", "入力データをべリファイする(ファイルは出力しません)", false,
     &WvUnpackOptions::v},
    {"CheckBoxWV_s_decode", "ファイルの情報を表示する", false, &WvUnpackOptions::s},
    {"CheckBoxWV_ss_decode", "タグを含めたファイルの情報を表示する", false, &WvUnpackOptions::ss},
    {"CheckBoxWV_cc_decode", "CC", false, &WvUnpackOptions::cc},
    {"CheckBoxWV_c_decode", "C", false, &WvUnpackOptions::c},
    {"CheckBoxWV_w_decode", "RIFFデータを無視して、WAVヘッダを再生成する", false,
     &WvUnpackOptions::w},
    {"CheckBoxWV_m_decode", "MD5シグネチャを計算して表示する", false, &WvUnpackOptions::m},
}};

// The "操作オプション" page's group, top to bottom.
constexpr std::array<WvUnpackRow, 2> kOperationRows{{
    {"CheckBoxWV_q_decode", "出力中状況は最小化する", true, &WvUnpackOptions::q},
    {"CheckBoxWV_y_decode", "警告に対して全て自動的に「はい」と応答する", true,
     &WvUnpackOptions::y},
}};

// The vertical step between rows in both WavPack loops.
constexpr int kRowHeight = 24;

}  // namespace

DecodePanel::DecodePanel(QWidget* parent) : FormatPanel(parent, "PageControlDecode", 315) {
    buildLameTab();
    buildWavPackTab();
    buildTtaTab();
    // Opens on the LAME tab.
    setCurrentIndex(0);
}

void DecodePanel::buildLameTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet8", QStringLiteral("Lameオプション"));
    auto* advanced =
        makeGroupBox(sheet, "GroupBox11", QStringLiteral("高度な設定"), {3, 0, 300, 74});
    CheckBoxDecode_x = makeCheckBox(advanced, "CheckBoxDecode_x",
                                    QStringLiteral("バイトの並び順を変更する"), {8, 22, 284, 17});
    CheckBoxDecode_t = makeCheckBox(advanced, "CheckBoxDecode_t",
                                    QStringLiteral("WAVヘッダを取り除く"), {8, 46, 284, 17});
    auto* operation =
        makeGroupBox(sheet, "GroupBox12", QStringLiteral("操作オプション"), {3, 80, 300, 49});
    CheckBoxDecode_check =
        makeCheckBox(operation, "CheckBoxDecode_check", QStringLiteral("変換状況を確認する"),
                     {8, 22, 284, 17}, true);
}

void DecodePanel::buildWavPackTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet3", QStringLiteral("WavPackオプション"));
    PageControl1 = new QTabWidget(sheet);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 308, 326);
    PageControl1->setUsesScrollButtons(true);

    // Counts across both loops: the 12 advanced rows fill slots 0 to 11 and the 2 operation rows
    // fill 12 and 13, which are exactly the 14 slots of wvUnpackBoxes_.
    std::size_t box = 0;
    QWidget* advanced = addTabSheet(PageControl1, "TabSheet6", QStringLiteral("高度な設定"));
    int top = 8;
    // top runs 8, 32, 56 and so on up to 272 for the twelfth row, hidden rows included.
    for (const WvUnpackRow& row : kAdvancedRows) {
        QCheckBox* check =
            makeCheckBox(advanced, row.name, QString::fromUtf8(row.caption), {8, top, 290, 17});
        check->setVisible(row.visible);
        wvUnpackBoxes_[box++] = {check, row.option};
        top += kRowHeight;
    }

    QWidget* operationSheet =
        addTabSheet(PageControl1, "TabSheet14", QStringLiteral("操作オプション"));
    auto* operation = makeGroupBox(operationSheet, "GroupBox18", QStringLiteral("操作オプション"),
                                   {3, 3, 294, 74});
    // Restarts inside the group, giving 22 and 46, the same places the LAME and TTA groups use for
    // their boxes.
    top = 22;
    for (const WvUnpackRow& row : kOperationRows) {
        QCheckBox* check =
            makeCheckBox(operation, row.name, QString::fromUtf8(row.caption), {8, top, 280, 17});
        wvUnpackBoxes_[box++] = {check, row.option};
        top += kRowHeight;
    }
    // Opens the inner tabs on the operation page.
    PageControl1->setCurrentIndex(1);
}

void DecodePanel::buildTtaTab() {
    QWidget* sheet = addTabSheet(this, "TabSheet18", QStringLiteral("Ttaオプション"));
    CheckBoxTTA_decode_d =
        makeCheckBox(sheet, "CheckBoxTTA_decode_d", QStringLiteral("WAVE FORMAT EXTENSIBLEで出力"),
                     {11, 8, 284, 17});
    auto* operation =
        makeGroupBox(sheet, "GroupBox19", QStringLiteral("操作オプション"), {3, 33, 300, 74});
    CheckBoxTTA_s_decode = makeCheckBox(operation, "CheckBoxTTA_s_decode",
                                        QStringLiteral("出力中状況は最小化する"), {8, 22, 284, 17});
    CheckBoxTTA_u_decode =
        makeCheckBox(operation, "CheckBoxTTA_u_decode",
                     QStringLiteral("入力ファイルを変換後削除する"), {8, 46, 284, 17});
}

DecodeSettings DecodePanel::settings() const {
    DecodeSettings s;
    s.lameNoHeader = CheckBoxDecode_t->isChecked();
    s.lameByteSwap = CheckBoxDecode_x->isChecked();
    s.check = CheckBoxDecode_check->isChecked();
    // Visits all 14 recorded boxes, hidden ones too, so their checked state still reaches the
    // options.
    for (const WvUnpackBox& row : wvUnpackBoxes_) {
        s.wvUnpack.*row.option = row.box->isChecked();
    }
    s.ttaExtensible = CheckBoxTTA_decode_d->isChecked();
    s.ttaQuiet = CheckBoxTTA_s_decode->isChecked();
    s.ttaDeleteInput = CheckBoxTTA_u_decode->isChecked();
    return s;
}

LineComposer DecodePanel::composer(Job& job) const {
    // The settings are copied into the closure now; job is held by reference, so it must outlive
    // the returned composer.
    return [settings = settings(), &job](std::size_t i) {
        return composeDecodeCommand(settings, job, i);
    };
}

ShowCommand DecodePanel::showCommand() const {
    return CheckBoxDecode_check->isChecked() ? ShowCommand::Normal : ShowCommand::Minimized;
}

}  // namespace korvalen
