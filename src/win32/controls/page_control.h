#pragma once

#include <functional>
#include <vector>

#include "controls/container.h"

namespace korvalen::win32 {

// A page control: a row of tabs over the tab sheets, of which the one of the chosen tab
// shows. A click on a tab, the arrow keys on the tabs and Ctrl+Tab inside the control turn
// the page.
class PageControl : public Control, public Parent {
  public:
    PageControl(const Parent& parent, std::string name, const Place& place);

    // Adds a tab sheet as the last page; the first one added shows.
    Container& addSheet(std::string name, std::string_view caption);
    const std::vector<Container*>& sheets() const { return sheets_; }

    int pageIndex() const { return ask(TCM_GETCURSEL); }
    void setPageIndex(int index);
    // What the user's turn to the next (+1) or previous (-1) page does, round the end.
    void turnPage(int direction);
    // The caption of a page's tab.
    std::string tabCaption(int index) const;
    void setTabCaption(int index, std::string_view utf8);
    bool isTabStop() const override { return true; }

    // The user turned to the page of the index.
    std::function<void(int index)> onChange;

    // Parent: the sheets are children of the tab control.
    HWND childParent() const override { return hwnd(); }
    Window& owningWindow() const override { return window(); }

  protected:
    std::optional<LRESULT> onNotify(NMHDR& header) override;
    void onPlaced() override;

  private:
    // Shows the sheet of the chosen tab, hides the others.
    void showPage();
    Place sheetPlace() const;

    std::vector<Container*> sheets_;
};

}  // namespace korvalen::win32
