#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvalen::test {

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as text, ending in a separator, as a program folder is written.
    std::string folder() const {
        return path_.string() + static_cast<char>(std::filesystem::path::preferred_separator);
    }
    // Writes a file below the folder (creating its folders) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& bytes = {}) const;

  private:
    std::filesystem::path path_;
};

// A path from the program's UTF-8 text (on Windows a plain string would be read otherwise).
std::filesystem::path utf8Path(std::string_view text);
// A path as the program's UTF-8 text.
std::string utf8Text(const std::filesystem::path& path);

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace korvalen::test
