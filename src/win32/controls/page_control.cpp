/*
 * Wraps the system tab control as a page control whose sheets are containers laid over the display
 * area below the tabs. addSheet inserts a tab and builds its sheet through the window. showPage
 * then hides every sheet but the selected tab's. A click on a tab (TCN_SELCHANGE), setPageIndex
 * and turnPage all end in showPage, and onPlaced gives each sheet the new display area.
 */
#include "controls/page_control.h"

#include <commctrl.h>

#include "controls/window.h"
#include "platform/win32_text.h"

namespace korvalen::win32 {

PageControl::PageControl(const Parent& parent, std::string name, const Place& place)
    : Control(parent, std::move(name)) {
    create(WC_TABCONTROLW, WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, place);
}

Place PageControl::sheetPlace() const {
    // TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the display area below the tabs,
    // and the result is turned back into 96-DPI units.
    RECT area{};
    ::GetClientRect(hwnd(), &area);
    ::SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return unscaled(area, window().dpi());
}

Container& PageControl::addSheet(std::string name, std::string_view caption) {
    std::wstring text = widen(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    const auto index = static_cast<int>(sheets_.size());
    ::SendMessageW(hwnd(), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
    // The tabs take their row once the first is in: the sheet fills what is left.
    Container& sheet = window().add<Container>(*this, std::move(name), caption, sheetPlace(),
                                               Container::Look::TabSheet);
    sheets_.push_back(&sheet);
    showPage();
    return sheet;
}

// TCM_SETCURSEL sends no TCN_SELCHANGE, so the sheets are switched here and onChange is not
// raised; turnPage raises it itself.
void PageControl::setPageIndex(int index) {
    ::SendMessageW(hwnd(), TCM_SETCURSEL, index, 0);
    showPage();
}

void PageControl::turnPage(int direction) {
    const auto count = static_cast<int>(sheets_.size());
    if (count == 0) {
        return;
    }
    // Adding count keeps the sum non-negative: with 3 pages, page 0 and direction -1 give (0 - 1 +
    // 3) % 3 = 2, the last page.
    setPageIndex((pageIndex() + direction + count) % count);
    notify(onChange, pageIndex());
}

std::string PageControl::tabCaption(int index) const {
    wchar_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    ::SendMessageW(hwnd(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    // The control may point pszText at its own text instead of filling the 256-character buffer,
    // so the pointer is read back.
    return narrow(item.pszText);
}

void PageControl::setTabCaption(int index, std::string_view utf8) {
    std::wstring text = widen(utf8);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    ::SendMessageW(hwnd(), TCM_SETITEMW, index, reinterpret_cast<LPARAM>(&item));
}

void PageControl::showPage() {
    const int shown = pageIndex();
    for (std::size_t index = 0; index < sheets_.size(); ++index) {
        sheets_[index]->setVisible(static_cast<int>(index) == shown);
    }
}

void PageControl::onPlaced() {
    const Place place = sheetPlace();
    for (Container* sheet : sheets_) {
        sheet->setPlace(place);
    }
}

std::optional<LRESULT> PageControl::onNotify(NMHDR& header) {
    if (header.code == TCN_SELCHANGE) {
        // The sheet is switched before onChange runs, so the handler already sees the new page
        // shown.
        showPage();
    }
    return notifyWhen(header.code == TCN_SELCHANGE, onChange, pageIndex());
}

}  // namespace korvalen::win32
