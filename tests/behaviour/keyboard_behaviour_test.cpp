// The main window from the keyboard: where Tab goes, and Enter on a focused button.
#include <algorithm>
#include <filesystem>

#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using Keyboard = test::WindowTest;

TEST_F(Keyboard, TabGoesFromTheInputsThroughThePanelToConvertAndEnterConverts) {
    installCodec("lame", "");
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    window->focus("ListBox_input");
    test::Strings visited;
    for (int presses = 0; presses < 60; ++presses) {
        window->press("", test::Key::Tab);
        const std::string focused = window->focused();
        if (focused.empty()) {
            break;
        }
        visited.push_back(focused);
    }
    const auto at = [&](const char* name) {
        const auto found = std::find(visited.begin(), visited.end(), name);
        return found == visited.end() ? -1 : static_cast<int>(found - visited.begin());
    };
    std::string walk;
    for (const std::string& name : visited) {
        walk += name + " ";
    }
    // The groups of the left column, the format group, the panel, then the three buttons.
    int previous = -1;
    for (const char* name :
         {"SpeedButton_input", "ComboBox_output", "ComboBoxFormat", "RadioButtonCBR",
          "SpeedButton_convert", "SpeedButton_info", "SpeedButton_poweroff"}) {
        const int index = at(name);
        EXPECT_GT(index, previous) << name << " in " << walk;
        previous = index;
    }

    window->focus("SpeedButton_convert");
    window->press("", test::Key::Return);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(host.launches.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(batchFile()));
}

}  // namespace
}  // namespace korvalen
