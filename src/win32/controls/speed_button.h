#pragma once

#include <functional>
#include <string>

#include "controls/control.h"

namespace korvalen::win32 {

// A button that carries a picture, and at most a short caption beside it. A flat one draws
// no border until the mouse is over it. The picture is an icon of the program's resources
// (made from the same SVG files as on Linux), drawn grey while the button is disabled. Tab
// reaches it; Space, Enter and Return press it. Its hint also names it to a screen reader,
// as the picture alone says nothing.
class SpeedButton : public Control {
  public:
    SpeedButton(const Parent& parent, std::string name, std::string_view icon, const Place& place,
                bool flat = true, std::string_view caption = {});
    ~SpeedButton() override;

    // What a click does; nothing while it is disabled.
    void click();
    const std::string& icon() const { return iconName_; }
    // The side of the picture, in pixels at the window's DPI.
    int iconSide() const;
    // Whether the mouse is over it.
    bool isHot() const { return hot_; }
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view utf8) override;
    bool isTabStop() const override { return true; }

    std::function<void()> onClick;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
    void onDrawItem(const DRAWITEMSTRUCT& item) override;
    void onHintChanged() override { nameForReaders(); }

  private:
    static LRESULT CALLBACK subclass(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR data);
    // The text a screen reader says: the caption, or the hint when there is none.
    void nameForReaders();

    std::string iconName_;
    std::string caption_;
    bool flat_;
    bool hot_ = false;
    HICON picture_ = nullptr;
    HICON greyPicture_ = nullptr;
};

}  // namespace korvalen::win32
