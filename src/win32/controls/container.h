#pragma once

#include "controls/control.h"

namespace korvalen::win32 {

// A control that holds controls: a group box, which draws an etched frame with its caption in
// the top edge, or a tab sheet of a page control, which draws only its face. A window of its
// own rather than the system's group box, which is no container: the inside of a group box
// that holds controls is left unpainted. It hands its controls' notifications back to them.
class Container : public Control, public Parent {
  public:
    enum class Look { GroupBox, TabSheet };

    Container(const Parent& parent, std::string name, std::string_view caption, const Place& place,
              Look look = Look::GroupBox);

    Look look() const { return look_; }
    // A tab sheet's caption is its tab's.
    void setCaption(std::string_view utf8) override;
    // A group box's caption stands in its top edge, clear of the corners.
    int captionOverflow() const override;

    // Parent.
    HWND childParent() const override { return hwnd(); }
    Window& owningWindow() const override { return window(); }

  private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    void paint(HDC dc) const;

    Look look_;
    HFONT font_ = nullptr;
};

}  // namespace korvalen::win32
