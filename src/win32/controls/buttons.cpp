#include "controls/buttons.h"

#include "forms/window.h"

namespace korvalen::win32 {

CheckBox::CheckBox(const Parent& parent, std::string name, std::string_view caption,
                   const Place& place, bool checked)
    : Control(parent, std::move(name)) {
    create(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, place, caption);
    setChecked(checked);
}

bool CheckBox::isChecked() const {
    return ::SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool checked) {
    ::SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::optional<LRESULT> CheckBox::onCommand(WORD code) {
    if (code == BN_CLICKED) {
        notify(onClick, isChecked());
        return 0;
    }
    return std::nullopt;
}

RadioButton::RadioButton(const Parent& parent, std::string name, std::string_view caption,
                         const Place& place, bool checked)
    : Control(parent, std::move(name)) {
    // Not an automatic radio button: the system groups those by their stacking, which the
    // window sets as its tables say; the group is the parent's radio buttons instead.
    create(L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP | WS_VISIBLE, 0, place, caption);
    setChecked(checked);
}

bool RadioButton::isChecked() const {
    return ::SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::setChecked(bool checked) {
    if (checked) {
        for (Control* control : window().controls()) {
            auto* other = dynamic_cast<RadioButton*>(control);
            if (other != nullptr && other != this &&
                ::GetParent(other->hwnd()) == ::GetParent(hwnd())) {
                ::SendMessageW(other->hwnd(), BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
    }
    ::SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioButton::click() {
    if (isEnabled()) {
        ::SendMessageW(hwnd(), BM_CLICK, 0, 0);
    }
}

std::optional<LRESULT> RadioButton::onCommand(WORD code) {
    if (code == BN_CLICKED) {
        if (!isChecked()) {
            setChecked(true);
            notify(onCheck);
        }
        return 0;
    }
    return std::nullopt;
}

PushButton::PushButton(const Parent& parent, std::string name, std::string_view caption,
                       const Place& place)
    : Control(parent, std::move(name)) {
    create(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, place, caption);
}

void PushButton::click() {
    if (isEnabled()) {
        ::SendMessageW(hwnd(), BM_CLICK, 0, 0);
    }
}

std::optional<LRESULT> PushButton::onCommand(WORD code) {
    if (code == BN_CLICKED) {
        notify(onClick);
        return 0;
    }
    return std::nullopt;
}

}  // namespace korvalen::win32
