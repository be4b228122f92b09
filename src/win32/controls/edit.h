#pragma once

#include <functional>

#include "controls/control.h"

namespace korvalen::win32 {

// A one-line edit.
class Edit : public Control {
  public:
    // maxLength: the most characters the user may type; 0 for the system's limit.
    Edit(const Parent& parent, std::string name, std::string_view text, const Place& place,
         int maxLength = 0);

    // Gives the edit the system's digits-only style: it reads the window style, adds the
    // flag and writes the style back, so that the other style bits stay. The edit then
    // refuses every typed character but the digits 0 to 9; text the program sets is not
    // checked.
    void setDigitsOnly();
    bool isDigitsOnly() const { return hasStyle(ES_NUMBER); }
    int maxLength() const { return ask(EM_GETLIMITTEXT); }
    bool isTabStop() const override { return true; }

    // The user changed the text (typed, pasted, cut or deleted).
    std::function<void()> onChange;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
    friend class UpDown;
};

// An up-down control bound to an edit (its associate), right beside it and as tall. The
// system's control sends UDN_DELTAPOS to the parent for each click on an arrow and each Up or
// Down key in the edit; it is kept in the middle of a range of its own, so that it sends one
// at an end too, and this object decides what a step at an end does (built from the tables,
// the form library's rule, as on every window). It shows
// its position in the edit as plain decimal digits. Whenever its position is read it first
// adopts the edit's text, if that text is a whole number from min to max. A click on an arrow
// (or the Up and Down keys in the edit) reads the position that way, raises onChanging, then
// moves the position by the increment, stopping at the ends or wrapping round when wrap is
// on, and writes it back into the edit.
class UpDown : public Control {
  public:
    // Its width at 96 DPI.
    static constexpr int kWidth = 16;

    UpDown(const Parent& parent, std::string name, Edit& associate, int min, int max, int position);

    int position();
    void setPosition(int position);
    // The position as it is held, without looking at the edit.
    int storedPosition() const { return position_; }
    // Holds the position within min and max, leaving the edit alone.
    void storePosition(int position);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    void setIncrement(int increment) { increment_ = increment; }
    Edit& associate() const { return associate_; }
    // What a click on the up (+1) or down (-1) arrow does.
    void step(int direction);

    // Raised before a step; a handler may refuse the step by clearing allowChange.
    std::function<void(bool& allowChange)> onChanging;
    // After a step, with the new position.
    std::function<void(int position)> onChanged;
    // When set, a click on an arrow (or the Up or Down key in the edit) only calls it, with
    // +1 or -1, and the window's rules step the up-down.
    std::function<void(int direction)> onStepRequested;

  protected:
    std::optional<LRESULT> onNotify(NMHDR& header) override;

  private:
    void writeAssociate();

    Edit& associate_;
    int min_;
    int max_;
    int position_;
    int increment_ = 1;
    bool wrap_ = false;
};

}  // namespace korvalen::win32
