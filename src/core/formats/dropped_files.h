#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvalen {

// What a drop of paths onto an input list adds to it.
struct DroppedFiles {
    // Full paths as UTF-8, in the order they are to be appended.
    std::vector<std::string> files;
    // The dropped items that add nothing: a file that matches no pattern, or a folder with no
    // matching file under it.
    std::size_t leftOut = 0;
};

// The files that dropped paths (UTF-8, full paths) add: each dropped file that matches one of
// the patterns, in the order dropped; for a dropped folder, the matching files under it at any
// depth, sorted by path. Hidden entries inside a folder (names beginning with a dot) are not
// looked at. A path that cannot be read (gone, a folder that may not be listed, something
// other than a file or a folder) is passed over without being counted, and so is a folder
// inside that may not be listed.
DroppedFiles collectDroppedFiles(const std::vector<std::string>& paths,
                                 const std::vector<std::string>& patterns);

// Whether a drop of the paths would add at least one file, decided while the drag is still
// over the list. Folders are looked into for at most lookLimit entries in all; a folder not
// looked through within them counts as adding, so that a drag is refused only when nothing
// dropped can be added.
bool dropWouldAdd(const std::vector<std::string>& paths, const std::vector<std::string>& patterns,
                  std::size_t lookLimit);

}  // namespace korvalen
