/*
 * Gives every control its window and ties that window back to the object. create makes the child
 * window, stores the object in a window property that Control::of reads, and sets the window's
 * font, an id and the top place in the stacking. Places are kept at 96 DPI, scaled with the owning
 * window's px when set and unscaled when read. Parents pass command, notify, scroll, draw-item and
 * colour messages to reflectToControl, which finds the sending control and calls its virtual
 * handler. subclass installs Control::procedure so a control also sees its own messages and, if
 * asked, the mouse entering and leaving.
 */
#include "controls/control.h"

#include <commctrl.h>

#include <stdexcept>

#include "controls/window.h"
#include "platform/font.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

// The window property that leads from a control's window to its object.
constexpr wchar_t kControlProperty[] = L"Korvalen.Control";

// The control that sent a notification to its parent.
Control* sender(UINT message, LPARAM l) {
    // Each message carries the sender's window in a different place: in lParam for commands,
    // scrolls and colours, in the NMHDR for notifications, and in the DRAWITEMSTRUCT for owner
    // drawing. lParam is 0 for menu commands, accelerators and a window's own scroll bars, and
    // menus being drawn have no window, so each of these gives null.
    switch (message) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return l != 0 ? Control::of(reinterpret_cast<HWND>(l)) : nullptr;
        case WM_NOTIFY:
            return Control::of(reinterpret_cast<const NMHDR*>(l)->hwndFrom);
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            return item->CtlType != ODT_MENU ? Control::of(item->hwndItem) : nullptr;
        }
        default:
            return nullptr;
    }
}

// Where a window stands in its parent's client area, in pixels.
RECT rectInParent(HWND hwnd, HWND parent) {
    // GetWindowRect gives screen coordinates. Mapping both corners into the parent gives the place
    // in its client area.
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

Place unscaled(const RECT& rect, int dpi) {
    // Width and height are taken in pixels before unscaling, so a rect from 30 to 180 becomes
    // unscaled(150, dpi) wide.
    return {unscaled(rect.left, dpi), unscaled(rect.top, dpi),
            unscaled(rect.right - rect.left, dpi), unscaled(rect.bottom - rect.top, dpi)};
}

std::string windowText(HWND hwnd) {
    // The buffer holds one more character for the null. It is then cut to the count GetWindowTextW
    // copied, which is 0 on failure.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

void registerWindowClass(const wchar_t* name, WNDPROC procedure, UINT style, HICON icon) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A class already registered in this module is kept as it is, so later calls with the same
    // name keep the first procedure, style and icon. A failed registration throws
    // std::runtime_error with the system's message.
    if (::GetClassInfoExW(instance, name, &windowClass) != FALSE) {
        return;
    }
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    if (::RegisterClassExW(&windowClass) == 0) {
        throw std::runtime_error("Cannot register the window class " + narrow(name) + ": " +
                                 systemMessage(::GetLastError()));
    }
}

Control::Control(const Parent& parent, std::string name)
    : window_(parent.owningWindow()), parent_(parent.childParent()), name_(std::move(name)) {}

Control* Control::of(HWND hwnd) {
    // Gives null for a null handle and for any window without the property, such as one not made
    // by create.
    return hwnd != nullptr ? static_cast<Control*>(::GetPropW(hwnd, kControlProperty)) : nullptr;
}

// The place, at 96 DPI, is scaled by px. The id is the window's next control id, which WM_COMMAND
// carries.
void Control::create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                     const Place& place, std::string_view text) {
    // Siblings may overlap (a group box covers another), so each paints only what is its own.
    hwnd_ = ::CreateWindowExW(
        extendedStyle, windowClass, widen(text).c_str(), style | WS_CHILD | WS_CLIPSIBLINGS,
        px(place.left), px(place.top), px(place.width), px(place.height), parent_,
        reinterpret_cast<HMENU>(window_.nextControlId()), ::GetModuleHandleW(nullptr), nullptr);
    // On failure nothing is stored and std::runtime_error is thrown. On success the property is
    // set only after creation, so messages sent during it find no object through of().
    if (hwnd_ == nullptr) {
        throw std::runtime_error("Cannot create the control " + name_ + ": " +
                                 systemMessage(::GetLastError()));
    }
    ::SetPropW(hwnd_, kControlProperty, this);
    ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(window_.font()), FALSE);
    // A new child window goes beneath its siblings; the one built last lies on top instead, so
    // that a table lists its controls from the bottom of the stack up.
    raise();
}

int Control::px(int at96) const {
    return window_.px(at96);
}

int Control::captionWidth() const {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    // Measures with the control's own font, or with the window's font when the control reports
    // none.
    return textWidth(font != nullptr ? font : window_.font(), widen(caption()));
}

Place Control::place() const {
    return unscaled(rectInParent(hwnd_, parent_), window_.dpi());
}

