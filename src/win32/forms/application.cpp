/*
 * Readies the thread for windows and runs its message loop. The constructor starts OLE and
 * registers the common-control classes, and the destructor stops OLE only if it started; run
 * dispatches each message to the windows until the quit message.
 */
#include "forms/application.h"

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "controls/window.h"

namespace korvalen::win32 {

Application::Application() : ole_(SUCCEEDED(::OleInitialize(nullptr))) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES |
                                                       ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                       ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
}

Application::~Application() {
    if (ole_) {
        ::OleUninitialize();
    }
}

int Application::run() {
    // GetMessageW answers 0 for WM_QUIT and -1 for a failure.
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatchToWindows(message);
    }
    // After WM_QUIT, wParam holds the code that was given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

}  // namespace korvalen::win32
