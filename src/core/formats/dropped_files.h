#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

// The local path that a dropped URL names: the percent-decoded bytes of the path of a "file"
// URL without a host (or with "localhost"), as they are, whether UTF-8 or not (a file name is
// bytes on POSIX). nullopt for any other URL, and for a path holding a NUL byte.
std::optional<std::string> localPathOfUrl(std::string_view url);

// What a drop of paths onto an input list adds to it.
struct DroppedFiles {
    // Full paths, in the order they are to be appended: UTF-8, or on POSIX the bytes of a
    // name that is not.
    std::vector<std::string> files;
    // The dropped items that add nothing, each counted once: a file that matches no pattern
    // or cannot be opened, a folder with no such file under it or that cannot be listed, a
    // path that is gone or is neither a file nor a folder.
    std::size_t leftOut = 0;
    // Of those left out, the ones that hold what would be added but cannot be read: a file that
    // matches a pattern but cannot be opened, a folder that cannot be listed, or whose files
    // that match cannot be opened.
    std::size_t unreadable = 0;
};

// The files that dropped paths (full paths) add: each dropped file that matches one of the
// patterns and can be opened for reading, in the order dropped; for a dropped folder, such
// files under it at any depth, sorted by path. Hidden entries inside a folder (names beginning
// with a dot) are not looked at, nor folders inside that may not be listed; the files of a
// folder that may be listed but not entered cannot be opened.
DroppedFiles collectDroppedFiles(const std::vector<std::string>& paths,
                                 const std::vector<std::string>& patterns);

// Whether a drop of the paths is taken, decided while the drag is still over the list: when it
// would add at least one file, or holds an item that cannot be read (the drop then says why).
// Folders are looked into for at most lookLimit entries in all; a folder not looked through
// within them counts as adding, so that a drag is refused only when nothing dropped can be
// added.
bool dropWouldAdd(const std::vector<std::string>& paths, const std::vector<std::string>& patterns,
                  std::size_t lookLimit);

}  // namespace korvalen
