#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QToolTip>

#include "aac/faac_panel.h"
#include "controls/digits_only.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "support/control_rows.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

class FaacPanelControls : public test::GuiTest,
                          public testing::WithParamInterface<test::ControlRow> {};

TEST_P(FaacPanelControls, StartWithTheirCaptionVisibilityAndTop) {
    test::expectControlRow(form.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FaacPanelControls,
    testing::Values(
        test::ControlRow{"RadioGroup3", "エンコードモード", true, -1},
        test::ControlRow{"RadioButtonAAC_vbr", "VBR : 可変ビットレート", true, -1},
        test::ControlRow{"RadioButtonAAC_abr", "ABR : 平均ビットレート", true, -1},
        test::ControlRow{"GroupBoxAAC_VBR", "エンコードクオリティ", true, 71},
        test::ControlRow{"LabelAAC", "100", true, -1},
        test::ControlRow{"StaticText10", "低速・高品質", true, -1},
        test::ControlRow{"StaticText11", "高速・低音質", true, -1},
        test::ControlRow{"GroupBoxAAC_ABR", "ABR ビットレート", false, 71},
        test::ControlRow{"EditAAC_abr", "128", true, -1},
        test::ControlRow{"StaticText12", "kbps", true, -1},
        test::ControlRow{"GroupBoxBand", "サンプリング周波数", true, 159},
        test::ControlRow{"GroupBoxProfile", "AAC Object type", true, 216},
        test::ControlRow{"GroupBox8", "高度な設定", true, -1},
        test::ControlRow{"CheckBoxMidside", "M/Sステレオを使わない", true, -1},
        test::ControlRow{"CheckBoxTNS", "TNS(Temporal Noise Shaping)を利用", true, -1},
        test::ControlRow{"CheckBoxMpeg", "強制的にMPEG-       \u3000\u3000 AAC として出力させる",
                         true, -1},
        test::ControlRow{"RadioGroup4", "ブロックタイプ", true, -1},
        test::ControlRow{"RadioButtonAAC_both", "ロングブロックとショートブロックを両方利用 (標準)",
                         true, -1},
        test::ControlRow{"RadioButtonAAC_noshort", "ショートブロックを利用しない", true, -1},
        test::ControlRow{"RadioButtonAAC_nolong", "ロングブロックを利用しない", true, -1},
        test::ControlRow{"CheckBoxRAW", "RAW AAC 形式で出力する", true, -1},
        test::ControlRow{"GroupBox10", "操作オプション", true, -1},
        test::ControlRow{"CheckBoxAAC_Check", "変換状況を確認する", true, -1}),
    [](const auto& row) { return row.param.name; });

struct ListRow {
    const char* name;
    QStringList items;
    int index;
    bool enabled;
};

class FaacPanelLists : public test::GuiTest, public testing::WithParamInterface<ListRow> {};

TEST_P(FaacPanelLists, HoldTheirItemsAndStartOnTheirDefault) {
    const ListRow& row = GetParam();
    const auto* list = find<QComboBox>(row.name);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(test::itemTexts(*list), row.items);
    EXPECT_EQ(list->currentIndex(), row.index);
    EXPECT_EQ(list->isEnabled(), row.enabled);
    EXPECT_FALSE(list->isEditable());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FaacPanelLists,
    testing::Values(ListRow{"ComboBoxBand", {"8kHz", "11kHz", "16kHz (標準)", "22.05kHz"}, 2, true},
                    ListRow{"ComboBoxProfile",
                            {"Low Complexity (LC) (標準)", "Main Profile (MAIN)",
                             "Long Term Prediction (LTP)"},
                            0,
                            true},
                    ListRow{"ComboBoxMpeg", {"2", "4"}, 0, false}),
    [](const auto& row) { return row.param.name; });

class FaacPanel : public test::GuiTest {
  protected:
    FaacPanel() { pickFormat(OutputFormat::Faac); }
    korvalen::FaacPanel* panel() const {
        return static_cast<korvalen::FaacPanel*>(form->toolkitPanel(OutputFormat::Faac));
    }
    std::string batchLine() const {
        std::string text = batchText();
        EXPECT_TRUE(text.ends_with('\n'));
        text.pop_back();
        return text;
    }
};

TEST_F(FaacPanel, TabsInOrderOpeningOnTheFirst) {
    auto* pages = find<QTabWidget>("PageControlAAC");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->widget(0)->objectName(), "TabSheet5");
    EXPECT_EQ(pages->tabText(0), "基本設定");
    EXPECT_EQ(pages->widget(1)->objectName(), "TabSheet7");
    EXPECT_EQ(pages->tabText(1), "オプション");
}

