#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include "controls/digits_only.h"
#include "controls/tag.h"
#include "controls/up_down.h"
#include "support/control_rows.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

class NeroPanelControls : public test::GuiTest,
                          public testing::WithParamInterface<test::ControlRow> {};

TEST_P(NeroPanelControls, StartWithTheirCaptionVisibilityAndTop) {
    test::expectControlRow(form.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NeroPanelControls,
    testing::Values(
        test::ControlRow{"RadioGroup2", "エンコードモード", true, -1},
        test::ControlRow{"RadioButtonNeroV", "VBR : 可変ビットレート", true, -1},
        test::ControlRow{"RadioButtonNeroA", "ABR : 平均ビットレート", true, -1},
        test::ControlRow{"RadioButtonNeroC", "CBR : 固定ビットレート", true, -1},
        test::ControlRow{"RadioGroupNero", "エンコーダー", true, -1},
        test::ControlRow{"GroupBoxNeroQuality", "VBR クオリティ", true, 88},
        test::ControlRow{"EditNeroVBR_true", "0.500", true, -1},
        test::ControlRow{"EditNeroVBR", "500", true, -1},
        test::ControlRow{"Label6", "(0.001-1.000)", true, -1},
        test::ControlRow{"GroupBoxNeroABRCBR", "ABR/CBR ビットレート", false, 88},
        test::ControlRow{"LabelNero", "128kbps", true, -1},
        test::ControlRow{"StaticText15", "低品質", true, -1},
        test::ControlRow{"StaticText16", "高音質", true, -1},
        test::ControlRow{"GroupBoxNeroProfile", "AAC profile", true, 147},
        test::ControlRow{"GroupBoxNero2pass", "2-passエンコーディング", false, 203},
        test::ControlRow{"CheckBoxNero2pass", "2-passエンコーディング", true, -1},
        test::ControlRow{"CheckBoxNero2pass2",
                         "                  ミリ秒毎に平均ビットレートになるようにする", true, -1},
        test::ControlRow{"EditNero2pass", "0", true, -1},
        test::ControlRow{"RadioGroup5", "高度な設定", true, -1},
        test::ControlRow{"CheckBoxNeroHint", "ヒントトラックを生成する", true, -1},
        test::ControlRow{"CheckBoxNeroWav", "WAVファイルのヘッダの長さを無視する", true, -1},
        test::ControlRow{"GroupBox1", "操作オプション", true, -1},
        test::ControlRow{"CheckBoxNeroCheck", "変換状況を確認する", true, -1}),
    [](const auto& row) { return row.param.name; });

class NeroPanel : public test::GuiTest {
  protected:
    NeroPanel() { pickFormat(OutputFormat::Nero); }

    // A click on the up (+1) or down (-1) arrow of the quality up-down.
    void arrow(int direction) const {
        auto* upDown = find<UpDown>("UpDownNeroVBR");
        QWidget* button =
            direction > 0 ? upDown->childAt(8, 3) : upDown->childAt(8, upDown->height() - 3);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString quality() const { return find<QLineEdit>("EditNeroVBR_true")->text(); }
    QString value() const { return find<QLineEdit>("EditNeroVBR")->text(); }
    std::string encoder(const char* build) const { return program.folder() + "Codec/" + build; }
};

TEST_F(NeroPanel, TabsInOrderOpeningOnTheFirst) {
    auto* pages = find<QTabWidget>("PageControlNero");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->widget(0)->objectName(), "TabSheet19");
    EXPECT_EQ(pages->tabText(0), "基本設定");
    EXPECT_EQ(pages->widget(1)->objectName(), "TabSheet20");
    EXPECT_EQ(pages->tabText(1), "オプション");
}

TEST_F(NeroPanel, RangesTagsListsAndStartStates) {
    const auto* slider = find<QSlider>("TrackBarNero");
    EXPECT_EQ(std::tuple(slider->minimum(), slider->maximum(), slider->value(),
                         slider->singleStep(), slider->pageStep(), slider->tickInterval()),
              std::tuple(16, 512, 128, 10, 10, 10));
    EXPECT_EQ(tagOf(slider), 1);
    EXPECT_EQ(tagOf(find<QWidget>("SpeedButtonNero_minus")), 12);
    EXPECT_EQ(tagOf(find<QWidget>("SpeedButtonNero_plus")), 13);
    EXPECT_TRUE(find<QWidget>("SpeedButtonNero_minus")->isEnabled());
    EXPECT_TRUE(find<QWidget>("SpeedButtonNero_plus")->isEnabled());
    EXPECT_EQ(tagOf(find<QWidget>("RadioButtonNeroV")), 0);
    EXPECT_EQ(tagOf(find<QWidget>("RadioButtonNeroA")), 1);
    EXPECT_EQ(tagOf(find<QWidget>("RadioButtonNeroC")), 1);
    EXPECT_TRUE(find<QRadioButton>("RadioButtonNeroV")->isChecked());

    auto* upDown = find<UpDown>("UpDownNeroVBR");
    EXPECT_EQ(std::tuple(upDown->minimum(), upDown->maximum(), upDown->position()),
              std::tuple(1, 1000, 500));
    EXPECT_EQ(upDown->associate(), find<QLineEdit>("EditNeroVBR"));
    const auto* visible = find<QLineEdit>("EditNeroVBR_true");
    const auto* beneath = find<QLineEdit>("EditNeroVBR");
    EXPECT_EQ(visible->geometry(), beneath->geometry());
    EXPECT_EQ(visible->parentWidget()->childAt(visible->geometry().center()), visible)
        << "the value edit lies beneath the visible one";
    EXPECT_GT(upDown->x(), visible->geometry().right());
    EXPECT_GT(find<QWidget>("Label6")->x(), upDown->geometry().right());
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditNeroVBR_true")));
    EXPECT_TRUE(isDigitsOnly(find<QLineEdit>("EditNero2pass")));

    const auto builds = find<QGroupBox>("RadioGroupNero")->findChildren<QRadioButton*>();
    ASSERT_EQ(builds.size(), 2);
    EXPECT_EQ(builds[0]->text(), "neroAacEnc_SSE2.exe");
    EXPECT_TRUE(builds[0]->isChecked());
    EXPECT_EQ(builds[1]->text(), "neroAacEnc.exe");

    const auto* profile = find<QComboBox>("ComboBoxNeroProfile");
    EXPECT_EQ(test::itemTexts(*profile), QStringList({"自動", "LC AAC", "HE-AAC", "HE-AAC v2"}));
    EXPECT_EQ(profile->currentIndex(), 0);
    EXPECT_FALSE(profile->isEditable());

    EXPECT_FALSE(find<QWidget>("CheckBoxNero2pass2")->isEnabled());
    EXPECT_FALSE(find<QWidget>("EditNero2pass")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("CheckBoxNeroCheck")->isChecked());
    EXPECT_EQ(find<QWidget>("CheckBoxNeroCheck")->toolTip(), "変換状況を確認します。");
}

TEST_F(NeroPanel, ThePeriodEditCoversTheLeadingBlanksOfItsBox) {
    const auto* box = find<QCheckBox>("CheckBoxNero2pass2");
    const auto* edit = find<QLineEdit>("EditNero2pass");
    ASSERT_EQ(edit->parentWidget(), box->parentWidget());
    QStyleOptionButton option;
    option.initFrom(box);
    const int textLeft =
        box->x() + box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    const int wordsStart = textLeft + box->fontMetrics().horizontalAdvance(QString(18, u' '));
    EXPECT_GE(edit->x(), textLeft) << "the box's indicator stays free";
    EXPECT_LE(edit->geometry().right(), wordsStart);
    EXPECT_GE(edit->width(), 30) << "wide enough for a period";
    EXPECT_LE(std::abs(edit->geometry().center().y() - box->geometry().center().y()), 2);
}

struct ModeRow {
    const char* name;
    const char* from;
    const char* button;
    bool qualityShown;
    int profileTop;
    bool twoPassShown;
    int twoPassTop;
};

class NeroModes : public NeroPanel, public testing::WithParamInterface<ModeRow> {};

TEST_P(NeroModes, ShowTheirGroupsAndMoveTheGroupsBelow) {
    const ModeRow& row = GetParam();
    click(row.from);
    click(row.button);
    EXPECT_EQ(shown("GroupBoxNeroQuality"), row.qualityShown);
    EXPECT_EQ(shown("GroupBoxNeroABRCBR"), !row.qualityShown);
    EXPECT_EQ(find<QWidget>("GroupBoxNeroProfile")->y(), row.profileTop);
    EXPECT_EQ(shown("GroupBoxNero2pass"), row.twoPassShown);
    EXPECT_EQ(find<QWidget>("GroupBoxNero2pass")->y(), row.twoPassTop);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, NeroModes,
    testing::Values(ModeRow{"VbrKeepsTheTwoPassTop", "RadioButtonNeroA", "RadioButtonNeroV", true,
                            147, false, 229},
                    ModeRow{"Abr", "RadioButtonNeroC", "RadioButtonNeroA", false, 173, true, 229},
                    ModeRow{"Cbr", "RadioButtonNeroA", "RadioButtonNeroC", false, 173, false, 229},
                    ModeRow{"CbrFromVbr", "RadioButtonNeroV", "RadioButtonNeroC", false, 173, false,
                            229}),
    [](const auto& row) { return row.param.name; });

TEST_F(NeroPanel, ThePeriodControlsFollowTheTwoPassBoxAndKeepTheirState) {
    click("RadioButtonNeroA");
    click("CheckBoxNero2pass");
    EXPECT_TRUE(find<QWidget>("CheckBoxNero2pass2")->isEnabled());
    EXPECT_TRUE(find<QWidget>("EditNero2pass")->isEnabled());
    click("CheckBoxNero2pass2");
    find<QLineEdit>("EditNero2pass")->setText("500");
    click("CheckBoxNero2pass");
    EXPECT_FALSE(find<QWidget>("CheckBoxNero2pass2")->isEnabled());
    EXPECT_FALSE(find<QWidget>("EditNero2pass")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("CheckBoxNero2pass2")->isChecked());
    EXPECT_EQ(find<QLineEdit>("EditNero2pass")->text(), "500");
}

struct QualityCase {
    const char* name;
    const char* typed;  // the visible text before the click
    int direction;
    const char* shown;  // the visible text after it
    const char* error;  // the conversion error shown, or nothing
};

class NeroQuality : public NeroPanel, public testing::WithParamInterface<QualityCase> {};

TEST_P(NeroQuality, AnArrowStepsFromTheVisibleValue) {
    const QualityCase& c = GetParam();
    find<QLineEdit>("EditNeroVBR_true")->setText(QString::fromUtf8(c.typed));
    arrow(c.direction);
    EXPECT_EQ(quality(), QString::fromUtf8(c.shown));
    EXPECT_EQ(value(), QString::number(std::lround(quality().toDouble() * 1000)));
    if (c.error == nullptr) {
        EXPECT_TRUE(Dialogs::messages().empty());
    } else {
        ASSERT_EQ(Dialogs::messages().size(), 1u);
        EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::Stop);
        EXPECT_EQ(Dialogs::messages()[0].title, "Korvalen");
        EXPECT_EQ(Dialogs::messages()[0].text, QString::fromUtf8(c.error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NeroQuality,
    testing::Values(QualityCase{"SevenTenthsUp", "0.7", +1, "0.701", nullptr},
                    QualityCase{"SevenTenthsDown", "0.7", -1, "0.699", nullptr},
                    QualityCase{"UnchangedTextUp", "0.500", +1, "0.501", nullptr},
                    QualityCase{"FourDecimalsStepFromTheOldValue", "0.5555", +1, "0.501", nullptr},
                    QualityCase{"AboveTheRangeStepsFromTheOldValue", "1.5", -1, "0.499", nullptr},
                    QualityCase{"ZeroStepsFromTheOldValue", "0", +1, "0.501", nullptr},
                    QualityCase{"TopWrapsToTheBottom", "1.000", +1, "0.001", nullptr},
                    QualityCase{"WholeOneIsTheTop", "1", +1, "0.001", nullptr},
                    QualityCase{"BottomWrapsToTheTop", "0.001", -1, "1.000", nullptr},
                    QualityCase{"EmptyTextShowsTheErrorThenSteps", "", +1, "0.501",
                                "'' is not a valid floating point value"},
                    QualityCase{"TwoStopsShowTheErrorThenStep", "0.5.5", -1, "0.499",
                                "'0.5.5' is not a valid floating point value"},
                    QualityCase{"DecimalCommaIsNoNumber", "0,7", +1, "0.501",
                                "'0,7' is not a valid floating point value"}),
    [](const auto& row) { return row.param.name; });

TEST_F(NeroPanel, TypedSevenTenthsThenTheUpArrowGivesSevenHundredAndOne) {
    auto* edit = find<QLineEdit>("EditNeroVBR_true");
    edit->setFocus();
    edit->end(false);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(edit, "7.");
    EXPECT_EQ(edit->text(), "0.7") << "a full stop cannot be typed";
    EXPECT_EQ(value(), "500") << "typing changes nothing else";
    arrow(+1);
    EXPECT_EQ(quality(), "0.701");
    EXPECT_EQ(value(), "701");
    EXPECT_EQ(find<UpDown>("UpDownNeroVBR")->position(), 701);
}

TEST_F(NeroPanel, AfterTheConversionErrorTheEntryGoesOn) {
    find<QLineEdit>("EditNeroVBR_true")->clear();
    arrow(+1);
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(quality(), "0.501");
    arrow(+1);
    EXPECT_EQ(quality(), "0.502");
    find<QLineEdit>("EditNeroVBR_true")->setText("0.25");
    arrow(-1);
    EXPECT_EQ(quality(), "0.249");
    EXPECT_EQ(Dialogs::messages().size(), 1u);
}

TEST_F(NeroPanel, TheQualityKeepsItsFullStopUnderADecimalCommaLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    find<QLineEdit>("EditNeroVBR_true")->setText("0.7");
    arrow(+1);
    QLocale::setDefault(before);
    EXPECT_EQ(quality(), "0.701");
    EXPECT_TRUE(Dialogs::messages().empty());
}

TEST_F(NeroPanel, ConvertWritesTheLineOfTheChosenBuildAndSetsItsPath) {
    installCodec("neroAacEnc_SSE2", "");
    addFiles({"/m/b.c.wav", "/m/a.wav"});
    setOutputFolder("/out");
    find<QGroupBox>("RadioGroupNero")->findChildren<QRadioButton*>()[1]->click();
    click("RadioButtonNeroA");
    click("CheckBoxNero2pass");
    click("CheckBoxNero2pass2");
    find<QLineEdit>("EditNero2pass")->clear();
    pick("ComboBoxNeroProfile", 3);
    find<QTabWidget>("PageControlNero")->setCurrentIndex(1);
    click("CheckBoxNeroHint");
    click("CheckBoxNeroWav");
    click("CheckBoxNeroCheck");
    click("SpeedButton_convert");

    ASSERT_TRUE(Dialogs::messages().empty());
    const std::string head = "\"" + encoder("neroAacEnc") +
                             "\" -br 128000 -2pass -2passperiod 0 -hev2 -hinttrack "
                             "-ignorelength -if ";
    EXPECT_EQ(batchText(), head + "\"/m/b.c.wav\" -of \"/out/b.c.mp4\"\n" + head +
                               "\"/m/a.wav\" -of \"/out/a.mp4\"\n");
    EXPECT_EQ(form->mainForm().codecPaths().neroEnc, encoder("neroAacEnc"))
        << "the build on the line, not the one the scan found";
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Minimized);
}

TEST_F(NeroPanel, ComposeNeroCommandGivesOneItemsLineAndSetsThePathOfTheChosenBuild) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    setOutputFolder("/out");
    find<QGroupBox>("RadioGroupNero")->findChildren<QRadioButton*>()[1]->click();
    EXPECT_EQ(form->mainForm().ComposeNeroCommand(1),
              "\"" + encoder("neroAacEnc") + "\" -q 0.500 -if \"/m/b.wav\" -of \"/out/b.mp4\"");
    EXPECT_EQ(form->mainForm().codecPaths().neroEnc, encoder("neroAacEnc"));
    EXPECT_TRUE(host.launches.empty());
}

TEST_F(NeroPanel, ConvertCopiesTheVisibleQualityAsTyped) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    find<QLineEdit>("EditNeroVBR_true")->setText("0.7");
    click("SpeedButton_convert");
    EXPECT_EQ(batchText(), "\"" + encoder("neroAacEnc_SSE2") +
                               "\" -q 0.7 -if \"/m/a.wav\" -of \"/out/a.mp4\"\n");
    EXPECT_EQ(form->mainForm().codecPaths().neroEnc, encoder("neroAacEnc_SSE2"))
        << "set though the scan found no encoder";
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

TEST_F(NeroPanel, CbrIgnoresTheTwoPassBoxesCheckedInAbr) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("RadioButtonNeroA");
    click("CheckBoxNero2pass");
    click("RadioButtonNeroC");
    find<QSlider>("TrackBarNero")->setValue(16);
    click("SpeedButton_convert");
    EXPECT_EQ(batchText(), "\"" + encoder("neroAacEnc_SSE2") +
                               "\" -cbr 16000 -if \"/m/a.wav\" -of \"/out/a.mp4\"\n");
}

TEST_F(NeroPanel, TheStepButtonsMoveTheBitrateByOneKbps) {
    click("RadioButtonNeroC");
    click("SpeedButtonNero_minus");
    click("SpeedButtonNero_minus");
    EXPECT_EQ(find<QSlider>("TrackBarNero")->value(), 126);
    EXPECT_EQ(find<QLabel>("LabelNero")->text(), "126kbps");
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_EQ(batchText(), "\"" + encoder("neroAacEnc_SSE2") +
                               "\" -cbr 126000 -if \"/m/a.wav\" -of \"/out/a.mp4\"\n");
}

}  // namespace
}  // namespace korvalen
