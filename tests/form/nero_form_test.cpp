// The Nero panel's rules over a view held in memory: the three modes, the 2-pass boxes, the
// quality entry that keeps two edits and an up-down in step, and the line of the chosen
// encoder build.
#include "aac/nero_form.h"

#include <gtest/gtest.h>

#include "forms/main_form.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/recording_host.h"

namespace korvalen {
namespace {

// This fixture only loads the view and does not run FormCreate; user drives clicks and moves
// through the view and the form.
class NeroRules : public testing::Test {
  protected:
    NeroRules() { view.load(form); }

    // Typed (or pasted) into the visible quality.
    void typeQuality(std::string_view text) {
        view.setText(names::EditNeroVBR_true, text);
        form.userEvent(names::EditNeroVBR_true, Event::Change);
    }
    // The visible quality, the hidden value and the up-down's position.
    std::tuple<std::string, std::string, int> quality() const {
        return {view.text(names::EditNeroVBR_true), view.text(names::EditNeroVBR),
                view.position(names::UpDownNeroVBR)};
    }

    test::MemoryView view;
    test::ScriptedSeams seams;
    test::RecordingHost host{"/p/"};
    TMainForm form{view, seams, host};
    test::UserInput user{view, form};
};

// One mode switch: from is clicked first to set where the switch starts, button is the mode under
// test, and the rest is the layout expected after it.
struct ModeCase {
    const char* name;
    std::string_view from;
    std::string_view button;
    bool qualityShown;
    int profileTop;
    bool twoPassShown;
    int twoPassTop;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class NeroModes : public NeroRules, public testing::WithParamInterface<ModeCase> {};

// The rule looks at which button is checked, not at the sender: the Tags of ABR and CBR are
// the same.
TEST_P(NeroModes, ShowTheirGroupsAndMoveTheGroupsBelow) {
    const ModeCase& c = GetParam();
    // The 2-pass group keeps the top it last had: 203 at start and 229 once ABR or CBR has been
    // chosen, so VBR after ABR still gives 229. The profile group sits 26 lower, at 173 against
    // 147, when the ABR/CBR group replaces the quality group.
    user.click(c.from);
    user.click(c.button);
    EXPECT_EQ(view.visible(names::GroupBoxNeroQuality), c.qualityShown);
    EXPECT_EQ(view.visible(names::GroupBoxNeroABRCBR), !c.qualityShown);
    EXPECT_EQ(view.place(names::GroupBoxNeroProfile).top, c.profileTop);
    EXPECT_EQ(view.visible(names::GroupBoxNero2pass), c.twoPassShown);
    EXPECT_EQ(view.place(names::GroupBoxNero2pass).top, c.twoPassTop);
}

INSTANTIATE_TEST_SUITE_P(Buttons, NeroModes,
                         testing::Values(ModeCase{"VbrAtStart", names::RadioButtonNeroV,
                                                  names::RadioButtonNeroV, true, 147, false, 203},
                                         ModeCase{"VbrKeepsTheTwoPassTop", names::RadioButtonNeroA,
                                                  names::RadioButtonNeroV, true, 147, false, 229},
                                         ModeCase{"Abr", names::RadioButtonNeroC,
                                                  names::RadioButtonNeroA, false, 173, true, 229},
                                         ModeCase{"Cbr", names::RadioButtonNeroA,
                                                  names::RadioButtonNeroC, false, 173, false, 229},
                                         ModeCase{"CbrFromVbr", names::RadioButtonNeroV,
                                                  names::RadioButtonNeroC, false, 173, false, 229}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NeroRules, TheModeButtonsCarryTheirTagsWhichTheRuleDoesNotRead) {
    EXPECT_EQ(form.control(names::RadioButtonNeroV).tag, 0);
    EXPECT_EQ(form.control(names::RadioButtonNeroA).tag, 1);
    EXPECT_EQ(form.control(names::RadioButtonNeroC).tag, 1);
    user.click(names::RadioButtonNeroC);
    // The VBR rule is called with ABR as sender while CBR is checked, and it still lays out for
    // CBR, hiding the 2-pass group.
    RadioButtonNeroVClick(form, form.control(names::RadioButtonNeroA));
    EXPECT_FALSE(view.visible(names::GroupBoxNero2pass))
        << "CBR is checked, whoever sent the click";
}

TEST_F(NeroRules, ThePeriodControlsFollowTheTwoPassBoxAndKeepTheirState) {
    user.click(names::RadioButtonNeroA);
    user.click(names::CheckBoxNero2pass);
    EXPECT_TRUE(view.enabled(names::CheckBoxNero2pass2));
    EXPECT_TRUE(view.enabled(names::EditNero2pass));
    user.click(names::CheckBoxNero2pass2);
    view.setText(names::EditNero2pass, "500");
    // Unchecking the 2-pass box disables the period box and edit but leaves their check and text
    // as set.
    user.click(names::CheckBoxNero2pass);
    EXPECT_FALSE(view.enabled(names::CheckBoxNero2pass2));
    EXPECT_FALSE(view.enabled(names::EditNero2pass));
    EXPECT_TRUE(view.checked(names::CheckBoxNero2pass2));
    EXPECT_EQ(view.text(names::EditNero2pass), "500");
}

struct QualityCase {
    const char* name;
    const char* typed;  // the visible text before the click
    // +1 for the up arrow, -1 for the down arrow.
    int direction;
    const char* shown;  // the visible text after it
    const char* error;  // the conversion error shown, or nothing
};

void PrintTo(const QualityCase& c, std::ostream* out) {
    *out << c.name;
}

class NeroQuality : public NeroRules, public testing::WithParamInterface<QualityCase> {};

TEST_P(NeroQuality, AnArrowStepsFromTheVisibleValue) {
    const QualityCase& c = GetParam();
    typeQuality(c.typed);
    // The hidden edit and the up-down stay at 500, their value at start.
    EXPECT_EQ(quality(), std::make_tuple(std::string(c.typed), std::string("500"), 500))
        << "typing changes nothing else";
    form.userStep(names::UpDownNeroVBR, c.direction);
    const std::string shown = c.shown;
    // The expected hidden value and position come from the shown text read as thousandths: 0.701
    // gives 0*1000+701 = 701, and 1.000 gives 1000.
    const int value = std::stoi(shown.substr(0, 1)) * 1000 + std::stoi(shown.substr(2));
    EXPECT_EQ(quality(), std::make_tuple(shown, std::to_string(value), value));
    if (c.error == nullptr) {
        EXPECT_TRUE(seams.messages.empty());
    } else {
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::Stop);
        EXPECT_EQ(seams.messages[0].text, c.error);
    }
}

// The up-down runs from 1 to 1000 and wraps at both ends. Text naming a whole number of
// thousandths in that range is stepped from, so 0.7 up gives 0.701. A finer fraction or an
// out-of-range value, such as 0.5555, 1.5, 0 or -0.2, steps from the old 500. Text that does not
// read as a finite decimal number shows the error and then also steps from 500.
INSTANTIATE_TEST_SUITE_P(
    Steps, NeroQuality,
    testing::Values(QualityCase{"SevenTenthsUp", "0.7", +1, "0.701", nullptr},
                    QualityCase{"SevenTenthsDown", "0.7", -1, "0.699", nullptr},
                    QualityCase{"UnchangedTextUp", "0.500", +1, "0.501", nullptr},
                    QualityCase{"FourDecimalsStepFromTheOldValue", "0.5555", +1, "0.501", nullptr},
                    QualityCase{"AboveTheRangeStepsFromTheOldValue", "1.5", -1, "0.499", nullptr},
                    QualityCase{"ZeroStepsFromTheOldValue", "0", +1, "0.501", nullptr},
                    QualityCase{"NegativeStepsFromTheOldValue", "-0.2", +1, "0.501", nullptr},
                    QualityCase{"TopWrapsToTheBottom", "1.000", +1, "0.001", nullptr},
                    QualityCase{"WholeOneIsTheTop", "1", +1, "0.001", nullptr},
                    QualityCase{"BottomWrapsToTheTop", "0.001", -1, "1.000", nullptr},
                    QualityCase{"BlanksAroundAreRead", " 0.25 ", +1, "0.251", nullptr},
                    QualityCase{"PlusSignIsRead", "+0.25", +1, "0.251", nullptr},
                    QualityCase{"ExponentIsRead", "25e-2", +1, "0.251", nullptr},
                    QualityCase{"NoLeadingZero", ".25", -1, "0.249", nullptr},
                    QualityCase{"EmptyTextShowsTheErrorThenSteps", "", +1, "0.501",
                                "'' is not a valid floating point value"},
                    QualityCase{"TwoStopsShowTheErrorThenStep", "0.5.5", -1, "0.499",
                                "'0.5.5' is not a valid floating point value"},
                    QualityCase{"DecimalCommaIsNoNumber", "0,7", +1, "0.501",
                                "'0,7' is not a valid floating point value"},
                    QualityCase{"InfinityIsNoNumber", "inf", +1, "0.501",
                                "'inf' is not a valid floating point value"},
                    QualityCase{"NotANumberIsNoNumber", "nan", +1, "0.501",
                                "'nan' is not a valid floating point value"},
                    QualityCase{"HexadecimalIsNoNumber", "0x1p-1", +1, "0.501",
                                "'0x1p-1' is not a valid floating point value"},
                    QualityCase{"BeyondDoubleIsNoNumber", "1e999", +1, "0.501",
                                "'1e999' is not a valid floating point value"},
                    QualityCase{"TwoSignsAreNoNumber", "+-0.2", +1, "0.501",
                                "'+-0.2' is not a valid floating point value"}),
    [](const auto& row) { return std::string(row.param.name); });

// The Changing rule offers the visible value times 1000 to the up-down through the hidden edit,
// in its shortest form, so that 0.7 offers 700, a whole number, and 0.5555 offers 555.5.
TEST_F(NeroRules, TheOfferedValueIsTakenOnlyAsAWholeNumberInRange) {
    typeQuality("0.5555");
    // Calls the Changing rule on its own, without a step, to see which offered value it accepts.
    UpDownNeroVBRChanging(form, form.control(names::UpDownNeroVBR));
    EXPECT_EQ(quality(), std::make_tuple(std::string("0.500"), std::string("500"), 500))
        << "555.5 is no whole number: the up-down keeps 500 and both edits show it";
    typeQuality("0.7");
    UpDownNeroVBRChanging(form, form.control(names::UpDownNeroVBR));
    EXPECT_EQ(quality(), std::make_tuple(std::string("0.700"), std::string("700"), 700));
}

TEST_F(NeroRules, AfterTheConversionErrorTheEntryGoesOn) {
    typeQuality("");
    form.userStep(names::UpDownNeroVBR, +1);
    ASSERT_EQ(seams.messages.size(), 1u);
    // After the error the entry steps on from 0.501, and a later valid entry is taken without
    // another message.
    EXPECT_EQ(view.text(names::EditNeroVBR_true), "0.501");
    form.userStep(names::UpDownNeroVBR, +1);
    EXPECT_EQ(view.text(names::EditNeroVBR_true), "0.502");
    typeQuality("0.25");
    form.userStep(names::UpDownNeroVBR, -1);
    EXPECT_EQ(view.text(names::EditNeroVBR_true), "0.249");
    EXPECT_EQ(seams.messages.size(), 1u);
}

// The controls as the reader takes them, hidden or disabled or not; the chosen build becomes
// the job's Nero encoder path; the progress box chooses the window alone.
TEST_F(NeroRules, TheLineReadsEveryControlAndSetsTheEncoderOfTheChosenBuild) {
    // panel.composer gives a function from an item's index to its line; building it writes the
    // chosen build's path below the program folder into job, replacing the found path. The output
    // keeps the name up to its last dot and takes .mp4.
    const PanelForm& panel = *panelForm(OutputFormat::Nero);
    Job job;
    job.items = {"/m/b.c.wav"};
    job.outputFolder = "/out";
    job.programFolder = "/p/";
    job.codecs.neroEnc = "/found/neroAacEnc";
    job.style = PathStyle::Posix;
    EXPECT_EQ(panel.composer(view, job)(0),
              R"("/p/Codec/neroAacEnc_SSE2" -q 0.500 -if "/m/b.c.wav" -of "/out/b.c.mp4")");
    EXPECT_EQ(job.codecs.neroEnc, "/p/Codec/neroAacEnc_SSE2");
    EXPECT_EQ(panel.showCommand(view), ShowCommand::Normal);

    // Index 1 of the radio group picks the plain build; ABR with the slider at 96 gives -br 96000,
    // the period box checked with an empty edit gives -2passperiod 0, and profile index 2 gives
    // -he.
    view.setItemIndex(names::RadioGroupNero, 1);
    user.click(names::RadioButtonNeroA);
    view.setPosition(names::TrackBarNero, 96);
    user.click(names::CheckBoxNero2pass);
    user.click(names::CheckBoxNero2pass2);
    view.setText(names::EditNero2pass, "");
    view.setItemIndex(names::ComboBoxNeroProfile, 2);
    user.click(names::CheckBoxNeroHint);
    user.click(names::CheckBoxNeroWav);
    // CheckBoxNeroCheck alone turns the window to minimized.
    user.click(names::CheckBoxNeroCheck);
    EXPECT_EQ(panel.composer(view, job)(0),
              R"("/p/Codec/neroAacEnc" -br 96000 -2pass -2passperiod 0 -he -hinttrack )"
              R"(-ignorelength -if "/m/b.c.wav" -of "/out/b.c.mp4")");
    EXPECT_EQ(job.codecs.neroEnc, "/p/Codec/neroAacEnc");
    EXPECT_EQ(panel.showCommand(view), ShowCommand::Minimized);

    user.click(names::RadioButtonNeroC);
    EXPECT_EQ(panel.composer(view, job)(0),
              R"("/p/Codec/neroAacEnc" -cbr 96000 -he -hinttrack -ignorelength )"
              R"(-if "/m/b.c.wav" -of "/out/b.c.mp4")")
        << "the 2-pass boxes checked in ABR are not read in CBR";
    // The quality is typed while ABR is still checked and read once VBR is chosen; it is written
    // as typed, 0.7, where the default gave 0.500.
    typeQuality("0.7");
    user.click(names::RadioButtonNeroV);
    EXPECT_EQ(panel.composer(view, job)(0),
              R"("/p/Codec/neroAacEnc" -q 0.7 -he -hinttrack -ignorelength )"
              R"(-if "/m/b.c.wav" -of "/out/b.c.mp4")")
        << "the visible quality as typed";
}

}  // namespace
}  // namespace korvalen
