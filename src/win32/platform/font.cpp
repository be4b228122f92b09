#include "platform/font.h"

#include <iterator>

namespace korvalen::win32 {
namespace {

// The Japanese UI faces of Windows, in the order of their width: the first keeps the most
// captions whole.
constexpr const wchar_t* kJapaneseFaces[] = {L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI"};

int CALLBACK faceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

}  // namespace

bool hasFace(const std::wstring& face) {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &font, faceFound, reinterpret_cast<LPARAM>(&found), 0);
    if (!found) {
        // A face the system stands in for by another it names the same (a font substitute)
        // is not enumerated, but a font of it gets that name.
        const HFONT made = ::CreateFontIndirectW(&font);
        found = ::lstrcmpiW(faceOf(made).c_str(), face.c_str()) == 0;
        ::DeleteObject(made);
    }
    ::ReleaseDC(nullptr, screen);
    return found;
}

std::vector<std::wstring> windowFaceCandidates() {
    std::vector<std::wstring> faces;
    if (hasFace(kJapaneseFaces[0])) {
        faces.emplace_back(kWindowFace);
    }
    faces.insert(faces.end(), std::begin(kJapaneseFaces), std::end(kJapaneseFaces));
    return faces;
}

std::wstring windowFace() {
    for (const std::wstring& face : windowFaceCandidates()) {
        if (hasFace(face)) {
            return face;
        }
    }
    return {};
}

std::wstring faceOf(HFONT font) {
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(screen, font);
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(screen, LF_FACESIZE, face);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return face;
}

int systemDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

HFONT createWindowFont(int dpi, bool underlined) {
    LOGFONTW font{};
    const std::wstring face = windowFace();
    if (face.empty()) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font = metrics.lfMessageFont;
    } else {
        face.copy(font.lfFaceName, LF_FACESIZE - 1);
    }
    font.lfHeight = ::MulDiv(kWindowFontHeight, dpi, 96);
    font.lfWidth = 0;
    font.lfWeight = FW_NORMAL;
    font.lfItalic = FALSE;
    font.lfUnderline = underlined ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    return ::CreateFontIndirectW(&font);
}

int textWidth(HFONT font, const std::wstring& text) {
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(screen, font);
    RECT rect{0, 0, 0, 0};
    // As the controls draw their captions: & marks no accelerator here.
    ::DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &rect,
                DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return rect.right - rect.left;
}

}  // namespace korvalen::win32
