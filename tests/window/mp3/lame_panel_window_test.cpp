#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>

#include "controls/tag.h"
#include "controls/up_down.h"
#include "support/control_rows.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using LamePanel = test::GuiTest;

class LamePanelControls : public test::GuiTest,
                          public testing::WithParamInterface<test::ControlRow> {};

TEST_P(LamePanelControls, StartWithTheirCaptionVisibilityAndTop) {
    test::expectControlRow(form.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LamePanelControls,
    testing::Values(
        test::ControlRow{"RadioGroup1", "エンコードモード", true, -1},
        test::ControlRow{"RadioButtonCBR", "CBR : 固定ビットレート", true, -1},
        test::ControlRow{"RadioButtonABR", "ABR : 平均ビットレート", true, -1},
        test::ControlRow{"RadioButtonVBR", "VBR : 可変ビットレート", true, -1},
        test::ControlRow{"GroupBox14", "形式/周波数", true, -1},
        test::ControlRow{"Label2", "形式 :", true, -1},
        test::ControlRow{"Label3", "周波数 :", true, -1},
        test::ControlRow{"GroupBoxCBR", "CBR ビットレート", true, 95},
        test::ControlRow{"LabelCBR", "128kbps", true, -1},
        test::ControlRow{"StaticText2", "低音質", true, -1},
        test::ControlRow{"StaticText1", "高音質", true, -1},
        test::ControlRow{"GroupBoxABR", "ABR ビットレート", false, 95},
        test::ControlRow{"EditABR", "128", true, -1},
        test::ControlRow{"StaticText5", "kbps", true, -1},
        test::ControlRow{"GroupBoxVBR", "VBR 音質", false, 95},
        test::ControlRow{"LabelLame_v", "標準(4)", true, -1},
        test::ControlRow{"StaticText6", "高音質・低圧縮", true, -1},
        test::ControlRow{"StaticText7", "低音質・高圧縮", true, -1},
        test::ControlRow{"GroupBoxSpeed", "エンコードクオリティ", true, 183},
        test::ControlRow{"LabelLame_q", "標準(5)", true, -1},
        test::ControlRow{"StaticText3", "低速・高品質", true, -1},
        test::ControlRow{"StaticText4", "高速・低品質", true, -1},
        test::ControlRow{"GroupBoxLimit", "ビットレート制限", false, 271},
        test::ControlRow{"StaticText8", "Max :", true, -1},
        test::ControlRow{"StaticText9", "Min :", true, -1},
        test::ControlRow{"GroupBoxCBR_opp", "CBR オプション", true, -1},
        test::ControlRow{"CheckBoxCBR_format", "任意ビットレート指定を可能にする", true, -1},
        test::ControlRow{"EditCBR_format", "8", true, -1},
        test::ControlRow{"Label1", "kbps", true, -1},
        test::ControlRow{"GroupBoxMode", "モード", true, 81},
        test::ControlRow{"GroupBoxVBR_opp", "VBR オプション", false, 87},
        test::ControlRow{"CheckBoxTagRemove", "タグ情報を書き込まない", true, -1},
        test::ControlRow{"RadioGroupVBR_a", "アルゴリズム", false, 130},
        test::ControlRow{"RadioButtonVBR_OLD", "安定したアルゴリズムを用いる", false, 149},
        test::ControlRow{"RadioButtonVBR_NEW", "新しいアルゴリズムを用いる", false, 172},
        test::ControlRow{"GroupBoxVBRABR", "VBR/ABR オプション", false, 215},
        test::ControlRow{"CheckBoxLimitMin", "最低ビットレート指定を無音部分に強制的に適用する",
                         true, -1},
        test::ControlRow{"GroupBox3", "操作オプション", true, -1},
        test::ControlRow{"CheckBoxCheck", "変換状況を確認する", true, -1},
        test::ControlRow{"CheckBoxPsy", "心理音響モデルを使用する", true, -1},
        test::ControlRow{"GroupBox7", "ATH(Absolute Threshold of Hearing)", true, -1},
        test::ControlRow{"CheckBoxATHonly", "心理音響モデル無視(ATHマスキングのみ利用)", true, -1},
        test::ControlRow{"CheckBoxATHshort", "ショートブロックでのみATHマスキング利用", true, -1},
        test::ControlRow{"CheckBoxNoATH", "ATHマスキングを考慮しない", true, -1},
        test::ControlRow{"CheckBoxATHlower", "ATHを                  dB下げる", true, -1},
        test::ControlRow{"EditATH", "0", true, -1},
        test::ControlRow{"GroupBox13", "リプレイゲイン計算方法", true, -1},
        test::ControlRow{"CheckBoxISO", "ISO MPEG規格に準拠させる", true, -1},
        test::ControlRow{"CheckBox_c", "著作権のあるデータとしてマーク", true, -1},
        test::ControlRow{"CheckBox_o", "データがオリジナルではなくコピーであることをマーク", true,
                         -1},
        test::ControlRow{"CheckBox_p", "転送エラーを検知可能にする", true, -1},
        test::ControlRow{"CheckBox_nores", "ビットリザーバを使わない", true, -1},
        test::ControlRow{"CheckBoxNohist", "変換表示中、VBR ヒストグラムを表示しない", true, -1}),
    [](const auto& row) { return row.param.name; });

struct ListRow {
    const char* name;
    QStringList items;
    int index;
    bool visible;
};

class LamePanelLists : public test::GuiTest, public testing::WithParamInterface<ListRow> {};

TEST_P(LamePanelLists, HoldTheirItemsAndStartOnTheirDefault) {
    const ListRow& row = GetParam();
    const auto* list = find<QComboBox>(row.name);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(test::itemTexts(*list), row.items);
    EXPECT_EQ(list->currentIndex(), row.index);
    EXPECT_EQ(!list->isHidden(), row.visible);
    EXPECT_FALSE(list->isEditable());
}

const QStringList kMpeg1Limits{"32kbps",  "40kbps",  "48kbps",  "56kbps",  "64kbps",
                               "80kbps",  "96kbps",  "112kbps", "128kbps", "160kbps",
                               "192kbps", "224kbps", "256kbps", "320kbps", "自動"};
const QStringList kMpeg2Limits{"8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",
                               "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps",
                               "112kbps", "128kbps", "144kbps", "160kbps", "自動"};
const QStringList kAutoLimits{"8kbps",   "16kbps",  "24kbps",  "32kbps",  "40kbps",
                              "48kbps",  "56kbps",  "64kbps",  "80kbps",  "96kbps",
                              "112kbps", "128kbps", "144kbps", "160kbps", "192kbps",
                              "224kbps", "256kbps", "320kbps", "自動"};

INSTANTIATE_TEST_SUITE_P(
    Tables, LamePanelLists,
    testing::Values(ListRow{"ComboBoxLame", {"MPEG-1", "MPEG-2", "MPEG-2.5", "自動"}, 3, true},
                    ListRow{"ComboBoxLame1", {"32khz", "44.1khz", "48khz"}, 1, false},
                    ListRow{"ComboBoxLame2", {"16khz", "22.5khz", "24khz"}, 2, false},
                    ListRow{"ComboBoxLame25", {"8khz", "11.025khz", "12khz"}, 2, false},
                    ListRow{"ComboBoxLame_re",
                            {"8kHz", "11.025kHz", "12kHz", "16kHz", "22.05kHz", "24kHz", "32kHz",
                             "44.1kHz", "48kHz", "自動"},
                            9,
                            true},
                    ListRow{"ComboBoxMax", kMpeg1Limits, 14, false},
                    ListRow{"ComboBoxMin", kMpeg1Limits, 14, false},
                    ListRow{"ComboBoxMax2", kMpeg2Limits, 14, false},
                    ListRow{"ComboBoxMin2", kMpeg2Limits, 14, false},
                    ListRow{"ComboBoxMax3", kAutoLimits, 18, true},
                    ListRow{"ComboBoxMin3", kAutoLimits, 18, true},
                    ListRow{"ComboBoxGain", {"高速(標準)", "正確", "無し"}, 0, true},
                    ListRow{"ComboBoxDe_emphasis",
                            {"デエンファシスしない(標準)", "50/15 microseconds", "citt j.17"},
                            0,
                            true},
                    ListRow{"ComboBoxMode",
                            {"モノラル", "ステレオ", "M/Sジョイントステレオ(推奨)",
                             "強制M/Sステレオ", "二重音声", "インテンシティステレオ", "自動"},
                            2,
                            true}),
    [](const auto& row) { return row.param.name; });

TEST_F(LamePanel, TabsInOrderOpeningOnTheFirst) {
    auto* config = find<QTabWidget>("PageControlConfig");
    ASSERT_EQ(config->count(), 3);
    EXPECT_EQ(config->currentIndex(), 0);
    EXPECT_EQ(config->widget(0)->objectName(), "TabSheet1");
    EXPECT_EQ(config->tabText(0), "基本設定");
    EXPECT_EQ(config->widget(1)->objectName(), "TabSheet2");
    EXPECT_EQ(config->tabText(1), "音質オプション");
    EXPECT_EQ(config->widget(2)->objectName(), "TabSheet4");
    EXPECT_EQ(config->tabText(2), "オプション");
    auto* options = find<QWidget>("TabSheet9")->parentWidget()->parentWidget();
    auto* inner = qobject_cast<QTabWidget*>(options);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->currentIndex(), 0);
    EXPECT_EQ(inner->tabText(0), "高度な設定");
    EXPECT_EQ(inner->tabText(1), "MP3ヘッダ/ストリームオプション");
    EXPECT_EQ(inner->tabText(2), "その他");
    EXPECT_EQ(find<QWidget>("TabSheet11")->parentWidget()->parentWidget(), inner);
}

