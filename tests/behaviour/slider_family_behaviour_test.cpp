// The seven sliders of the panels in the window: a drag or a key moves the slider and the
// label and step buttons follow; a step button moves it by one.
#include "behaviour/window_test.h"
#include "sliders/slider_family.h"

namespace korvalen {
namespace {

class SliderFamilyInTheWindow : public test::WindowTest,
                                public testing::WithParamInterface<SliderFamilyRow> {
  protected:
    void reach() const { reachSlider(GetParam().slider); }
    std::tuple<int, std::string, bool, bool> state() const {
        const SliderFamilyRow& row = GetParam();
        return {window->position(row.slider), window->text(row.label), window->enabled(row.minus),
                window->enabled(row.plus)};
    }
    // The label's text at a position, with the MPEG version at its start.
    std::string textAt(int position) const { return GetParam().text(position, 3); }
};

TEST_P(SliderFamilyInTheWindow, FollowsADragAKeyAndItsStepButtons) {
    const SliderFamilyRow& row = GetParam();
    KORVALEN_NEEDS_PANEL(formatOfSlider(row.slider));
    reach();
    EXPECT_EQ(state(), std::make_tuple(row.position, std::string(row.startText), true, true));
    window->moveSlider(row.slider, row.max);
    EXPECT_EQ(state(), std::make_tuple(row.max, textAt(row.max), true, false));
    window->press(row.slider, test::Key::Home);
    EXPECT_EQ(state(), std::make_tuple(row.min, textAt(row.min), false, true));
    window->click(row.plus);
    EXPECT_EQ(state(), std::make_tuple(row.min + 1, textAt(row.min + 1), true, true));
}

INSTANTIATE_TEST_SUITE_P(Panels, SliderFamilyInTheWindow, testing::ValuesIn(kSliderFamily),
                         [](const auto& row) { return std::string(row.param.slider); });

}  // namespace
}  // namespace korvalen
