/*
 * Draws an owner-drawn push button with an icon and an optional caption beside it, and raises
 * onClick on its clicks. The icon and a grey copy for the disabled state are made once in the
 * constructor at the size iconSide gives, and they are destroyed with the button. onDrawItem
 * paints the face, the border (none on a flat button unless it is pressed or hovered), the icon
 * and caption centred as one group, and the focus rectangle. The window text is kept to the
 * caption or the hint, so a screen reader has a name to read.
 */
#include "controls/speed_button.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/window.h"
#include "platform/font.h"
#include "platform/icons.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

// Beside a caption the picture is this large, at 96 DPI; alone it fills the button but for
// four pixels all round.
constexpr int kIconBesideCaption = 20;
constexpr int kIconMargin = 8;
// Between the picture and the caption.
constexpr int kCaptionGap = 4;

}  // namespace

SpeedButton::SpeedButton(const Parent& parent, std::string name, std::string_view icon,
                         const Place& place, bool flat, std::string_view caption)
    : Button(parent, std::move(name)), iconName_(icon), caption_(caption), flat_(flat) {
    create(L"BUTTON", BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE, 0, place);
    subclass(true);
    // This runs after create because, without a caption, the icon size is read from the client
    // rectangle.
    picture_ = loadIcon(iconName_, iconSide());
    greyPicture_ = greyIcon(picture_, iconSide());
    nameForReaders();
}

SpeedButton::~SpeedButton() {
    if (picture_ != nullptr) {
        ::DestroyIcon(picture_);
    }
    if (greyPicture_ != nullptr) {
        ::DestroyIcon(greyPicture_);
    }
}

int SpeedButton::iconSide() const {
    if (!caption_.empty()) {
        return px(kIconBesideCaption);
    }
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    // The icon fills the shorter side less the margin, and is at least 1 pixel: a 32 by 24 client
    // area with a margin of 8 gives 16.
    return std::max<int>(std::min(client.right, client.bottom) - px(kIconMargin), 1);
}

void SpeedButton::setCaption(std::string_view utf8) {
    caption_ = utf8;
    nameForReaders();
    ::InvalidateRect(hwnd(), nullptr, TRUE);
}

void SpeedButton::nameForReaders() {
    const std::string name = caption_.empty() ? hint() : caption_;
    ::SetWindowTextW(hwnd(), widen(name).c_str());
}

std::optional<LRESULT> SpeedButton::onCommand(WORD code) {
    // The second click of a double click comes as BN_DOUBLECLICKED: a click all the same.
    return notifyWhen(code == BN_CLICKED || code == BN_DOUBLECLICKED, onClick);
}

void SpeedButton::onDrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    RECT area = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    if (!flat_) {
        ::DrawFrameControl(dc, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    } else if (pressed) {
        ::DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
    } else if (isHovered() && !disabled) {
        ::DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    }

    // The picture and the caption beside it, centred together; a pressed button shows them
    // a pixel down and right.
    const int side = picture_ != nullptr ? iconSide() : 0;
    const std::wstring text = widen(caption_);
    const int captionWidth = text.empty() ? 0 : textWidth(window().font(), text);
    // The gap is kept only when both an icon and a caption are drawn.
    const int gap = side > 0 && captionWidth > 0 ? px(kCaptionGap) : 0;
    const int shift = pressed ? 1 : 0;
    // The group is centred: in a 100-pixel-wide button with a 20-pixel icon, a 4-pixel gap and a
    // 40-pixel caption, left is (100 - 20 - 4 - 40) / 2 = 18 from the edge.
    int left = area.left + (area.right - area.left - side - gap - captionWidth) / 2 + shift;
    const int middle = (area.top + area.bottom) / 2 + shift;
    if (side > 0) {
        ::DrawIconEx(dc, left, middle - side / 2, disabled ? greyPicture_ : picture_, side, side, 0,
                     nullptr, DI_NORMAL);
        left += side + gap;
    }
    if (captionWidth > 0) {
        const HGDIOBJ old = ::SelectObject(dc, window().font());
        RECT box{left, area.top + shift, left + captionWidth, area.bottom + shift};
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        ::SelectObject(dc, old);
    }
    // ODS_NOFOCUSRECT is set while the window hides focus cues, so the rectangle shows only after
    // Window's Tab handling clears that state with WM_CHANGEUISTATE.
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT focus = item.rcItem;
        ::InflateRect(&focus, -px(3), -px(3));
        ::DrawFocusRect(dc, &focus);
    }
}

}  // namespace korvalen::win32
