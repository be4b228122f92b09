#include <QCheckBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// Opens every tab a control lies on, from the inside out, as the user would before clicking.
void bringIntoView(QWidget* control) {
    for (QWidget* child = control; child->parentWidget() != nullptr;
         child = child->parentWidget()) {
        auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (pages == nullptr) {
            continue;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget())) {
            tabs->setCurrentWidget(child);
        }
    }
}

class DecodePanel : public test::GuiTest {
  protected:
    // Clicks a check box of the decode panel after opening its tabs; it must be in sight.
    void toggle(const char* name) const {
        auto* box = find<QCheckBox>(name);
        ASSERT_NE(box, nullptr);
        bringIntoView(box);
        ASSERT_TRUE(box->isVisible()) << name;
        QTest::mouseClick(box, Qt::LeftButton);
    }
    std::string codec(const char* name) const { return program.folder() + "Codec/" + name; }
};

struct ControlRow {
    const char* name;
    const char* caption;
    const char* parent;  // the objectName of the sheet or group the control lies on
    bool visible;
};

class DecodePanelControls : public test::GuiTest, public testing::WithParamInterface<ControlRow> {};

TEST_P(DecodePanelControls, StartWithTheirCaptionPlaceAndVisibility) {
    const ControlRow& row = GetParam();
    const auto* control = find<QWidget>(row.name);
    ASSERT_NE(control, nullptr);
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        EXPECT_EQ(box->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(box->isChecked(), std::string_view(row.name) == "CheckBoxDecode_check");
    } else {
        EXPECT_EQ(qobject_cast<const QGroupBox*>(control)->title(), QString::fromUtf8(row.caption));
    }
    EXPECT_EQ(control->parentWidget()->objectName(), row.parent);
    EXPECT_EQ(!control->isHidden(), row.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DecodePanelControls,
    testing::Values(
        ControlRow{"GroupBox11", "高度な設定", "TabSheet8", true},
        ControlRow{"CheckBoxDecode_x", "バイトの並び順を変更する", "GroupBox11", true},
        ControlRow{"CheckBoxDecode_t", "WAVヘッダを取り除く", "GroupBox11", true},
        ControlRow{"GroupBox12", "操作オプション", "TabSheet8", true},
        ControlRow{"CheckBoxDecode_check", "変換状況を確認する", "GroupBox12", true},
        ControlRow{"CheckBoxWV_b_decode", "ストリームブロックと長さを無視してデコードする",
                   "TabSheet6", true},
        ControlRow{"CheckBoxWV_t_decode", "入力元のタイムスタンプを出力先にコピーする", "TabSheet6",
                   true},
        ControlRow{"CheckBoxWV_d_decode", "入力ファイルを変換後削除する", "TabSheet6", true},
        ControlRow{"CheckBoxWV_r_decode", "強制的にRAWデータでデコードする", "TabSheet6", true},
        ControlRow{"CheckBoxWV_i_decode", "差分ファイル(.WVC)を無視する", "TabSheet6", true},
        ControlRow{"CheckBoxWV_v_decode", "入力データをべリファイする(ファイルは出力しません)",
                   "TabSheet6", false},
        ControlRow{"CheckBoxWV_s_decode", "ファイルの情報を表示する", "TabSheet6", false},
        ControlRow{"CheckBoxWV_ss_decode", "タグを含めたファイルの情報を表示する", "TabSheet6",
                   false},
        ControlRow{"CheckBoxWV_cc_decode", "CC", "TabSheet6", false},
        ControlRow{"CheckBoxWV_c_decode", "C", "TabSheet6", false},
        ControlRow{"CheckBoxWV_w_decode", "RIFFデータを無視して、WAVヘッダを再生成する",
                   "TabSheet6", false},
        ControlRow{"CheckBoxWV_m_decode", "MD5シグネチャを計算して表示する", "TabSheet6", false},
        ControlRow{"GroupBox18", "操作オプション", "TabSheet14", true},
        ControlRow{"CheckBoxWV_q_decode", "出力中状況は最小化する", "GroupBox18", true},
        ControlRow{"CheckBoxWV_y_decode", "警告に対して全て自動的に「はい」と応答する",
                   "GroupBox18", true},
        ControlRow{"CheckBoxTTA_decode_d", "WAVE FORMAT EXTENSIBLEで出力", "TabSheet18", true},
        ControlRow{"GroupBox19", "操作オプション", "TabSheet18", true},
        ControlRow{"CheckBoxTTA_s_decode", "出力中状況は最小化する", "GroupBox19", true},
        ControlRow{"CheckBoxTTA_u_decode", "入力ファイルを変換後削除する", "GroupBox19", true}),
    [](const auto& row) { return row.param.name; });

TEST_F(DecodePanel, TabsInOrderAndTheWavPackPagesOpenOnTheirSecond) {
    auto* decode = find<QTabWidget>("PageControlDecode");
    ASSERT_NE(decode, nullptr);
    ASSERT_EQ(decode->count(), 3);
    EXPECT_EQ(decode->currentIndex(), 0);
    const char* const sheets[] = {"TabSheet8", "TabSheet3", "TabSheet18"};
    const char* const captions[] = {"Lameオプション", "WavPackオプション", "Ttaオプション"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(decode->widget(k)->objectName(), sheets[k]);
        EXPECT_EQ(decode->tabText(k), QString::fromUtf8(captions[k]));
    }
    auto* inner = find<QTabWidget>("PageControl1");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parentWidget(), find<QWidget>("TabSheet3"));
    ASSERT_EQ(inner->count(), 2);
    EXPECT_EQ(inner->widget(0)->objectName(), "TabSheet6");
    EXPECT_EQ(inner->tabText(0), "高度な設定");
    EXPECT_EQ(inner->widget(1)->objectName(), "TabSheet14");
    EXPECT_EQ(inner->tabText(1), "操作オプション");
    EXPECT_EQ(inner->currentIndex(), 1);
}