TEST_F(FaacPanel, RangesTagsHintsAndStartStates) {
    const auto* slider = find<QSlider>("TrackBarAAC");
    EXPECT_EQ(std::tuple(slider->minimum(), slider->maximum(), slider->value(),
                         slider->singleStep(), slider->pageStep(), slider->tickInterval()),
              std::tuple(10, 500, 100, 10, 10, 10));
    EXPECT_EQ(tagOf(slider), 1);
    EXPECT_EQ(tagOf(find<QWidget>("SpeedButtonAAC_left")), 6);
    EXPECT_EQ(tagOf(find<QWidget>("SpeedButtonAAC_right")), 7);
    EXPECT_TRUE(find<QWidget>("SpeedButtonAAC_left")->isEnabled());
    EXPECT_TRUE(find<QWidget>("SpeedButtonAAC_right")->isEnabled());
    EXPECT_EQ(tagOf(find<QRadioButton>("RadioButtonAAC_vbr")), 0);
    EXPECT_EQ(tagOf(find<QRadioButton>("RadioButtonAAC_abr")), 1);
    auto* upDown = find<UpDown>("UpDownAAC");
    EXPECT_EQ(std::tuple(upDown->minimum(), upDown->maximum(), upDown->position()),
              std::tuple(8, 152, 128));
    EXPECT_EQ(upDown->associate(), find<QLineEdit>("EditAAC_abr"));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditAAC_abr")));

    EXPECT_TRUE(find<QRadioButton>("RadioButtonAAC_vbr")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("RadioButtonAAC_both")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("CheckBoxAAC_Check")->isChecked());
    for (const char* box : {"CheckBoxMidside", "CheckBoxTNS", "CheckBoxMpeg", "CheckBoxRAW"}) {
        EXPECT_FALSE(find<QCheckBox>(box)->isChecked()) << box;
    }
    EXPECT_EQ(find<QWidget>("CheckBoxMidside")->toolTip(), "M/Sステレオを利用しません。");
    EXPECT_EQ(find<QWidget>("CheckBoxMpeg")->toolTip(),
              "強制的にAACのMPEGバージョンを指定します。");
    EXPECT_EQ(find<QWidget>("CheckBoxRAW")->toolTip(), "RAW AAC形式にて出力します。");
    EXPECT_EQ(find<QWidget>("CheckBoxAAC_Check")->toolTip(), "変換状況を確認します。");
    EXPECT_EQ(find<QWidget>("CheckBoxTNS")->toolTip(),
              "圧縮処理に伴う雑音のレベルを、音の大きさに合わせて変化させ、\n"
              "音が小さな部分では雑音も小さくして聴感を向上させます。");
}

TEST_F(FaacPanel, TheModeButtonsFormOneGroupAndTheBlockTypesAnother) {
    click("RadioButtonAAC_abr");
    click("RadioButtonAAC_nolong");
    EXPECT_FALSE(find<QRadioButton>("RadioButtonAAC_vbr")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("RadioButtonAAC_abr")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("RadioButtonAAC_both")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("RadioButtonAAC_nolong")->isChecked());
}

TEST_F(FaacPanel, TheVersionListCoversTheGapInItsBoxsCaption) {
    const auto* box = find<QCheckBox>("CheckBoxMpeg");
    const auto* list = find<QComboBox>("ComboBoxMpeg");
    ASSERT_EQ(list->parentWidget(), box->parentWidget());
    QStyleOptionButton option;
    option.initFrom(box);
    const int textLeft =
        box->x() + box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    const QFontMetrics metrics(box->font());
    const int mpegEnds = textLeft + metrics.horizontalAdvance(QStringLiteral("強制的にMPEG-"));
    const int aacStarts =
        textLeft + metrics.horizontalAdvance(box->text().left(box->text().indexOf("AAC")));
    EXPECT_GE(list->x(), mpegEnds);
    EXPECT_LE(list->geometry().right(), aacStarts);
    EXPECT_GE(list->width(), 30) << "wide enough to show its item";
    EXPECT_LE(std::abs(list->geometry().center().y() - box->geometry().center().y()), 2);
}

struct ModeRow {
    const char* button;
    bool qualityShown;
    int bandTop;
    int profileTop;
};

class FaacModes : public FaacPanel, public testing::WithParamInterface<ModeRow> {};

TEST_P(FaacModes, ShowTheirGroupAndMoveTheGroupsBelow) {
    const ModeRow& row = GetParam();
    // From the other mode, so that every row is a real switch.
    click(row.qualityShown ? "RadioButtonAAC_abr" : "RadioButtonAAC_vbr");
    click(row.button);
    EXPECT_EQ(shown("GroupBoxAAC_VBR"), row.qualityShown);
    EXPECT_EQ(shown("GroupBoxAAC_ABR"), !row.qualityShown);
    EXPECT_EQ(find<QWidget>("GroupBoxBand")->y(), row.bandTop);
    EXPECT_EQ(find<QWidget>("GroupBoxProfile")->y(), row.profileTop);
}

INSTANTIATE_TEST_SUITE_P(Tags, FaacModes,
                         testing::Values(ModeRow{"RadioButtonAAC_vbr", true, 159, 216},
                                         ModeRow{"RadioButtonAAC_abr", false, 132, 189}),
                         [](const auto& row) { return row.param.button; });

