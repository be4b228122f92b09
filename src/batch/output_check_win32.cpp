/*
 * Gives the output checks the same answers as on POSIX through Win32 calls, turning each UTF-8
 * path into a wide string first. Files are opened with every share mode, so a file that another
 * process holds open can still be looked at. Each handle is closed before returning. A failed call
 * yields an empty or false answer.
 */
#include <windows.h>

#include "output_check.h"
#include "platform/win32_text.h"

namespace korvalen::batch {
namespace {

std::uint64_t joined(DWORD high, DWORD low) {
    // Joins two 32-bit halves into one value: high 1 and low 5 give 2^32 + 5.
    return static_cast<std::uint64_t>(high) << 32 | low;
}

}  // namespace

FileState stateOf(const std::string& path) {
    FileState state;
    // Attributes only: a file another process writes can be asked all the same.
    const HANDLE file = ::CreateFileW(win32::widen(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Only FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened here; a path that cannot be opened
    // reads as not existing.
    if (file == INVALID_HANDLE_VALUE) {
        return state;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(file, &info)) {
        state.exists = true;
        state.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // A console, pipe or other device opened by name has a file type other than
        // FILE_TYPE_DISK, so it is not regular.
        state.regular = !state.folder && ::GetFileType(file) == FILE_TYPE_DISK;
        state.size = joined(info.nFileSizeHigh, info.nFileSizeLow);
        // The write time is one 64-bit value, so the fourth slot stays 0.
        state.version = {
            info.dwVolumeSerialNumber, joined(info.nFileIndexHigh, info.nFileIndexLow),
            joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime), 0};
    }
    ::CloseHandle(file);
    return state;
}

std::string folderOf(const std::string& path) {
    // Both separators count: "C:\a" gives "C:\", "C:\x\a" gives "C:\x", and "a" gives ".".
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) {
        return ".";
    }
    // The root of a drive keeps its backslash: "C:\".
    return slash > 0 && path[slash - 1] == ':' ? path.substr(0, slash + 1) : path.substr(0, slash);
}

std::string headOf(const std::string& path, std::size_t most) {
    const HANDLE file = ::CreateFileW(win32::widen(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string bytes(most, '\0');
    std::size_t got = 0;
    DWORD n = 0;
    // Reading stops when most bytes are in, when ReadFile fails, or at the end of the file, where
    // n is 0.
    while (got < most &&
           ::ReadFile(file, bytes.data() + got, static_cast<DWORD>(most - got), &n, nullptr) &&
           n > 0) {
        got += n;
    }
    ::CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

bool diskFull(const std::string& path) {
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    // The path itself is asked when it is a folder, else its folder; a backslash is added so that
    // the call gets a folder name.
    const std::wstring folder = win32::widen(stateOf(path).folder ? path : folderOf(path)) + L"\\";
    // As on POSIX, available counts only the space open to the calling user, and a volume of size
    // 0 never counts as full.
    return ::GetDiskFreeSpaceExW(folder.c_str(), &available, &total, nullptr) &&
           total.QuadPart > 0 && available.QuadPart == 0;
}

}  // namespace korvalen::batch