TEST_F(DecodePanel, EveryShownCaptionFitsItsControl) {
    pickFormat(OutputFormat::Wav);
    for (QCheckBox* box : find<QWidget>("PageControlDecode")->findChildren<QCheckBox*>()) {
        if (!box->isHidden()) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
        }
    }
}

TEST_F(DecodePanel, ConvertWritesEachItemsDecoderLineWithTheTabsOptions) {
    for (const char* name : {"lame", "wvunpack", "ttaenc", "neroAacDec"}) {
        installCodec(name, "");
    }
    addFiles({"/m/not decoded.wav"});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/a.mp3", "/m/b.WV", "/m/c.tta", "/m/d.mp4", "/m/My.Music/e"});
    for (const char* name :
         {"CheckBoxDecode_x", "CheckBoxDecode_t", "CheckBoxWV_t_decode", "CheckBoxWV_d_decode",
          "CheckBoxWV_y_decode", "CheckBoxTTA_decode_d", "CheckBoxTTA_s_decode"}) {
        toggle(name);
    }
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(batchText(),
              "\"" + codec("lame") + "\" --decode -t -x \"/m/a.mp3\" \"/out/a.wav\"\n\"" +
                  codec("wvunpack") + "\" -d -t -y \"/m/b.WV\" -o \"/out/b.wav\"\n\"" +
                  codec("ttaenc") + "\" -dx  -s  \"/m/c.tta\" \"/out/c.wav\"\n\"" +
                  codec("neroAacDec") + "\" -if \"/m/d.mp4\" -of \"/out/d.wav\"\n\"" +
                  codec("neroAacDec") + "\" -if \"/m/My.Music/e\" -of \"/out/e.wav\"\n");
    EXPECT_EQ(form->mainForm().ComposeDecodeCommand(1),
              "\"" + codec("wvunpack") + "\" -d -t -y \"/m/b.WV\" -o \"/out/b.wav\"");
}

struct ShowCase {
    const char* name;
    std::vector<const char*> toggled;
    ShowCommand show;
};

class DecodeShowCommand : public DecodePanel, public testing::WithParamInterface<ShowCase> {};

TEST_P(DecodeShowCommand, OnlyTheProgressBoxOfTheLameTabCounts) {
    addFiles({"/m/a.wav"});
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/a.mp3", "/m/b.wv", "/m/c.tta"});
    setOutputFolder("/out");
    for (const char* name : GetParam().toggled) {
        toggle(name);
    }
    click("SpeedButton_convert");
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, GetParam().show);
}

INSTANTIATE_TEST_SUITE_P(Boxes, DecodeShowCommand,
                         testing::Values(ShowCase{"Defaults", {}, ShowCommand::Normal},
                                         ShowCase{"ProgressBoxCleared",
                                                  {"CheckBoxDecode_check"},
                                                  ShowCommand::Minimized},
                                         ShowCase{"MinimiseBoxesOfTheDecoderTabs",
                                                  {"CheckBoxWV_q_decode", "CheckBoxTTA_s_decode"},
                                                  ShowCommand::Normal},
                                         ShowCase{"ProgressBoxClearedWithMinimiseBoxes",
                                                  {"CheckBoxWV_q_decode", "CheckBoxDecode_check"},
                                                  ShowCommand::Minimized}),
                         [](const auto& row) { return row.param.name; });

TEST_F(DecodePanel, TheMp3PanelsProgressBoxDoesNotDecideForDecoding) {
    find<QCheckBox>("CheckBoxCheck")->setChecked(false);
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/a.mp3"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

}  // namespace
}  // namespace korvalen
