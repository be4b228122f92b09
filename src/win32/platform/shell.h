#pragma once

#include <windows.h>

#include <string_view>

namespace korvalen::win32 {

// Hands web pages and mail links to the programs the user chose for them. The program asks
// the shell; tests record instead (tests/support/win32/recording_shell.h).
class Shell {
  public:
    virtual ~Shell() = default;
    // Asks the shell to perform verb (its default operation when null) on target (UTF-8), with
    // no parameters and no working folder, showing the program that opens it with the show
    // command given (SW_SHOW, SW_SHOWNORMAL). owner may be null. The shell's result is not
    // examined: a link with no program for it opens nothing, silently.
    virtual void open(HWND owner, const wchar_t* verb, std::string_view target, int show) = 0;
};

// The system's shell (ShellExecuteW).
class SystemShell : public Shell {
  public:
    void open(HWND owner, const wchar_t* verb, std::string_view target, int show) override;
};

}  // namespace korvalen::win32
