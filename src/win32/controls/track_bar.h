#pragma once

#include <functional>

#include "controls/control.h"

namespace korvalen::win32 {

// A horizontal slider with a tick below it at every line size. The arrow keys move it by the
// line size, the page keys and clicks beside the thumb by the page size; Right, Down and
// PageDown move it towards the maximum, as every Windows trackbar does.
//
// What the system sends, and what the slider passes on to onChange: WM_HSCROLL to the parent
// for each move (TB_LINEUP/DOWN, TB_PAGEUP/DOWN, TB_TOP/BOTTOM, TB_THUMBTRACK while dragged,
// TB_THUMBPOSITION), then TB_ENDTRACK when the key or the button is let go; also at an end,
// where the position stays. Passed on: the position, whenever it differs from the one last
// passed on or set by the program (TBM_SETPOS sends nothing).
class TrackBar : public Control {
  public:
    TrackBar(const Parent& parent, std::string name, int min, int max, int position,
             const Place& place, int lineSize = 1, int pageSize = 1);

    int position() const { return ask(TBM_GETPOS); }
    void setPosition(int position);
    int minimum() const { return ask(TBM_GETRANGEMIN); }
    int maximum() const { return ask(TBM_GETRANGEMAX); }
    int lineSize() const { return ask(TBM_GETLINESIZE); }
    int pageSize() const { return ask(TBM_GETPAGESIZE); }
    // The positions that carry a tick, from the minimum to the maximum, the two ends included.
    int tickCount() const { return ask(TBM_GETNUMTICS); }
    bool isTabStop() const override { return true; }

    // The user moved the slider to a new position (once for each position reached).
    std::function<void(int position)> onChange;

  protected:
    void onScroll(WORD code) override;

  private:
    // The position last told, so that the notifications of one move raise one change.
    int known_;
};

}  // namespace korvalen::win32
