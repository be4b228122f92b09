#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace korvalen::win32::test {

// Answers the next dialog the thread shows (a file dialog, the folder browser, a message box),
// as a person at the screen would: a timer that the dialog's own message loop runs looks for
// it and hands it to answer once, which must close it. A dialog still open long after is
// cancelled, so that a test fails instead of waiting for ever. One at a time.
class DialogAnswerer {
  public:
    // A system dialog (of the class #32770), or a window of the program's own with the title
    // given.
    explicit DialogAnswerer(std::function<void(HWND dialog)> answer, std::wstring title = {});
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    bool answered() const { return answered_; }
    // The caption of the dialog answered.
    const std::string& title() const { return title_; }

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);

    std::function<void(HWND)> answer_;
    std::wstring wanted_;
    UINT_PTR timer_;
    int ticks_ = 0;
    bool answered_ = false;
    std::string title_;
};

// The dialog's child windows of a class ("Static", "Edit", "Button"...), in their order.
std::vector<HWND> dialogChildren(HWND dialog, const wchar_t* windowClass);
// Presses a dialog's button of the id given (IDOK, IDCANCEL) as a click.
void pressDialogButton(HWND dialog, int id);

}  // namespace korvalen::win32::test