TEST_F(LamePanel, RangesTagsAndStartStates) {
    const auto* cbr = find<QSlider>("TrackBarCBR");
    EXPECT_EQ(std::tuple(cbr->minimum(), cbr->maximum(), cbr->value(), cbr->pageStep()),
              std::tuple(0, 13, 8, 1));
    const auto* vbr = find<QSlider>("TrackBarVBR");
    EXPECT_EQ(std::tuple(vbr->minimum(), vbr->maximum(), vbr->value()), std::tuple(0, 9, 4));
    const auto* speed = find<QSlider>("TrackBarSpeed");
    EXPECT_EQ(std::tuple(speed->minimum(), speed->maximum(), speed->value()), std::tuple(0, 9, 5));
    EXPECT_EQ(tagOf(cbr), 0);
    EXPECT_EQ(tagOf(speed), 3);
    EXPECT_EQ(tagOf(vbr), 4);
    EXPECT_EQ(tagOf(find<QRadioButton>("RadioButtonCBR")), 0);
    EXPECT_EQ(tagOf(find<QRadioButton>("RadioButtonABR")), 1);
    EXPECT_EQ(tagOf(find<QRadioButton>("RadioButtonVBR")), 2);
    int tag = 0;
    for (const char* button :
         {"SpeedButtonCBR_minus", "SpeedButtonCBR_plus", "SpeedButtonSpeed_minus",
          "SpeedButtonSpeed_plus", "SpeedButtonVBR_minus", "SpeedButtonVBR_plus"}) {
        EXPECT_EQ(tagOf(find<QWidget>(button)), tag++) << button;
        EXPECT_TRUE(find<QWidget>(button)->isEnabled()) << button;
    }
    auto* abr = find<UpDown>("UpDown1");
    EXPECT_EQ(std::tuple(abr->minimum(), abr->maximum(), abr->position()), std::tuple(8, 320, 128));
    auto* free = find<UpDown>("UpDownCBR");
    EXPECT_EQ(std::tuple(free->minimum(), free->maximum(), free->position()),
              std::tuple(8, 640, 8));
    EXPECT_FALSE(free->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("EditCBR_format")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("RadioButtonCBR")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("RadioButtonVBR_OLD")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("CheckBoxCheck")->isChecked());
}

