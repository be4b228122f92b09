#pragma once

#include <windows.h>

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

    // What the parent hands back to the control of its notifications, WM_COMMAND, WM_NOTIFY,
    // WM_HSCROLL and WM_VSCROLL, WM_DRAWITEM and WM_CTLCOLOR*; nullopt for the system's own
    // handling.
    virtual std::optional<LRESULT> onCommand(WORD code);
    virtual std::optional<LRESULT> onNotify(NMHDR& header);
    virtual void onScroll(WORD code);
    virtual void onDrawItem(const DRAWITEMSTRUCT& item);
    // The colours the control is drawn in: by default the face colour of the window behind
    // the window text.
    virtual std::optional<LRESULT> onColour(HDC dc);
    // After the control was moved or resized.
    virtual void onPlaced() {}
    // After its hint changed.
    virtual void onHintChanged() {}

    friend bool reflectToControl(UINT message, WPARAM w, LPARAM l, LRESULT& result);
    friend class Window;

  private:
    Window& window_;
    HWND parent_;
    std::string name_;
    HWND hwnd_ = nullptr;
    int tag_ = 0;
    int quiet_ = 0;
    std::optional<korvalen::Kind> formKind_;
};

// Hands a notification that a control sent to its parent back to the control object: the
// window and the containers call it first. True when the control handled it, with result.
bool reflectToControl(UINT message, WPARAM w, LPARAM l, LRESULT& result);

// Scales a length at 96 DPI to dpi, and back.
inline int scaled(int at96, int dpi) {
    return ::MulDiv(at96, dpi, 96);
}
inline int unscaled(int pixels, int dpi) {
    return ::MulDiv(pixels, 96, dpi);
}

}  // namespace korvalen::win32
