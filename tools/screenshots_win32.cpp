// Draws the pictures of the Windows guide: the main window at start, every tab of every
// settings panel the window holds, the codec panel and the about window, each as the user
// sees it, into the folder given as 24-bit BMP files (scripts/screenshots makes them PNG).
//   korvalen_screenshots FOLDER
// It copies what the screen shows, so it runs on an X server under Wine.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/names.h"
#include "controls/container.h"
#include "controls/page_control.h"
#include "forms/application.h"
#include "forms/main_window.h"
#include "panels/format_panels.h"
#include "platform/dialogs.h"
#include "platform/host.h"
#include "platform/shell.h"
#include "platform/win32_text.h"
#include "shots.h"
#include "tables/window_seams.h"

namespace korvalen::win32 {
namespace {

namespace fs = std::filesystem;

using shots::Shot;
using shots::View;

// Runs the messages waiting, for a while, so that what changed is painted on the screen.
void settle() {
    const DWORD end = ::GetTickCount() + 150;
    while (::GetTickCount() < end) {
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::Sleep(10);
    }
}

// Copies what the screen shows of a window's inside (of the area given, in its client
// coordinates) into a 24-bit BMP file; whether it was written.
bool saveScreen(HWND window, RECT area, const fs::path& file) {
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        return false;
    }
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ::GdiFlush();
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) & ~3u);
    const DWORD size = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4d42;
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + size;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), size);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return out.good();
}

RECT clientRect(HWND window) {
    RECT area{};
    ::GetClientRect(window, &area);
    return area;
}

// A control's area in the window's client coordinates.
RECT areaIn(HWND window, HWND control) {
    RECT area{};
    ::GetWindowRect(control, &area);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// Brings the sheet to the front of its page control, and that page control's sheet to the
// front of its own, up to the panel.
void bringToFront(MainWindow& main, std::string_view sheetName) {
    for (HWND h = main.window().find(sheetName)->hwnd(); h != nullptr && h != main.window().hwnd();
         h = ::GetParent(h)) {
        auto* sheet = dynamic_cast<Container*>(Control::of(h));
        auto* pages = dynamic_cast<PageControl*>(Control::of(::GetParent(h)));
        if (sheet != nullptr && pages != nullptr) {
            const auto& sheets = pages->sheets();
            const auto at = std::find(sheets.begin(), sheets.end(), sheet);
            pages->setPageIndex(static_cast<int>(at - sheets.begin()));
        }
    }
}

// The format a whole view is drawn with: the one given, or while its panel is not on the
// window yet, the first format whose panel is.
OutputFormat shownFormat(OutputFormat format) {
    for (int i = 0; panelForm(format) == nullptr && i < kOutputFormatCount; ++i) {
        format = static_cast<OutputFormat>(i);
    }
    return format;
}

// Draws one picture; whether it was written.
bool draw(MainWindow& main, WindowSeams& seams, const Shot& shot, const fs::path& file) {
    const OutputFormat format = shot.view == View::Panel ? shot.format : shownFormat(shot.format);
    main.form().view().setItemIndex(names::ComboBoxFormat, static_cast<int>(format));
    main.form().ComboBoxFormatChange();
    if (!shot.sheet.empty()) {
        bringToFront(main, shot.sheet);
    }
    const HWND window = main.window().hwnd();
    settle();
    switch (shot.view) {
        case View::MainWindow:
            return saveScreen(window, clientRect(window), file);
        case View::AboutWindow: {
            // Over the middle of the main window, as it opens; the picture is the main
            // window's area.
            AboutWindow about(main.window(), seams);
            about.window().show();
            settle();
            const bool saved = saveScreen(window, clientRect(window), file);
            about.window().close();
            settle();
            return saved;
        }
        case View::CodecPanel: {
            main.form().SpeedButtonCodecClick();
            settle();
            const bool saved = saveScreen(
                window, areaIn(window, main.window().find(names::PageControl_codec)->hwnd()), file);
            main.form().SpeedButtonCodecClick();
            return saved;
        }
        case View::Panel:
            break;
    }
    const HWND panel = main.window().find(panelPages(*panelForm(shot.format)))->hwnd();
    return saveScreen(window, areaIn(window, panel), file);
}

}  // namespace
}  // namespace korvalen::win32

int wmain(int argc, wchar_t** argv) {
    using namespace korvalen;
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvalen_screenshots FOLDER\n");
        return 2;
    }
    // A path of this machine's own file system is drive Z: under Wine.
    std::wstring named = argv[1];
    if (named.starts_with(L"/")) {
        named = L"Z:" + named;
    }
    const fs::path folder(named);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "korvalen_screenshots: cannot make the folder %ls\n", argv[1]);
        return 1;
    }

    // A program folder whose Codec holds two encoders, as a user's might.
    const fs::path program = fs::temp_directory_path() / L"korvalen-screenshots";
    fs::create_directories(program / L"Codec");
    for (const wchar_t* encoder : {L"lame.exe", L"wavpack.exe"}) {
        std::ofstream(program / L"Codec" / encoder).put('\0');
    }

    win32::Application application;
    win32::SystemDialogs dialogs;
    win32::SystemShell shell;
    win32::WindowSeams seams(dialogs, shell);
    SystemHost host(win32::narrow(program.wstring()) + "\\");
    win32::MainWindow main(host, seams, false);
    seams.setOwner(main.window().hwnd());
    main.form().view().addItems(
        names::ListBox_input, {"C:\\Users\\me\\Music\\01 朝.wav", "C:\\Users\\me\\Music\\02 昼.wav",
                               "C:\\Users\\me\\Music\\03 夜.wav"});
    main.form().view().setText(names::ComboBox_output, "C:\\Users\\me\\Music\\mp3");
    ::SetWindowPos(main.window().hwnd(), nullptr, 40, 40, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    main.window().show();
    win32::settle();

    int failures = 0;
    for (const shots::Shot& shot : shots::kShots) {
        const std::string file = "windows-" + std::string(shot.name) + ".bmp";
        if (shot.view == shots::View::Panel && panelForm(shot.format) == nullptr) {
            std::fprintf(stderr, "korvalen_screenshots: %s: the panel is not on the window yet\n",
                         file.c_str());
            continue;
        }
        if (!win32::draw(main, seams, shot, folder / file)) {
            std::fprintf(stderr, "korvalen_screenshots: cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    main.window().close();
    fs::remove_all(program, error);
    return failures == 0 ? 0 : 1;
}