TEST_F(LamePanel, OptionPagesStartWithTheirDefaults) {
    EXPECT_TRUE(find<QCheckBox>("CheckBoxPsy")->isChecked());
    for (const char* box :
         {"CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH", "CheckBoxATHlower", "CheckBoxISO",
          "CheckBox_c", "CheckBox_o", "CheckBox_p", "CheckBox_nores", "CheckBoxNohist"}) {
        EXPECT_FALSE(find<QCheckBox>(box)->isChecked()) << box;
    }
    EXPECT_TRUE(find<QWidget>("CheckBoxNohist")->isEnabled());
    EXPECT_FALSE(find<QWidget>("EditATH")->isEnabled());
    auto* ath = find<UpDown>("UpDownATH");
    EXPECT_EQ(std::tuple(ath->minimum(), ath->maximum(), ath->position(), ath->isEnabled()),
              std::tuple(0, 100, 0, false));
    EXPECT_EQ(ath->associate(), find<QLineEdit>("EditATH"));
    EXPECT_EQ(
        find<QWidget>("CheckBox_p")->toolTip(),
        "ただし、エンコードに使用するビットを割り振るため、生成されるデータのクオリティは低下し"
        "ます。");
    EXPECT_EQ(find<QWidget>("CheckBox_nores")->toolTip(), "生成されるデータの音質は低下します。");
}

