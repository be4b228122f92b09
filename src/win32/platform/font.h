#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace korvalen::win32 {

// The main window's font: "Tahoma" 8 points (height -11 at 96 DPI). Tahoma has no Japanese;
// Japanese Windows draws Japanese text in it through font linking, with the glyphs of its
// Japanese UI face "MS UI Gothic", whose narrow kana and kanji keep the captions whole.
inline constexpr wchar_t kWindowFace[] = L"Tahoma";
inline constexpr int kWindowFontHeight = -11;

// The faces asked for, in order: Tahoma where the Japanese face it links to is there too,
// else the Japanese UI faces alone (their Latin letters are wider than Tahoma's, their kana
// no wider), else the system's message font.
std::vector<std::wstring> windowFaceCandidates();

// Whether the system has a font of the face.
bool hasFace(const std::wstring& face);

// The face of the main window's font on this system: the first candidate the system has, or
// empty for the message font.
std::wstring windowFace();

// The face that a font really got, as the system reports it.
std::wstring faceOf(HFONT font);

// The system's DPI, which the window's places and font scale to.
int systemDpi();

// The main window's font at the DPI given.
HFONT createWindowFont(int dpi, bool underlined = false);

// The width, in pixels, of a single-line text in the font.
int textWidth(HFONT font, const std::wstring& text);

}  // namespace korvalen::win32
