/*
 * Holds three controls built on the system's static class. Label may widen itself to fit its
 * caption, gives its own text colour, swaps between the window's plain and underlined fonts, and
 * reports clicks and hovering. Bevel and Picture are owner-drawn, so the parent's WM_DRAWITEM
 * reaches their onDrawItem.
 */
#include "controls/label.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/window.h"
#include "platform/font.h"
#include "platform/icons.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

// Left, and any value outside the three cases, falls through to the no-wrap left style, so the
// caption keeps to one line.
DWORD alignStyle(Label::Align align) {
    switch (align) {
        case Label::Align::Center:
            return SS_CENTER;
        case Label::Align::Right:
            return SS_RIGHT;
        case Label::Align::Left:
            break;
    }
    return SS_LEFTNOWORDWRAP;
}

}  // namespace

Label::Label(const Parent& parent, std::string name, std::string_view caption, const Place& place,
             Align align, bool autoSize)
    : Control(parent, std::move(name)), autoSize_(autoSize) {
    // & shows as it is: no caption of the window marks an accelerator.
    create(WC_STATICW, alignStyle(align) | SS_NOPREFIX | SS_NOTIFY | WS_VISIBLE, 0, place, caption);
    // Mouse tracking feeds onHover, which raises onMouseEnter and onMouseLeave. The subclass also
    // lets onMessage answer WM_SETCURSOR.
    subclass(true);
    // Run here so that a caption given at creation widens the label too, not only later setCaption
    // calls.
    fitCaption();
}

// Overridden so that captions the program sets later are refitted as well.
void Label::setCaption(std::string_view utf8) {
    Control::setCaption(utf8);
    fitCaption();
}

void Label::fitCaption() {
    if (!autoSize_) {
        return;
    }
    // The label only grows. With a client width of 80 and a caption 95 wide, the overflow is 15
    // and the window becomes 15 pixels wider. A shorter caption later leaves it at that width.
    if (const int overflow = captionOverflow(); overflow > 0) {
        RECT rect{};
        ::GetWindowRect(hwnd(), &rect);
        ::SetWindowPos(hwnd(), nullptr, 0, 0, rect.right - rect.left + overflow,
                       rect.bottom - rect.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int Label::captionOverflow() const {
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    // A client rectangle always starts at 0, so right is the client width.
    return std::max<int>(0, captionWidth() - client.right);
}

// Nothing is sent to the control: the new colour is read through textColour when the label next
// paints, and erasing the whole area forces that repaint.
void Label::setFontColour(FontColour colour) {
    colour_ = colour;
    ::InvalidateRect(hwnd(), nullptr, TRUE);
}

// Both fonts come from the window, so the label only borrows them. The TRUE argument redraws at
// once.
void Label::setUnderlined(bool underlined) {
    underlined_ = underlined;
    ::SendMessageW(
        hwnd(), WM_SETFONT,
        reinterpret_cast<WPARAM>(underlined ? window().underlinedFont() : window().font()), TRUE);
}

std::optional<LRESULT> Label::onCommand(WORD code) {
    // The label sends STN_CLICKED only because it was created with SS_NOTIFY.
    return notifyWhen(code == STN_CLICKED, onClick);
}

std::optional<LRESULT> Label::onMessage(UINT message, WPARAM, LPARAM) {
    // Answering WM_SETCURSOR with TRUE keeps the system from putting back its class cursor.
    if (message == WM_SETCURSOR && handCursor_) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return std::nullopt;
}

Bevel::Bevel(const Parent& parent, std::string name, const Place& place, bool vertical)
    : Control(parent, std::move(name)), vertical_(vertical) {
    create(WC_STATICW, SS_OWNERDRAW | WS_VISIBLE, 0, place);
}

void Bevel::onDrawItem(const DRAWITEMSTRUCT& item) {
    // The face colour is painted first, since an owner-drawn static draws none of its own. Then an
    // etched line goes along the left edge for a vertical bevel, or the bottom edge otherwise.
    RECT area = item.rcItem;
    ::FillRect(item.hDC, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawEdge(item.hDC, &area, EDGE_ETCHED, vertical_ ? BF_LEFT : BF_BOTTOM);
}

Picture::Picture(const Parent& parent, std::string name, std::string_view image, const Place& place)
    : Control(parent, std::move(name)), bitmap_(loadBitmap(image)) {
    create(WC_STATICW, SS_OWNERDRAW | WS_VISIBLE, 0, place);
}

Picture::~Picture() {
    if (bitmap_ != nullptr) {
        ::DeleteObject(bitmap_);
    }
}

void Picture::onDrawItem(const DRAWITEMSTRUCT& item) {
    RECT area = item.rcItem;
    // A picture wider than its parent's client area is drawn whole within the part that shows.
    const HWND parent = ::GetParent(hwnd());
    // The parent's client rectangle is mapped into the picture's coordinates. For a picture at x
    // 300, 200 wide, in a client area 400 wide, the mapped right edge is 100, so the whole bitmap
    // is squeezed into those 100 pixels.
    RECT client{};
    ::GetClientRect(parent, &client);
    ::MapWindowPoints(parent, hwnd(), reinterpret_cast<POINT*>(&client), 2);
    area.right = std::min(area.right, client.right);
    if (bitmap_ == nullptr) {
        ::FillRect(item.hDC, &area, ::GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    // The bitmap's own size is the source rectangle, so the image is stretched or shrunk to fill
    // the area.
    BITMAP size{};
    ::GetObjectW(bitmap_, sizeof size, &size);
    const HDC source = ::CreateCompatibleDC(item.hDC);
    // The previous object is selected back before the memory DC is deleted, so the bitmap is not
    // left selected into a DC that is going away.
    const HGDIOBJ old = ::SelectObject(source, bitmap_);
    ::SetStretchBltMode(item.hDC, HALFTONE);
    ::SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    ::StretchBlt(item.hDC, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

}  // namespace korvalen::win32
