/*
 * Reads the FileVersion string from the executable's Windows version resource through the version
 * API. The first language and code page pair of the translation table chooses the string table,
 * and any failure gives "-".
 */
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/version_block.h"
#include "platform/win32_text.h"

namespace korvalen {

std::string fileVersion(const std::string& executablePath) {
    const std::wstring file = win32::widen(executablePath);
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return "-";
    }
    std::vector<unsigned char> block(size);
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        return "-";
    }
    void* value = nullptr;
    UINT length = 0;
    WORD pair[2];
    if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
        length < sizeof pair) {
        return "-";
    }
    // The first language and code page pair of the table names the string table.
    std::memcpy(pair, value, sizeof pair);
    char key[64];
    std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\FileVersion", pair[0], pair[1]);
    if (!::VerQueryValueW(block.data(), win32::widen(key).c_str(), &value, &length)) {
        return "-";
    }
    const auto* text = static_cast<const wchar_t*>(value);
    // wcsnlen stops at the first NUL and never looks past length characters, so a value with no
    // terminator still ends inside the block.
    return win32::narrow(std::wstring_view(text, ::wcsnlen(text, length)));
}

}  // namespace korvalen
