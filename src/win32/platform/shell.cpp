/*
 * Widens the UTF-8 target to UTF-16 for ShellExecuteW and discards the call's result.
 */
#include "platform/shell.h"

#include <shellapi.h>

#include "platform/win32_text.h"

namespace korvalen::win32 {

void SystemShell::open(HWND owner, const wchar_t* verb, std::string_view target, int show) {
    ::ShellExecuteW(owner, verb, widen(target).c_str(), nullptr, nullptr, show);
}

}  // namespace korvalen::win32
