#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvalen::win32 {

// The dialogs a person answers. The program shows the system's own; tests answer them in
// advance and record every message instead (tests/support/win32/scripted_dialogs.h). Texts
// are UTF-8; owner is the window a dialog is modal to.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The file-open dialog: several existing files may be chosen in an existing folder.
    // filter holds "description|patterns" pairs, the patterns separated by semicolons; each
    // description is shown as it is written. Full paths in the order the dialog gives them;
    // empty when cancelled.
    virtual std::vector<std::string> openFiles(HWND owner, std::string_view filter) = 0;
    // The folder browser, with an instruction above the tree; only folders of the file
    // system can be chosen, and no folder is made. The full path without a trailing
    // separator (but a drive's root, as in C:\); nullopt when cancelled.
    virtual std::optional<std::string> chooseFolder(HWND owner, std::string_view instruction) = 0;
    // A plain message box with an OK button.
    virtual void message(HWND owner, std::string_view title, std::string_view text) = 0;
    // A message box with a stop icon and an OK button.
    virtual void stopMessage(HWND owner, std::string_view title, std::string_view text) = 0;
};

// The pairs of a "description|patterns" filter, with the patterns as the system's dialog
// takes them: separated by semicolons, without empty ones.
std::vector<std::pair<std::wstring, std::wstring>> filterPairs(std::string_view filter);

// The system's dialogs.
class SystemDialogs : public Dialogs {
  public:
    std::vector<std::string> openFiles(HWND owner, std::string_view filter) override;
    std::optional<std::string> chooseFolder(HWND owner, std::string_view instruction) override;
    void message(HWND owner, std::string_view title, std::string_view text) override;
    void stopMessage(HWND owner, std::string_view title, std::string_view text) override;
};

}  // namespace korvalen::win32
