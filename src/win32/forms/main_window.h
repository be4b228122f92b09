#pragma once

#include <memory>

#include "controls/window.h"
#include "forms/info_form.h"
#include "forms/main_form.h"
#include "platform/host.h"
#include "tables/control_view.h"

namespace korvalen::win32 {

// The about window: its controls built from the about window's tables, its rules TFormInfo's.
class AboutWindow {
  public:
    AboutWindow(const Window& owner, korvalen::Seams& seams);

    Window& window() { return window_; }
    korvalen::TFormInfo& form() { return form_; }
    // Shows it over its owner and returns when it is closed.
    void showModal() { window_.showModal(); }

  private:
    Window window_;
    ControlView view_;
    korvalen::TFormInfo form_;
};

// The main window: its controls built from the main form's tables (the panels' among them),
// its rules the main form's. What is Win32's own stays here: the frame and drops onto the
// input lists. The seams and the host must outlive it.
class MainWindow {
  public:
    // endsProgram: closing the window ends the message loop (the program's window).
    MainWindow(korvalen::Host& host, korvalen::Seams& seams, bool endsProgram = true);

    Window& window() { return window_; }
    korvalen::TMainForm& form() { return form_; }

  private:
    void showAboutWindow();

    korvalen::Seams& seams_;
    Window window_;
    ControlView view_;
    korvalen::TMainForm form_;
};

}  // namespace korvalen::win32
