#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "line_files.h"

namespace korvalen::batch {

// The system's message for an error code, without its line break.
std::string systemMessage(DWORD error);

// The full path of a name as the system resolves it: against the current folder, `/` read as
// `\`, `.` and `..` taken, and a trailing dot or blank of the last part dropped.
std::wstring fullPathOf(const std::wstring& name);

// Whether a word after the program names a file: one that holds a folder separator or a
// drive, or one without a leading dash that holds a dot and is not a number.
bool isFileWord(const std::wstring& word);

// The keys under which a file is one and the same however it is named: its full long name
// (short 8.3 parts made long) in upper case, as the file system compares names, and for a file
// that exists, its volume serial and file index.
std::vector<std::string> identityKeysOf(const std::wstring& fullPath);

// A file a line names, as it was when the line started.
struct NotedFile {
    std::wstring path;
    bool existed = false;
    std::uint64_t size = 0;
    FILETIME written{};
};

std::vector<NotedFile> noteFiles(const std::vector<std::wstring>& paths);

// For a line that did not succeed: removes each file that did not exist when it started nor
// when the batch started (never a folder), and names the files that existed and were written
// while it ran.
std::vector<FileNote> takeBackFiles(const std::vector<NotedFile>& files,
                                    const std::unordered_set<std::wstring>& existedBefore);

}  // namespace korvalen::batch
