#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace korvalen::win32 {

// A hint shows this many milliseconds after the mouse comes to rest on its control...
inline constexpr int kHintPause = 10;
// ...and hides again after this many.
inline constexpr int kHintHidePause = 4000;

// The hints of one window's controls, shown by one tooltip control that watches each hinted
// control by itself. A hint of several lines keeps its line breaks.
class Hints {
  public:
    Hints() = default;
    ~Hints();
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    // Made once the window exists; maxWidth is the widest a hint may grow, in pixels.
    void create(HWND window, HFONT font, int maxWidth);
    // Gives the control the hint; an empty text takes it away.
    void set(HWND control, std::string_view utf8);
    std::string text(HWND control) const;
    HWND tooltip() const { return tooltip_; }

  private:
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
};

}  // namespace korvalen::win32