void Control::setPlace(const Place& place) {
    // The old place is read before the move, so the repaint covers where the control was.
    RECT old = rectInParent(hwnd_, parent_);
    ::SetWindowPos(hwnd_, nullptr, px(place.left), px(place.top), px(place.width), px(place.height),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // Its old place is painted again, siblings included: on screen under Wine a frame shown
    // beneath a group that moved away kept the group's old picture there.
    ::RedrawWindow(parent_, &old, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // onPlaced runs after both the move and the repaint.
    onPlaced();
}

bool Control::isVisible() const {
    // Reads only this window's own style, so a control inside a hidden container still reads as
    // visible. isReachable checks the whole chain.
    return hasStyle(WS_VISIBLE);
}

void Control::setVisible(bool visible) {
    ::ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::isEnabled() const {
    return ::IsWindowEnabled(hwnd_) != FALSE;
}

void Control::setEnabled(bool enabled) {
    ::EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool Control::isReachable() const {
    // Walks from the control up to the window, leaving the window itself out. Any hidden or
    // disabled window on the way makes the control unreachable. A chain that never meets the
    // window ends at null and counts as reachable.
    for (HWND hwnd = hwnd_; hwnd != nullptr && hwnd != window_.hwnd(); hwnd = ::GetParent(hwnd)) {
        const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
        if ((style & WS_VISIBLE) == 0 || (style & WS_DISABLED) != 0) {
            return false;
        }
    }
    return true;
}

std::string Control::caption() const {
    return windowText(hwnd_);
}

void Control::setCaption(std::string_view utf8) {
    quietly([&] { ::SetWindowTextW(hwnd_, widen(utf8).c_str()); });
}

std::string Control::hint() const {
    return window_.hints().text(hwnd_);
}

void Control::setHint(std::string_view utf8) {
    // The hint is stored by the window's hints under this control's handle, and onHintChanged runs
    // after it is set.
    window_.hints().set(hwnd_, utf8);
    onHintChanged();
}

korvalen::Kind Control::formKind() const {
    // A control with no kind recorded throws std::logic_error rather than giving a default.
    if (!formKind_) {
        throw std::logic_error("the control " + name_ + " is of no kind of the tables");
    }
    return *formKind_;
}

// With SWP_NOMOVE and SWP_NOSIZE only the stacking changes, and nothing is activated.
void Control::raise() {
    ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::lower() {
    ::SetWindowPos(hwnd_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::subclass(bool trackMouse) {
    // The flag is set before the subclass is installed, so the first mouse message already sees
    // it.
    tracksMouse_ = trackMouse;
    ::SetWindowSubclass(hwnd_, &Control::procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK Control::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                    DWORD_PTR data) {
    auto* self = reinterpret_cast<Control*>(data);
    // hovered_ makes the first move after an entry ask for one WM_MOUSELEAVE and report the hover.
    // After the leave is reported, the next move asks again.
    if (message == WM_MOUSEMOVE && self->tracksMouse_ && !self->hovered_) {
        self->hovered_ = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
        ::TrackMouseEvent(&track);
        self->onHover(true);
    } else if (message == WM_MOUSELEAVE && self->tracksMouse_) {
        self->hovered_ = false;
        self->onHover(false);
    } else if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hwnd, &Control::procedure, 0);
    }
    // onMessage sees every message, including those handled above. A value it returns ends
    // handling without the default.
    if (const std::optional<LRESULT> handled = self->onMessage(message, w, l)) {
        return *handled;
    }
    return ::DefSubclassProc(hwnd, message, w, l);
}

std::optional<LRESULT> Control::onColour(HDC dc) {
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    ::SetTextColor(dc, textColour());
    // The brush returned to a WM_CTLCOLOR message paints the control's background. A system colour
    // brush needs no freeing.
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
}

bool reflectToControl(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
    Control* control = sender(message, l);
    if (control == nullptr) {
        // Parts of controls that are no control of ours stand on the face of their parent.
        if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) {
            return false;
        }
        ::SetBkColor(reinterpret_cast<HDC>(w), ::GetSysColor(COLOR_BTNFACE));
        result = reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }
    std::optional<LRESULT> handled;
    switch (message) {
        case WM_COMMAND:
            // HIWORD of wParam is the notification code, and LOWORD is the control's id.
            handled = control->onCommand(HIWORD(w));
            break;
        case WM_NOTIFY:
            handled = control->onNotify(*reinterpret_cast<NMHDR*>(l));
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            control->onScroll(LOWORD(w));
            handled = 0;
            break;
        case WM_DRAWITEM:
            control->onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            // TRUE tells the system the item has been drawn.
            handled = TRUE;
            break;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // Edits and lists keep the system's window colours.
            break;
        default:
            // Only WM_CTLCOLORSTATIC and WM_CTLCOLORBTN reach here.
            handled = control->onColour(reinterpret_cast<HDC>(w));
            break;
    }
    // When nothing handled the message, including every edit and list box colour message, false
    // lets the caller fall back to its default procedure.
    if (!handled) {
        return false;
    }
    result = *handled;
    return true;
}

}  // namespace korvalen::win32
