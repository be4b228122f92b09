/*
 * Answers dialogs from a thread timer: the constructor registers the object in a file-wide pointer
 * and starts a 100 ms timer, whose callback tick runs in whatever message loop the thread is in, a
 * modal dialog's included. Each tick looks among the thread's top-level windows for a visible one
 * of class #32770, or of the wanted title, and hands the first found to the answer once. Later
 * ticks that still find such a window are counted, and from the 151st on, about 15 seconds, the
 * dialog is posted a cancel and a close. The helpers list a dialog's children of one class and
 * press its buttons.
 */
#include "support/win32/dialog_answerer.h"

#include <cstdio>
#include <string_view>

#include "support/win32/user_input.h"

namespace korvalen::win32::test {
namespace {

// The static timer callback has no other way to reach its object: a second answerer replaces the
// first here, and destroying either clears it.
DialogAnswerer* active = nullptr;
constexpr UINT kTickMilliseconds = 100;
// Ticks a dialog gets to close after its answer, before it is cancelled.
constexpr int kPatience = 150;

struct DialogSearch {
    const std::wstring& title;
    HWND found = nullptr;
};

BOOL CALLBACK findDialog(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<DialogSearch*>(data);
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, 256);
    // With no title wanted, any window of the system dialog class matches; with one, the title
    // alone decides, whatever the class.
    const bool wanted =
        search.title.empty() ? std::wstring_view(name) == L"#32770" : search.title == title;
    if (wanted && ::IsWindowVisible(window)) {
        search.found = window;
        // FALSE stops the enumeration at the first visible match.
        return FALSE;
    }
    return TRUE;
}

struct ChildSearch {
    const wchar_t* windowClass;
    std::vector<HWND> found;
};

BOOL CALLBACK collectChild(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<ChildSearch*>(search);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    // lstrcmpiW ignores case, so "edit" also finds windows of class "Edit".
    if (::lstrcmpiW(name, s.windowClass) == 0) {
        s.found.push_back(window);
    }
    return TRUE;
}

}  // namespace

DialogAnswerer::DialogAnswerer(std::function<void(HWND dialog)> answer, std::wstring title)
    : answer_(std::move(answer)),
      wanted_(std::move(title)),
      timer_(::SetTimer(nullptr, 0, kTickMilliseconds, &tick)) {
    active = this;
}

DialogAnswerer::~DialogAnswerer() {
    ::KillTimer(nullptr, timer_);
    active = nullptr;
}

void CALLBACK DialogAnswerer::tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogAnswerer* self = active;
    if (self == nullptr) {
        return;
    }
    DialogSearch search{self->wanted_};
    ::EnumThreadWindows(::GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&search));
    const HWND dialog = search.found;
    if (dialog == nullptr) {
        return;
    }
    // The answer runs once; the caption is read before it, while the dialog still exists.
    if (!self->answered_) {
        self->answered_ = true;
        self->title_ = windowText(dialog);
        self->answer_(dialog);
        return;
    }
    // Only ticks after the answer that still find a dialog count: at 100 ms each, 150 of them are
    // about 15 seconds.
    if (++self->ticks_ > kPatience) {
        std::fprintf(stderr, "The dialog \"%s\" stayed open after its answer: cancelled\n",
                     self->title_.c_str());
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
}

std::vector<HWND> dialogChildren(HWND dialog, const wchar_t* windowClass) {
    ChildSearch search{windowClass, {}};
    ::EnumChildWindows(dialog, collectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void pressDialogButton(HWND dialog, int id) {
    // A button found by its id is clicked with BM_CLICK; without one, the dialog gets the
    // WM_COMMAND a button of that id would send. Both are posted, so they run when the loop next
    // dispatches.
    if (HWND button = ::GetDlgItem(dialog, id); button != nullptr) {
        ::PostMessageW(button, BM_CLICK, 0, 0);
    } else {
        ::PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
}

}  // namespace korvalen::win32::test
