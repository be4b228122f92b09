#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolTip>

#include "aac/faac_panel.h"
#include "controls/digits_only.h"
#include "mp3/lame_hints.h"
#include "panels/format_panel.h"
#include "qt/hints.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using test::GuiTest;
using MainForm = GuiTest;

TEST_F(MainForm, StartsWithTheMp3PanelAndTheFixedSize) {
    EXPECT_EQ(form->windowTitle(), "Korvalen");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Korvalen");
    EXPECT_EQ(form->size(), QSize(645, 423));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "not resizable";
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(shown("PageControlConfig"));
    EXPECT_FALSE(shown("PageControl_codec"));
    for (const char* panel : {"PageControlAAC", "PageControlNero", "PageControlWV",
                              "PageControlTTA", "PageControlDecode"}) {
        EXPECT_FALSE(shown(panel)) << panel;
    }
    EXPECT_EQ(find<QComboBox>("ComboBoxFormat")->currentText(), "MP3(LAME)");
}

struct Placement {
    const char* name;
    QRect place;
    const char* hint;
};

class CommonControls : public GuiTest, public testing::WithParamInterface<Placement> {};

TEST_P(CommonControls, StandAtTheirPlaceWithTheirHint) {
    const Placement& p = GetParam();
    auto* control = find<QWidget>(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), p.place);
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(p.hint));
}

INSTANTIATE_TEST_SUITE_P(
    Window, CommonControls,
    testing::Values(Placement{"SpeedButton_convert", {503, 373, 44, 40}, "MP3変換を開始します。"},
                    Placement{"SpeedButton_info", {548, 373, 44, 40}, "Korvalenとは？"},
                    Placement{"SpeedButton_poweroff", {593, 373, 44, 40}, "Korvalenを終了します。"},
                    Placement{"GroupBox_input", {3, 8, 313, 353}, ""},
                    Placement{"SpeedButton_input", {278, 20, 26, 26}, "WAVファイルの参照"},
                    Placement{"SpeedButton_remove", {278, 52, 26, 26}, "選択アイテムを削除"},
                    Placement{"SpeedButton_clear", {278, 84, 26, 26}, "全てのアイテムを削除"},
                    Placement{"SpeedButtonView", {278, 319, 26, 26}, "大きいサイズ表示に切り替え"},
                    Placement{"SpeedButtonView2", {278, 319, 26, 26}, "通常のサイズ表示に切り替え"},
                    Placement{"ListBox_input", {8, 24, 264, 325}, ""},
                    Placement{"ListBox_input2", {8, 24, 264, 325}, ""},
                    Placement{"GroupBox_output", {3, 363, 313, 57}, ""},
                    Placement{"SpeedButton_output", {278, 18, 26, 26}, "MP3ファイルの出力先を指定"},
                    Placement{"ComboBox_output", {8, 20, 264, 21}, ""},
                    Placement{"GroupBox5", {322, 363, 144, 57}, ""},
                    Placement{"SpeedButtonCodec", {108, 18, 26, 26}, "コーデック情報"},
                    Placement{"ComboBoxFormat", {8, 20, 94, 21}, ""},
                    Placement{"PageControlConfig", {322, 8, 314, 353}, ""},
                    Placement{"PageControlAAC", {322, 8, 315, 353}, ""},
                    Placement{"PageControlTTA", {322, 8, 314, 353}, ""},
                    Placement{"PageControl_codec", {322, 8, 315, 353}, ""},
                    Placement{"GroupBox20", {3, 0, 300, 322}, ""},
                    Placement{"ListBoxCodec", {8, 20, 281, 252}, ""},
                    Placement{"SpeedButtonCodecSearch", {112, 280, 89, 33}, ""}),
    [](const auto& row) { return row.param.name; });

TEST_F(MainForm, CaptionsOfTheCommonGroups) {
    EXPECT_EQ(find<QGroupBox>("GroupBox_input")->title(), "入力元");
    EXPECT_EQ(find<QGroupBox>("GroupBox_output")->title(), "出力先");
    EXPECT_EQ(find<QGroupBox>("GroupBox5")->title(), "出力形式");
    EXPECT_EQ(find<QGroupBox>("GroupBox20")->title(), "利用可能コーデック");
    EXPECT_EQ(find<QAbstractButton>("SpeedButtonCodecSearch")->text(), " 再検索");
    const auto* codec = find<QTabWidget>("PageControl_codec");
    EXPECT_EQ(codec->tabText(0), "コーデック");
    const auto* formats = find<QComboBox>("ComboBoxFormat");
    EXPECT_EQ(test::itemTexts(*formats), QStringList({"MP3(LAME)", "AAC(FAAC)", "AAC(Nero)",
                                                      "WV(WavPack)", "TTA(TTA)", "WAV"}));
}

TEST_F(MainForm, TheInputGroupLiesAboveThePanelArea) {
    const QObjectList& children = form->children();
    EXPECT_GT(children.indexOf(find<QWidget>("GroupBox_input")),
              children.indexOf(find<QWidget>("PageControlConfig")));
    EXPECT_GT(children.indexOf(find<QWidget>("GroupBox_input")),
              children.indexOf(find<QWidget>("PageControl_codec")));
}

