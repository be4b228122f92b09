#pragma once

#include <string>
#include <vector>

#include "controls/control.h"
#include "platform/drop_target.h"

namespace korvalen::win32 {

// A list of texts with a fixed item height, in the order added, with a horizontal scroll bar
// when a text is wider than the list. Several items may be selected at once (with Ctrl and
// Shift) when it is a multi-select list.
class ListBox : public Control {
  public:
    ListBox(const Parent& parent, std::string name, const Place& place, bool multiSelect,
            int itemHeight = 13);

    int count() const { return ask(LB_GETCOUNT); }
    // The items as UTF-8 text, in order.
    const std::vector<std::string>& items() const { return items_; }
    // The text of one item as the list holds it.
    std::string itemText(int row) const;
    void addItems(std::vector<std::string> items);
    void clear();
    // Deletes every selected item; the others keep their order.
    void deleteSelected();
    std::vector<int> selectedRows() const;
    // Selects the items at the rows given (a single-select list the first of them).
    void selectRows(const std::vector<int>& rows);
    bool isTabStop() const override { return true; }

    // Lets files and folders be dropped onto the list, as copies: willTake answers, when a
    // drag comes in, whether its paths are wanted; dropped receives them once the drop has
    // ended. See DropTarget.
    void acceptFileDrops(DropTarget::PathsHandler willTake, DropTarget::PathsHandler dropped);
    // The list's drop target, for tests that drag onto it; null when it takes no drops.
    DropTarget* dropTarget() const { return dropTarget_; }

  protected:
    std::optional<LRESULT> onMessage(UINT message, WPARAM w, LPARAM l) override;

  private:
    // Refills the system's list from items_, at the width of the widest.
    void refill();
    void append(const std::vector<std::string>& items);

    bool multiSelect_;
    std::vector<std::string> items_;
    int widest_ = 0;
    DropTarget* dropTarget_ = nullptr;
};

}  // namespace korvalen::win32
