#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <climits>

#include "platform/host.h"
#include "platform/win32_text.h"

namespace korvalen {
namespace {

using win32::narrow;
using win32::widen;

constexpr DWORD kNoAttributes = ~DWORD{0};  // what GetFileAttributesW returns on failure

[[noreturn]] void throwWriteError(const std::string& path, DWORD error) {
    throw FileWriteError("Cannot create file \"" + path + "\". " + win32::systemMessage(error));
}

// A file of a new name beside path, opened for writing; the name goes to temporary.
HANDLE createBeside(const std::wstring& path, std::wstring& temporary) {
    static std::atomic<unsigned> counter{0};
    while (true) {
        temporary = path + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                    std::to_wstring(++counter) + L".tmp";
        const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
}

// Whether a file can be made in the folder now: the one answer that counts on a system whose
// rights are in access lists (Program Files for a user who is no administrator).
bool canWriteIn(const std::string& folder) {
    std::wstring probe;
    const HANDLE file = createBeside(widen(folder + "korvalen-write-probe"), probe);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    ::DeleteFileW(probe.c_str());
    return true;
}

// The user's local application data, %LOCALAPPDATA%, without a trailing separator; empty when
// the system knows none.
std::wstring localAppData() {
    if (const DWORD size = ::GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0); size > 1) {
        std::wstring value(size, L'\0');
        value.resize(::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
        return value;
    }
    wchar_t* path = nullptr;
    std::wstring value;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path))) {
        value = path;
    }
    ::CoTaskMemFree(path);
    return value;
}

}  // namespace

std::string executablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    while (true) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return narrow(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Windows knows only the program folder: no folder of the user's, no PATH look-up.
std::string SystemHost::userFolder() const {
    return {};
}

std::string SystemHost::searchPath() const {
    return {};
}

std::string SystemHost::batchFolder() {
    const bool forAllUsers = fileExists(programFolder_ + std::string(kSystemInstallMarker));
    if (!forAllUsers && canWriteIn(programFolder_)) {
        return programFolder_;
    }
    const std::wstring data = localAppData();
    if (data.empty()) {
        // Nowhere else to go: the write in the program folder fails, naming the file.
        return programFolder_;
    }
    const std::wstring folder = data + L"\\Korvalen";
    if (!::CreateDirectoryW(folder.c_str(), nullptr)) {
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(folder.c_str());
        if (error != ERROR_ALREADY_EXISTS || attributes == kNoAttributes ||
            (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            throw FileWriteError("Cannot create folder \"" + narrow(folder) + "\". " +
                                 win32::systemMessage(error));
        }
    }
    return narrow(folder) + "\\";
}

FolderCheck SystemHost::checkUserPath(const std::string&, PathKind) const {
    return {};
}

bool SystemHost::isRunnable(const std::string& path) const {
    return fileExists(path);
}

bool SystemHost::fileExists(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
    return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void SystemHost::setAttributes(const std::string& path, FileAttributes attributes) {
    ::SetFileAttributesW(widen(path).c_str(), attributes == FileAttributes::Hidden
                                                  ? FILE_ATTRIBUTE_HIDDEN
                                                  : FILE_ATTRIBUTE_NORMAL);
}

void SystemHost::writeFile(const std::string& path, const std::string& bytes) {
    // Written beside the target and moved over it: a batch that still runs keeps its file,
    // and a failed write leaves the old file whole.
    const std::wstring target = widen(path);
    std::wstring temporary;
    const HANDLE file = createBeside(target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        throwWriteError(path, ::GetLastError());
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        DWORD done = 0;
        if (!::WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(file);
            ::DeleteFileW(temporary.c_str());
            throwWriteError(path, error != ERROR_SUCCESS ? error : ERROR_DISK_FULL);
        }
        written += done;
    }
    if (!::CloseHandle(file) ||
        !::MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(temporary.c_str());
        throwWriteError(path, error);
    }
}

void SystemHost::launch(const std::string& path, ShowCommand show) {
    // The runner beside the program; without it the command interpreter runs the batch.
    const std::string runner = programFolder_ + std::string(kRunnerName) + ".exe";
    const WindowsLaunch how = windowsLaunch(path, fileExists(runner) ? runner : std::string());
    const std::wstring parameters = widen(how.parameters);
    ::ShellExecuteW(nullptr, L"open", widen(how.file).c_str(),
                    parameters.empty() ? nullptr : parameters.c_str(), nullptr,
                    static_cast<int>(show));
}

std::optional<std::string> SystemHost::toBatchCodePage(std::string_view utf8) const {
    if (utf8.empty()) {
        return std::string();
    }
    // A system whose ANSI code page is UTF-8 reads the text as it is.
    if (::GetACP() == CP_UTF8) {
        return std::string(utf8);
    }
    if (utf8.size() > INT_MAX) {
        return std::nullopt;
    }
    const int size = static_cast<int>(utf8.size());
    const int wideLength =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (wideLength == 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(),
                          wideLength);
    // Without best fit a character outside the code page is not swapped for a look-alike
    // (é for e), which would name another file; it marks the text as unrepresentable.
    BOOL usedDefault = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                             nullptr, 0, nullptr, &usedDefault);
    if (length == 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, bytes.data(),
                          length, nullptr, &usedDefault);
    if (usedDefault) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace korvalen
