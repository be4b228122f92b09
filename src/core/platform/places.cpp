/*
 * Works out the places the program uses on POSIX systems from plain strings: the install prefix
 * from its own folder, the user's data folder from the XDG and home variables, whether a resolved
 * path is system-owned, and where a program lies on PATH. Only absolute folders, those starting
 * with '/', are accepted or returned; empty or relative input is skipped or gives an empty result.
 * findOnPath leaves the test of each candidate to the caller's runnable.
 */
#include "platform/places.h"

namespace korvalen {
namespace {

bool isAbsolute(std::string_view folder) {
    return !folder.empty() && folder.front() == '/';
}

// Callers pass only absolute folders, so text is never empty when back() is read.
std::string withSeparator(std::string_view folder) {
    std::string text(folder);
    if (text.back() != '/') {
        text += '/';
    }
    return text;
}

// Whether the path is the folder or lies below it.
bool isWithin(std::string_view path, std::string_view folder) {
    // Trailing slashes go first, so "/usr/" acts as "/usr"; the separator test then keeps
    // "/usrlocal" out while "/usr" and "/usr/lib" are in.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    return path.starts_with(folder) &&
           (path.size() == folder.size() || path[folder.size()] == '/' || folder == "/");
}

}  // namespace

std::string installPrefix(std::string_view programFolder) {
    while (programFolder.size() > 1 && programFolder.back() == '/') {
        programFolder.remove_suffix(1);
    }
    constexpr std::string_view kLayout = "/lib/korvalen";
    // For "/opt/k/lib/korvalen/" the slash and the layout are cut, giving "/opt/k";
    // "/lib/korvalen" alone stays whole, since no prefix would remain.
    if (programFolder.ends_with(kLayout) && programFolder.size() > kLayout.size()) {
        programFolder.remove_suffix(kLayout.size());
    }
    return std::string(programFolder);
}

bool isSystemPlace(std::string_view realPath, std::string_view prefix) {
    for (const std::string_view folder :
         {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/etc"}) {
        if (isWithin(realPath, folder)) {
            return true;
        }
    }
    return isAbsolute(prefix) && prefix != "/" && isWithin(realPath, prefix);
}

std::string userDataFolder(std::string_view xdgDataHome, std::string_view home) {
    if (isAbsolute(xdgDataHome)) {
        return withSeparator(xdgDataHome) + "korvalen/";
    }
    if (isAbsolute(home)) {
        return withSeparator(home) + ".local/share/korvalen/";
    }
    return {};
}

std::vector<std::string> searchPathFolders(std::string_view pathVariable) {
    std::vector<std::string> folders;
    while (true) {
        const auto colon = pathVariable.find(':');
        const std::string_view folder = pathVariable.substr(0, colon);
        if (isAbsolute(folder)) {
            folders.emplace_back(folder);
        }
        if (colon == std::string_view::npos) {
            return folders;
        }
        pathVariable.remove_prefix(colon + 1);
    }
}

std::string findOnPath(std::string_view name, std::string_view pathVariable,
                       const std::function<bool(const std::string& path)>& runnable) {
    for (const std::string& folder : searchPathFolders(pathVariable)) {
        std::string path = withSeparator(folder);
        path += name;
        if (runnable(path)) {
            return path;
        }
    }
    return {};
}

}  // namespace korvalen
