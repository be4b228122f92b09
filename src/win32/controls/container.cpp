/*
 * Implements Container as a window class of its own. As a group box it paints an etched frame and
 * its caption; as a tab sheet it shows only the class's button-face background. Its procedure
 * first passes child notifications back to their controls through reflectToControl. It keeps the
 * font given by WM_SETFONT for painting, and repaints everything when its text or enabled state
 * changes. A tab sheet's caption is copied onto its page control's tab, found by the sheet's
 * position among the page control's sheets.
 */
#include "controls/container.h"

#include <algorithm>
#include <stdexcept>

#include "controls/page_control.h"
#include "controls/window.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

// registerWindowClass skips a class already registered, so each Container after the first reuses
// this one.
constexpr wchar_t kContainerClass[] = L"KorvalenContainer";
// Where a group box's caption begins, at 96 DPI.
constexpr int kCaptionLeft = 8;

}  // namespace

Container::Container(const Parent& parent, std::string name, std::string_view caption,
                     const Place& place, Look look)
    : Control(parent, std::move(name)), look_(look) {
    // CS_HREDRAW and CS_VREDRAW repaint the whole window on a resize, as the frame is drawn from
    // the full client rectangle.
    registerWindowClass(kContainerClass, &Container::procedure, CS_HREDRAW | CS_VREDRAW);
    // The controls inside take part in the window's Tab and dialog keys as its own.
    create(kContainerClass, WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, place, caption);
}

void Container::setCaption(std::string_view utf8) {
    Control::setCaption(utf8);
    // The tab is changed only when the parent window is a PageControl and this container is one of
    // its sheets. The sheet's index there is the tab's index.
    if (auto* pages = dynamic_cast<PageControl*>(Control::of(::GetParent(hwnd())))) {
        const std::vector<Container*>& sheets = pages->sheets();
        const auto at = std::find(sheets.begin(), sheets.end(), this);
        if (at != sheets.end()) {
            pages->setTabCaption(static_cast<int>(at - sheets.begin()), utf8);
        }
    }
}

int Container::captionOverflow() const {
    if (look_ != Look::GroupBox) {
        return 0;
    }
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    // The caption needs kCaptionLeft of room on each side. With that scaled to 8, a caption 100
    // wide in a client 110 wide overflows by 6.
    return std::max<int>(0, px(kCaptionLeft) + captionWidth() + px(kCaptionLeft) - client.right);
}

void Container::paint(HDC dc) const {
    if (look_ != Look::GroupBox) {
        return;
    }
    // Uses the font from WM_SETFONT, falling back to the window's font. The old object is selected
    // back at the end, so the DC is left as it was found.
    const HGDIOBJ old = ::SelectObject(dc, font_ != nullptr ? font_ : window().font());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    RECT frame{};
    ::GetClientRect(hwnd(), &frame);
    // The frame's top edge runs through the middle of the caption.
    frame.top = metrics.tmHeight / 2;
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring text = widen(caption());
    if (!text.empty()) {
        // With DT_CALCRECT, DrawTextW only widens area to fit the caption and draws nothing.
        // ExtTextOutW with ETO_OPAQUE then fills the widened area, hiding the frame line under the
        // caption, and draws the text at its first left edge.
        RECT area{px(kCaptionLeft), 0, 0, metrics.tmHeight};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                    DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        // A blank either side of the caption, where the frame line breaks off.
        ::InflateRect(&area, px(2), 0);
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
        ::SetTextColor(
            dc, ::GetSysColor(::IsWindowEnabled(hwnd()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        ::ExtTextOutW(dc, area.left + px(2), area.top, ETO_OPAQUE, &area, text.c_str(),
                      static_cast<UINT>(text.size()), nullptr);
    }
    ::SelectObject(dc, old);
}

LRESULT CALLBACK Container::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // Messages sent while CreateWindowExW runs come before Control::create sets the property, so
    // they go to DefWindowProcW.
    auto* self = dynamic_cast<Container*>(Control::of(hwnd));
    if (self == nullptr) {
        return ::DefWindowProcW(hwnd, message, w, l);
    }
    LRESULT result = 0;
    // Notifications from the children go to their own controls before this window handles anything
    // itself.
    if (reflectToControl(message, w, l, result)) {
        return result;
    }
    switch (message) {
        case WM_SETFONT:
            // DefWindowProcW keeps no font for this class, so it is kept here and given back by
            // WM_GETFONT, which captionWidth reads.
            self->font_ = reinterpret_cast<HFONT>(w);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(self->font_);
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(hwnd, &paint);
            self->paint(dc);
            ::EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            // WM_PRINTCLIENT draws the same picture into a DC the sender supplies.
            self->paint(reinterpret_cast<HDC>(w));
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default runs first so the new text or state is in place, then the whole window
            // is erased and repainted.
            const LRESULT done = ::DefWindowProcW(hwnd, message, w, l);
            ::InvalidateRect(hwnd, nullptr, TRUE);
            return done;
        }
        default:
            return ::DefWindowProcW(hwnd, message, w, l);
    }
}

}  // namespace korvalen::win32
