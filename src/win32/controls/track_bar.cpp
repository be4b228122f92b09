/*
 * Wraps the system trackbar: its range, steps and tick spacing are set at creation. The scroll
 * notifications it sends become onChange calls, raised only when the position differs from the
 * last one known.
 */
#include "controls/track_bar.h"

#include <commctrl.h>

namespace korvalen::win32 {

TrackBar::TrackBar(const Parent& parent, std::string name, int min, int max, int position,
                   const Place& place, int lineSize, int pageSize)
    : Control(parent, std::move(name)), known_(position) {
    create(TRACKBAR_CLASSW, TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | WS_TABSTOP | WS_VISIBLE, 0,
           place);
    ::SendMessageW(hwnd(), TBM_SETRANGEMIN, FALSE, min);
    ::SendMessageW(hwnd(), TBM_SETRANGEMAX, FALSE, max);
    ::SendMessageW(hwnd(), TBM_SETLINESIZE, 0, lineSize);
    ::SendMessageW(hwnd(), TBM_SETPAGESIZE, 0, pageSize);
    ::SendMessageW(hwnd(), TBM_SETTICFREQ, lineSize, 0);
    setPosition(position);
}

void TrackBar::setPosition(int position) {
    ::SendMessageW(hwnd(), TBM_SETPOS, TRUE, position);
    // The position is read back rather than stored, because the control clamps the value to its
    // range.
    known_ = this->position();
}

void TrackBar::onScroll(WORD) {
    const int now = position();
    if (now != known_) {
        known_ = now;
        notify(onChange, now);
    }
}

}  // namespace korvalen::win32