// The controls of a page, top to bottom in the order given, all in one parent.
void expectTopToBottom(const QWidget& form, std::initializer_list<const char*> names,
                       const char* parent) {
    int last = -1;
    for (const char* name : names) {
        const auto* control = form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->parentWidget()->objectName(), parent) << name;
        EXPECT_GT(control->y(), last) << name;
        last = control->y();
    }
}

TEST_F(LamePanel, OptionPagesHoldTheirControlsInOrder) {
    expectTopToBottom(*form,
                      {"CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH", "CheckBoxATHlower"},
                      "GroupBox7");
    expectTopToBottom(*form,
                      {"CheckBoxISO", "CheckBox_c", "CheckBox_o", "CheckBox_p", "CheckBox_nores",
                       "ComboBoxDe_emphasis"},
                      "TabSheet10");
    expectTopToBottom(*form, {"GroupBox7", "GroupBox13"}, "TabSheet9");
    EXPECT_EQ(find<QWidget>("ComboBoxGain")->parentWidget()->objectName(), "GroupBox13");
    expectTopToBottom(*form, {"CheckBoxCheck", "CheckBoxNohist"}, "GroupBox3");
}

TEST_F(LamePanel, EveryOptionCaptionFitsItsPage) {
    for (const char* name :
         {"CheckBoxPsy", "CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH", "CheckBoxATHlower",
          "CheckBoxISO", "CheckBox_c", "CheckBox_o", "CheckBox_p", "CheckBox_nores",
          "CheckBoxCheck", "CheckBoxNohist", "CheckBoxCBR_format", "CheckBoxLimitMin"}) {
        bringToFront(name);
        const auto* box = find<QCheckBox>(name);
        EXPECT_GE(box->width(), box->sizeHint().width()) << name;
        EXPECT_LE(box->x() + box->sizeHint().width(), box->parentWidget()->width()) << name;
    }
}

TEST_F(LamePanel, ThePsychoacousticBoxLiesBeneathTheAthGroup) {
    bringToFront("CheckBoxPsy");
    auto* psy = find<QWidget>("CheckBoxPsy");
    auto* ath = find<QWidget>("GroupBox7");
    EXPECT_EQ(psy->parentWidget(), ath->parentWidget());
    EXPECT_TRUE(ath->geometry().contains(psy->geometry()));
    QWidget* seen = psy->parentWidget()->childAt(psy->geometry().center());
    EXPECT_TRUE(seen == ath || ath->isAncestorOf(seen));
}

TEST_F(LamePanel, TheAthEditSitsInTheGapOfItsCaption) {
    const auto* box = find<QCheckBox>("CheckBoxATHlower");
    const auto* edit = find<QLineEdit>("EditATH");
    const auto* upDown = find<QWidget>("UpDownATH");
    EXPECT_EQ(edit->parentWidget(), box->parentWidget());
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const int textLeft =
        box->x() + box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).x();
    const QFontMetrics metrics(box->font());
    EXPECT_GE(edit->x(), textLeft + metrics.horizontalAdvance(QStringLiteral("ATHを")));
    EXPECT_LE(upDown->geometry().right(), textLeft + metrics.horizontalAdvance(box->text().section(
                                                         QStringLiteral("dB"), 0, 0)));
    EXPECT_LT(std::abs(edit->geometry().center().y() - box->geometry().center().y()), 3);
}

