#pragma once

#include <windows.h>

#include <string_view>

namespace korvalen::win32 {

// The icon of the program's resources of that name ("convert", "step_plus": the name of the
// SVG file it was made from), at side pixels square; null when there is none.
HICON loadIcon(std::string_view name, int side);

// The same picture in grey and half see-through: how a disabled button shows it. The caller
// destroys it.
HICON greyIcon(HICON icon, int side);

// The bitmap of the program's resources of that name; null when there is none.
HBITMAP loadBitmap(std::string_view name);

}  // namespace korvalen::win32
