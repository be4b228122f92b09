// The Windows program: the window, and the message loop until it is closed.
#include <windows.h>

#include <exception>

#include "forms/application.h"
#include "forms/preview.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        korvalen::win32::Application application;
        korvalen::win32::SystemDialogs dialogs;
        korvalen::win32::SystemShell shell;
        korvalen::win32::Preview preview(dialogs, shell);
        preview.mainWindow().show();
        return application.run();
    } catch (const std::exception& exception) {
        korvalen::win32::showException(&exception);
    } catch (...) {
        korvalen::win32::showException(nullptr);
    }
    return 1;
}
