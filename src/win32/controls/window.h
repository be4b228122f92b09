#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control.h"
#include "controls/hints.h"

namespace korvalen::win32 {

// How a top-level window looks.
struct WindowFrame {
    // The name the tables and the tests know the window by.
    std::string name;
    std::string title;
    // The client area, fixed, in pixels at 96 DPI.
    int width = 0;
    int height = 0;
    // A minimise button beside the system menu (the main window); without, the system menu
    // alone (the about window).
    bool minimizeBox = true;
    // The window it is shown over, centred, and whose input it takes while it is shown
    // modally; without one it is centred on the desktop's work area.
    const class Window* owner = nullptr;
    // Its DPI; 0 for the system's.
    int dpi = 0;
    // Whether closing it ends the message loop.
    bool endsProgram = false;
};

// A top-level window of fixed size: the system button-face colour, the main window's font at
// the system's DPI, and the controls built into it, each known by its name. It also keeps
// what the system's dialog manager would: Tab moves through the controls in an order of its
// own, independent of their stacking; the arrow keys choose among radio buttons; Enter
// presses a focused button (and an edit takes no Enter); Ctrl+Tab turns the page of the page
// control that holds the focus.
class Window final : public Parent {
  public:
    explicit Window(const WindowFrame& frame);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND hwnd() const { return hwnd_; }
    const std::string& name() const { return name_; }
    // The window a handle belongs to; null for a window that is none of ours.
    static Window* of(HWND hwnd);

    int dpi() const { return dpi_; }
    int px(int at96) const { return scaled(at96, dpi_); }
    HFONT font() const { return font_; }
    // The same font, underlined (the look of a link).
    HFONT underlinedFont();
    // The face that the font really got, as the system reports it.
    std::wstring fontFace() const;
    Hints& hints() { return hints_; }

    // Parent.
    HWND childParent() const override { return hwnd_; }
    Window& owningWindow() const override { return const_cast<Window&>(*this); }

    // Builds a control of kind C into the window: C's constructor takes its parent first. Its
    // name must be new to the window.
    template <typename C, typename... Arguments>
    C& add(Arguments&&... arguments) {
        auto control = std::make_unique<C>(std::forward<Arguments>(arguments)...);
        C& built = *control;
        adopt(std::move(control));
        return built;
    }
    // The control of a name; null for a name the window does not have.
    Control* find(std::string_view name) const;
    template <typename C>
    C* find(std::string_view name) const {
        return dynamic_cast<C*>(find(name));
    }
    // Every control in the order built.
    const std::vector<Control*>& controls() const { return order_; }
    // A number no other control of the window has, for the next one made.
    UINT_PTR nextControlId() { return ++lastControlId_; }

    std::string title() const;
    // The client area at 96 DPI, read from the window.
    Place clientArea() const;
    void show();
    // Shows the window over its owner and returns when it is closed (or hidden); meanwhile the
    // owner takes no input.
    void showModal();
    bool isShownModally() const { return modal_; }
    // What the close button of the title bar does: the onClose callback, when set, or else
    // the window closes (a modal one is hidden and its showing ends).
    void close();
    std::function<void()> onClose;

    // The order Tab goes through the controls; by default the order built. Controls left out
    // are passed over.
    void setTabOrder(std::vector<Control*> order);
    // The control Tab goes to next from current (Shift+Tab: back), among those reachable;
    // null when there is none.
    Control* nextTabStop(const Control* current, bool back) const;
    // The keys the window handles before the focused control sees them (what the dialog
    // manager does elsewhere). The message loop calls it; true when the key was used.
    bool translateKey(const MSG& message);

    // Runs f after the messages now waiting have been handled: a drop's follow-up runs once
    // the program that the files came from has its drop back.
    void later(std::function<void()> f);

  private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT onMessage(UINT message, WPARAM w, LPARAM l);
    void adopt(std::unique_ptr<Control> control);
    void focusFirst();

    std::string name_;
    int dpi_;
    bool endsProgram_;
    const Window* owner_;
    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    HFONT underlined_ = nullptr;
    Hints hints_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::vector<Control*> tabOrder_;
    bool customTabOrder_ = false;
    HWND lastFocus_ = nullptr;
    bool modal_ = false;
    // The system gives the numbers below 100 meanings of their own in dialogs (IDOK...).
    UINT_PTR lastControlId_ = 1000;
    std::deque<std::function<void()>> later_;
};

// Hands a message of the loop to the window it is for: the window's keys first (translateKey),
// then the system's translation and the window procedure. Every message loop of the program
// calls it, a modal window's too.
void dispatchToWindows(MSG& message);

}  // namespace korvalen::win32
