#include "platform/places.h"

namespace korvalen {
namespace {

bool isAbsolute(std::string_view folder) {
    return !folder.empty() && folder.front() == '/';
}

std::string withSeparator(std::string_view folder) {
    std::string text(folder);
    if (text.back() != '/') {
        text += '/';
    }
    return text;
}

}  // namespace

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
