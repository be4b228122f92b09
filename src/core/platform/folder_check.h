#pragma once

#include <string>
#include <string_view>

namespace korvalen {

// What makes a path of the user's unfit to use: another user could change what is there.
enum class FolderFault {
    None,            // the user's alone
    Missing,         // nothing is there
    NotAFolder,      // a folder was looked for, and something else is there
    OtherOwner,      // `at` belongs to another user
    OthersMayWrite,  // others than the user may write into `at`
    Unreadable,      // `at` cannot be looked at; `reason` says why
    SystemFolder,    // `at` lies in a folder of the system's or in the program's prefix
};

// What is looked at: a folder the program writes into and runs from, a folder above one, or
// a program that a batch line runs.
enum class PathKind { Folder, Above, Program };

// The outcome of checking a path of the user's.
struct FolderCheck {
    FolderFault fault = FolderFault::None;
    std::string at;      // the folder, link or file at fault, as reached with links followed
    std::string owner;   // OtherOwner: the owner's user name, or its number
    unsigned mode = 0;   // OthersMayWrite: the permission bits of `at`
    std::string reason;  // Unreadable: the system's reason

    bool ok() const { return fault == FolderFault::None; }
};

// The message with which Convert stops when the folder the batch file would go into fails
// the check: one sentence naming the folder and the reason.
std::string batchFolderRefusal(std::string_view folder, const FolderCheck& check);

// The codec list's note for a Codec folder (kind Folder) or a program in it (kind Program)
// that fails the check and is passed by.
std::string codecPassedByNote(std::string_view path, PathKind kind, const FolderCheck& check);

}  // namespace korvalen
