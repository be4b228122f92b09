/*
 * Builds a fixed-size top-level window, owns the controls built into it and does the keyboard work
 * a dialog manager would. The constructor creates the window, stores the object in GWLP_USERDATA
 * and then installs procedure, which routes messages to onMessage. Controls come in through add
 * and adopt, which keep them in build order and by unique name. dispatchToWindows, called by each
 * message loop, first offers key-downs to translateKey of the target's root window, which handles
 * Tab through nextTabStop, the arrows among radio buttons and Ctrl+Tab among pages. showModal runs
 * a nested loop until the window closes or hides.
 */
#include "controls/window.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/page_control.h"
#include "platform/font.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"KorvalenWindow";
// Posted to run what later() queued.
constexpr UINT kRunLater = WM_APP + 1;
// The resource number of the program's icon.
constexpr int kApplicationIcon = 1;

bool keyDown(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

// The radio buttons of the same parent as button, in the order given.
std::vector<RadioButton*> radioGroup(const std::vector<Control*>& controls,
                                     const RadioButton& button) {
    std::vector<RadioButton*> group;
    for (Control* control : controls) {
        auto* radio = dynamic_cast<RadioButton*>(control);
        if (radio != nullptr && ::GetParent(radio->hwnd()) == ::GetParent(button.hwnd())) {
            group.push_back(radio);
        }
    }
    return group;
}

// The first of items after the index start (before it, back), going once round, that fits;
// null for none.
template <typename T, typename Fits>
T* firstRound(const std::vector<T*>& items, std::ptrdiff_t start, bool back, Fits fits) {
    const auto size = static_cast<std::ptrdiff_t>(items.size());
    for (std::ptrdiff_t step = 1; step <= size; ++step) {
        // The double modulo wraps negative indices: with 4 items, going back from start 0, step 1
        // gives ((-1 % 4) + 4) % 4 = 3. A start of -1 or size makes the first step land on index 0
        // or size - 1, and an empty list gives null at once.
        const std::ptrdiff_t index = ((start + (back ? -step : step)) % size + size) % size;
        if (fits(items[static_cast<std::size_t>(index)])) {
            return items[static_cast<std::size_t>(index)];
        }
    }
    return nullptr;
}

}  // namespace

Window::Window(const WindowFrame& frame)
    : name_(frame.name),
      dpi_(frame.dpi > 0 ? frame.dpi : systemDpi()),
      endsProgram_(frame.endsProgram),
      owner_(frame.owner) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // The class procedure is DefWindowProcW, so messages sent during CreateWindowExW go there;
    // this object's procedure is installed only after creation.
    registerWindowClass(kWindowClass, &DefWindowProcW, 0,
                        ::LoadIconW(instance, MAKEINTRESOURCEW(kApplicationIcon)));
    font_ = createWindowFont(dpi_);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
                        (frame.minimizeBox ? WS_MINIMIZEBOX : 0);
    const DWORD extendedStyle = 0;
    // The client size is scaled from 96 DPI, then AdjustWindowRectEx grows it to the outer size
    // the style needs.
    RECT outer{0, 0, px(frame.width), px(frame.height)};
    ::AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    RECT area{};
    if (owner_ != nullptr) {
        ::GetWindowRect(owner_->hwnd(), &area);
    } else {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    // The window is centred over the owner's window rectangle, or else over the work area: a
    // 400-wide window over an 800-wide area starting at 0 gets left 200.
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (area.bottom - area.top - height) / 2;
    // After creation the object is stored in GWLP_USERDATA before procedure is installed, so
    // procedure finds it from the first message it handles. A failure to create throws with the
    // system's message.
    hwnd_ = ::CreateWindowExW(extendedStyle, kWindowClass, widen(frame.title).c_str(), style, left,
                              top, width, height, owner_ != nullptr ? owner_->hwnd() : nullptr,
                              nullptr, instance, nullptr);
    if (hwnd_ == nullptr) {
        throw std::runtime_error("Cannot create the window " + name_ + ": " +
                                 systemMessage(::GetLastError()));
    }
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::procedure));
    ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    hints_.create(hwnd_, font_, ::GetSystemMetrics(SM_CXSCREEN));
}

