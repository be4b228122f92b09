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

int TrackBar::position() const {
    return static_cast<int>(::SendMessageW(hwnd(), TBM_GETPOS, 0, 0));
}

void TrackBar::setPosition(int position) {
    ::SendMessageW(hwnd(), TBM_SETPOS, TRUE, position);
    known_ = this->position();
}

int TrackBar::minimum() const {
    return static_cast<int>(::SendMessageW(hwnd(), TBM_GETRANGEMIN, 0, 0));
}

int TrackBar::maximum() const {
    return static_cast<int>(::SendMessageW(hwnd(), TBM_GETRANGEMAX, 0, 0));
}

int TrackBar::lineSize() const {
    return static_cast<int>(::SendMessageW(hwnd(), TBM_GETLINESIZE, 0, 0));
}

int TrackBar::pageSize() const {
    return static_cast<int>(::SendMessageW(hwnd(), TBM_GETPAGESIZE, 0, 0));
}

int TrackBar::tickCount() const {
    // The count includes the two ends.
    return static_cast<int>(::SendMessageW(hwnd(), TBM_GETNUMTICS, 0, 0));
}

void TrackBar::onScroll(WORD) {
    const int now = position();
    if (now != known_) {
        known_ = now;
        notify(onChange, now);
    }
}

}  // namespace korvalen::win32