TEST_F(FaacPanel, AnUnknownTagChangesNothing) {
    click("RadioButtonAAC_abr");
    QObject stranger;
    setTag(&stranger, 2);
    panel()->RadioButtonAAC_vbrClick(&stranger);
    EXPECT_FALSE(shown("GroupBoxAAC_VBR"));
    EXPECT_TRUE(shown("GroupBoxAAC_ABR"));
    EXPECT_EQ(find<QWidget>("GroupBoxBand")->y(), 132);
    EXPECT_EQ(find<QWidget>("GroupBoxProfile")->y(), 189);
}

TEST_F(FaacPanel, HiddenGroupsKeepTheirValues) {
    find<QSlider>("TrackBarAAC")->setValue(250);
    click("RadioButtonAAC_abr");
    find<QLineEdit>("EditAAC_abr")->setText("64");
    click("RadioButtonAAC_vbr");
    EXPECT_EQ(find<QSlider>("TrackBarAAC")->value(), 250);
    EXPECT_EQ(find<QLineEdit>("EditAAC_abr")->text(), "64");
}

TEST_F(FaacPanel, TheVersionListIsEnabledExactlyWhileItsBoxIsChecked) {
    auto* list = find<QComboBox>("ComboBoxMpeg");
    find<QTabWidget>("PageControlAAC")->setCurrentIndex(1);
    click("CheckBoxMpeg");
    EXPECT_TRUE(list->isEnabled());
    pick("ComboBoxMpeg", 1);
    click("CheckBoxMpeg");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->currentIndex(), 1) << "the list keeps its item while disabled";
    click("CheckBoxMpeg");
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(FaacPanel, ConvertWritesTheFaacLineOfThePanel) {
    installCodec("faac", "");
    addFiles({"/m/b.c.wav", "/m/a.wav"});
    setOutputFolder("/out");
    click("RadioButtonAAC_abr");
    find<QLineEdit>("EditAAC_abr")->setText("200");
    pick("ComboBoxBand", 0);
    pick("ComboBoxProfile", 1);
    find<QTabWidget>("PageControlAAC")->setCurrentIndex(1);
    click("CheckBoxMpeg");
    pick("ComboBoxMpeg", 1);
    click("CheckBoxTNS");
    click("CheckBoxMidside");
    click("RadioButtonAAC_noshort");
    click("CheckBoxRAW");
    click("CheckBoxAAC_Check");
    click("SpeedButton_convert");

    ASSERT_TRUE(Dialogs::messages().empty());
    const std::string head = "\"" + program.folder() +
                             "Codec/faac\" -b 200 -c 8000 --obj-type Main --mpeg-vers 4 --tns "
                             "--no-midside --shortctl 1 -r ";
    EXPECT_EQ(batchLine(),
              head + "\"/m/b.c.wav\" \"/out/b.c.aac\"\n" + head + "\"/m/a.wav\" \"/out/a.aac\"");
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Minimized);
}

TEST_F(FaacPanel, ConvertAtTheDefaultsWritesTheDefaultLine) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_EQ(batchLine(),
              R"("" -q 100 -c 16000 --obj-type LC --shortctl 0 "/m/a.wav" "/out/a.aac")")
        << "no faac in Codec: the line starts with two double quotes";
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

TEST_F(FaacPanel, ComposeFaacCommandGivesTheLineOfOneItem) {
    addFiles({"/m/a.wav", "/m/b.c.wav"});
    setOutputFolder("/out");
    click("RadioButtonAAC_abr");
    EXPECT_EQ(form->mainForm().ComposeFaacCommand(1),
              R"("" -b 128 -c 16000 --obj-type LC --shortctl 0 "/m/b.c.wav" "/out/b.c.aac")");
}

TEST_F(FaacPanel, AStepButtonMovesTheQualityByOneWhileTheKeysMoveItByTen) {
    auto* slider = find<QSlider>("TrackBarAAC");
    click("SpeedButtonAAC_right");
    EXPECT_EQ(slider->value(), 101);
    EXPECT_EQ(find<QLabel>("LabelAAC")->text(), "101");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(slider->value(), 91);
    EXPECT_EQ(find<QLabel>("LabelAAC")->text(), "91");

    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_EQ(batchLine(),
              R"("" -q 91 -c 16000 --obj-type LC --shortctl 0 "/m/a.wav" "/out/a.aac")");
}

TEST_F(FaacPanel, DraggingTheThumbShowsThePositionBesideIt) {
    auto* slider = find<QSlider>("TrackBarAAC");
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.orientation = Qt::Horizontal;
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, thumb.center());
    QTest::mouseMove(slider, thumb.center() + QPoint(40, 0));
    ASSERT_GT(slider->value(), 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QString::number(slider->value()));
    EXPECT_EQ(find<QLabel>("LabelAAC")->text(), QString::number(slider->value()));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, thumb.center() + QPoint(40, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QToolTip::isVisible(); }, 2000));
}

}  // namespace
}  // namespace korvalen
