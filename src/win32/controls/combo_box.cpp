/*
 * Wraps the system's combo box as a drop-down list and as an editable combo box, converting items
 * between UTF-8 and the control's wide strings. The base class creates the box and changes the
 * items or the selection inside quietly(), then calls onItemSet so a subclass can note what the
 * program chose. DropDownList follows the CBN_ notifications with open_ and picked_ to decide when
 * to pass a change on to onChange. reported_ keeps it from passing the same item on twice unless
 * the user picked it. ComboEdit passes typing and picks on, putting a picked item into the text
 * first.
 */
#include "controls/combo_box.h"

#include <commctrl.h>

#include <utility>

#include "controls/window.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {
namespace {

// The open list shows up to this many items before it scrolls.
constexpr int kVisibleItems = 20;
// Height of one list item at 96 DPI, used only to size the open list.
constexpr int kItemHeight = 16;

}  // namespace

ComboBoxBase::ComboBoxBase(const Parent& parent, std::string name)
    : Control(parent, std::move(name)) {}

void ComboBoxBase::createBox(DWORD style, const Place& place,
                             const std::vector<std::string>& items) {
    // The height given to the system's combo box is that of the box with its list open.
    Place open = place;
    // The system takes the window height as the box plus its open list. For example, a box 21 high
    // is created 21 + 20 * 16 = 341 high.
    open.height = place.height + kVisibleItems * kItemHeight;
    create(WC_COMBOBOXW, style | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 0, open);
    ::SendMessageW(hwnd(), CB_SETMINVISIBLE, kVisibleItems, 0);
    setItems(items);
}

std::vector<std::string> ComboBoxBase::items() const {
    const auto count = ::SendMessageW(hwnd(), CB_GETCOUNT, 0, 0);
    std::vector<std::string> result;
    for (LRESULT index = 0; index < count; ++index) {
        const auto length = ::SendMessageW(hwnd(), CB_GETLBTEXTLEN, index, 0);
        // Each item is read by its length into a buffer one longer, for the null that CB_GETLBTEXT
        // writes, then trimmed. If CB_GETCOUNT fails it gives -1, and the loop reads nothing.
        std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
        ::SendMessageW(hwnd(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<std::size_t>(length));
        result.push_back(narrow(item));
    }
    return result;
}

void ComboBoxBase::setItems(const std::vector<std::string>& items) {
    // CB_RESETCONTENT clears the selection and adding items chooses none, so afterwards itemIndex
    // is -1. onItemSet then records -1 as the item last reported.
    quietly([&] {
        ::SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) {
            addItem(item);
        }
    });
    onItemSet();
}

// The wide copy lives until SendMessageW returns. Without CBS_SORT, each item goes to the end of
// the list.
void ComboBoxBase::addItem(std::string_view utf8) {
    ::SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(utf8).c_str()));
}

void ComboBoxBase::setItemIndex(int index) {
    // An index of -1, or one past the items, leaves no item chosen.
    quietly([&] { ::SendMessageW(hwnd(), CB_SETCURSEL, index, 0); });
    onItemSet();
}

DropDownList::DropDownList(const Parent& parent, std::string name,
                           const std::vector<std::string>& items, int itemIndex, const Place& place)
    : ComboBoxBase(parent, std::move(name)) {
    createBox(CBS_DROPDOWNLIST, place, items);
    // Choosing the first item after createBox makes it the item last reported, so it is never
    // passed on as a change.
    setItemIndex(itemIndex);
}

std::string DropDownList::caption() const {
    const int index = itemIndex();
    // With no item chosen the caption is empty. Otherwise all items are read to take the one
    // chosen.
    return index >= 0 ? items()[static_cast<std::size_t>(index)] : std::string();
}

std::optional<LRESULT> DropDownList::onCommand(WORD code) {
    switch (code) {
        case CBN_DROPDOWN:
            // A new opening forgets any pick left from the last one.
            open_ = true;
            picked_ = false;
            return 0;
        case CBN_SELENDOK:
            // CBN_SELENDOK also comes for keys on the closed list, so it counts as a pick only
            // while open.
            picked_ = open_;
            return 0;
        case CBN_SELENDCANCEL:
            picked_ = false;
            return 0;
        case CBN_CLOSEUP:
            open_ = false;
            // At close-up a pick is reported even for the same item. std::exchange clears picked_
            // for the next opening.
            report(std::exchange(picked_, false));
            return 0;
        case CBN_SELCHANGE:
            // While the list is open, moving through it waits for CBN_CLOSEUP. On the closed list
            // only a different item is passed on.
            if (!open_) {
                report(false);
            }
            return 0;
        default:
            return std::nullopt;
    }
}

void DropDownList::onItemSet() {
    // Whatever the program chose becomes the last reported item, so a later key press that keeps
    // it reports nothing.
    reported_ = itemIndex();
}

void DropDownList::report(bool evenTheSame) {
    const int index = itemIndex();
    // With reported_ at 2, Down to 3 reports 3. Up on item 0, when 0 was last reported, reports
    // nothing.
    if (isQuiet() || (index == reported_ && !evenTheSame)) {
        return;
    }
    // Set first: the rule it runs may choose another item itself.
    reported_ = index;
    notify(onChange, index);
}

ComboEdit::ComboEdit(const Parent& parent, std::string name, std::string_view text,
                     const std::vector<std::string>& items, const Place& place)
    : ComboBoxBase(parent, std::move(name)) {
    // CBS_AUTOHSCROLL lets the typed text scroll past the box's width.
    createBox(CBS_DROPDOWN | CBS_AUTOHSCROLL, place, items);
    setCaption(text);
}

std::optional<LRESULT> ComboEdit::onCommand(WORD code) {
    switch (code) {
        case CBN_EDITCHANGE:
            notify(onEdit);
            return 0;
        case CBN_SELCHANGE: {
            // The system puts the item into the text only after this notification.
            const int index = itemIndex();
            if (index >= 0) {
                setCaption(items()[static_cast<std::size_t>(index)]);
            }
            // onPick also runs when no item is chosen, with -1 and the text left as it was.
            notify(onPick, index);
            return 0;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace korvalen::win32