TEST_F(MainForm, CodecButtonTogglesBetweenTheCodecPanelAndTheFormatPanel) {
    pickFormat(OutputFormat::Tta);
    click("SpeedButtonCodec");
    EXPECT_TRUE(shown("PageControl_codec"));
    EXPECT_FALSE(shown("PageControlTTA"));
    click("SpeedButtonCodec");
    EXPECT_FALSE(shown("PageControl_codec"));
    EXPECT_TRUE(shown("PageControlTTA"));
    EXPECT_FALSE(shown("PageControlConfig"));

    pickFormat(OutputFormat::Wav);
    click("SpeedButtonCodec");
    click("SpeedButtonCodec");
    EXPECT_TRUE(shown("PageControlDecode"));
    EXPECT_FALSE(shown("PageControl_codec"));
}

TEST_F(MainForm, ScanAtStartAndAtSearchListsTheCodecsFound) {
    const auto* codecs = find<ListBox>("ListBoxCodec");
    EXPECT_EQ(codecs->count(), 0);
    EXPECT_EQ(form->mainForm().codecPaths().lame, "");
    EXPECT_TRUE(Dialogs::messages().empty()) << "a missing folder is no error";

    installCodec("neroAacEnc", "");
    installCodec("lame", "");
    installCodec("neroAacEnc_SSE2", "");
    click("SpeedButtonCodec");
    EXPECT_EQ(codecs->count(), 0) << "the toggle does not rescan";
    click("SpeedButtonCodecSearch");
    EXPECT_EQ(codecs->items(), QStringList({"lame", "neroAacEnc_SSE2", "neroAacEnc"}));
    EXPECT_EQ(form->mainForm().codecPaths().lame, program.folder() + "Codec/lame");
    EXPECT_EQ(form->mainForm().codecPaths().neroEnc, program.folder() + "Codec/neroAacEnc");
    EXPECT_TRUE(shown("PageControl_codec")) << "the search keeps the panel";
}

TEST_F(MainForm, FormCreateGivesTheEditsTheDigitsOnlyStyle) {
    auto* edit = find<QLineEdit>("EditABR");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(isDigitsOnly(edit));
    click("RadioButtonABR");
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "a5.-x");
    EXPECT_EQ(edit->text(), "1285");
    edit->setText("a.b");
    EXPECT_EQ(edit->text(), "a.b") << "text the program sets is not checked";
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditCBR_format")));
}

// A hint of a panel's control that the window sets when it is made: the control's name and
// its text, lines split by a line feed.
struct LongHint {
    std::string_view control;
    std::string_view text;
};

// The long hints, in the order the window sets them.
constexpr LongHint kLongHints[] = {
    {"RadioButtonCBR", lame_hints::RadioButtonCBR},
    {"RadioButtonABR", lame_hints::RadioButtonABR},
    {"RadioButtonVBR", lame_hints::RadioButtonVBR},
    {"RadioButtonVBR_OLD", lame_hints::RadioButtonVBR_OLD},
    {"RadioButtonVBR_NEW", lame_hints::RadioButtonVBR_NEW},
    {"CheckBoxLimitMin", lame_hints::CheckBoxLimitMin},
    {"CheckBoxCBR_format", lame_hints::CheckBoxCBR_format},
    {"CheckBoxTagRemove", lame_hints::CheckBoxTagRemove},
    {"CheckBoxISO", lame_hints::CheckBoxISO},
    {"CheckBoxPsy", lame_hints::CheckBoxPsy},
    {"ComboBoxDe_emphasis", lame_hints::ComboBoxDe_emphasis},
    {"CheckBoxTNS", FaacPanel::kTnsHint},
};

TEST_F(MainForm, FormCreateSetsTheLongHintsOfTheControlsThatExist) {
    int set = 0;
    for (const LongHint& hint : kLongHints) {
        const QString name =
            QString::fromUtf8(hint.control.data(), static_cast<qsizetype>(hint.control.size()));
        if (auto* control = form->findChild<QWidget*>(name)) {
            EXPECT_EQ(control->toolTip().toStdString(), hint.text) << name.toStdString();
            ++set;
        }
    }
    EXPECT_GE(set, 8);
    EXPECT_EQ(find<QRadioButton>("RadioButtonABR")->toolTip().count(u'\n'), 3);
    EXPECT_FALSE(find<QRadioButton>("RadioButtonCBR")->toolTip().contains(u'\r'));
}

TEST_F(MainForm, HintsShowAfterTenMillisecondsAndHideAfterFourSeconds) {
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), kHintPause);
    auto* convert = find<QWidget>("SpeedButton_convert");
    QTest::mouseMove(convert, QPoint(10, 10));
    QTest::mouseMove(convert, QPoint(12, 12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), "MP3変換を開始します。");
    QTest::qWait(kHintHidePause - 1000);
    EXPECT_TRUE(QToolTip::isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QToolTip::isVisible(); }, 3000));
}

TEST_F(MainForm, PowerOffClosesTheWindow) {
    click("SpeedButton_poweroff");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Dialogs::messages().empty());
}

}  // namespace
}  // namespace korvalen
