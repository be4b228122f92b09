// The Windows program: the main window, and the message loop until it is closed.
#include <windows.h>

#include "forms/application.h"
#include "forms/main_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/shell.h"
#include "tables/window_seams.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Stays 1 unless application.run returns and sets it.
    int exitCode = 1;
    korvalen::win32::runGuarded([&] {
        korvalen::win32::Application application;
        korvalen::win32::SystemDialogs dialogs;
        korvalen::win32::SystemShell shell;
        // Declaration order makes dialogs, shell and host outlive seams and window, which refer to
        // them.
        korvalen::win32::WindowSeams seams(dialogs, shell);
        korvalen::SystemHost host;
        korvalen::win32::MainWindow window(host, seams);
        // The owner can be set only once the main window has its handle.
        seams.setOwner(window.window().hwnd());
        window.window().show();
        exitCode = application.run();
    });
    return exitCode;
}
