#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

// The user's own folder of Korvalen, ending in a separator: xdgDataHome/korvalen/, or
// home/.local/share/korvalen/ when xdgDataHome is empty or relative (the XDG rule for an unset
// variable). Empty when neither gives an absolute folder.
std::string userDataFolder(std::string_view xdgDataHome, std::string_view home);

// The prefix of a program installed for the system, from its folder: PREFIX for
// PREFIX/lib/korvalen/, the folder itself (without its separator) when it is laid out otherwise.
std::string installPrefix(std::string_view programFolder);

// Whether a real path (its links resolved) lies in a folder of the system's own (/usr, /bin,
// /sbin, /lib and its kin, /etc) or in the prefix (when not empty), where no user's files go.
bool isSystemPlace(std::string_view realPath, std::string_view prefix);

// The folders of a PATH value to look through, in order: the absolute ones. An empty or
// relative entry names a folder below the current one, which is wherever the program was
// started, so it is passed by.
std::vector<std::string> searchPathFolders(std::string_view pathVariable);

// The first path, in the order of searchPathFolders, of a program of that name for which
// runnable answers true; empty when there is none.
std::string findOnPath(std::string_view name, std::string_view pathVariable,
                       const std::function<bool(const std::string& path)>& runnable);

}  // namespace korvalen
