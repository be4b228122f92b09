#pragma once

#include <functional>

#include "controls/control.h"

namespace korvalen::win32 {

// A button of any kind: Tab stops at it.
class Button : public Control {
  public:
    // What a click does; nothing while it is disabled.
    void click();
    bool isTabStop() const override { return true; }

  protected:
    using Control::Control;
};

// A check box or a radio button: a mark with its caption beside it.
class MarkButton : public Button {
  public:
    bool isChecked() const;
    virtual void setChecked(bool checked);
    int captionOverflow() const override;

  protected:
    // Makes the system's button of the style, unchecked.
    MarkButton(const Parent& parent, std::string name, DWORD style, std::string_view caption,
               const Place& place);
    // Where the caption begins, right of the mark, in pixels.
    int captionLeft() const;
};

// A check box. A click anywhere in its place toggles it, as the button's whole window is its
// own; Space toggles it when focused.
class CheckBox : public MarkButton {
  public:
    CheckBox(const Parent& parent, std::string name, std::string_view caption, const Place& place,
             bool checked = false);

    // Where the characters [start, start + length) of the caption are drawn, at 96 DPI in the
    // parent, as high as the box: another control laid there reads as part of the caption.
    Place captionGap(int start, int length) const;

    // The user toggled it; with its new state.
    std::function<void(bool checked)> onClick;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
};

// A radio button. The radio buttons of one parent form one exclusive group: checking one
// unchecks the others. A click anywhere in its place checks it.
class RadioButton : public MarkButton {
  public:
    RadioButton(const Parent& parent, std::string name, std::string_view caption,
                const Place& place, bool checked = false);

    // Checking unchecks the other buttons of the group. A click checks the button, and tells
    // onCheck when it was not checked.
    void setChecked(bool checked) override;

    // The user checked it (a click on a button already checked changes nothing).
    std::function<void()> onCheck;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
};

// A push button with a caption.
class PushButton : public Button {
  public:
    PushButton(const Parent& parent, std::string name, std::string_view caption,
               const Place& place);

    int captionOverflow() const override;

    std::function<void()> onClick;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
};

}  // namespace korvalen::win32
