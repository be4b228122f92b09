/*
 * Drives the MP3 panel through the GUI fixture and checks how its handlers show, hide, move and
 * enable controls, and what item 0's LAME line then carries. Mp3Panel adds one file and an output
 * folder on construction and keeps the panel object, so tests can call its handlers directly. Its
 * helpers tell whether a control is covered by a sibling and whether the CBR slider shows through
 * the quality group. Parameterised tables cover the CBR, ABR and VBR modes, the four versions and
 * the automatic version's frequencies. A final test runs every handler again and checks that the
 * line does not change.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "controls/tag.h"
#include "controls/up_down.h"
#include "mp3/lame_panel.h"
#include "sliders/slider_family.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// The MP3 panel with one file to convert, so that its line can be read at any moment.
class Mp3Panel : public test::GuiTest {
  protected:
    Mp3Panel() {
        addFiles({"/m/song.wav"});
        setOutputFolder("/out");
        // The qobject_cast yields null when PageControlConfig is not a LamePanel. Tests that call
        // panel's handlers depend on the cast succeeding.
        panel = qobject_cast<LamePanel*>(find<QWidget>("PageControlConfig"));
    }

    // A click on a control after bringing its page to the front.
    void clickOn(const char* name) const {
        bringToFront(name);
        click(name);
    }

    std::string line() const { return form->mainForm().ComposeLameCommand(0); }

    // Whether the control shows at the point where it stands, covered by no other control.
    bool uncovered(const char* name) const {
        QWidget* control = find<QWidget>(name);
        // childAt is given the control's centre in the parent's coordinates and returns the
        // topmost child there. A hit on the control or on one of its descendants counts as
        // uncovered.
        QWidget* top = control->parentWidget()->childAt(control->geometry().center());
        return top == control || control->isAncestorOf(top);
    }

    // Whether the quality group, where it lies, looks the same whatever the CBR slider
    // beneath it shows.
    bool cbrSliderHidden() const {
        bringToFront("GroupBoxSpeed");
        QWidget* speed = find<QWidget>("GroupBoxSpeed");
        auto* slider = find<QSlider>("TrackBarCBR");
        const int position = slider->value();
        // Grabs the part of the parent where the quality group lies, so that anything drawn
        // through that area shows in the image.
        const auto look = [&] { return speed->parentWidget()->grab(speed->geometry()).toImage(); };
        slider->setValue(slider->minimum());
        // The slider is moved to both ends and the two images are compared. Identical images mean
        // the slider's look never reaches that area, and the slider's first position is restored
        // afterwards.
        const QImage atMinimum = look();
        slider->setValue(slider->maximum());
        const QImage atMaximum = look();
        slider->setValue(position);
        return atMinimum == atMaximum;
    }

    QColor fontColour(const char* name) const {
        return find<QWidget>(name)->palette().color(QPalette::WindowText);
    }

    LamePanel* panel = nullptr;
};

// What the controls of the mode layout must show after the user's clicks.
struct Layout {
    const char* name;
    bool visible;
    int top;
};

// One mode case: the radio buttons clicked in order, whether the free-format box must then be
// enabled, and the expected visibility and top of each listed control.
struct ModeCase {
    const char* name;
    std::vector<const char*> clicks;
    bool freeFormatEnabled;
    std::vector<Layout> layout;
};

// gtest prints a parameter through this function, so a failure names the case instead of dumping
// the struct's bytes.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3ModeLayout : public Mp3Panel, public testing::WithParamInterface<ModeCase> {};

TEST_P(Mp3ModeLayout, ShowsHidesAndMovesTheControlsOfTheMode) {
    const ModeCase& c = GetParam();
    for (const char* button : c.clicks) {
        clickOn(button);
    }
    for (const Layout& expected : c.layout) {
        const auto* control = find<QWidget>(expected.name);
        EXPECT_EQ(!control->isHidden(), expected.visible) << expected.name;
        EXPECT_EQ(control->y(), expected.top) << expected.name;
    }
    // Free format is available only in CBR mode: disabled after ABR or VBR and enabled again when
    // CBR is picked.
    EXPECT_EQ(find<QWidget>("CheckBoxCBR_format")->isEnabled(), c.freeFormatEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Mp3ModeLayout,
    testing::Values(ModeCase{"Abr",
                             {"RadioButtonABR"},
                             false,
                             {{"GroupBoxCBR", false, 95},
                              {"GroupBoxABR", true, 95},
                              {"GroupBoxVBR", false, 95},
                              {"GroupBoxLimit", true, 244},
                              {"GroupBoxSpeed", true, 156},
                              {"GroupBoxMode", true, 53},
                              {"GroupBoxVBRABR", true, 0},
                              {"GroupBoxVBR_opp", false, 87},
                              {"RadioGroupVBR_a", false, 130},
                              {"RadioButtonVBR_OLD", false, 149},
                              {"RadioButtonVBR_NEW", false, 172},
                              {"GroupBoxCBR_opp", false, 0},
                              {"ComboBoxMax3", true, 20},
                              {"ComboBoxMin3", true, 20}}},
                    ModeCase{"Vbr",
                             {"RadioButtonVBR"},
                             false,
                             {{"GroupBoxCBR", false, 95},
                              {"GroupBoxABR", false, 95},
                              {"GroupBoxVBR", true, 95},
                              {"GroupBoxLimit", true, 271},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 181},
                              {"GroupBoxVBRABR", true, 128},
                              {"GroupBoxVBR_opp", true, 0},
                              {"RadioGroupVBR_a", true, 43},
                              {"RadioButtonVBR_OLD", true, 62},
                              {"RadioButtonVBR_NEW", true, 85},
                              {"GroupBoxCBR_opp", false, 0}}},
                    // Back in CBR the controls without a Top of their own keep the last mode's.
                    ModeCase{"CbrAfterVbr",
                             {"RadioButtonVBR", "RadioButtonCBR"},
                             true,
                             {{"GroupBoxCBR", true, 95},
                              {"GroupBoxABR", false, 95},
                              {"GroupBoxVBR", false, 95},
                              {"GroupBoxLimit", false, 271},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 81},
                              {"GroupBoxVBRABR", false, 128},
                              {"GroupBoxVBR_opp", false, 0},
                              {"RadioGroupVBR_a", false, 43},
                              {"RadioButtonVBR_OLD", false, 62},
                              {"RadioButtonVBR_NEW", false, 85},
                              {"GroupBoxCBR_opp", true, 0}}},
                    ModeCase{"CbrAfterAbr",
                             {"RadioButtonABR", "RadioButtonCBR"},
                             true,
                             {{"GroupBoxCBR", true, 95},
                              {"GroupBoxABR", false, 95},
                              {"GroupBoxLimit", false, 244},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 81},
                              {"GroupBoxVBRABR", false, 0},
                              {"GroupBoxCBR_opp", true, 0}}},
                    ModeCase{"VbrAfterAbr",
                             {"RadioButtonABR", "RadioButtonVBR"},
                             false,
                             {{"GroupBoxABR", false, 95},
                              {"GroupBoxVBR", true, 95},
                              {"GroupBoxLimit", true, 271},
                              {"GroupBoxSpeed", true, 183},
                              {"GroupBoxMode", true, 181},
                              {"GroupBoxVBRABR", true, 128}}}),
    [](const auto& row) { return row.param.name; });

TEST_F(Mp3Panel, AModeTagTheHandlerDoesNotKnowChangesNothing) {
    QObject stranger;
    setTag(&stranger, 3);
    // Tags 3 and -1 belong to no mode button. The handler leaves the start CBR layout, shown by
    // the checks below, as it was.
    panel->RadioButtonCBRClick(&stranger);
    setTag(&stranger, -1);
    panel->RadioButtonCBRClick(&stranger);
    EXPECT_TRUE(shown("GroupBoxCBR"));
    EXPECT_FALSE(shown("GroupBoxLimit"));
    EXPECT_EQ(find<QWidget>("GroupBoxSpeed")->y(), 183);
    EXPECT_EQ(find<QWidget>("GroupBoxMode")->y(), 81);
    EXPECT_TRUE(find<QWidget>("CheckBoxCBR_format")->isEnabled());
}

TEST_F(Mp3Panel, FreeFormatCbrCoversTheSliderGroupAndOpensTheEdit) {
    const QColor windowText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const QColor inactive = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // Label1 starts in the disabled text colour, because free format starts off.
    EXPECT_EQ(fontColour("Label1"), inactive);
    EXPECT_TRUE(uncovered("GroupBoxCBR"));

    clickOn("CheckBoxCBR_format");
    // Free format moves the quality group up to 95, the CBR group's own top, so it covers the CBR
    // group and its slider.
    EXPECT_EQ(find<QWidget>("GroupBoxSpeed")->y(), 95);
    EXPECT_FALSE(uncovered("GroupBoxCBR")) << "the quality group lies above the CBR group";
    EXPECT_TRUE(cbrSliderHidden());
    EXPECT_TRUE(find<QWidget>("EditCBR_format")->isEnabled());
    EXPECT_TRUE(find<QWidget>("UpDownCBR")->isEnabled());
    EXPECT_EQ(fontColour("Label1"), windowText);
    // The number set here is checked below, after free format is turned off, to show that it is
    // kept.
    find<QLineEdit>("EditCBR_format")->setText("640");

    // Through ABR and back: the mode handler puts the quality group over the slider again.
    bringToFront("RadioButtonABR");
    click("RadioButtonABR");
    EXPECT_FALSE(find<QWidget>("CheckBoxCBR_format")->isEnabled());
    // ABR disables the free-format box but leaves it checked. Back in CBR the quality group
    // therefore returns to 95.
    EXPECT_TRUE(find<QCheckBox>("CheckBoxCBR_format")->isChecked());
    EXPECT_EQ(find<QWidget>("GroupBoxSpeed")->y(), 156);
    click("RadioButtonCBR");
    EXPECT_EQ(find<QWidget>("GroupBoxSpeed")->y(), 95);
    EXPECT_FALSE(uncovered("GroupBoxCBR"));

    clickOn("CheckBoxCBR_format");
    // Clearing the box restores the quality group to 183, uncovers the CBR group and disables the
    // edit and up-down, keeping 640.
    EXPECT_EQ(find<QWidget>("GroupBoxSpeed")->y(), 183);
    EXPECT_TRUE(uncovered("GroupBoxCBR"));
    EXPECT_FALSE(find<QWidget>("EditCBR_format")->isEnabled());
    EXPECT_FALSE(find<QWidget>("UpDownCBR")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("EditCBR_format")->text(), "640");
    EXPECT_EQ(fontColour("Label1"), inactive);
}

struct VersionCase {
    const char* name;
    int version;
    // The shown lists are taken from the ten in kVersionLists; any list not named here must be
    // hidden.
    std::vector<const char*> shown;  // of the four frequency and six limit lists
    const char* label;               // LabelCBR at the start position 8
};

void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3VersionLists : public Mp3Panel, public testing::WithParamInterface<VersionCase> {};

const char* const kVersionLists[] = {
    "ComboBoxLame1", "ComboBoxLame2", "ComboBoxLame25", "ComboBoxLame_re", "ComboBoxMax",
    "ComboBoxMin",   "ComboBoxMax2",  "ComboBoxMin2",   "ComboBoxMax3",    "ComboBoxMin3"};

TEST_P(Mp3VersionLists, ShowTheListsOfTheVersionAndItsLadderOnTheLabel) {
    const VersionCase& c = GetParam();
    // From another version first, so that every list changes where it can.
    pick("ComboBoxLame", c.version == 0 ? 1 : 0);
    pick("ComboBoxLame", c.version);
    for (const char* list : kVersionLists) {
        const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [list](const char* s) {
                                  return std::string_view(s) == list;
                              }) != c.shown.end();
        EXPECT_EQ(shown(list), expected) << list;
    }
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), QString::fromUtf8(c.label));
    // The version change keeps the CBR slider at its start position, 8; only the label's rate
    // follows the version's ladder.
    EXPECT_EQ(find<QSlider>("TrackBarCBR")->value(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, Mp3VersionLists,
    testing::Values(
        VersionCase{"Mpeg1", 0, {"ComboBoxLame1", "ComboBoxMax", "ComboBoxMin"}, "128kbps"},
        VersionCase{"Mpeg2", 1, {"ComboBoxLame2", "ComboBoxMax2", "ComboBoxMin2"}, " 80kbps"},
        VersionCase{"Mpeg25", 2, {"ComboBoxLame25", "ComboBoxMax2", "ComboBoxMin2"}, " 80kbps"},
        VersionCase{
            "Automatic", 3, {"ComboBoxLame_re", "ComboBoxMax3", "ComboBoxMin3"}, "128kbps"}),
    [](const auto& row) { return row.param.name; });

TEST_F(Mp3Panel, AVersionChangeKeepsThePositionAndDisablesTheButtonOfAnEnd) {
    pick("ComboBoxLame", 1);
    // Position 13 shows 160kbps on the MPEG-2 ladder, and the plus button is disabled there.
    find<QSlider>("TrackBarCBR")->setValue(13);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "160kbps");
    EXPECT_FALSE(find<QWidget>("SpeedButtonCBR_plus")->isEnabled());
    pick("ComboBoxLame", 0);
    EXPECT_EQ(find<QSlider>("TrackBarCBR")->value(), 13);
    // The same position on the MPEG-1 ladder shows 320kbps. The label is rebuilt from the kept
    // position.
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "320kbps");
    EXPECT_FALSE(find<QWidget>("SpeedButtonCBR_plus")->isEnabled());

    // A version change at an end disables that end's button even when something else had
    // enabled it; elsewhere it leaves the buttons alone.
    find<QSlider>("TrackBarCBR")->setValue(0);
    find<QWidget>("SpeedButtonCBR_minus")->setEnabled(true);
    // MPEG-2.5 at position 0 shows " 8kbps". The version change disables minus and enables plus.
    pick("ComboBoxLame", 2);
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), " 8kbps");
    EXPECT_FALSE(find<QWidget>("SpeedButtonCBR_minus")->isEnabled());
    EXPECT_TRUE(find<QWidget>("SpeedButtonCBR_plus")->isEnabled());
}

TEST_F(Mp3Panel, TheAutomaticVersionAfterMpeg2ShowsTheMpeg1Ladder) {
    pick("ComboBoxLame", 1);
    pick("ComboBoxLame", 3);
    // After MPEG-2, the automatic version reads its label from the MPEG-1 ladder, at 128kbps for
    // position 8.
    EXPECT_EQ(find<QLabel>("LabelCBR")->text(), "128kbps");
}

TEST_F(Mp3Panel, HiddenListsKeepTheirSelection) {
    pick("ComboBoxLame", 0);
    find<QComboBox>("ComboBoxLame1")->setCurrentIndex(0);
    find<QComboBox>("ComboBoxMax")->setCurrentIndex(3);
    pick("ComboBoxLame", 1);
    pick("ComboBoxLame", 0);
    EXPECT_EQ(find<QComboBox>("ComboBoxLame1")->currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>("ComboBoxMax")->currentIndex(), 3);
    // The automatic version's frequency list starts at item 9 and is not changed by moving between
    // other versions.
    EXPECT_EQ(find<QComboBox>("ComboBoxLame_re")->currentIndex(), 9);
}

struct FrequencyCase {
    int frequency;  // ComboBoxLame_re's item index
    const char* max;
    const char* min;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) {
    *out << c.frequency;
}

class Mp3AutomaticFrequency : public Mp3Panel, public testing::WithParamInterface<FrequencyCase> {};

TEST_P(Mp3AutomaticFrequency, ShowsTheLimitListsOfItsLadder) {
    const FrequencyCase& c = GetParam();
    // Item 9 is the list's start selection, so picking it when the target is 0 forces a change and
    // the handler runs.
    pick("ComboBoxLame_re", c.frequency == 0 ? 9 : 0);
    pick("ComboBoxLame_re", c.frequency);
    for (const char* list : {"ComboBoxMax", "ComboBoxMin", "ComboBoxMax2", "ComboBoxMin2",
                             "ComboBoxMax3", "ComboBoxMin3"}) {
        EXPECT_EQ(shown(list), std::string_view(list) == c.max || std::string_view(list) == c.min)
            << list;
    }
    EXPECT_TRUE(shown("ComboBoxLame_re"));
    EXPECT_FALSE(shown("ComboBoxLame1"));
}

INSTANTIATE_TEST_SUITE_P(Frequencies, Mp3AutomaticFrequency,
                         testing::Values(FrequencyCase{0, "ComboBoxMax2", "ComboBoxMin2"},
                                         FrequencyCase{5, "ComboBoxMax2", "ComboBoxMin2"},
                                         FrequencyCase{6, "ComboBoxMax", "ComboBoxMin"},
                                         FrequencyCase{7, "ComboBoxMax", "ComboBoxMin"},
                                         FrequencyCase{8, "ComboBoxMax", "ComboBoxMin"},
                                         FrequencyCase{9, "ComboBoxMax3", "ComboBoxMin3"}),
                         [](const auto& row) {
                             // Frequency indexes are turned into test names, Item0 to Item9,
                             // because a gtest name cannot start with a digit.
                             return "Item" + std::to_string(row.param.frequency);
                         });

TEST_F(Mp3Panel, ReturningToTheAutomaticVersionShowsItsOwnLimitsWhateverTheFrequency) {
    clickOn("RadioButtonVBR");
    pick("ComboBoxLame_re", 7);
    find<QComboBox>("ComboBoxMax")->setCurrentIndex(13);
    find<QComboBox>("ComboBoxMax3")->setCurrentIndex(14);
    // Item 7 makes the first pair of limit lists show, and Max's index 13 writes -B 320. Item 7
    // also writes --resample 44.1.
    EXPECT_NE(line().find(" -B 320 --resample 44.1 "), std::string::npos) << line();
    pick("ComboBoxLame", 0);
    pick("ComboBoxLame", 3);
    // After the round trip, the automatic version shows its own limit lists even though frequency
    // item 7 would otherwise pick the first pair.
    EXPECT_TRUE(shown("ComboBoxMax3"));
    EXPECT_FALSE(shown("ComboBoxMax"));
    EXPECT_EQ(find<QComboBox>("ComboBoxLame_re")->currentIndex(), 7);
    // What the user sees is what is written.
    EXPECT_NE(line().find(" -B 192 --resample 44.1 "), std::string::npos) << line();
}

TEST_F(Mp3Panel, AthLowerOpensItsEditAndKeepsTheNumberWhenClosed) {
    clickOn("CheckBoxATHlower");
    EXPECT_TRUE(find<QWidget>("EditATH")->isEnabled());
    EXPECT_TRUE(find<QWidget>("UpDownATH")->isEnabled());
    auto* edit = find<QLineEdit>("EditATH");
    edit->setFocus();
    edit->selectAll();
    // The edit refuses the letter, leaving 12. The Up key then steps it to 13.
    QTest::keyClicks(edit, "x12");
    EXPECT_EQ(edit->text(), "12") << "the edit takes digits only";
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "13");
    // The ATH number is written as --athlower followed directly by "-e n".
    EXPECT_NE(line().find(" --athlower 13 -e n"), std::string::npos) << line();

    clickOn("CheckBoxATHlower");
    EXPECT_FALSE(find<QWidget>("EditATH")->isEnabled());
    EXPECT_FALSE(find<QWidget>("UpDownATH")->isEnabled());
    EXPECT_EQ(edit->text(), "13");
    // Clearing the box removes the option from the line but keeps the edit's number, disabled.
    EXPECT_EQ(line().find("--athlower"), std::string::npos);
}

TEST_F(Mp3Panel, TheProgressBoxGatesTheHistogramBoxWithoutClearingIt) {
    clickOn("CheckBoxNohist");
    EXPECT_NE(line().find(" --nohist"), std::string::npos);
    clickOn("CheckBoxCheck");
    // The progress box disables the histogram box and drops --nohist from the line, though the box
    // stays checked.
    EXPECT_FALSE(find<QWidget>("CheckBoxNohist")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("CheckBoxNohist")->isChecked());
    EXPECT_EQ(line().find(" --nohist"), std::string::npos);

    // The progress box of another panel shares the handler, which reads the MP3 box only.
    auto* other = find<QCheckBox>("CheckBoxAAC_Check");
    // Toggling twice leaves the AAC box as it was while firing the shared handler twice. The
    // handler reads only the MP3 box, so the histogram box stays disabled.
    other->setChecked(!other->isChecked());
    other->setChecked(!other->isChecked());
    EXPECT_FALSE(find<QWidget>("CheckBoxNohist")->isEnabled());

    clickOn("CheckBoxCheck");
    // Clearing the progress box enables the histogram box again, and its kept check writes
    // --nohist once more.
    EXPECT_TRUE(find<QWidget>("CheckBoxNohist")->isEnabled());
    EXPECT_NE(line().find(" --nohist"), std::string::npos);
}

// Every handler of the panel, run again in a state the user set, leaves the line as it was:
// the handlers show, hide, move and enable, and the line reads values whatever is shown.
class Mp3Handlers : public Mp3Panel, public testing::WithParamInterface<bool> {
  protected:
    void runEveryHandler() const {
        QObject stranger;
        // Tag 7 matches no mode button. The loop runs the mode handler for CBR, ABR and VBR in
        // that order, then for this unknown sender.
        setTag(&stranger, 7);
        for (QObject* sender :
             {static_cast<QObject*>(find<QWidget>("RadioButtonCBR")),
              static_cast<QObject*>(find<QWidget>("RadioButtonABR")),
              static_cast<QObject*>(find<QWidget>("RadioButtonVBR")), &stranger}) {
            panel->RadioButtonCBRClick(sender);
        }
        panel->ComboBoxLameChange();
        panel->ComboBoxLame_reChange();
        panel->CheckBoxCBR_formatClick();
        panel->CheckBoxATHlowerClick();
        for (const char* slider : {"TrackBarCBR", "TrackBarSpeed", "TrackBarVBR"}) {
            // The shared slider handler is run with each of the three MP3 sliders as its sender.
            panel->TrackBarCBRChange(find<QWidget>(slider));
        }
        // The AAC sliders' rules, from a sender of a Tag of no slider.
        TMainForm& rules = form->mainForm();
        TrackBarAACChange(rules, rules.control("TrackBarAAC").tagged(7));
        TrackBarNeroChange(rules, rules.control("TrackBarNero").tagged(7));
        // The progress handler runs with the unknown sender. The MP3 box is read whatever the
        // sender, so its state stays the same.
        panel->CheckBoxCheckClick(&stranger);
    }
};

TEST_P(Mp3Handlers, ChangeNothingTheLineReads) {
    const bool vbr = GetParam();
    if (vbr) {
        clickOn("RadioButtonVBR");
        // Version 1 uses the second pair of limit lists: Max2 index 9 writes -B 96, Min2 index 2
        // writes -b 24, and the checked minimum box adds -F.
        pick("ComboBoxLame", 1);
        find<QComboBox>("ComboBoxMax2")->setCurrentIndex(9);
        find<QComboBox>("ComboBoxMin2")->setCurrentIndex(2);
        find<QCheckBox>("CheckBoxLimitMin")->setChecked(true);
        find<QSlider>("TrackBarVBR")->setValue(1);
    } else {
        // In the CBR case free format writes --freeformat -b 300, and automatic frequency item 4
        // writes --resample 22.05.
        clickOn("CheckBoxCBR_format");
        find<QLineEdit>("EditCBR_format")->setText("300");
        pick("ComboBoxLame_re", 4);
    }
    clickOn("CheckBoxATHlower");
    find<QLineEdit>("EditATH")->setText("5");
    clickOn("CheckBoxNohist");
    clickOn("CheckBoxISO");
    // Speed position 2 writes -q 2. Both cases share the ATH, histogram and ISO settings set here.
    find<QSlider>("TrackBarSpeed")->setValue(2);
    const std::string before = line();
    ASSERT_NE(before.find(vbr ? " -V 1 --vbr-old -B 96 -b 24 -F --resample 24 -q 2 -m j "
                              : " --freeformat -b 300 --resample 22.05 -q 2 -m j "),
              std::string::npos)
        << before;
    // The line composed after running every handler must match the line composed before, character
    // for character.
    runEveryHandler();
    EXPECT_EQ(line(), before);
}

INSTANTIATE_TEST_SUITE_P(States, Mp3Handlers, testing::Bool(),
                         [](const auto& row) { return row.param ? "VbrMpeg2" : "FreeFormatCbr"; });

}  // namespace
}  // namespace korvalen
