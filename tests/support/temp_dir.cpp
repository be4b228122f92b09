/*
 * Makes a folder of its own below the system's temporary folder, writes and reads files in it as
 * raw bytes, and turns UTF-8 text into paths and back. The constructor draws random names until
 * create_directory reports a folder it made itself, so an existing folder is never reused. The
 * destructor first gives the owner every permission on each entry it can reach, then removes the
 * whole tree, swallowing every error.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <random>
#include <sstream>

namespace korvalen::test {

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, so the loop draws another
    // random number until it gets a new folder.
    do {
        path_ = base / ("korvalen-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Files made read-only by a test must still go; what another user left is passed over.
    std::filesystem::recursive_directory_iterator entry(
        path_, std::filesystem::directory_options::skip_permission_denied, ignored);
    // The walk stops at the first error of the iterator; ignored is cleared after each permission
    // change, so a change that fails does not end it.
    for (; !ignored && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(ignored)) {
        std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        ignored.clear();
    }
    // The folder itself gets the owner's permissions back too, since a test may have taken its
    // write permission and remove_all could then not delete its entries.
    ignored.clear();
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& relative, const std::string& bytes) const {
    const auto file = path_ / utf8Path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::filesystem::path utf8Path(std::string_view text) {
    // Copying the bytes into a u8string makes the path read them as UTF-8 rather than in the
    // system's narrow code page.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace korvalen::test