TEST_F(LamePanel, AnLConnectsTheProgressBoxToTheHistogramBox) {
    const QRect check = find<QWidget>("CheckBoxCheck")->geometry();
    const QRect histogram = find<QWidget>("CheckBoxNohist")->geometry();
    const auto* down = find<QFrame>("Bevel1");
    const auto* across = find<QFrame>("Bevel2");
    EXPECT_EQ(down->frameShape(), QFrame::VLine);
    EXPECT_EQ(across->frameShape(), QFrame::HLine);
    EXPECT_GT(histogram.left(), check.left()) << "indented under the progress box";
    EXPECT_GE(down->geometry().top(), check.bottom() - 2);
    EXPECT_GE(down->geometry().bottom(), across->geometry().top());
    EXPECT_LE(std::abs(across->geometry().center().y() - histogram.center().y()), 2);
    EXPECT_LE(across->geometry().left(), down->geometry().right());
    EXPECT_GE(across->geometry().right(), histogram.left() - 3);
}

struct OptionRow {
    const char* name;
    std::function<void(QWidget&)> set;
    const char* options;  // between the quoted encoder and the quoted input
};

class LamePanelOptions : public test::GuiTest, public testing::WithParamInterface<OptionRow> {};

TEST_P(LamePanelOptions, ReachTheLine) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/o");
    GetParam().set(*form);
    EXPECT_EQ(form->mainForm().ComposeLameCommand(0),
              std::string("\"\"") + GetParam().options + R"( "/m/a.wav" "/o/a.mp3")");
}

std::function<void(QWidget&)> checking(std::vector<const char*> boxes) {
    return [boxes](QWidget& t) {
        for (const char* box : boxes) {
            t.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
        }
    };
}

std::function<void(QWidget&)> picking(const char* list, int index) {
    return [list, index](QWidget& t) {
        t.findChild<QComboBox*>(QString::fromLatin1(list))->setCurrentIndex(index);
    };
}

INSTANTIATE_TEST_SUITE_P(
    EveryControl, LamePanelOptions,
    testing::Values(
        OptionRow{"Defaults", [](QWidget&) {}, " -b 128 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{
            "PsyClearedAddsNothing",
            [](QWidget& window) {
                window.findChild<QCheckBox*>(QStringLiteral("CheckBoxPsy"))->setChecked(false);
            },
            " -b 128 -q 5 -m j -e n --replaygain-fast"},
        OptionRow{"NoAth", checking({"CheckBoxNoATH"}),
                  " -b 128 -q 5 -m j --noath -e n --replaygain-fast"},
        OptionRow{"AthShort", checking({"CheckBoxATHshort"}),
                  " -b 128 -q 5 -m j --athshort -e n --replaygain-fast"},
        OptionRow{"AthOnly", checking({"CheckBoxATHonly"}),
                  " -b 128 -q 5 -m j --athonly -e n --replaygain-fast"},
        OptionRow{"AthLowerWithItsNumber",
                  [](QWidget& window) {
                      checking({"CheckBoxATHlower"})(window);
                      window.findChild<QLineEdit*>(QStringLiteral("EditATH"))->setText("3");
                  },
                  " -b 128 -q 5 -m j --athlower 3 -e n --replaygain-fast"},
        OptionRow{
            "AllFourAthBoxes",
            checking({"CheckBoxATHlower", "CheckBoxATHonly", "CheckBoxATHshort", "CheckBoxNoATH"}),
            " -b 128 -q 5 -m j --noath --athshort --athonly --athlower 0 -e n "
            "--replaygain-fast"},
        OptionRow{"Iso", checking({"CheckBoxISO"}),
                  " -b 128 -q 5 -m j --strictly-enforce-ISO -e n --replaygain-fast"},
        OptionRow{"NoHistogram", checking({"CheckBoxNohist"}),
                  " -b 128 -q 5 -m j --nohist -e n --replaygain-fast"},
        OptionRow{"Copyright", checking({"CheckBox_c"}),
                  " -b 128 -q 5 -m j -c -e n --replaygain-fast"},
        OptionRow{"Copy", checking({"CheckBox_o"}), " -b 128 -q 5 -m j -o -e n --replaygain-fast"},
        OptionRow{"ErrorProtection", checking({"CheckBox_p"}),
                  " -b 128 -q 5 -m j -pt -e n --replaygain-fast"},
        OptionRow{"NoReservoir", checking({"CheckBox_nores"}),
                  " -b 128 -q 5 -m j --nores -e n --replaygain-fast"},
        OptionRow{"DeEmphasis5015", picking("ComboBoxDe_emphasis", 1),
                  " -b 128 -q 5 -m j -e 5 --replaygain-fast"},
        OptionRow{"DeEmphasisCitt", picking("ComboBoxDe_emphasis", 2),
                  " -b 128 -q 5 -m j -e c --replaygain-fast"},
        OptionRow{"ReplayGainAccurate", picking("ComboBoxGain", 1),
                  " -b 128 -q 5 -m j -e n --replaygain-accurate"},
        OptionRow{"ReplayGainNone", picking("ComboBoxGain", 2),
                  " -b 128 -q 5 -m j -e n --noreplaygain"}),
    [](const auto& row) { return row.param.name; });

