/*
 * Loads icons and bitmaps from the program's own resources and makes a grey, half-transparent copy
 * of an icon. greyIcon draws the icon into a 32-bit top-down DIB section and rewrites each pixel
 * in place. It then builds a new icon from that bitmap and a mask and frees both bitmaps.
 */
#include "platform/icons.h"

#include <cstdint>
#include <string>

#include "platform/win32_text.h"

namespace korvalen::win32 {

HICON loadIcon(std::string_view name, int side) {
    if (name.empty()) {
        return nullptr;
    }
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), widen(name).c_str(),
                                           IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
}

HBITMAP loadBitmap(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    return static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), widen(name).c_str(),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HICON greyIcon(HICON icon, int side) {
    if (icon == nullptr) {
        return nullptr;
    }
    // The icon drawn into 32-bit pixels, each made grey and half as opaque.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    // The negative height makes the rows top-down, so pixel k is at row k / side, column k % side.
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = ::GetDC(nullptr);
    const HBITMAP colour = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ::ReleaseDC(nullptr, screen);
    if (colour == nullptr) {
        return nullptr;
    }
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ old = ::SelectObject(dc, colour);
    ::DrawIconEx(dc, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
    ::GdiFlush();
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int k = 0; k < side * side; ++k) {
        // Drawn onto nothing, the pixels hold their colours premultiplied by their coverage;
        // an icon's colours are whole.
        const std::uint32_t pixel = pixels[k];
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0) {
            pixels[k] = 0;
            continue;
        }
        const std::uint32_t blue = pixel & 0xff;
        const std::uint32_t green = (pixel >> 8) & 0xff;
        const std::uint32_t red = (pixel >> 16) & 0xff;
        // Luminance by the 30/59/11 weights, then divided by the coverage to undo the
        // premultiplying: red, green and blue of 64 at alpha 128 give 64 * 255 / 128 = 127, stored
        // with alpha 64.
        std::uint32_t grey = (red * 30 + green * 59 + blue * 11) / 100 * 255 / alpha;
        grey = grey > 255 ? 255 : grey;
        pixels[k] = ((alpha / 2) << 24) | (grey << 16) | (grey << 8) | grey;
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    // CreateIconIndirect needs a mask bitmap even when the colour bitmap carries alpha.
    const HBITMAP mask = ::CreateBitmap(side, side, 1, 1, nullptr);
    ICONINFO parts{};
    parts.fIcon = TRUE;
    parts.hbmColor = colour;
    parts.hbmMask = mask;
    const HICON grey = ::CreateIconIndirect(&parts);
    ::DeleteObject(colour);
    ::DeleteObject(mask);
    return grey;
}

}  // namespace korvalen::win32