Window::~Window() {
    // Clearing GWLP_USERDATA first sends the messages of DestroyWindow to DefWindowProcW instead
    // of to this object. From then on, Window::of gives null for the handle.
    if (::IsWindow(hwnd_)) {
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
    ::DeleteObject(font_);
    if (underlined_ != nullptr) {
        ::DeleteObject(underlined_);
    }
}

Window* Window::of(HWND hwnd) {
    if (hwnd == nullptr) {
        return nullptr;
    }
    wchar_t name[32] = {};
    ::GetClassNameW(hwnd, name, 32);
    if (std::wstring_view(name) != kWindowClass) {
        return nullptr;
    }
    return reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

HFONT Window::underlinedFont() {
    if (underlined_ == nullptr) {
        underlined_ = createWindowFont(dpi_, true);
    }
    return underlined_;
}

std::wstring Window::fontFace() const {
    return faceOf(font_);
}

void Window::adopt(std::unique_ptr<Control> control) {
    // The name is checked first, so a duplicate throws before the control joins the lists, and the
    // unique_ptr then destroys it.
    if (!byName_.emplace(control->name(), control.get()).second) {
        throw std::invalid_argument("The window " + name_ + " has a control " + control->name() +
                                    " already");
    }
    order_.push_back(control.get());
    controls_.push_back(std::move(control));
}

Control* Window::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

std::string Window::title() const {
    return windowText(hwnd_);
}

Place Window::clientArea() const {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    return unscaled(client, dpi_);
}

void Window::show() {
    ::ShowWindow(hwnd_, SW_SHOW);
    ::UpdateWindow(hwnd_);
    if (::GetFocus() == nullptr || !::IsChild(hwnd_, ::GetFocus())) {
        focusFirst();
    }
}

void Window::showModal() {
    const HWND owner = owner_ != nullptr ? owner_->hwnd() : nullptr;
    if (owner != nullptr) {
        ::EnableWindow(owner, FALSE);
    }
    modal_ = true;
    show();
    // GetMessageW answers 0 for WM_QUIT and -1 for a failure.
    MSG message{};
    // The loop ends when close clears modal_, when the window is destroyed or hidden, or when
    // GetMessageW returns 0 or -1.
    while (modal_ && ::IsWindow(hwnd_) && ::IsWindowVisible(hwnd_) &&
           ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatchToWindows(message);
    }
    // After an exit on modal_ or visibility, message holds the last message handled, so only a
    // loop that WM_QUIT ended passes the quit on.
    if (message.message == WM_QUIT) {
        // The program ends: the loop around this one gets the request too.
        ::PostQuitMessage(static_cast<int>(message.wParam));
    }
    modal_ = false;
    // The owner takes input again before this window goes, so that it becomes the active one.
    if (owner != nullptr) {
        ::EnableWindow(owner, TRUE);
    }
    if (::IsWindow(hwnd_)) {
        ::ShowWindow(hwnd_, SW_HIDE);
    }
    if (owner != nullptr) {
        ::SetActiveWindow(owner);
    }
}

void Window::close() {
    // A set onClose takes over entirely: the window is then neither hidden nor destroyed here.
    if (onClose) {
        runGuarded(onClose);
    } else if (modal_) {
        modal_ = false;
        ::ShowWindow(hwnd_, SW_HIDE);
    } else {
        ::DestroyWindow(hwnd_);
    }
}

void Window::setTabOrder(std::vector<Control*> order) {
    tabOrder_ = std::move(order);
    customTabOrder_ = true;
}

Control* Window::nextTabStop(const Control* current, bool back) const {
    const std::vector<Control*>& order = customTabOrder_ ? tabOrder_ : order_;
    const auto at = std::find(order.begin(), order.end(), current);
    const std::ptrdiff_t start =
        at != order.end() ? at - order.begin() : (back ? std::ssize(order) : -1);
    const RadioButton* currentRadio = dynamic_cast<const RadioButton*>(current);
    return firstRound(order, start, back, [&](Control* candidate) {
        // The current control is passed over, so Tab never lands where it started; with no other
        // stop the result is null.
        if (candidate == current || !candidate->isTabStop() || !candidate->isReachable()) {
            return false;
        }
        auto* radio = dynamic_cast<RadioButton*>(candidate);
        if (radio == nullptr) {
            return true;
        }
        // A group of radio buttons is one stop: its checked button, or the first reached when
        // none is checked.
        if (currentRadio != nullptr &&
            ::GetParent(currentRadio->hwnd()) == ::GetParent(radio->hwnd())) {
            return false;
        }
        // A radio button counts when it is checked, or when no other reachable button of its group
        // is checked; an unchecked group therefore stops at the first button the search reaches.
        const std::vector<RadioButton*> group = radioGroup(order, *radio);
        return radio->isChecked() || std::none_of(group.begin(), group.end(), [&](auto* other) {
                   return other != radio && other->isChecked() && other->isReachable();
               });
    });
}

bool Window::translateKey(const MSG& message) {
    // Every message but WM_KEYDOWN, and any key pressed with Alt held, passes on unchanged.
    if (message.message != WM_KEYDOWN || keyDown(VK_MENU)) {
        return false;
    }
    Control* focused = Control::of(::GetFocus());
    // The focus may rest in a part of a control, as the edit of an editable combo box.
    if (focused == nullptr && ::GetFocus() != nullptr) {
        focused = Control::of(::GetParent(::GetFocus()));
    }
    if (focused != nullptr && &focused->window() != this) {
        return false;
    }
    const bool control = keyDown(VK_CONTROL);
    switch (message.wParam) {
        case VK_TAB: {
            if (control) {
                // The page control around the focus turns its page.
                for (HWND hwnd = ::GetFocus(); hwnd != nullptr && hwnd != hwnd_;
                     hwnd = ::GetParent(hwnd)) {
                    if (auto* pages = dynamic_cast<PageControl*>(Control::of(hwnd))) {
                        pages->turnPage(keyDown(VK_SHIFT) ? -1 : 1);
                        return true;
                    }
                }
                return false;
            }
            // With no focused control, focused is null, so Tab goes to the first stop and
            // Shift+Tab to the last.
            if (Control* next = nextTabStop(focused, keyDown(VK_SHIFT))) {
                ::SetFocus(next->hwnd());
            }
            // From now on the controls show where the focus is, as after Tab in a dialog.
            ::SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            auto* radio = dynamic_cast<RadioButton*>(focused);
            if (radio == nullptr) {
                return false;
            }
            // The arrow keys choose the next button of the group, as a click on it.
            const std::vector<RadioButton*> group = radioGroup(order_, *radio);
            const bool back = message.wParam == VK_LEFT || message.wParam == VK_UP;
            const auto at = std::find(group.begin(), group.end(), radio) - group.begin();
            // Unreachable buttons are skipped and the search wraps round the group; the arrow key
            // counts as used even when no other button is reachable.
            if (RadioButton* next = firstRound(group, at, back, [&](RadioButton* other) {
                    return other != radio && other->isReachable();
                })) {
                ::SetFocus(next->hwnd());
                next->click();
            }
            return true;
        }
        case VK_RETURN:
            // Enter clicks a push button, but neither checks nor unchecks a mark.
            if (auto* button = dynamic_cast<Button*>(focused);
                button != nullptr && dynamic_cast<MarkButton*>(focused) == nullptr) {
                button->click();
                return true;
            }
            // A one-line edit has no use for Enter, and would beep at it.
            return dynamic_cast<Edit*>(focused) != nullptr ||
                   dynamic_cast<ComboEdit*>(focused) != nullptr;
        default:
            return false;
    }
}

void Window::later(std::function<void()> f) {
    // Each call posts one kRunLater message and each such message runs one queued function, so the
    // queue and the posts stay in step and in order.
    later_.push_back(std::move(f));
    ::PostMessageW(hwnd_, kRunLater, 0, 0);
}

void Window::focusFirst() {
    if (Control* first = nextTabStop(nullptr, false)) {
        ::SetFocus(first->hwnd());
    }
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // A zero in GWLP_USERDATA, before the constructor sets it or after the destructor clears it,
    // sends the message to DefWindowProcW.
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self != nullptr ? self->onMessage(message, w, l) : ::DefWindowProcW(hwnd, message, w, l);
}

LRESULT Window::onMessage(UINT message, WPARAM w, LPARAM l) {
    LRESULT result = 0;
    if (reflectToControl(message, w, l, result)) {
        return result;
    }
    switch (message) {
        case WM_CLOSE:
            close();
            return 0;
        case WM_DESTROY:
            if (endsProgram_) {
                ::PostQuitMessage(0);
            }
            break;
        case WM_ACTIVATE:
            // The focus is saved when the window is deactivated and given back when it is
            // activated. Returning 0 keeps DefWindowProcW from moving the focus to the window
            // itself.
            if (LOWORD(w) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                lastFocus_ = ::IsChild(hwnd_, focus) ? focus : nullptr;
            } else if (lastFocus_ != nullptr && ::IsWindow(lastFocus_)) {
                ::SetFocus(lastFocus_);
            } else {
                focusFirst();
            }
            return 0;
        case kRunLater:
            if (!later_.empty()) {
                // The function leaves the queue before it runs, so one that calls later again
                // queues behind the rest.
                std::function<void()> f = std::move(later_.front());
                later_.pop_front();
                runGuarded(f);
            }
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(hwnd_, message, w, l);
}

void dispatchToWindows(MSG& message) {
    // Each message is routed by its target's root ancestor, and a message for no window of this
    // class skips translateKey.
    Window* window = Window::of(::GetAncestor(message.hwnd, GA_ROOT));
    if (window != nullptr && window->translateKey(message)) {
        return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

}  // namespace korvalen::win32
