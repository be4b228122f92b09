#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace korvalen::win32 {

// The items of a list and the item chosen, shared by the two kinds of combo box.
class ComboBoxBase : public Control {
  public:
    std::vector<std::string> items() const;
    void setItems(const std::vector<std::string>& items);
    void addItem(std::string_view utf8);
    // The index of the chosen item; -1 for none.
    int itemIndex() const { return ask(CB_GETCURSEL); }
    void setItemIndex(int index);
    bool isTabStop() const override { return true; }

  protected:
    ComboBoxBase(const Parent& parent, std::string name);
    // After the program set the item or the items.
    virtual void onItemSet() {}
    void createBox(DWORD style, const Place& place, const std::vector<std::string>& items);
};

// A drop-down list: the user picks one of the items; the shown text is always the chosen one.
//
// What the system sends, and what the list passes on to onChange:
// - a key on the closed list (arrows, Home, End, page keys): CBN_SELCHANGE, often after a
//   CBN_SELENDOK, even when the item stays (Up on the first item); passed on only when the
//   item differs from the one last reported.
// - the open list: CBN_DROPDOWN; moving through it may send CBN_SELCHANGE, which waits; a
//   pick (click, Enter) sends CBN_SELENDOK, a dismissal CBN_SELENDCANCEL, then CBN_CLOSEUP.
//   At CBN_CLOSEUP a pick is passed on even when it is the item already chosen; after a
//   dismissal only an item that differs.
// - the program's own CB_SETCURSEL and CB_RESETCONTENT: nothing is passed on, and the item
//   set becomes the one last reported.
class DropDownList : public ComboBoxBase {
  public:
    DropDownList(const Parent& parent, std::string name, const std::vector<std::string>& items,
                 int itemIndex, const Place& place);

    // The text of the chosen item.
    std::string caption() const override;

    // The user picked an item from the open list (even the one already chosen), or moved to
    // another item with the keys on the closed one.
    std::function<void(int index)> onChange;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
    void onItemSet() override;

  private:
    // Passes the chosen item on when it differs from the one last reported, or always.
    void report(bool evenTheSame);

    int reported_ = -1;
    bool open_ = false;
    bool picked_ = false;
};

// An editable combo box: a text that the user types, or picks from its list.
class ComboEdit : public ComboBoxBase {
  public:
    ComboEdit(const Parent& parent, std::string name, std::string_view text,
              const std::vector<std::string>& items, const Place& place);

    // The user typed into the text.
    std::function<void()> onEdit;
    // The user picked an item of the list; the text is that item by then.
    std::function<void(int index)> onPick;

  protected:
    std::optional<LRESULT> onCommand(WORD code) override;
};

}  // namespace korvalen::win32
