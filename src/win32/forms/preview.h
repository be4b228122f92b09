#pragma once

#include <memory>

#include "forms/window.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

namespace korvalen::win32 {

// What the Windows program shows until its window is built from the form library's tables:
// the main window's common controls, the first panel of the MP3 format with its three tabs,
// and the about window, each built from rows as the tables will give them. The buttons that
// need no settings work: add files (the file-open dialog, or a drop), remove and clear them,
// choose the output folder, about and quit. Nothing is converted.
class Preview {
  public:
    Preview(Dialogs& dialogs, Shell& shell);

    Window& mainWindow() { return *main_; }
    // Opens the about window over the main window and returns when it is closed.
    void showAbout();

  private:
    void wire();

    Dialogs& dialogs_;
    Shell& shell_;
    std::unique_ptr<Window> main_;
};

}  // namespace korvalen::win32
