#pragma once

#include <functional>

#include "base/view.h"
#include "tables/form_controls.h"

namespace korvalen::win32 {

class Window;

// The view of one window's controls, by name, for the form library's rules: a setter changes
// the control's state alone, and no callback a user-driven binding listens to is called.
class ControlView : public korvalen::FormView {
  public:
    // The window of the controls, and what it does when a rule closes it or opens the about
    // window over it.
    ControlView(Window& window, std::function<void()> close, std::function<void()> showAboutWindow);

    // Takes over the window's Tab chain, once its controls are built.
    void setTabChain(std::vector<Control*> chain);

    std::string text(std::string_view name) const override;
    void setText(std::string_view name, std::string_view text) override;
    bool checked(std::string_view name) const override;
    void setChecked(std::string_view name, bool checked) override;
    int position(std::string_view name) const override;
    void setPosition(std::string_view name, int position) override;
    int itemIndex(std::string_view name) const override;
    void setItemIndex(std::string_view name, int index) override;
    std::vector<std::string> items(std::string_view name) const override;
    int itemCount(std::string_view name) const override;
    void addItems(std::string_view name, std::vector<std::string> items) override;
    void clearItems(std::string_view name) override;
    std::vector<int> selectedRows(std::string_view name) const override;
    void deleteSelectedItems(std::string_view name) override;
    bool visible(std::string_view name) const override;
    void setVisible(std::string_view name, bool visible) override;
    bool enabled(std::string_view name) const override;
    void setEnabled(std::string_view name, bool enabled) override;
    korvalen::Place place(std::string_view name) const override;
    void setPlace(std::string_view name, korvalen::Place place) override;
    std::string hint(std::string_view name) const override;
    void setHint(std::string_view name, std::string_view hint) override;
    korvalen::FontColour fontColour(std::string_view name) const override;
    void setFontColour(std::string_view name, korvalen::FontColour colour) override;
    bool underlined(std::string_view name) const override;
    void setUnderlined(std::string_view name, bool underlined) override;
    void setTabStops(std::string_view container, bool stops) override;
    void close() override;
    void showAboutWindow() override;
    void runLater(std::function<void()> work) override;

  private:
    // The control of that name; throws std::out_of_range for a name the window does not have.
    Control& control(std::string_view name) const;
    // The control as the kind T; throws std::out_of_range when it is of another kind.
    template <typename T>
    T& as(std::string_view name) const;

    Window& window_;
    std::function<void()> close_;
    std::function<void()> showAboutWindow_;
    std::vector<Control*> tabChain_;
    // The containers whose controls Tab passes over.
    std::vector<HWND> stopped_;
};

}  // namespace korvalen::win32
