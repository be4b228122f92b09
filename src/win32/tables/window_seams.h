#pragma once

#include <windows.h>

#include "base/view.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace korvalen::win32 {

// The seams of the program's windows: the system's dialogs, modal to the window that asks,
// its message boxes with the application title, and links handed to the shell.
class WindowSeams : public korvalen::Seams {
  public:
    WindowSeams(Dialogs& dialogs, Shell& shell) : dialogs_(dialogs), shell_(shell) {}

    // The window the dialogs and message boxes belong to; null for none.
    void setOwner(HWND owner) { owner_ = owner; }

    std::vector<std::string> openFiles(std::string_view filter) override;
    std::optional<std::string> chooseFolder(std::string_view instruction) override;
    void message(std::string_view text) override;
    void showError(std::string_view text) override;
    // A web page opens with the shell's default verb; a mail link with "open", as a new mail
    // shown normally.
    void openLink(std::string_view url) override;

  private:
    Dialogs& dialogs_;
    Shell& shell_;
    HWND owner_ = nullptr;
};

}  // namespace korvalen::win32
