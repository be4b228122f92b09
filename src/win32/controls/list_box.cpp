/*
 * Keeps its items in items_, in the order they were added, and treats that vector as the record.
 * The system's list only shows it: addItems appends to both. clear and deleteSelected change
 * items_ and then rebuild the list from it. While appending, each text is measured in the window's
 * font, so the horizontal scroll extent matches the widest item. Subclassing lets the control
 * revoke its drop target when its window is destroyed.
 */
#include "controls/list_box.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/window.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {

ListBox::ListBox(const Parent& parent, std::string name, const Place& place, bool multiSelect,
                 int itemHeight)
    : Control(parent, std::move(name)), multiSelect_(multiSelect) {
    // LBS_NOINTEGRALHEIGHT keeps the height as placed instead of rounding it to whole items.
    // LBS_NOTIFY makes the list report selection changes to its parent.
    create(WC_LISTBOXW,
           LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | WS_VISIBLE |
               (multiSelect ? LBS_EXTENDEDSEL : 0),
           WS_EX_CLIENTEDGE, place);
    ::SendMessageW(hwnd(), LB_SETITEMHEIGHT, 0, px(itemHeight));
    // Subclassed so that onMessage sees WM_DESTROY.
    subclass();
}

std::string ListBox::itemText(int row) const {
    // A row outside the list gives LB_ERR and so an empty string.
    const auto length = ::SendMessageW(hwnd(), LB_GETTEXTLEN, row, 0);
    if (length == LB_ERR) {
        return {};
    }
    // One more character for the null the list writes at the end; the resize below drops it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(hwnd(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
}

// Touches only the system's list and widest_, never items_. Callers keep the two in step.
void ListBox::append(const std::vector<std::string>& items) {
    if (items.empty()) {
        return;
    }
    const HWND list = hwnd();
    // One redraw for the whole lot, and room made for it at once.
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    // UTF-8 bytes plus one per item is never fewer than the UTF-16 units needed. For "ab" and
    // "cde" that is 3 + 4 = 7 characters, so 14 bytes are reserved.
    std::size_t characters = 0;
    for (const std::string& item : items) {
        characters += item.size() + 1;
    }
    ::SendMessageW(list, LB_INITSTORAGE, items.size(), characters * sizeof(wchar_t));
    // The window's font is selected so the measured widths match the font the list draws in.
    const HDC dc = ::GetDC(list);
    const HGDIOBJ old = ::SelectObject(dc, window().font());
    for (const std::string& item : items) {
        const std::wstring text = widen(item);
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        // widest_ carries over between appends; only refill resets it, so the extent can shrink
        // only after a rebuild.
        widest_ = std::max<int>(widest_, size.cx);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(list, dc);
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, widest_ + px(4), 0);
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

// The items are shown from the lvalue before they are moved into items_, because the move leaves
// them empty.
void ListBox::addItems(std::vector<std::string> items) {
    append(items);
    items_.insert(items_.end(), std::make_move_iterator(items.begin()),
                  std::make_move_iterator(items.end()));
}

// Emptying the list also drops its selection. The extent is zeroed first so it can shrink to the
// widest remaining item.
void ListBox::refill() {
    ::SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
    widest_ = 0;
    ::SendMessageW(hwnd(), LB_SETHORIZONTALEXTENT, 0, 0);
    append(items_);
}

// items_ is emptied first, so refill leaves the list empty.
void ListBox::clear() {
    items_.clear();
    refill();
}

std::vector<int> ListBox::selectedRows() const {
    if (!multiSelect_) {
        const auto row = ::SendMessageW(hwnd(), LB_GETCURSEL, 0, 0);
        return row == LB_ERR ? std::vector<int>() : std::vector<int>{static_cast<int>(row)};
    }
    const auto count = ::SendMessageW(hwnd(), LB_GETSELCOUNT, 0, 0);
    // Covers both an empty selection and LB_ERR.
    if (count <= 0) {
        return {};
    }
    std::vector<int> rows(static_cast<std::size_t>(count));
    ::SendMessageW(hwnd(), LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
    return rows;
}

void ListBox::selectRows(const std::vector<int>& rows) {
    if (!multiSelect_) {
        ::SendMessageW(hwnd(), LB_SETCURSEL, rows.empty() ? -1 : rows.front(), 0);
        return;
    }
    ::SendMessageW(hwnd(), LB_SETSEL, FALSE, -1);
    for (const int row : rows) {
        ::SendMessageW(hwnd(), LB_SETSEL, TRUE, row);
    }
}

void ListBox::deleteSelected() {
    // The rows come in ascending order; each item is known by where it stood.
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        return;
    }
    // Each item's original row comes from its address in items_ and is looked up in the sorted
    // rows. With rows 1 and 3 among five items, items 0, 2 and 4 stay.
    std::erase_if(items_, [&](const std::string& item) {
        return std::binary_search(rows.begin(), rows.end(),
                                  static_cast<int>(&item - items_.data()));
    });
    refill();
}

void ListBox::acceptFileDrops(DropTarget::PathsHandler willTake, DropTarget::PathsHandler dropped) {
    // A second call first revokes the earlier registration, so the list holds only one.
    if (dropTarget_ != nullptr) {
        dropTarget_->revoke();
    }
    dropTarget_ = DropTarget::registerFor(hwnd(), std::move(willTake), std::move(dropped));
}

std::optional<LRESULT> ListBox::onMessage(UINT message, WPARAM, LPARAM) {
    // The registration holds a reference that only its end gives back.
    if (message == WM_DESTROY && dropTarget_ != nullptr) {
        dropTarget_->revoke();
        dropTarget_ = nullptr;
    }
    // Returns nullopt, so the system still handles WM_DESTROY and every other message.
    return std::nullopt;
}

}  // namespace korvalen::win32
