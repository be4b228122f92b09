#pragma once

#include <string>
#include <string_view>

namespace korvalen::win32 {

// UTF-8 text as the wide-character Windows functions take it; broken sequences become U+FFFD.
std::wstring widen(std::string_view utf8);

// Wide text from the Windows functions as the program's UTF-8.
std::string narrow(std::wstring_view utf16);

// The system's text for an error code, without its closing line break.
std::string systemMessage(unsigned long error);

}  // namespace korvalen::win32
