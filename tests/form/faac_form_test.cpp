// The FAAC panel's rules over a view held in memory: the mode buttons by their Tag, the MPEG
// version box, and the faac line and batch window its controls make.
#include "aac/faac_form.h"

#include <gtest/gtest.h>

#include "forms/main_form.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/recording_host.h"

namespace korvalen {
namespace {

class FaacRules : public testing::Test {
  protected:
    FaacRules() { view.load(form); }

    // What the mode buttons decide: which group shows and where the two groups below stand.
    std::tuple<bool, bool, int, int> layout() const {
        return {view.visible(names::GroupBoxAAC_VBR), view.visible(names::GroupBoxAAC_ABR),
                view.place(names::GroupBoxBand).top, view.place(names::GroupBoxProfile).top};
    }

    test::MemoryView view;
    test::ScriptedSeams seams;
    test::RecordingHost host{"/p/"};
    TMainForm form{view, seams, host};
    test::UserInput user{view, form};
};

TEST_F(FaacRules, TheModeButtonsCarryTheTagsTheirRuleTellsThemApartBy) {
    EXPECT_EQ(form.control(names::RadioButtonAAC_vbr).tag, 0);
    EXPECT_EQ(form.control(names::RadioButtonAAC_abr).tag, 1);
    EXPECT_EQ(layout(), std::make_tuple(true, false, 159, 216));
    user.click(names::RadioButtonAAC_abr);
    EXPECT_EQ(layout(), std::make_tuple(false, true, 132, 189));
    user.click(names::RadioButtonAAC_vbr);
    EXPECT_EQ(layout(), std::make_tuple(true, false, 159, 216));
}

TEST_F(FaacRules, AModeSenderWithATagOfNeitherButtonChangesNothing) {
    user.click(names::RadioButtonAAC_abr);
    for (const int tag : {-1, 2, 7}) {
        RadioButtonAAC_vbrClick(form, form.control(names::RadioButtonAAC_vbr).tagged(tag));
        EXPECT_EQ(layout(), std::make_tuple(false, true, 132, 189)) << tag;
    }
}

TEST_F(FaacRules, TheVersionListFollowsItsBoxAndKeepsItsItem) {
    EXPECT_FALSE(view.enabled(names::ComboBoxMpeg));
    user.click(names::CheckBoxMpeg);
    EXPECT_TRUE(view.enabled(names::ComboBoxMpeg));
    view.setItemIndex(names::ComboBoxMpeg, 1);
    user.click(names::CheckBoxMpeg);
    EXPECT_FALSE(view.enabled(names::ComboBoxMpeg));
    EXPECT_EQ(view.itemIndex(names::ComboBoxMpeg), 1);
}

// The controls as the reader takes them: every one of them changed from its start, hidden or
// disabled or not, reaches the line; the progress box chooses the window alone.
TEST_F(FaacRules, TheLineReadsEveryControlWhateverIsShown) {
    const PanelForm& panel = *panelForm(OutputFormat::Faac);
    Job job;
    job.items = {"/m/b.c.wav"};
    job.outputFolder = "/out";
    job.codecs.faac = "/c/faac";
    job.style = PathStyle::Posix;
    EXPECT_EQ(
        panel.composer(view, job)(0),
        R"("/c/faac" -q 100 -c 16000 --obj-type LC --shortctl 0 "/m/b.c.wav" "/out/b.c.aac")");
    EXPECT_EQ(panel.showCommand(view), ShowCommand::Normal);

    view.setPosition(names::TrackBarAAC, 250);
    EXPECT_NE(panel.composer(view, job)(0).find(" -q 250 "), std::string::npos);
    user.click(names::RadioButtonAAC_abr);
    view.setText(names::EditAAC_abr, "200");
    view.setItemIndex(names::ComboBoxBand, 1);
    view.setItemIndex(names::ComboBoxProfile, 2);
    view.setItemIndex(names::ComboBoxMpeg, 1);
    user.click(names::CheckBoxTNS);
    user.click(names::CheckBoxMidside);
    user.click(names::RadioButtonAAC_nolong);
    user.click(names::CheckBoxRAW);
    user.click(names::CheckBoxAAC_Check);
    EXPECT_EQ(panel.composer(view, job)(0),
              R"("/c/faac" -b 200 -c 11000 --obj-type LTP --tns --no-midside --shortctl 2 -r )"
              R"("/m/b.c.wav" "/out/b.c.aac")")
        << "no version while its box is clear, whatever the list shows";
    EXPECT_EQ(panel.showCommand(view), ShowCommand::Minimized);
    user.click(names::CheckBoxMpeg);
    user.click(names::RadioButtonAAC_noshort);
    EXPECT_EQ(panel.composer(view, job)(0),
              R"("/c/faac" -b 200 -c 11000 --obj-type LTP --mpeg-vers 4 --tns --no-midside )"
              R"(--shortctl 1 -r "/m/b.c.wav" "/out/b.c.aac")");
}

}  // namespace
}  // namespace korvalen
