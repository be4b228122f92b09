#include "formats/dropped_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "formats/file_filter.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

fs::path fromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string toUtf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool hidden(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return !name.empty() && name.front() == u8'.';
}

bool matching(const fs::path& path, const std::vector<std::string>& patterns) {
    return matchesAnyPattern(toUtf8(path.filename()), patterns);
}

// Goes through the entries under the folder at any depth, hidden ones and sub-folders that
// may not be listed passed over, and hands each to visit with whether it is a regular file,
// until visit returns false.
template <typename Visit>
void walk(const fs::path& folder, Visit visit) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (hidden(entry->path())) {
            entry.disable_recursion_pending();
            continue;
        }
        std::error_code kind;
        if (!visit(entry->path(), entry->is_regular_file(kind))) {
            return;
        }
    }
}

// Whether the folder's own entries can be listed.
bool listable(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    return !error;
}

}  // namespace

DroppedFiles collectDroppedFiles(const std::vector<std::string>& paths,
                                 const std::vector<std::string>& patterns) {
    DroppedFiles result;
    for (const std::string& text : paths) {
        const fs::path path = fromUtf8(text);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (fs::is_regular_file(status)) {
            if (matching(path, patterns)) {
                result.files.push_back(text);
            } else {
                ++result.leftOut;
            }
        } else if (fs::is_directory(status)) {
            if (!listable(path)) {
                continue;
            }
            std::vector<fs::path> found;
            walk(path, [&](const fs::path& entry, bool file) {
                if (file && matching(entry, patterns)) {
                    found.push_back(entry);
                }
                return true;
            });
            if (found.empty()) {
                ++result.leftOut;
            }
            std::sort(found.begin(), found.end());
            for (const fs::path& file : found) {
                result.files.push_back(toUtf8(file));
            }
        }
    }
    return result;
}

bool dropWouldAdd(const std::vector<std::string>& paths, const std::vector<std::string>& patterns,
                  std::size_t lookLimit) {
    std::vector<fs::path> folders;
    for (const std::string& text : paths) {
        const fs::path path = fromUtf8(text);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (fs::is_regular_file(status) && matching(path, patterns)) {
            return true;
        }
        if (fs::is_directory(status)) {
            folders.push_back(path);
        }
    }
    std::size_t looked = 0;
    bool found = false;
    for (const fs::path& folder : folders) {
        walk(folder, [&](const fs::path& entry, bool file) {
            found = file && matching(entry, patterns);
            return !found && ++looked < lookLimit;
        });
        if (found || looked >= lookLimit) {
            return true;
        }
    }
    return false;
}

}  // namespace korvalen
