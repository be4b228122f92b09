#include "controls/hints.h"

#include <commctrl.h>

#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

TTTOOLINFOW toolOf(HWND window, HWND control) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

}  // namespace

Hints::~Hints() {
    if (tooltip_ != nullptr && ::IsWindow(tooltip_)) {
        ::DestroyWindow(tooltip_);
    }
}

void Hints::create(HWND window, HFONT font, int maxWidth) {
    window_ = window;
    tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // With a maximum width the tooltip breaks its text at line feeds.
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, maxWidth);
    ::SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, kHintPause);
    ::SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kHintHidePause);
}

void Hints::set(HWND control, std::string_view utf8) {
    TTTOOLINFOW tool = toolOf(window_, control);
    const bool known =
        ::SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
    std::wstring text = widen(utf8);
    tool = toolOf(window_, control);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.lpszText = text.data();
    // An empty hint takes the control's tool away; a control without a tool gets one.
    const UINT message = text.empty() ? TTM_DELTOOLW : known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW;
    if (known || !text.empty()) {
        ::SendMessageW(tooltip_, message, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::string Hints::text(HWND control) const {
    if (tooltip_ == nullptr) {
        return {};
    }
    TTTOOLINFOW tool = toolOf(window_, control);
    if (::SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == FALSE) {
        return {};
    }
    // The tooltip copies the text into a buffer that the caller gives, of no stated size: one
    // as large as any hint may be.
    std::wstring buffer(4096, L'\0');
    tool.lpszText = buffer.data();
    ::SendMessageW(tooltip_, TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&tool));
    return narrow(buffer.c_str());
}

}  // namespace korvalen::win32
