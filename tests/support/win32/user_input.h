#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "controls/combo_box.h"
#include "controls/control.h"
#include "controls/track_bar.h"
#include "controls/window.h"

// What a person does to the Win32 controls, done with the messages the system itself sends:
// the control changes and tells its parent, so the notifications take the way a user's would.
namespace korvalen::win32::test {

// A click with the left button at a point of the control's client area, in pixels.
void clickAt(HWND control, int x, int y);
// A click in the middle of the control.
void click(const Control& control);
// The mouse coming onto a control, and leaving it.
void mouseOver(HWND control);
void mouseOut(HWND control);
// A key pressed and let go while the control has the focus (WM_KEYDOWN, WM_CHAR for a key
// that makes one, WM_KEYUP).
void pressKey(HWND control, WPARAM key);
// Text typed into an edit, one character at a time.
void type(HWND edit, std::wstring_view text);
// The slider moved to a position: the position, then the scroll notification to the parent.
void slide(const TrackBar& bar, int position);
// A notification of a combo box to its parent, as the system sends it.
void comboNotification(const ComboBoxBase& box, WORD code);
// An item picked in a combo box's open list: CBN_DROPDOWN, the choice, CBN_SELENDOK,
// CBN_CLOSEUP and CBN_SELCHANGE, in the order the system sends them.
void pick(const ComboBoxBase& box, int index);
// A key as the message loop hands it to the window first (translateKey), with the modifier
// keys given held down; true when the window used it.
bool windowKey(Window& window, WPARAM key, bool shift = false, bool control = false);
// Handles the messages waiting in the thread's queue.
void pumpMessages();
// The window text of a handle, as UTF-8.
std::string windowText(HWND hwnd);
// A pixel of what a control draws of itself (WM_PRINT, without its children), at a point of
// its client area.
COLORREF paintedPixel(HWND hwnd, int x, int y);

}  // namespace korvalen::win32::test
