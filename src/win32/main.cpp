// The Windows program: the main window and the message loop.
#include <windows.h>

#include "forms/application.h"
#include "forms/window.h"
#include "platform/errors.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        korvalen::win32::Application application;
        korvalen::win32::Window window({.name = "MainForm",
                                        .title = korvalen::win32::kApplicationTitle,
                                        .width = 645,
                                        .height = 423,
                                        .endsProgram = true});
        window.show();
        return application.run();
    } catch (const std::exception& exception) {
        korvalen::win32::showException(&exception);
    } catch (...) {
        korvalen::win32::showException(nullptr);
    }
    return 1;
}
