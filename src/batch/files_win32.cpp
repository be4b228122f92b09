/*
 * Windows file helpers for the batch runner: resolving and comparing paths, and taking back what a
 * failed line left. noteFiles records each named file's size and last write time before a line
 * runs. takeBackFiles compares against that record afterwards: it deletes files that are new both
 * to the line and to the batch, and reports files that existed and changed as possibly incomplete.
 * identityKeysOf gives the keys by which two spellings of one file are recognised, with upper()
 * making names compare without regard to case. systemMessage turns error codes into text for the
 * notes.
 */
#include "files_win32.h"

#include <algorithm>

#include "console_win32.h"

namespace korvalen::batch {
namespace {

// Upper-cases with the invariant locale, one unit for one unit; if the mapping fails or yields
// another length, the text is returned unchanged.
std::wstring upper(const std::wstring& text) {
    if (text.empty()) {
        return text;
    }
    std::wstring result(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(), size, result.data(),
                        size, nullptr, nullptr, 0) != size) {
        return text;
    }
    return result;
}

std::wstring longPathOf(const std::wstring& path) {
    // The first call asks for the needed size, counting the NUL; the second returns the length
    // without it. A result that is not below that size means the buffer no longer fits and gives
    // an empty string, as does a path that does not exist.
    const DWORD length = ::GetLongPathNameW(path.c_str(), nullptr, 0);
    if (length == 0) {
        return {};
    }
    std::wstring result(length, L'\0');
    const DWORD written = ::GetLongPathNameW(path.c_str(), result.data(), length);
    if (written == 0 || written >= length) {
        return {};
    }
    result.resize(written);
    return result;
}

bool readState(const std::wstring& path, NotedFile& file) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A folder gives false here, so takeBackFiles skips it and never deletes it.
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    // Joins the two 32-bit halves: a high part of 1 and a low part of 5 give 4294967301 bytes.
    file.size = static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    file.written = data.ftLastWriteTime;
    return true;
}

bool exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

std::string systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // With no text from the system, the message stays empty and the error number is used below.
    std::wstring message(text != nullptr ? text : L"", length);
    ::LocalFree(text);
    // Strips a trailing line break, blanks and the closing dot, so the message ends at its last
    // word.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    if (message.empty()) {
        return "error " + std::to_string(error);
    }
    return win32::narrow(message);
}

std::wstring fullPathOf(const std::wstring& name) {
    // Queries the size and then fills the buffer; on any failure the name is returned as given.
    const DWORD length = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (length == 0) {
        return name;
    }
    std::wstring result(length, L'\0');
    const DWORD written = ::GetFullPathNameW(name.c_str(), length, result.data(), nullptr);
    if (written == 0 || written >= length) {
        return name;
    }
    result.resize(written);
    return result;
}

bool isFileWord(const std::wstring& word) {
    // A separator or a drive colon makes the word a file at once, even when it starts with a dash.
    if (word.find_first_of(L"\\/:") != std::wstring::npos) {
        return true;
    }
    // A word with no dot, or one that starts with a dash, is not a file; out.wav is one, but 2.5,
    // made of digits and dots only, is not.
    if (word.empty() || word.front() == L'-' || word.find(L'.') == std::wstring::npos) {
        return false;
    }
    return !std::all_of(word.begin(), word.end(),
                        [](wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'.'; });
}

std::vector<std::string> identityKeysOf(const std::wstring& fullPath) {
    std::vector<std::string> keys;
    std::wstring longName = longPathOf(fullPath);
    // GetLongPathName fails for a file that does not exist yet, so the existing folder is made
    // long and the last part is appended as given.
    if (longName.empty()) {
        const std::size_t slash = fullPath.find_last_of(L'\\');
        if (slash != std::wstring::npos) {
            const std::wstring folder = longPathOf(fullPath.substr(0, slash + 1));
            if (!folder.empty()) {
                longName = folder;
                if (longName.back() != L'\\') {
                    longName += L'\\';
                }
                longName += fullPath.substr(slash + 1);
            }
        }
    }
    if (longName.empty()) {
        longName = fullPath;
    }
    // The name key is always added, and it is upper-cased so that names differing only in case
    // match.
    keys.push_back("name:" + win32::narrow(upper(longName)));
    // Opens with no access rights and every share mode, only to read the file index; backup
    // semantics lets a folder open too.
    const HANDLE file =
        ::CreateFileW(fullPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileInformationByHandle(file, &info)) {
            // The volume serial together with the 64-bit file index picks out the same file under
            // any of its names.
            keys.push_back("file:" + std::to_string(info.dwVolumeSerialNumber) + ":" +
                           std::to_string(static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 |
                                          info.nFileIndexLow));
        }
        ::CloseHandle(file);
    }
    return keys;
}

std::vector<NotedFile> noteFiles(const std::vector<std::wstring>& paths) {
    std::vector<NotedFile> files;
    files.reserve(paths.size());
    for (const std::wstring& path : paths) {
        NotedFile file;
        file.path = path;
        // A path that exists but whose size and time cannot be read, such as a folder, still
        // counts as existing.
        file.existed = readState(path, file) || exists(path);
        files.push_back(file);
    }
    return files;
}

std::vector<FileNote> takeBackFiles(const std::vector<NotedFile>& files,
                                    const std::unordered_set<std::wstring>& existedBefore) {
    std::vector<FileNote> notes;
    for (const NotedFile& file : files) {
        NotedFile now;
        // A file that is gone now, or is a folder, needs nothing done.
        if (!readState(file.path, now)) {
            continue;
        }
        if (!file.existed) {
            // The batch-wide set is looked up with upper-cased paths, so it must hold them
            // upper-cased; a file found there existed before the batch and is left alone.
            if (existedBefore.contains(upper(file.path))) {
                continue;
            }
            FileNote note;
            note.path = win32::narrow(file.path);
            if (::DeleteFileW(file.path.c_str())) {
                note.kind = FileNote::Kind::Removed;
            } else {
                note.kind = FileNote::Kind::NotRemoved;
                note.reason = systemMessage(::GetLastError());
            }
            notes.push_back(note);
        } else if (now.size != file.size || ::CompareFileTime(&now.written, &file.written) != 0) {
            notes.push_back({FileNote::Kind::MayBeIncomplete, win32::narrow(file.path), {}});
        }
    }
    return notes;
}

}  // namespace korvalen::batch
