#include "platform/errors.h"

#include <windows.h>

#include <utility>

#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

ExceptionDisplay& display() {
    static ExceptionDisplay instance;
    return instance;
}

}  // namespace

void showException(const std::exception* exception) {
    if (display()) {
        display()(exception);
        return;
    }
    // Over the window the user works in, so that it stays modal to it.
    const std::wstring text = exception != nullptr ? widen(exception->what()) : std::wstring();
    ::MessageBoxW(::GetActiveWindow(), text.c_str(), widen(kApplicationTitle).c_str(),
                  MB_OK | MB_ICONSTOP);
}

ExceptionDisplay setExceptionDisplay(ExceptionDisplay replacement) {
    return std::exchange(display(), std::move(replacement));
}

}  // namespace korvalen::win32
