/*
 * Checks, for each output format, that the check box on that format's own panel sets how the main
 * form opens the console window of the format's batch. Each row names the format, the box's object
 * name and the show command expected with the box checked and with it cleared. The test looks the
 * box up by name inside that format's panel widget, checks it, reads the main form's command, then
 * clears it and reads again.
 */
#include <QCheckBox>

#include "base/names.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

struct ShowCase {
    const char* name;
    OutputFormat format;
    std::string_view control;
    ShowCommand whenChecked;
    ShowCommand whenCleared;
};

class ShowCommands : public test::GuiTest, public testing::WithParamInterface<ShowCase> {};

// The console window of a format's batch opens as the check box of its own panel says.
TEST_P(ShowCommands, FollowTheFormatsOwnBox) {
    const ShowCase& c = GetParam();
    // The search is limited to this format's panel, so a box of the same name elsewhere cannot
    // stand in for it.
    auto* box = form->panelWidget(c.format)->findChild<QCheckBox*>(test::objectName(c.control));
    ASSERT_NE(box, nullptr) << c.control;
    box->setChecked(true);
    EXPECT_EQ(form->mainForm().showCommand(c.format), c.whenChecked);
    box->setChecked(false);
    EXPECT_EQ(form->mainForm().showCommand(c.format), c.whenCleared);
}

// WavPack and Tta run the other way from the rest: checking their box minimises the window, and
// clearing it shows the window normally.
INSTANTIATE_TEST_SUITE_P(
    Formats, ShowCommands,
    testing::Values(ShowCase{"Mp3", OutputFormat::Mp3, names::CheckBoxCheck, ShowCommand::Normal,
                             ShowCommand::Minimized},
                    ShowCase{"Faac", OutputFormat::Faac, names::CheckBoxAAC_Check,
                             ShowCommand::Normal, ShowCommand::Minimized},
                    ShowCase{"Nero", OutputFormat::Nero, names::CheckBoxNeroCheck,
                             ShowCommand::Normal, ShowCommand::Minimized},
                    ShowCase{"WavPack", OutputFormat::WavPack, names::CheckBoxWV_q,
                             ShowCommand::Minimized, ShowCommand::Normal},
                    ShowCase{"Tta", OutputFormat::Tta, names::CheckBoxTTA_s, ShowCommand::Minimized,
                             ShowCommand::Normal},
                    ShowCase{"Wav", OutputFormat::Wav, names::CheckBoxDecode_check,
                             ShowCommand::Normal, ShowCommand::Minimized}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
