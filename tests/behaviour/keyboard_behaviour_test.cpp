// The main window from the keyboard: where Tab goes, and Enter on a focused button.
#include <algorithm>
#include <filesystem>

#include "behaviour/window_test.h"

namespace korvalen {
namespace {

class Keyboard : public test::WindowTest {
  protected:
    // The controls Tab reaches from the input list, in order, until it comes round.
    test::Strings tabWalk() const {
        window->focus(names::ListBox_input);
        test::Strings visited;
        for (int presses = 0; presses < 60; ++presses) {
            window->press("", test::Key::Tab);
            const std::string focused = window->focused();
            if (focused.empty() || focused == names::ListBox_input) {
                break;
            }
            visited.push_back(focused);
        }
        return visited;
    }
    // Expects the names in this order among the visited.
    static void expectInOrder(const test::Strings& visited,
                              std::initializer_list<std::string_view> expected) {
        std::string walk;
        for (const std::string& name : visited) {
            walk += name + " ";
        }
        int previous = -1;
        for (std::string_view name : expected) {
            const auto found = std::find(visited.begin(), visited.end(), name);
            const int index =
                found == visited.end() ? -1 : static_cast<int>(found - visited.begin());
            EXPECT_GT(index, previous) << name << " in " << walk;
            previous = index;
        }
    }
    // Enter on the focused convert button converts.
    void expectEnterConverts() const {
        window->focus(names::SpeedButton_convert);
        window->press("", test::Key::Return);
        EXPECT_TRUE(seams.messages.empty());
        EXPECT_EQ(host.launches.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(batchFile()));
    }
};

TEST_F(Keyboard, TabGoesFromTheInputsThroughThePanelToConvertAndEnterConverts) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    installCodec("lame", "");
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    // The groups of the left column, the format group, the panel, then the three buttons.
    expectInOrder(tabWalk(),
                  {names::SpeedButton_input, names::ComboBox_output, names::ComboBoxFormat,
                   names::RadioButtonCBR, names::SpeedButton_convert, names::SpeedButton_info,
                   names::SpeedButton_poweroff});
    expectEnterConverts();
}

TEST_F(Keyboard, TabReachesOnlyThePanelShownAndEnterConverts) {
    installCodec("ttaenc", "");
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Tta);
    const test::Strings visited = tabWalk();
    expectInOrder(visited, {names::SpeedButton_input, names::ComboBox_output, names::ComboBoxFormat,
                            names::CheckBoxTTA_s, names::CheckBoxTTA_u, names::SpeedButton_convert,
                            names::SpeedButton_info, names::SpeedButton_poweroff});
    for (std::string_view hidden :
         {names::PageControlConfig, names::PageControl_codec, names::ListBox_input2,
          names::SpeedButtonView2, names::ListBoxCodec}) {
        EXPECT_EQ(std::count(visited.begin(), visited.end(), hidden), 0) << hidden;
    }
    expectEnterConverts();
}

// Which way a key moves a slider: towards its maximum (+1) or its minimum (-1). Each window
// keeps its toolkit's habit: a Windows trackbar moves right on Down and PageDown, a Qt slider
// on Up and PageUp.
struct SliderKey {
    const char* name;
    test::Key key;
    int onQt;
    int onWindows;
};

class SliderKeys : public test::WindowTest, public testing::WithParamInterface<SliderKey> {};

TEST_P(SliderKeys, MoveTheSliderTheWayItsToolkitDoes) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    const auto [low, high] = window->range(names::TrackBarCBR);
    const int middle = (low + high) / 2;
    window->moveSlider(names::TrackBarCBR, middle);
    window->press(names::TrackBarCBR, GetParam().key);
#ifdef _WIN32
    const int direction = GetParam().onWindows;
#else
    const int direction = GetParam().onQt;
#endif
    const int moved = window->position(names::TrackBarCBR) - middle;
    EXPECT_EQ(moved > 0 ? 1 : moved < 0 ? -1 : 0, direction);
}

INSTANTIATE_TEST_SUITE_P(Keys, SliderKeys,
                         testing::Values(SliderKey{"Right", test::Key::Right, 1, 1},
                                         SliderKey{"Left", test::Key::Left, -1, -1},
                                         SliderKey{"Up", test::Key::Up, 1, -1},
                                         SliderKey{"Down", test::Key::Down, -1, 1},
                                         SliderKey{"PageUp", test::Key::PageUp, 1, -1},
                                         SliderKey{"PageDown", test::Key::PageDown, -1, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
