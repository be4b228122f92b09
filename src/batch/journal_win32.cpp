/*
 * Keeps the Windows journal as one file in the user's temporary folder, named from hexHash of the
 * batch and its working folder. The handle stays open from construction until close() or
 * destruction. Each method does nothing when the file could not be opened, so the run goes on
 * without a record.
 */
#include <windows.h>

#include "journal.h"
#include "platform/win32_text.h"

namespace korvalen::batch {

Journal::Journal(std::string_view batch, const std::string& folder) {
    wchar_t temporary[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temporary);
    // A zero length means the call failed; a length above MAX_PATH means the buffer was too small.
    if (length == 0 || length > MAX_PATH) {
        return;
    }
    const std::wstring path =
        temporary + win32::widen("korvalen-journal-" + hexHash(batch, folder));
    // OPEN_ALWAYS reopens a journal that a killed run left behind, so leftOver can read it; other
    // processes may only read the file while it is open.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        path_ = win32::narrow(path);
        file_ = file;
    }
}

Journal::~Journal() {
    if (file_ != nullptr) {
        ::CloseHandle(file_);
    }
}

std::string Journal::readAndClear() {
    std::string text;
    if (file_ == nullptr) {
        return text;
    }
    ::SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
    char buffer[65536];
    DWORD got = 0;
    // Reads the whole file, then moves back to the start, where SetEndOfFile truncates it to
    // nothing.
    while (::ReadFile(file_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        text.append(buffer, got);
    }
    ::SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file_);
    return text;
}

bool Journal::stillThere(const std::string& file) {
    const DWORD attributes = ::GetFileAttributesW(win32::widen(file).c_str());
    // Folders and reparse points, such as links, do not count as still there.
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

void Journal::write(const std::string& record) {
    if (file_ != nullptr) {
        ::SetFilePointer(file_, 0, nullptr, FILE_END);
        // Each record is appended at the end of the file, after whatever is already in it.
        DWORD written = 0;
        ::WriteFile(file_, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    }
}

void Journal::close() {
    if (file_ != nullptr) {
        ::CloseHandle(file_);
        // file_ is cleared before the delete, so the destructor does not close the handle a second
        // time.
        file_ = nullptr;
        ::DeleteFileW(win32::widen(path_).c_str());
    }
}

}  // namespace korvalen::batch
