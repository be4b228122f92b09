/*
 * Puts the shell's dialogs behind SystemDialogs. openFiles runs the COM file-open dialog with file
 * types parsed by filterPairs from a bar-separated filter. chooseFolder runs the folder browser
 * rooted at the current drive, and message and stopMessage show message boxes. Text crosses into
 * Win32 through widen and narrow, and every buffer the shell allocates is released with
 * CoTaskMemFree. The COM calls need COM started on the thread, which Application's OleInitialize
 * does.
 */
#include "platform/dialogs.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

using Microsoft::WRL::ComPtr;

// The file-system path of a shell item; empty for an item that has none.
std::string pathOf(IShellItem* item) {
    wchar_t* path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr) {
        return {};
    }
    // narrow copies the text, so the shell's buffer can be freed right after.
    std::string result = narrow(path);
    ::CoTaskMemFree(path);
    return result;
}

// MB_OK is always set; icon adds a symbol, and 0 means none.
void messageBox(HWND owner, std::string_view title, std::string_view text, UINT icon) {
    ::MessageBoxW(owner, widen(text).c_str(), widen(title).c_str(), MB_OK | icon);
}

}  // namespace

// Splits on every bar into alternating descriptions and pattern lists, then joins each list's
// non-empty patterns with single semicolons. For example, "Text|*.txt;;*.log|Any|*.*" gives the
// parts Text, *.txt;;*.log, Any and *.*, and the pairs (Text, *.txt;*.log) and (Any, *.*). A
// trailing description with no patterns is dropped, and an empty filter gives no pairs.
std::vector<std::pair<std::wstring, std::wstring>> filterPairs(std::string_view filter) {
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    std::vector<std::wstring> parts;
    std::wstring part;
    for (const wchar_t c : widen(filter)) {
        if (c == L'|') {
            parts.push_back(std::exchange(part, {}));
        } else {
            part += c;
        }
    }
    // The text after the last bar, even if empty, is the final part.
    parts.push_back(part);
    for (std::size_t index = 0; index + 1 < parts.size(); index += 2) {
        std::wstring patterns;
        std::wstring pattern;
        // The added semicolon closes the last pattern; empty patterns between doubled semicolons
        // are skipped.
        for (const wchar_t c : parts[index + 1] + L';') {
            if (c != L';') {
                pattern += c;
            } else if (!pattern.empty()) {
                patterns += (patterns.empty() ? L"" : L";") + std::exchange(pattern, {});
            }
        }
        pairs.emplace_back(parts[index], patterns);
    }
    return pairs;
}

std::vector<std::string> SystemDialogs::openFiles(HWND owner, std::string_view filter) {
    // The shell's own dialog, which returns the chosen files as a list of items: no buffer
    // of a fixed size that hundreds of names could fill.
    ComPtr<IFileOpenDialog> dialog;
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileOpenDialog,
                                  reinterpret_cast<void**>(dialog.GetAddressOf())))) {
        // Throws when the dialog cannot be created.
        throw std::runtime_error("Cannot open the file dialog.");
    }
    // fileTypes points into the strings of pairs, which stays alive for the whole call.
    const std::vector<std::pair<std::wstring, std::wstring>> pairs = filterPairs(filter);
    std::vector<COMDLG_FILTERSPEC> fileTypes;
    for (const auto& [description, patterns] : pairs) {
        fileTypes.push_back({description.c_str(), patterns.c_str()});
    }
    if (!fileTypes.empty()) {
        dialog->SetFileTypes(static_cast<UINT>(fileTypes.size()), fileTypes.data());
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Adds to the dialog's existing options rather than replacing them.
    dialog->SetOptions(options | FOS_ALLOWMULTISELECT | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST |
                       FOS_FORCEFILESYSTEM);
    // A cancel shows up as a failed Show and answers an empty list, as does a failure to read the
    // results.
    if (FAILED(dialog->Show(owner))) {
        return {};
    }
    ComPtr<IShellItemArray> chosen;
    if (FAILED(dialog->GetResults(chosen.GetAddressOf()))) {
        return {};
    }
    DWORD count = 0;
    chosen->GetCount(&count);
    std::vector<std::string> files;
    files.reserve(count);
    // Items that cannot be read or have no file-system path are skipped, so the list can be
    // shorter than count.
    for (DWORD index = 0; index < count; ++index) {
        ComPtr<IShellItem> item;
        if (SUCCEEDED(chosen->GetItemAt(index, item.GetAddressOf()))) {
            if (std::string path = pathOf(item.Get()); !path.empty()) {
                files.push_back(std::move(path));
            }
        }
    }
    return files;
}

std::optional<std::string> SystemDialogs::chooseFolder(HWND owner, std::string_view instruction) {
    const std::wstring title = widen(instruction);
    BROWSEINFOW browse{};
    browse.hwndOwner = owner;
    browse.lpszTitle = title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
    // The tree starts at "\": the root of the current drive (of the current share, on a
    // network).
    PIDLIST_ABSOLUTE root = nullptr;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    ComPtr<IShellFolder> desktop;
    // If the current directory or the desktop folder cannot be obtained, root stays null and the
    // tree starts at the desktop.
    if (!error && SUCCEEDED(::SHGetDesktopFolder(desktop.GetAddressOf()))) {
        std::wstring name = current.root_path().wstring();
        if (FAILED(desktop->ParseDisplayName(owner, nullptr, name.data(), nullptr,
                                             reinterpret_cast<PIDLIST_RELATIVE*>(&root),
                                             nullptr))) {
            // A failed parse also leaves root null, with the same result.
            root = nullptr;
        }
    }
    browse.pidlRoot = root;
    // SHBrowseForFolderW blocks until the browser closes. root is freed after it, and freeing a
    // null root does nothing.
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&browse);
    ::CoTaskMemFree(root);
    if (chosen == nullptr) {
        return std::nullopt;
    }
    wchar_t* path = nullptr;
    std::optional<std::string> result;
    // A choice with no file-system path answers nullopt, just as a cancel does.
    if (SUCCEEDED(::SHGetNameFromIDList(chosen, SIGDN_FILESYSPATH, &path)) && path != nullptr) {
        result = narrow(path);
        ::CoTaskMemFree(path);
    }
    ::CoTaskMemFree(chosen);
    return result;
}

void SystemDialogs::message(HWND owner, std::string_view title, std::string_view text) {
    messageBox(owner, title, text, 0);
}

// The same box as message, with the stop icon.
void SystemDialogs::stopMessage(HWND owner, std::string_view title, std::string_view text) {
    messageBox(owner, title, text, MB_ICONSTOP);
}

}  // namespace korvalen::win32
