/*
 * Turns dropped paths into the list of files to add. localPathOfUrl turns a file URL into a local
 * path. collectDroppedFiles expands folders through walk and keeps the regular files that match
 * the patterns and can be opened. It counts each dropped path that added nothing, and notes when
 * the cause was a matching file that could not be read. dropWouldAdd answers early whether a drop
 * is worth taking and stops after a bounded number of folder entries. Paths travel as UTF-8
 * strings and become filesystem paths only here.
 */
#include "formats/dropped_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "formats/file_filter.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

fs::path fromUtf8(const std::string& text) {
    // Going through u8string makes the bytes count as UTF-8, whatever the platform's narrow
    // encoding is.
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string toUtf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool hidden(const fs::path& path) {
    // A name that begins with a dot counts as hidden, so dot-files and dot-folders are both left
    // out.
    const std::u8string name = path.filename().u8string();
    return !name.empty() && name.front() == u8'.';
}

bool matching(const fs::path& path, const std::vector<std::string>& patterns) {
    // Only the last component is tested, never the folders above it.
    return matchesAnyPattern(toUtf8(path.filename()), patterns);
}

// Whether the file can be opened for reading, as the encoder will open it: not in a folder
// that may be listed but not entered, nor without the right to read it.
bool openable(const fs::path& path) {
    // Opening is the test itself; the temporary stream closes again at the end of the statement.
    return std::ifstream(path, std::ios::binary).is_open();
}

// A file that a drop adds.
bool adding(const fs::path& path, bool regularFile, const std::vector<std::string>& patterns) {
    // The cheap tests come first, so openable runs only for matching regular files.
    return regularFile && matching(path, patterns) && openable(path);
}

int hexDigit(char c) {
    // Gives 0..15 for a hex digit in either case and -1 otherwise: both 'b' and 'B' give 11.
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Goes through the entries under the folder at any depth, hidden ones and sub-folders that
// may not be listed passed over, and hands each to visit with whether it is a regular file,
// until visit returns false.
template <typename Visit>
void walk(const fs::path& folder, Visit visit) {
    std::error_code error;
    // Errors from construction or increment end the walk instead of throwing, and sub-folders that
    // deny permission are skipped.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (hidden(entry->path())) {
            // Stops descent into a hidden folder as well as leaving out the entry itself.
            entry.disable_recursion_pending();
            continue;
        }
        // A failed type query gives false through its own error code, so the entry is handed on as
        // not a regular file.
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

std::optional<std::string> localPathOfUrl(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (url.size() < kScheme.size() ||
        !std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        })) {
        return std::nullopt;
    }
    url.remove_prefix(kScheme.size());
    const auto pathStart = url.find('/');
    if (pathStart == std::string_view::npos) {
        return std::nullopt;
    }
    if (const std::string_view host = url.substr(0, pathStart);
        !host.empty() && host != "localhost") {
        return std::nullopt;
    }
    url.remove_prefix(pathStart);
    url = url.substr(0, url.find_first_of("?#"));
    std::string path;
    path.reserve(url.size());
    for (std::size_t at = 0; at < url.size(); ++at) {
        // A % that is not followed by two hex digits stays literal, so "100%" keeps its last
        // character.
        if (url[at] == '%' && at + 2 < url.size() && hexDigit(url[at + 1]) >= 0 &&
            hexDigit(url[at + 2]) >= 0) {
            path += static_cast<char>(hexDigit(url[at + 1]) * 16 + hexDigit(url[at + 2]));
            at += 2;
        } else {
            path += url[at];
        }
    }
    // A decoded %00 would end the path early in C calls, so such a URL gives no path.
    if (path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
#ifdef _WIN32
    // file:///C:/x names C:/x.
    if (path.size() >= 3 && path[2] == ':' && std::isalpha(static_cast<unsigned char>(path[1]))) {
        // "/C:/x" becomes "C:/x".
        path.erase(0, 1);
    }
#endif
    return path;
}

DroppedFiles collectDroppedFiles(const std::vector<std::string>& paths,
                                 const std::vector<std::string>& patterns) {
    DroppedFiles result;
    for (const std::string& text : paths) {
        const fs::path path = fromUtf8(text);
        std::error_code error;
        // When status fails, the status it returns is neither a folder nor a regular file, so the
        // path ends up in the left-out count.
        const fs::file_status status = fs::status(path, error);
        bool unreadable = false;
        // A folder adds its matching files in path order, so the result does not depend on the
        // order of the directory listing.
        if (fs::is_directory(status) && listable(path)) {
            std::vector<fs::path> found;
            walk(path, [&](const fs::path& entry, bool file) {
                if (adding(entry, file, patterns)) {
                    found.push_back(entry);
                } else if (file && matching(entry, patterns)) {
                    unreadable = true;
                }
                return true;
            });
            std::sort(found.begin(), found.end());
            for (const fs::path& file : found) {
                result.files.push_back(toUtf8(file));
            }
            if (!found.empty()) {
                continue;
            }
        } else if (fs::is_directory(status)) {
            // A folder that exists but cannot be listed is counted as unreadable.
            unreadable = true;
        } else if (adding(path, fs::is_regular_file(status), patterns)) {
            result.files.push_back(text);
            continue;
        } else if (fs::is_regular_file(status) && matching(path, patterns)) {
            unreadable = true;
        }
        // Reached only when the path added nothing: such a path counts once in leftOut, and in
        // unreadable too when a matching file was there but could not be opened.
        ++result.leftOut;
        result.unreadable += unreadable ? 1 : 0;
    }
    return result;
}

bool dropWouldAdd(const std::vector<std::string>& paths, const std::vector<std::string>& patterns,
                  std::size_t lookLimit) {
    // Files are judged first, one by one, and folders are walked only after every dropped path has
    // been tried.
    std::vector<fs::path> folders;
    for (const std::string& text : paths) {
        const fs::path path = fromUtf8(text);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (adding(path, fs::is_regular_file(status), patterns)) {
            return true;
        }
        // What cannot be read is taken, so that the drop can say so.
        if ((fs::is_regular_file(status) && matching(path, patterns)) ||
            (fs::is_directory(status) && !listable(path))) {
            return true;
        }
        if (fs::is_directory(status)) {
            folders.push_back(path);
        }
    }
    // looked counts entries across all folders. Once it reaches lookLimit the answer is true
    // without a match, so a large folder is taken rather than walked in full: with lookLimit 1000
    // and 5000 files that do not match, the walk stops at the 1000th entry.
    std::size_t looked = 0;
    bool found = false;
    for (const fs::path& folder : folders) {
        walk(folder, [&](const fs::path& entry, bool file) {
            // Inside folders any matching regular file counts, openable or not, so a drop may be
            // taken that collectDroppedFiles then reports as unreadable.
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