TEST_F(LamePanel, TheTwoRadioGroupsAreApart) {
    find<QRadioButton>("RadioButtonVBR_NEW")->setChecked(true);
    EXPECT_TRUE(find<QRadioButton>("RadioButtonCBR")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("RadioButtonVBR_OLD")->isChecked());
}

TEST_F(LamePanel, TheLineFollowsWhatTheUserSets) {
    installCodec("lame", "");
    click("SpeedButtonCodecSearch");
    addFiles({"/m/song.wav"});
    setOutputFolder("/out");
    click("RadioButtonVBR");
    pick("ComboBoxLame", 1);
    find<QSlider>("TrackBarVBR")->setValue(2);
    find<QComboBox>("ComboBoxMax2")->setCurrentIndex(7);
    find<QComboBox>("ComboBoxMin2")->setCurrentIndex(1);
    find<QCheckBox>("CheckBoxLimitMin")->setChecked(true);
    find<QRadioButton>("RadioButtonVBR_NEW")->setChecked(true);
    find<QCheckBox>("CheckBoxTagRemove")->setChecked(true);
    find<QSlider>("TrackBarSpeed")->setValue(0);
    find<QComboBox>("ComboBoxMode")->setCurrentIndex(1);
    EXPECT_EQ(form->mainForm().ComposeLameCommand(0),
              "\"" + program.folder() +
                  "Codec/lame\" -V 2 --vbr-new -t -B 64 -b 16 -F --resample 24 -q 0 -m s -e n "
                  "--replaygain-fast \"/m/song.wav\" \"/out/song.mp3\"");

    click("RadioButtonABR");
    auto* abr = find<QLineEdit>("EditABR");
    abr->setText("");
    QTest::keyClicks(abr, "96");
    pick("ComboBoxLame", 3);
    find<QComboBox>("ComboBoxLame_re")->setCurrentIndex(7);
    EXPECT_EQ(form->mainForm().ComposeLameCommand(0),
              "\"" + program.folder() +
                  "Codec/lame\" --abr 96 --resample 44.1 -q 0 -m s -e n --replaygain-fast "
                  "\"/m/song.wav\" \"/out/song.mp3\"");
}

TEST_F(LamePanel, WithTheAutomaticVersionTheLimitsComeFromTheListsShown) {
    addFiles({"/m/song.wav"});
    setOutputFolder("/out");
    click("RadioButtonVBR");
    find<QComboBox>("ComboBoxMax3")->setCurrentIndex(14);
    find<QComboBox>("ComboBoxMax")->setCurrentIndex(13);
    EXPECT_TRUE(form->mainForm().ComposeLameCommand(0).find(" -B 192 ") != std::string::npos);
    for (const char* name : {"ComboBoxMax3", "ComboBoxMin3"}) {
        find<QWidget>(name)->setVisible(false);
    }
    for (const char* name : {"ComboBoxMax", "ComboBoxMin"}) {
        find<QWidget>(name)->setVisible(true);
    }
    EXPECT_TRUE(form->mainForm().ComposeLameCommand(0).find(" -B 320 ") != std::string::npos);
}

}  // namespace
}  // namespace korvalen
