#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/control.h"
#include "platform/errors.h"

namespace korvalen::win32 {

class Window;

// A place in the parent's client area, in pixels at 96 DPI, as the window's tables give it.
// The controls scale it to the system's DPI.
using Place = korvalen::Place;

// What a control is built into: the window itself, or a container of it.
class Parent {
  public:
    // The window that the new control's window is a child of.
    virtual HWND childParent() const = 0;
    virtual Window& owningWindow() const = 0;

  protected:
    ~Parent() = default;
};

// One control of a window: the system's control window, made with its kind's styles, with
// typed getters and setters and the user's changes routed to callbacks. What the program sets
// notifies nobody: only a change a person makes (or a test acting as one, with the messages
// the system would send) reaches a callback. Controls live as long as their window.
class Control {
  public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND hwnd() const { return hwnd_; }
    // The name the window's tables and the tests know the control by.
    const std::string& name() const { return name_; }
    Window& window() const { return window_; }
    // The control a window handle belongs to; null for a window that is no control.
    static Control* of(HWND hwnd);

    // Its place in the parent, read from its window and given at 96 DPI.
    Place place() const;
    void setPlace(const Place& place);
    // Its own Visible flag, whatever its parent's.
    bool isVisible() const;
    void setVisible(bool visible);
    // Its own Enabled flag.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // Whether it and every container around it are visible and enabled: what a user can reach.
    bool isReachable() const;
    // The caption (or text) as UTF-8.
    virtual std::string caption() const;
    virtual void setCaption(std::string_view utf8);
    // The hint a tooltip shows when the mouse rests on the control; empty for none.
    std::string hint() const;
    void setHint(std::string_view utf8);
    // The number a shared handler tells controls apart by; 0 when unset.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The kind of row of the form's tables the control was built for; a control built from
    // no row throws std::logic_error.
    korvalen::Kind formKind() const;
    void setFormKind(korvalen::Kind kind) { formKind_ = kind; }
    // Puts the control above or below its siblings.
    void raise();
    void lower();
    // Whether Tab stops at the control (when it is reachable).
    virtual bool isTabStop() const { return false; }
    // How far the caption runs past the room the control has for it, in pixels; 0 when it
    // shows whole (and for a control that shows no caption).
    virtual int captionOverflow() const { return 0; }

  protected:
    Control(const Parent& parent, std::string name);

    // Makes the control's window at place (scaled to the window's DPI), with the window's
    // font, above its siblings. Called once, by the constructor of each kind.
    void create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, const Place& place,
                std::string_view text = {});
    // Scales a length at 96 DPI to the window's DPI.
    int px(int at96) const;
    // The width of the caption in the control's font, in pixels.
    int captionWidth() const;

    // Runs f with the control's notifications muted: the system answers some of the program's
    // own changes with a notification (an edit's EN_CHANGE after WM_SETTEXT, for one).
    template <typename F>
    void quietly(F f) {
        ++quiet_;
        struct Restore {
            int& count;
            ~Restore() { --count; }
        } restore{quiet_};
        f();
    }
    bool isQuiet() const { return quiet_ > 0; }

    // Hands a user's change to its callback; an exception from it is shown.
    template <typename Callback, typename... Arguments>
    void notify(const Callback& callback, Arguments&&... arguments) {
        if (callback && !isQuiet()) {
            runGuarded(callback, std::forward<Arguments>(arguments)...);
        }
    }
    // For onCommand and onNotify: hands the change to its callback when the notification is
    // the one reported, as handled; nullopt for any other.
    template <typename Callback, typename... Arguments>
    std::optional<LRESULT> notifyWhen(bool reported, const Callback& callback,
                                      Arguments&&... arguments) {
        if (!reported) {
            return std::nullopt;
        }
        notify(callback, std::forward<Arguments>(arguments)...);
        return 0;
    }
    // Sends the control's window a message that asks for a number.
    int ask(UINT message) const { return static_cast<int>(::SendMessageW(hwnd_, message, 0, 0)); }
    bool hasStyle(LONG_PTR style) const {
        return (::GetWindowLongPtrW(hwnd_, GWL_STYLE) & style) != 0;
    }

    // What the parent hands back to the control of its notifications, WM_COMMAND, WM_NOTIFY,
    // WM_HSCROLL and WM_VSCROLL, WM_DRAWITEM and WM_CTLCOLOR*; nullopt for the system's own
    // handling.
    virtual std::optional<LRESULT> onCommand(WORD) { return std::nullopt; }
    virtual std::optional<LRESULT> onNotify(NMHDR&) { return std::nullopt; }
    virtual void onScroll(WORD) {}
    virtual void onDrawItem(const DRAWITEMSTRUCT&) {}
    // The colours the control is drawn in: the face colour of the window behind its text colour.
    std::optional<LRESULT> onColour(HDC dc);
    // The colour of its text: by default the window text's.
    virtual COLORREF textColour() const { return ::GetSysColor(COLOR_WINDOWTEXT); }
    // After the control was moved or resized.
    virtual void onPlaced() {}
    // After its hint changed.
    virtual void onHintChanged() {}

    // Has the control's own window messages pass through onMessage before the system's
    // handling; with trackMouse, the mouse coming onto the control and leaving it through
    // onHover. Called once, after create.
    void subclass(bool trackMouse = false);
    // A message to the control's own window, once subclassed; nullopt for the system's handling.
    virtual std::optional<LRESULT> onMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }
    // The mouse came onto the control (true) or left it.
    virtual void onHover(bool) {}
    bool isHovered() const { return hovered_; }

    friend bool reflectToControl(UINT message, WPARAM w, LPARAM l, LRESULT& result);
    friend class Window;

  private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                      DWORD_PTR data);

    Window& window_;
    HWND parent_;
    std::string name_;
    HWND hwnd_ = nullptr;
    int tag_ = 0;
    int quiet_ = 0;
    bool tracksMouse_ = false;
    bool hovered_ = false;
    std::optional<korvalen::Kind> formKind_;
};

// Hands a notification that a control sent to its parent back to the control object, and
// gives parts of controls that are no control of ours the face colours: the window and the
// containers call it first. True when it was handled, with result.
bool reflectToControl(UINT message, WPARAM w, LPARAM l, LRESULT& result);

// Scales a length at 96 DPI to dpi, and back; a rectangle in pixels back to a place at 96 DPI.
inline int scaled(int at96, int dpi) {
    return ::MulDiv(at96, dpi, 96);
}
inline int unscaled(int pixels, int dpi) {
    return ::MulDiv(pixels, 96, dpi);
}
Place unscaled(const RECT& rect, int dpi);

// The text of a window (a control's caption, a window's title) as UTF-8.
std::string windowText(HWND hwnd);

// Registers a window class of the program's unless it is registered already: the arrow
// pointer over the face colour. Throws std::runtime_error when the system refuses it.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0,
                         HICON icon = nullptr);

}  // namespace korvalen::win32
