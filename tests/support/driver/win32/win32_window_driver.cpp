// The window driver for the Win32 window: controls found by name, acted on with the messages
// the system sends for a person's clicks, keys and drags, and read back from their windows.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/page_control.h"
#include "controls/speed_button.h"
#include "controls/track_bar.h"
#include "forms/main_window.h"
#include "panels/format_panels.h"
#include "platform/win32_text.h"
#include "support/driver/reach.h"
#include "support/driver/window_driver.h"
#include "support/win32/drag_data.h"
#include "support/win32/user_input.h"
#include "tables/control_view.h"
#include "tables/form_controls.h"
#include "tables/option_frame.h"

namespace korvalen::test {
namespace {

using win32::narrow;
using win32::widen;

// Maps each Key to its virtual-key code. Return and Enter both give VK_RETURN, and a value outside
// the switch gives 0.
WPARAM virtualKey(Key key) {
    switch (key) {
        case Key::Tab:
            return VK_TAB;
        case Key::Return:
        case Key::Enter:
            return VK_RETURN;
        case Key::Space:
            return VK_SPACE;
        case Key::Up:
            return VK_UP;
        case Key::Down:
            return VK_DOWN;
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::Home:
            return VK_HOME;
        case Key::End:
            return VK_END;
        case Key::PageUp:
            return VK_PRIOR;
        case Key::PageDown:
            return VK_NEXT;
    }
    return 0;
}

// A key message as the message loop hands it on: the window's keys first, then the control.
void sendKey(HWND target, UINT message, WPARAM key, LPARAM flags) {
    // The message has time 0 and an empty point. The lParam flags come from the callers: 1 is a
    // repeat count of one for a key down, and 0xC0000001 also sets the previous-state and
    // transition bits that a key up carries. Pumping afterwards lets any messages the handler
    // posted run before the caller reads state.
    MSG msg{target, message, key, flags, 0, {}};
    win32::dispatchToWindows(msg);
    win32::test::pumpMessages();
}

// The window a modal window of the thread is shown in, while one is.
win32::Window* modalWindow() {
    // The callback is a captureless lambda, so it can be passed as the enumeration procedure. The
    // search result travels through the LPARAM. Returning FALSE stops the enumeration at the first
    // visible window shown modally.
    struct Search {
        win32::Window* found = nullptr;
    } search;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            win32::Window* window = win32::Window::of(hwnd);
            if (window != nullptr && window->isShownModally() && ::IsWindowVisible(hwnd)) {
                reinterpret_cast<Search*>(data)->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What runs inside a modal window once its loop takes messages: set before the click that
// opens it, run by a timer of the thread.
std::function<void()>* g_insideModal = nullptr;

// This is a thread timer, so it fires only while some message loop is dispatching; inside a modal
// loop that is the modal's own loop. While no modal is showing or nothing is pending, the tick is
// ignored and the timer keeps running. The pointer is cleared before the work runs, so a later
// tick or a nested modal cannot run the same work twice.
void CALLBACK runInsideModal(HWND, UINT, UINT_PTR timer, DWORD) {
    if (modalWindow() == nullptr || g_insideModal == nullptr) {
        return;
    }
    ::KillTimer(nullptr, timer);
    std::function<void()>* inside = g_insideModal;
    g_insideModal = nullptr;
    (*inside)();
}

// Every action first passes reachable(), so a step no person could take throws Unreachable before
// any message is sent. Reads go straight to the windows or through view_.
class Win32WindowDriver : public virtual WindowDriver {
  public:
    explicit Win32WindowDriver(win32::Window& window) : window_(window) {}

    std::string title() const override { return window_.title(); }
    int width() const override { return window_.clientArea().width; }
    int height() const override { return window_.clientArea().height; }
    // These three flags are read from the style of the driven top-level window itself, not from
    // any of its controls.
    bool resizable() const override { return (style() & WS_THICKFRAME) != 0; }
    bool hasMinimizeButton() const override { return (style() & WS_MINIMIZEBOX) != 0; }
    bool hasMaximizeButton() const override { return (style() & WS_MAXIMIZEBOX) != 0; }
    bool isOpen() const override {
        return ::IsWindow(window_.hwnd()) && ::IsWindowVisible(window_.hwnd());
    }
    // Unlike width() and height(), which use the client area, this gives screen coordinates and
    // includes the border. For example, left 100 and right 740 give a width of 640.
    Place frame() const override {
        RECT r{};
        ::GetWindowRect(window_.hwnd(), &r);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    bool showsPanel(OutputFormat format) const override { return panelForm(format) != nullptr; }
    bool has(std::string_view name) const override { return window_.find(name) != nullptr; }
    Kind kind(std::string_view name) const override { return control(name).formKind(); }

    // The dereference holds because barrierOf reports Covered whenever clickPoint finds no point,
    // and reachable then throws before this line is reached.
    void click(std::string_view name) override {
        const win32::Control& c = reachable("click", name);
        const POINT at = *clickPoint(c);
        win32::test::clickAt(c.hwnd(), at.x, at.y);
        win32::test::pumpMessages();
    }

    // A name that has option buttons is an option group. The index is checked before reachability,
    // so a bad index gives out_of_range even on a hidden group. Both the group and the single
    // option (named, for example, "format option 2") must be reachable. Any other name must be a
    // combo box, or as() throws.
    void pick(std::string_view name, int index) override {
        if (const auto options = win32::optionButtons(window_, name); !options.empty()) {
            if (index < 0 || index >= static_cast<int>(options.size())) {
                throw std::out_of_range("no option " + std::to_string(index) + " of " +
                                        std::string(name));
            }
            reachable("pick an item of", name);
            win32::Control& option = *options[static_cast<std::size_t>(index)];
            const std::string optionName = std::string(name) + " option " + std::to_string(index);
            requireReachable("pick", optionName, barrierOf(option, optionName));
            const POINT at = *clickPoint(option);
            win32::test::clickAt(option.hwnd(), at.x, at.y);
            win32::test::pumpMessages();
            return;
        }
        reachable("pick an item of", name);
        win32::test::pick(as<win32::ComboBoxBase>(name), index);
        win32::test::pumpMessages();
    }

    void moveSlider(std::string_view name, int position) override {
        reachable("drag", name);
        win32::test::slide(as<win32::TrackBar>(name), position);
        win32::test::pumpMessages();
    }

    // Selecting all the text first makes typing replace it. Empty text is sent as a Delete key
    // down and up, which clears the selection.
    void type(std::string_view name, std::string_view text) override {
        reachable("type into", name);
        HWND edit = editOf(name);
        ::SetFocus(edit);
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        if (text.empty()) {
            sendKey(edit, WM_KEYDOWN, VK_DELETE, 1);
            sendKey(edit, WM_KEYUP, VK_DELETE, 0xC0000001);
        } else {
            win32::test::type(edit, widen(text));
        }
        win32::test::pumpMessages();
    }

    // The buffer includes the terminating null, so "ab" needs 3 wide characters, which is 6 bytes.
    // After SetClipboardData the clipboard holds the memory, so it is freed here only when the
    // clipboard cannot be opened.
    void paste(std::string_view name, std::string_view text) override {
        reachable("paste into", name);
        HWND edit = editOf(name);
        const std::wstring wide = widen(text);
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(::GlobalLock(memory), wide.c_str(), bytes);
        ::GlobalUnlock(memory);
        if (!::OpenClipboard(window_.hwnd())) {
            ::GlobalFree(memory);
            throw std::runtime_error("the clipboard cannot be opened");
        }
        ::EmptyClipboard();
        ::SetClipboardData(CF_UNICODETEXT, memory);
        ::CloseClipboard();
        ::SetFocus(edit);
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        // Ctrl+V as the edit gets it: the control character, which it takes as a paste.
        sendKey(edit, WM_CHAR, 0x16, 1);
    }

    // Clicks are aimed at the middle column. A positive direction clicks 2 pixels below the top;
    // any other value clicks 3 pixels above the bottom. With a client height of 22, that gives y=2
    // for up and y=19 for down.
    void clickArrow(std::string_view upDown, int direction) override {
        reachable("click an arrow of", upDown);
        const win32::Control& arrows = as<win32::UpDown>(upDown);
        // The upper arrow fills the top half, the lower one the bottom half.
        RECT client{};
        ::GetClientRect(arrows.hwnd(), &client);
        win32::test::clickAt(arrows.hwnd(), client.right / 2,
                             direction > 0 ? 2 : client.bottom - 3);
        win32::test::pumpMessages();
    }

    // An empty name sends the key to whatever has the focus, with no reachability check. The key
    // up goes to the control focused after the key down, because a key such as Tab moves the
    // focus; if nothing is focused by then, it goes back to the target.
    void press(std::string_view name, Key key) override {
        HWND target = name.empty() ? ::GetFocus() : reachable("press a key on", name).hwnd();
        if (target == nullptr) {
            throw std::logic_error("no control has the focus");
        }
        const WPARAM vk = virtualKey(key);
        sendKey(target, WM_KEYDOWN, vk, 1);
        sendKey(::GetFocus() != nullptr ? ::GetFocus() : target, WM_KEYUP, vk, 0xC0000001);
    }

    void focus(std::string_view name) override {
        ::SetFocus(control(name).hwnd());
        win32::test::pumpMessages();
    }

    // The walk climbs from the focused window toward the driven window and stops at the first
    // control that belongs to this window. Its name is returned through optionFrameOf. If the
    // focus lies in another window, the result is empty.
    std::string focused() const override {
        HWND focus = ::GetFocus();
        for (HWND h = focus; h != nullptr && h != window_.hwnd(); h = ::GetParent(h)) {
            if (win32::Control* c = win32::Control::of(h);
                c != nullptr && &c->window() == &window_) {
                return std::string(win32::optionFrameOf(c->name()));
            }
        }
        return {};
    }

    // Selection is made on the list directly rather than by clicks, and no messages are pumped
    // afterwards.
    void select(std::string_view name, const std::vector<int>& rows) override {
        reachable("select rows of", name);
        as<win32::ListBox>(name).selectRows(rows);
    }

    // Every sheet on the way up whose parent is a page control is brought to the front, so pages
    // nested in pages are all switched. No reachability check is made: this shows the page rather
    // than clicking a tab.
    void showPage(std::string_view name) override {
        for (HWND h = control(name).hwnd(); h != nullptr && h != window_.hwnd();
             h = ::GetParent(h)) {
            auto* sheet = dynamic_cast<win32::Container*>(win32::Control::of(h));
            auto* pages = dynamic_cast<win32::PageControl*>(win32::Control::of(::GetParent(h)));
            if (sheet != nullptr && pages != nullptr) {
                const auto& sheets = pages->sheets();
                const auto at = std::find(sheets.begin(), sheets.end(), sheet);
                pages->setPageIndex(static_cast<int>(at - sheets.begin()));
            }
        }
    }

    void hover(std::string_view name) override {
        win32::test::mouseOver(control(name).hwnd());
        win32::test::pumpMessages();
    }

    void unhover(std::string_view name) override {
        win32::test::mouseOut(control(name).hwnd());
        win32::test::pumpMessages();
    }

    // Both DragEnter and DragOver must leave an effect for the drag to count as accepted. The
    // second flag reports only what Drop left. The data object is released once the drop ends.
    DropAnswer drop(std::string_view name, const std::vector<std::string>& paths) override {
        reachable("drop files onto", name);
        win32::DropTarget* target = as<win32::ListBox>(name).dropTarget();
        if (target == nullptr) {
            throw std::logic_error("the control " + std::string(name) + " takes no drops");
        }
        std::vector<std::wstring> wide;
        for (const std::string& path : paths) {
            wide.push_back(widen(path));
        }
        // As the shell offers a drag of files: a copy or a move, the list chooses. The drop
        // comes even after a refusal, to show that it then changes nothing.
        const DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        win32::test::DragData* data = win32::test::DragData::make(wide);
        DWORD enter = allowed;
        target->DragEnter(data, MK_LBUTTON, {10, 10}, &enter);
        DWORD over = allowed;
        target->DragOver(MK_LBUTTON, {20, 20}, &over);
        DWORD dropped = allowed;
        target->Drop(data, 0, {20, 20}, &dropped);
        data->Release();
        return {enter != DROPEFFECT_NONE && over != DROPEFFECT_NONE, dropped != DROPEFFECT_NONE};
    }

    // The work is registered before the click because the click does not return until the modal
    // closes. The work then runs from the timer inside the modal loop. It closes the modal if the
    // caller left it open, so the click can return. Any exception is held and rethrown only after
    // the timer and the global are cleared, so it never passes through the system's message loop.
    void clickOpeningModal(std::string_view name,
                           const std::function<void(WindowDriver& modal)>& inside) override {
        bool ran = false;
        std::exception_ptr failure;
        std::function<void()> work = [&] {
            ran = true;
            win32::Window* modal = modalWindow();
            try {
                Win32WindowDriver driver(*modal);
                inside(driver);
            } catch (...) {
                failure = std::current_exception();
            }
            if (::IsWindowVisible(modal->hwnd())) {
                ::SendMessageW(modal->hwnd(), WM_CLOSE, 0, 0);
            }
        };
        g_insideModal = &work;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, &runInsideModal);
        click(name);
        ::KillTimer(nullptr, timer);
        g_insideModal = nullptr;
        if (failure) {
            std::rethrow_exception(failure);
        }
        // ran stays false when no modal window was seen during the click. In that case the click
        // returned without the timer ever running the work.
        if (!ran) {
            throw std::logic_error("the click on " + std::string(name) + " opened no window");
        }
    }

    void settle() override { win32::test::pumpMessages(); }

    // Page controls, up-downs, track bars and list boxes report empty text. Every other control
    // reports its caption.
    std::string text(std::string_view name) const override {
        win32::Control& c = control(name);
        if (dynamic_cast<win32::PageControl*>(&c) != nullptr || dynamic_cast<win32::UpDown*>(&c) ||
            dynamic_cast<win32::TrackBar*>(&c) != nullptr ||
            dynamic_cast<win32::ListBox*>(&c) != nullptr) {
            return {};
        }
        return c.caption();
    }

    bool checked(std::string_view name) const override { return view().checked(name); }
    int position(std::string_view name) const override { return view().position(name); }
    // An up-down gives its own bounds. Anything else must be a track bar, or as() throws a
    // logic_error.
    std::pair<int, int> range(std::string_view name) const override {
        if (auto* upDown = dynamic_cast<win32::UpDown*>(&control(name))) {
            return {upDown->minimum(), upDown->maximum()};
        }
        const auto& slider = as<win32::TrackBar>(name);
        return {slider.minimum(), slider.maximum()};
    }
    int itemIndex(std::string_view name) const override { return view().itemIndex(name); }
    std::vector<std::string> items(std::string_view name) const override {
        return view().items(name);
    }
    // Only a sheet of a page control is exempt. Every other control reports its own flag,
    // regardless of its parents.
    bool visible(std::string_view name) const override {
        const win32::Control& c = control(name);
        // A page control hides every sheet but the one it shows; a sheet's own flag stays set.
        if (dynamic_cast<win32::PageControl*>(win32::Control::of(::GetParent(c.hwnd())))) {
            return true;
        }
        return c.isVisible();
    }

    // The control and each ancestor below the driven window must be enabled. The enabled state of
    // the window itself is not consulted.
    bool enabled(std::string_view name) const override {
        for (HWND h = control(name).hwnd(); h != nullptr && h != window_.hwnd();
             h = ::GetParent(h)) {
            if (!::IsWindowEnabled(h)) {
                return false;
            }
        }
        return true;
    }

    std::string barrier(std::string_view name) const override {
        return barrierOf(control(name), name);
    }

    Place place(std::string_view name) const override { return control(name).place(); }
    std::string hint(std::string_view name) const override { return control(name).hint(); }
    FontColour fontColour(std::string_view name) const override { return view().fontColour(name); }
    bool underlined(std::string_view name) const override { return view().underlined(name); }
    // The caption fits when captionOverflow reports zero.
    bool captionFits(std::string_view name) const override {
        return control(name).captionOverflow() == 0;
    }

    // The point is converted with px and then walked down through visible children, mapping it
    // into each child's coordinates. The first control found on the way back up is named. If none
    // is found before the driven window, the result is empty.
    std::string controlAt(int x, int y) const override {
        POINT point{window_.px(x), window_.px(y)};
        HWND at = window_.hwnd();
        while (true) {
            const HWND child = ::ChildWindowFromPointEx(at, point, CWP_SKIPINVISIBLE);
            if (child == nullptr || child == at) {
                break;
            }
            ::MapWindowPoints(at, child, &point, 1);
            at = child;
        }
        for (HWND h = at; h != nullptr && h != window_.hwnd(); h = ::GetParent(h)) {
            if (win32::Control* c = win32::Control::of(h)) {
                return std::string(win32::optionFrameOf(c->name()));
            }
        }
        return {};
    }

    // GW_HWNDNEXT walks down the stack from upper. The result is true only when lower is found
    // below upper, so a control compared with itself gives false.
    bool liesAbove(std::string_view upper, std::string_view lower) const override {
        const HWND a = control(upper).hwnd();
        const HWND b = control(lower).hwnd();
        if (::GetParent(a) != ::GetParent(b)) {
            throw std::logic_error("the two controls lie in different parents");
        }
        // The system lists siblings from the top of the stack down.
        for (HWND h = ::GetWindow(a, GW_HWNDNEXT); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
            if (h == b) {
                return true;
            }
        }
        return false;
    }

  protected:
    // Why no user reaches the control: a page not shown or a hidden or disabled window on the
    // way up to the window, or another control where a click on its middle would land.
    std::string barrierOf(const win32::Control& c, std::string_view name) const {
        // The name of the control a window is, or is part of.
        const auto nameAt = [&](HWND h) {
            // The walk stops below c, so when h is c itself the loop ends at once and the
            // control's own name comes back. barrierText then words that as "it is hidden" or "it
            // is disabled".
            for (; h != nullptr && h != c.hwnd(); h = ::GetParent(h)) {
                if (const win32::Control* at = win32::Control::of(h)) {
                    return at->name();
                }
            }
            return std::string(name);
        };
        // The nearest barrier going up wins. Page and hidden checks run before disabled, which
        // runs before covered, so a disabled control on an unshown page reports the page. The
        // style bit is read rather than IsWindowVisible, so a parent's hidden state is reported at
        // that parent.
        for (HWND h = c.hwnd(); h != nullptr && h != window_.hwnd(); h = ::GetParent(h)) {
            const auto* sheet = dynamic_cast<win32::Container*>(win32::Control::of(h));
            const auto* pages =
                dynamic_cast<win32::PageControl*>(win32::Control::of(::GetParent(h)));
            if (sheet != nullptr && pages != nullptr &&
                pages->sheets()[static_cast<std::size_t>(pages->pageIndex())] != sheet) {
                return barrierText(Barrier::PageNotShown, name, nameAt(h));
            }
            if ((::GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE) == 0) {
                return barrierText(Barrier::Hidden, name, nameAt(h));
            }
        }
        for (HWND h = c.hwnd(); h != nullptr && h != window_.hwnd(); h = ::GetParent(h)) {
            if (!::IsWindowEnabled(h)) {
                return barrierText(Barrier::Disabled, name, nameAt(h));
            }
        }
        // Reached only when the control is shown and enabled. The blocker is named after whatever
        // lies at the control's middle, even if the click point search tried the edges too.
        if (!clickPoint(c)) {
            RECT client{};
            ::GetClientRect(c.hwnd(), &client);
            return barrierText(Barrier::Covered, name,
                               nameAt(windowAt(c.hwnd(), {client.right / 2, client.bottom / 2})));
        }
        return {};
    }

    // The deepest window shown at a point of a control's client area.
    HWND windowAt(HWND control, POINT point) const {
        ::MapWindowPoints(control, window_.hwnd(), &point, 1);
        // The point starts in the driven window's client coordinates. Each step descends into the
        // visible child under it and re-maps the point, until no deeper child is found.
        HWND top = window_.hwnd();
        while (true) {
            const HWND child = ::ChildWindowFromPointEx(top, point, CWP_SKIPINVISIBLE);
            if (child == nullptr || child == top) {
                return top;
            }
            ::MapWindowPoints(top, child, &point, 1);
            top = child;
        }
    }

    // Where a click reaches the control, in its client area: its middle, else the middle of
    // an edge where it shows; nothing when other controls cover all of them.
    std::optional<POINT> clickPoint(const win32::Control& c) const {
        // The candidates are tried in order: middle, left, right, top, bottom, each 3 or 4 pixels
        // inside the edge. For a client area of 100 by 20 that is (50,10), (3,10), (96,10),
        // (50,3), (50,16).
        RECT r{};
        ::GetClientRect(c.hwnd(), &r);
        const LONG x = r.right / 2;
        const LONG y = r.bottom / 2;
        for (const POINT at : {POINT{x, y}, POINT{3, y}, POINT{r.right - 4, y}, POINT{x, 3},
                               POINT{x, r.bottom - 4}}) {
            const HWND top = windowAt(c.hwnd(), at);
            // A hit on one of the control's own children counts as a hit on the control, such as
            // the edit inside an editable combo.
            if (top == c.hwnd() || ::IsChild(c.hwnd(), top)) {
                return at;
            }
        }
        return std::nullopt;
    }

    // The control of the name, which a user must be able to reach for the action.
    win32::Control& reachable(std::string_view action, std::string_view name) const {
        // The lookup throws out_of_range for an unknown name before any barrier is checked.
        win32::Control& c = control(name);
        requireReachable(action, name, barrierOf(c, name));
        return c;
    }

    win32::Control& control(std::string_view name) const {
        if (win32::Control* c = window_.find(name)) {
            return *c;
        }
        throw std::out_of_range("no control " + std::string(name));
    }

    template <typename T>
    T& as(std::string_view name) const {
        if (auto* c = dynamic_cast<T*>(&control(name))) {
            return *c;
        }
        throw std::logic_error("the control " + std::string(name) + " is of another kind");
    }

    // The edit a user types into: an edit, or the edit of an editable list.
    HWND editOf(std::string_view name) const {
        win32::Control& c = control(name);
        // For an editable combo, the text goes to its inner edit window, which GetComboBoxInfo
        // reports as hwndItem.
        if (dynamic_cast<win32::ComboEdit*>(&c) != nullptr) {
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            ::GetComboBoxInfo(c.hwnd(), &info);
            return info.hwndItem;
        }
        if (dynamic_cast<win32::Edit*>(&c) == nullptr) {
            throw std::logic_error("no edit " + std::string(name));
        }
        return c.hwnd();
    }

    // A view of the same controls, for the states it reads as the rules do.
    const win32::ControlView& view() const { return view_; }

    LONG_PTR style() const { return ::GetWindowLongPtrW(window_.hwnd(), GWL_STYLE); }

    win32::Window& window_;
    // This is declared after window_, so it is built from an already bound reference. The two
    // callbacks it takes do nothing here.
    win32::ControlView view_{window_, [] {}, [] {}};
};

// owned_ keeps the main window alive for as long as the driver that reads it. The base is given
// window->window() before owned_ takes the pointer, so the reference is still valid when the base
// is built.
class Win32MainWindowDriver : public MainWindowDriver, public Win32WindowDriver {
  public:
    explicit Win32MainWindowDriver(std::unique_ptr<win32::MainWindow> window)
        : Win32WindowDriver(window->window()), owned_(std::move(window)) {}

    TMainForm& mainForm() override { return owned_->form(); }

  private:
    std::unique_ptr<win32::MainWindow> owned_;
};

}  // namespace

// The window is shown and its messages pumped before the driver is handed over, so the first read
// sees it laid out.
std::unique_ptr<MainWindowDriver> openMainWindow(Host& host, Seams& seams) {
    auto window = std::make_unique<win32::MainWindow>(host, seams, false);
    window->window().show();
    win32::test::pumpMessages();
    return std::make_unique<Win32MainWindowDriver>(std::move(window));
}

}  // namespace korvalen::test
