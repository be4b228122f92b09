#pragma once

#include <functional>
#include <string>

#include "controls/control.h"

namespace korvalen::win32 {

// The colour of a label's text: one of the system's colours, which follows the user's scheme,
// or a fixed one.
class FontColour {
  public:
    // The system colours a label takes: the text of windows, and the dimmed text of an
    // inactive caption (what a label beside a disabled edit shows).
    static FontColour windowText() { return FontColour(true, COLOR_WINDOWTEXT); }
    static FontColour inactiveCaptionText() { return FontColour(true, COLOR_INACTIVECAPTIONTEXT); }
    static FontColour rgb(int red, int green, int blue) {
        return FontColour(false, RGB(red, green, blue));
    }

    // The colour now.
    COLORREF value() const { return system_ ? ::GetSysColor(static_cast<int>(value_)) : value_; }
    friend bool operator==(const FontColour&, const FontColour&) = default;

  private:
    FontColour(bool system, COLORREF value) : system_(system), value_(value) {}
    bool system_;
    COLORREF value_;
};

// A label or static text: a caption on the face of its parent, in one line.
class Label : public Control {
  public:
    enum class Align { Left, Center, Right };

    // autoSize: as wide as the caption when that is wider than the place.
    Label(const Parent& parent, std::string name, std::string_view caption, const Place& place,
          Align align = Align::Left, bool autoSize = false);

    void setCaption(std::string_view utf8) override;
    FontColour fontColour() const { return colour_; }
    void setFontColour(FontColour colour);
    bool isUnderlined() const { return underlined_; }
    void setUnderlined(bool underlined);
    // The pointer shows a hand over the label, as over a link.
    void setHandCursor(bool hand) { handCursor_ = hand; }
    int captionOverflow() const override;

    // A click on the label, and the mouse coming onto it and leaving it.
    std::function<void()> onClick;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
    COLORREF textColour() const override { return colour_.value(); }
    std::optional<LRESULT> onMessage(UINT message, WPARAM w, LPARAM l) override;
    void onHover(bool over) override { notify(over ? onMouseEnter : onMouseLeave); }

  private:
    void fitCaption();

    FontColour colour_ = FontColour::windowText();
    bool underlined_ = false;
    bool autoSize_;
    bool handCursor_ = false;
};

// A bevel: a sunken line along the bottom edge of its place, or the left edge.
class Bevel : public Control {
  public:
    Bevel(const Parent& parent, std::string name, const Place& place, bool vertical = false);

  protected:
    void onDrawItem(const DRAWITEMSTRUCT& item) override;

  private:
    bool vertical_;
};

// A picture of the program's resources, drawn to fill its place.
class Picture : public Control {
  public:
    Picture(const Parent& parent, std::string name, std::string_view image, const Place& place);
    ~Picture() override;
    bool hasImage() const { return bitmap_ != nullptr; }

  protected:
    void onDrawItem(const DRAWITEMSTRUCT& item) override;

  private:
    HBITMAP bitmap_;
};

}  // namespace korvalen::win32
