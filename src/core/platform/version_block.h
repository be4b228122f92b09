#pragma once

#include <string>

namespace korvalen {

// The FileVersion text of an executable file's own version block, read from the file: the
// block, its translation table, the first language and code page pair of that table, and
// the FileVersion string under that pair. "-" when any of these cannot be read.
std::string fileVersion(const std::string& executablePath);

}  // namespace korvalen
