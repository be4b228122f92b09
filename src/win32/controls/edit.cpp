/*
 * Builds the one-line edit and the up-down bound to it. The edit turns its parent's EN_CHANGE into
 * onChange through notifyWhen. UpDown keeps its own position, range, increment and wrap flag, and
 * shows the position as decimal text in the edit. When its parent reports UDN_DELTAPOS, it either
 * calls onStepRequested or steps itself. It always refuses the system's own change.
 */
#include "controls/edit.h"

#include <commctrl.h>

#include <algorithm>

#include "base/up_down.h"

namespace korvalen::win32 {

Edit::Edit(const Parent& parent, std::string name, std::string_view text, const Place& place,
           int maxLength)
    : Control(parent, std::move(name)) {
    create(WC_EDITW, ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP | WS_VISIBLE, WS_EX_CLIENTEDGE, place);
    // A maxLength of 0 or less sends nothing, so the system's limit stays.
    if (maxLength > 0) {
        ::SendMessageW(hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    }
    setCaption(text);
}

void Edit::setDigitsOnly() {
    const LONG_PTR style = ::GetWindowLongPtrW(hwnd(), GWL_STYLE);
    ::SetWindowLongPtrW(hwnd(), GWL_STYLE, style | ES_NUMBER);
}

std::optional<LRESULT> Edit::onCommand(WORD code) {
    return notifyWhen(code == EN_CHANGE, onChange);
}

UpDown::UpDown(const Parent& parent, std::string name, Edit& associate, int min, int max,
               int position)
    : Control(parent, std::move(name)),
      associate_(associate),
      min_(min),
      max_(max),
      position_(std::clamp(position, min, max)) {
    // The arrows sit flush against the edit's right side: an edit at left 20, width 100 gives an
    // up-down at left 120, kWidth wide, with the edit's top and height.
    const Place edit = associate.place();
    create(UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_HOTTRACK | WS_VISIBLE, 0,
           {edit.left + edit.width, edit.top, UpDown::kWidth, edit.height});
    // The system's control is only the two arrows: it rests in the middle of a range of its
    // own, so that it never stops at an end and asks before each step; the position, its
    // range and the edit's text are this object's.
    ::SendMessageW(hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(associate.hwnd()), 0);
    ::SendMessageW(hwnd(), UDM_SETRANGE32, 0, 2);
    ::SendMessageW(hwnd(), UDM_SETPOS32, 0, 1);
    // No delay and an increment of 1 at every stage, so holding an arrow still reports a delta of
    // one per step.
    UDACCEL accel{0, 1};
    ::SendMessageW(hwnd(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    writeAssociate();
}

int UpDown::position() {
    // Not const: the adopted value is kept in position_, so a later storedPosition sees it too.
    position_ = korvalen::adoptedPosition(position_, associate_.caption(), min_, max_);
    return position_;
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    writeAssociate();
}

void UpDown::storePosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void UpDown::step(int direction) {
    // Called for its side effect: the step starts from what the user typed, not from the last
    // stored value.
    position();
    bool allowChange = true;
    // allowChange starts true. When notifications are muted, or onChanging is unset, the step goes
    // ahead.
    notify(onChanging, allowChange);
    if (!allowChange) {
        return;
    }
    const korvalen::Control row{.min = min_, .max = max_, .wrap = wrap_, .increment = increment_};
    position_ = korvalen::steppedPosition(position_, direction, row);
    writeAssociate();
    notify(onChanged, position_);
}

void UpDown::writeAssociate() {
    // std::to_string gives plain decimal digits with a leading minus when needed, e.g. -5 becomes
    // "-5".
    associate_.setCaption(std::to_string(position_));
}

std::optional<LRESULT> UpDown::onNotify(NMHDR& header) {
    if (header.code != UDN_DELTAPOS) {
        return std::nullopt;
    }
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // A zero delta changes nothing but is still refused below.
    if (change.iDelta != 0) {
        const int direction = change.iDelta > 0 ? 1 : -1;
        // With onStepRequested set, step is not called here, so onChanging and onChanged fire only
        // if that handler steps.
        if (onStepRequested) {
            notify(onStepRequested, direction);
        } else {
            step(direction);
        }
    }
    // Refused: the arrows stay in the middle of their range.
    return TRUE;
}

}  // namespace korvalen::win32
