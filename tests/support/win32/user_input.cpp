/*
 * Imitates a person at Win32 controls by sending the messages the system itself would, with
 * SendMessageW, so each handler has run before the call returns. Mouse helpers send a move, a
 * button press and its release at a client point; key helpers send the key down, a character for
 * keys that make one, and the key up; slider and combo helpers change the control, then send its
 * parent the notifications in the system's order. pumpMessages empties the queue of what was
 * posted, windowText reads a caption as UTF-8, and paintedPixel has a window draw itself into a
 * memory bitmap to read one pixel.
 */
#include "support/win32/user_input.h"

#include <commctrl.h>

#include "platform/win32_text.h"

namespace korvalen::win32::test {

void clickAt(HWND control, int x, int y) {
    // MAKELPARAM puts x in the low word and y in the high one; the move comes first, as the mouse
    // reaches the point before it presses.
    const LPARAM at = MAKELPARAM(x, y);
    ::SendMessageW(control, WM_MOUSEMOVE, 0, at);
    ::SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(control, WM_LBUTTONUP, 0, at);
}

void click(const Control& control) {
    RECT client{};
    ::GetClientRect(control.hwnd(), &client);
    // The middle of the client area: a 26 by 26 button is clicked at (13, 13).
    clickAt(control.hwnd(), client.right / 2, client.bottom / 2);
}

void mouseOver(HWND control) {
    ::SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
}

void mouseOut(HWND control) {
    ::SendMessageW(control, WM_MOUSELEAVE, 0, 0);
}

void pressKey(HWND control, WPARAM key) {
    ::SendMessageW(control, WM_KEYDOWN, key, 1);
    const UINT character = ::MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_CHAR);
    // MAPVK_VK_TO_CHAR gives 0 for keys that make no character; the arrows are left out whatever
    // it returns.
    if (character != 0 && key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT) {
        ::SendMessageW(control, WM_CHAR, character, 1);
    }
    ::SendMessageW(control, WM_KEYUP, key, 0xC0000001);
}

void type(HWND edit, std::wstring_view text) {
    for (const wchar_t c : text) {
        ::SendMessageW(edit, WM_CHAR, c, 1);
    }
}

void slide(const TrackBar& bar, int position) {
    ::SendMessageW(bar.hwnd(), TBM_SETPOS, TRUE, position);
    ::SendMessageW(::GetParent(bar.hwnd()), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                   reinterpret_cast<LPARAM>(bar.hwnd()));
    ::SendMessageW(::GetParent(bar.hwnd()), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                   reinterpret_cast<LPARAM>(bar.hwnd()));
}

void comboNotification(const ComboBoxBase& box, WORD code) {
    ::SendMessageW(::GetParent(box.hwnd()), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(box.hwnd()), code),
                   reinterpret_cast<LPARAM>(box.hwnd()));
}

void pick(const ComboBoxBase& box, int index) {
    // The list opens, the selection moves, and the close follows, so a handler sees the same order
    // as with a mouse.
    comboNotification(box, CBN_DROPDOWN);
    ::SendMessageW(box.hwnd(), CB_SETCURSEL, index, 0);
    comboNotification(box, CBN_SELENDOK);
    comboNotification(box, CBN_CLOSEUP);
    comboNotification(box, CBN_SELCHANGE);
}

bool windowKey(Window& window, WPARAM key, bool shift, bool control) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit 0x80 marks a key as down; both modifiers are released again afterwards,
    // whatever they were before.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = control ? 0x80 : 0;
    ::SetKeyboardState(keys);
    // The message goes to the window with the focus, as the loop would have received it.
    MSG message{::GetFocus(), WM_KEYDOWN, key, 1, 0, {}};
    const bool used = window.translateKey(message);
    keys[VK_SHIFT] = 0;
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    return used;
}

void pumpMessages() {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        dispatchToWindows(message);
    }
}

std::string windowText(HWND hwnd) {
    // One more character for the terminating null; the string is then cut to the count
    // GetWindowTextW returns, so an empty caption gives an empty string.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

COLORREF paintedPixel(HWND hwnd, int x, int y) {
    RECT client{};
    ::GetClientRect(hwnd, &client);
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    // The bitmap is made from the screen's DC, not the memory DC, which would give a one-bit
    // bitmap.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    ::ReleaseDC(nullptr, screen);
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    // Black first: what the window leaves unpainted shows as black.
    ::PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
    ::SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    // PRF_CLIENT without PRF_CHILDREN draws only the window's own client area, so its child
    // windows do not cover the pixel.
    const COLORREF pixel = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return pixel;
}

}  // namespace korvalen::win32::test
