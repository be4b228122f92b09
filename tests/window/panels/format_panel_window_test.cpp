#include <QCheckBox>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

struct ShowCase {
    const char* name;
    OutputFormat format;
    const char* control;
    ShowCommand whenChecked;
    ShowCommand whenCleared;
};

class ShowCommands : public test::GuiTest, public testing::WithParamInterface<ShowCase> {};

// The console window of a format's batch opens as the check box of its own panel says.
TEST_P(ShowCommands, FollowTheFormatsOwnBox) {
    const ShowCase& c = GetParam();
    auto* box = form->panelWidget(c.format)->findChild<QCheckBox*>(QString::fromLatin1(c.control));
    ASSERT_NE(box, nullptr) << c.control;
    box->setChecked(true);
    EXPECT_EQ(form->mainForm().showCommand(c.format), c.whenChecked);
    box->setChecked(false);
    EXPECT_EQ(form->mainForm().showCommand(c.format), c.whenCleared);
}

INSTANTIATE_TEST_SUITE_P(Formats, ShowCommands,
                         testing::Values(ShowCase{"Mp3", OutputFormat::Mp3, "CheckBoxCheck",
                                                  ShowCommand::Normal, ShowCommand::Minimized},
                                         ShowCase{"Faac", OutputFormat::Faac, "CheckBoxAAC_Check",
                                                  ShowCommand::Normal, ShowCommand::Minimized},
                                         ShowCase{"Nero", OutputFormat::Nero, "CheckBoxNeroCheck",
                                                  ShowCommand::Normal, ShowCommand::Minimized},
                                         ShowCase{"WavPack", OutputFormat::WavPack, "CheckBoxWV_q",
                                                  ShowCommand::Minimized, ShowCommand::Normal},
                                         ShowCase{"Tta", OutputFormat::Tta, "CheckBoxTTA_s",
                                                  ShowCommand::Minimized, ShowCommand::Normal},
                                         ShowCase{"Wav", OutputFormat::Wav, "CheckBoxDecode_check",
                                                  ShowCommand::Normal, ShowCommand::Minimized}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
