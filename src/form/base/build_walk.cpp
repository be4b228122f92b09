/*
 * Builds a form's controls by walking its row tables depth first, starting from the window (parent
 * ""). Walk indexes the rows once: up-downs under their buddy edit, every other row under its
 * parent. build then makes each parent's rows in Tab order, building each row's own rows before
 * the next sibling. Afterwards it raises that parent's rows in row order and moves controls over
 * caption blanks. eventsOf picks which events each kind may report, and overCaptionPlace computes
 * the places the caption step applies.
 */
#include "base/build_walk.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace korvalen {
namespace {

class Walk {
  public:
    // Up-downs are kept out of children_, since their parent is empty and they would otherwise be
    // made as rows of the window; they are made only beside their edit.
    Walk(const Form& form, ControlMaker& maker) : form_(form), maker_(maker) {
        for (const std::span<const Control> table : form.tables()) {
            for (const Control& row : table) {
                if (row.kind == Kind::UpDown) {
                    upDowns_[row.buddy].push_back(&row);
                } else {
                    children_[row.parent].push_back(&row);
                }
            }
        }
    }

    void build(std::string_view parent, std::vector<std::string_view>& containers) {
        const auto found = children_.find(parent);
        if (found == children_.end()) {
            return;
        }
        const std::vector<const Control*>& rows = found->second;
        // Stable, so rows with equal keys keep row order. With no Tab orders set, every key is the
        // row's index and nothing moves.
        std::vector<const Control*> tabOrder = rows;
        std::stable_sort(tabOrder.begin(), tabOrder.end(), [&](const Control* a, const Control* b) {
            return tabKey(rows, a) < tabKey(rows, b);
        });
        for (const Control* row : tabOrder) {
            make(*row);
            // A page is reached through its Pages control's tabs, so it takes no Tab stop of its
            // own.
            if (row->tabStop && row->kind != Kind::Page) {
                maker_.stopTab(*row, containers);
            }
            containers.push_back(row->name);
            build(row->name, containers);
            containers.pop_back();
            // Done only after the pages below are made, since the page must exist to be shown;
            // page 0 needs no call.
            if (row->kind == Kind::Pages && row->position > 0) {
                maker_.openPage(*row, row->position);
            }
            for (const Control* upDown : upDownsOf(row->name)) {
                make(*upDown);
            }
        }
        // Second pass, once every sibling exists: raising each in row order leaves the last row on
        // top, whatever order Tab made them in.
        for (const Control* row : rows) {
            if (row->kind != Kind::Page) {
                maker_.raise(*row);
                // An edit's arrows stay above what the edit lies over, a caption too.
                for (const Control* upDown : upDownsOf(row->name)) {
                    maker_.raise(*upDown);
                }
            }
            if (!row->gap.owner.empty()) {
                layOverCaption(*row);
            }
        }
    }

  private:
    // Example: rows A, B, C with no Tab orders get keys 0, 1, 2; with Tab orders 2, 0, 1 they are
    // made B, C, A.
    static int tabKey(const std::vector<const Control*>& rows, const Control* row) {
        return row->tabOrder >= 0
                   ? row->tabOrder
                   : static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
    }

    std::span<const Control* const> upDownsOf(std::string_view edit) const {
        const auto found = upDowns_.find(edit);
        return found == upDowns_.end() ? std::span<const Control* const>() : found->second;
    }

    void make(const Control& row) {
        maker_.make(row);
        for (const Event event : eventsOf(row.kind)) {
            // An up-down's step is reported always; another control's event only when the form
            // binds a rule to it.
            if (row.kind == Kind::UpDown || form_.binds(row.name, event)) {
                maker_.report(row, event);
            }
        }
    }

    void layOverCaption(const Control& row) {
        const Control* owner = form_.find(row.gap.owner);
        // Only a check box's caption is measured for blanks; a missing owner or another kind stops
        // the build with logic_error.
        if (owner == nullptr || owner->kind != Kind::CheckBox) {
            throw std::logic_error("no check box " + std::string(row.gap.owner) + " under " +
                                   std::string(row.name));
        }
        const std::span<const Control* const> upDowns = upDownsOf(row.name);
        const OverCaption places = overCaptionPlace(
            row, maker_.captionGap(*owner, row.gap.start, row.gap.length), !upDowns.empty());
        maker_.setPlace(row, places.control);
        for (const Control* upDown : upDowns) {
            maker_.setPlace(*upDown, places.upDown);
        }
    }

    const Form& form_;
    ControlMaker& maker_;
    std::unordered_map<std::string_view, std::vector<const Control*>> children_;
    std::unordered_map<std::string_view, std::vector<const Control*>> upDowns_;
};

constexpr std::array kClick{Event::Click};
constexpr std::array kChange{Event::Change};
constexpr std::array kStep{Event::Changing};
constexpr std::array kLabel{Event::Click, Event::MouseEnter, Event::MouseLeave};

}  // namespace

void walkTables(const Form& form, ControlMaker& maker) {
    std::vector<std::string_view> containers;
    Walk(form, maker).build("", containers);
}

std::span<const Event> eventsOf(Kind kind) {
    switch (kind) {
        case Kind::Button:
        case Kind::PictureButton:
        case Kind::CheckBox:
        case Kind::RadioButton:
        case Kind::OptionFrame:
            return kClick;
        case Kind::Slider:
        case Kind::Edit:
        case Kind::DropDownList:
        case Kind::EditableList:
            return kChange;
        case Kind::UpDown:
            return kStep;
        case Kind::Label:
            return kLabel;
        default:
            return {};
    }
}

// Example: blanks between words measured at {40, 44, 60, 17}, and an edit 21 high with an up-down.
// The inset is 2, the top 44 + 8 - 10 = 42, and the width 60 - 4 - 16 = 38. The edit takes {42,
// 42, 38, 21} and the arrows {80, 42, 16, 21}. A narrow gap still yields width 24.
OverCaption overCaptionPlace(const Control& row, const Place& gap, bool withUpDown) {
    const int upDown = withUpDown ? kUpDownWidth : 0;
    const int inset = row.gap.start == 0 ? 0 : (withUpDown ? 2 : 1);
    const int height = row.place.height;
    const Place control{gap.left + inset, gap.top + gap.height / 2 - height / 2,
                        std::max(gap.width - 2 * inset - upDown, kGapMinimumWidth), height};
    return {control, {control.left + control.width, control.top, kUpDownWidth, height}};
}

}  // namespace korvalen
