// The about window's rules over a view held in memory.
#include "forms/info_form.h"

#include <gtest/gtest.h>

#include "platform/host.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

class InfoFormRules : public testing::Test {
  protected:
    // The view loads the form's rows before any test sends an event.
    InfoFormRules() { view.load(form); }
    void click(std::string_view name) { form.userEvent(name, Event::Click); }

    test::MemoryView view;
    test::ScriptedSeams seams;
    TFormInfo form{view, seams};
};

TEST_F(InfoFormRules, ShowTheVersionOfTheRunningProgramsFile) {
    // The running test program's own file is read, so the expected text is the version built into
    // that file.
    form.FormCreate(executablePath());
    EXPECT_EQ(view.text(names::LabelVer), "Ver 1.1.8.0");
}

TEST_F(InfoFormRules, ShowADashForAFileWithoutAVersionBlock) {
    const test::TempDir folder;
    // A file that starts like an executable but holds no version block gives a dash in place of
    // the number.
    form.FormCreate(folder.write("plain.exe", "MZ no block here").string());
    EXPECT_EQ(view.text(names::LabelVer), "Ver -");
}

TEST_F(InfoFormRules, MakeTheLinkBlueAndUnderlinedWhileTheMouseIsOverIt) {
    const auto look = [&] {
        return std::make_pair(view.fontColour(names::LabelURL), view.underlined(names::LabelURL));
    };
    EXPECT_EQ(look(), std::make_pair(FontColour::WindowText, false));
    form.userEvent(names::LabelURL, Event::MouseEnter);
    EXPECT_EQ(look(), std::make_pair(FontColour::LinkBlue, true));
    form.userEvent(names::LabelURL, Event::MouseLeave);
    EXPECT_EQ(look(), std::make_pair(FontColour::WindowText, false));
    // A second enter after the leave shows the look changes each time, not only from the starting
    // state.
    form.userEvent(names::LabelURL, Event::MouseEnter);
    EXPECT_EQ(look(), std::make_pair(FontColour::LinkBlue, true));
}

TEST_F(InfoFormRules, OpenTheLinksThroughTheDesktopAndStayOpen) {
    click(names::LabelURL);
    click(names::SpeedButtonWeb);
    click(names::SpeedButtonMail);
    // Links are recorded in click order, and no click closes the window.
    EXPECT_EQ(seams.links, (std::vector<std::string>{
                               "https://lame.sourceforge.io/", "https://korvalen.example.org/",
                               "mailto:korvalen@example.org?subject=Korvalenに対する質問・感想"}));
    EXPECT_EQ(view.closes, 0);
}

TEST_F(InfoFormRules, OkClosesTheWindow) {
    click(names::ButtonOK);
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(seams.messages.empty());
}

}  // namespace
}  // namespace korvalen
