#pragma once

#include <functional>
#include <string>

#include "controls/buttons.h"

namespace korvalen::win32 {

// A button that carries a picture, and at most a short caption beside it. A flat one draws
// no border until the mouse is over it. The picture is an icon of the program's resources
// (made from the same SVG files as on Linux), drawn grey while the button is disabled. Tab
// reaches it; Space, Enter and Return press it. Its hint also names it to a screen reader,
// as the picture alone says nothing.
class SpeedButton : public Button {
  public:
    SpeedButton(const Parent& parent, std::string name, std::string_view icon, const Place& place,
                bool flat = true, std::string_view caption = {});
    ~SpeedButton() override;

    const std::string& icon() const { return iconName_; }
    // The side of the picture, in pixels at the window's DPI.
    int iconSide() const;
    // Whether the mouse is over it.
    bool isHot() const { return isHovered(); }
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view utf8) override;

    std::function<void()> onClick;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
    void onDrawItem(const DRAWITEMSTRUCT& item) override;
    void onHintChanged() override { nameForReaders(); }

    void onHover(bool) override { ::InvalidateRect(hwnd(), nullptr, FALSE); }

  private:
    // The text a screen reader says: the caption, or the hint when there is none.
    void nameForReaders();

    std::string iconName_;
    std::string caption_;
    bool flat_;
    HICON picture_ = nullptr;
    HICON greyPicture_ = nullptr;
};

}  // namespace korvalen::win32
