/*
 * Wraps the system's BUTTON class as push buttons, check boxes and radio buttons. Each one creates
 * its window through Control::create and turns the BN_CLICKED command its parent passes back to it
 * into a callback. MarkButton holds what check boxes and radio buttons share: the checked state,
 * kept by the system and read with BM_GETCHECK, and where the caption starts right of the mark.
 * captionOverflow and CheckBox::captionGap both measure from that start. Radio buttons are created
 * as plain BS_RADIOBUTTON, so RadioButton unchecks its group itself and checks itself when
 * clicked.
 */
#include "controls/buttons.h"

#include <algorithm>

#include "controls/window.h"
#include "platform/font.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

// The caption of a check box or radio button follows its mark and a gap.
constexpr int kMarkGap = 4;
// A push button keeps this much room either side of its caption.
constexpr int kButtonPadding = 4;

}  // namespace

// BM_CLICK makes the system act as if the user clicked, so BN_CLICKED and the callback follow.
// While disabled, a click by the program does nothing, as the user could not click either.
void Button::click() {
    if (isEnabled()) {
        ::SendMessageW(hwnd(), BM_CLICK, 0, 0);
    }
}

bool MarkButton::isChecked() const {
    // Only BST_CHECKED counts, so an indeterminate state reads as unchecked.
    return ::SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

MarkButton::MarkButton(const Parent& parent, std::string name, DWORD style,
                       std::string_view caption, const Place& place)
    : Button(parent, std::move(name)) {
    create(L"BUTTON", style | WS_TABSTOP | WS_VISIBLE, 0, place, caption);
}

void MarkButton::setChecked(bool checked) {
    ::SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int MarkButton::captionLeft() const {
    const int dpi = window().dpi();
    // The mark's width is a system metric at the system DPI, rescaled by MulDiv to the window's
    // DPI before the scaled gap is added. For example, 16 at a system DPI of 96 becomes 24 in a
    // 144-DPI window.
    return ::MulDiv(::GetSystemMetrics(SM_CXMENUCHECK), dpi, systemDpi()) + px(kMarkGap);
}

int MarkButton::captionOverflow() const {
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    // Pixels by which the caption runs past the client's right edge, and 0 when it fits. A caption
    // starting at 20 and 100 wide, in a client 110 wide, overflows by 10.
    return std::max<int>(0, captionLeft() + captionWidth() - client.right);
}

CheckBox::CheckBox(const Parent& parent, std::string name, std::string_view caption,
                   const Place& place, bool checked)
    : MarkButton(parent, std::move(name), BS_AUTOCHECKBOX, caption, place) {
    // The window is created unchecked, so the requested state is applied once it exists.
    setChecked(checked);
}

Place CheckBox::captionGap(int start, int length) const {
    const int dpi = window().dpi();
    // Measured with the button's own font, which Control::create set through WM_SETFONT.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(hwnd(), WM_GETFONT, 0, 0));
    const std::wstring text = widen(caption());
    // A negative start counts as 0, and positions count UTF-16 units of the widened caption. A
    // start past the end gives the whole caption's width as the offset and an empty width.
    const auto from = static_cast<std::size_t>(std::max(start, 0));
    const int left = captionLeft() + textWidth(font, text.substr(0, std::min(from, text.size())));
    const int width =
        textWidth(font, from < text.size() ? text.substr(from, static_cast<std::size_t>(length))
                                           : std::wstring());
    const Place box = place();
    // left and width are pixels at the window's DPI from the button's own edge. They are unscaled
    // to 96 DPI and shifted by the button's place, which is already at 96 DPI in the parent.
    return {box.left + unscaled(left, dpi), box.top, unscaled(width, dpi), box.height};
}

std::optional<LRESULT> CheckBox::onCommand(WORD code) {
    // BS_AUTOCHECKBOX has already flipped the check when BN_CLICKED arrives, so isChecked gives
    // the new state.
    return notifyWhen(code == BN_CLICKED, onClick, isChecked());
}

RadioButton::RadioButton(const Parent& parent, std::string name, std::string_view caption,
                         const Place& place, bool checked)
    // Not an automatic radio button: the system groups those by their stacking, which the
    // window sets as its tables say; the group is the parent's radio buttons instead.
    : MarkButton(parent, std::move(name), BS_RADIOBUTTON, caption, place) {
    setChecked(checked);
}

// The group is every radio button of the window that shares this one's parent window, wherever it
// stands in the stacking. The others are unchecked through BM_SETCHECK directly, not setChecked,
// so nothing recurses.
void RadioButton::setChecked(bool checked) {
    if (checked) {
        for (Control* control : window().controls()) {
            auto* other = dynamic_cast<RadioButton*>(control);
            if (other != nullptr && other != this &&
                ::GetParent(other->hwnd()) == ::GetParent(hwnd())) {
                ::SendMessageW(other->hwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
    }
    MarkButton::setChecked(checked);
}

std::optional<LRESULT> RadioButton::onCommand(WORD code) {
    // A plain radio button does not check itself on a click, so it is checked here. A click on a
    // button already checked skips onCheck, but the command still counts as handled.
    if (code == BN_CLICKED) {
        if (!isChecked()) {
            setChecked(true);
            notify(onCheck);
        }
        return 0;
    }
    return std::nullopt;
}

PushButton::PushButton(const Parent& parent, std::string name, std::string_view caption,
                       const Place& place)
    : Button(parent, std::move(name)) {
    create(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, place, caption);
}

int PushButton::captionOverflow() const {
    // The caption stands between the button's edges, with a little room either side.
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    // Room of kButtonPadding is kept on both sides. A caption 80 wide, with both paddings scaled
    // to 8, overflows a client 85 wide by 3.
    return std::max<int>(0, captionWidth() + px(2 * kButtonPadding) - client.right);
}

std::optional<LRESULT> PushButton::onCommand(WORD code) {
    return notifyWhen(code == BN_CLICKED, onClick);
}

}  // namespace korvalen::win32
