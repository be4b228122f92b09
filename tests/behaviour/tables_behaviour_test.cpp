// The window matches its tables: every control of the main window (the panels held in the
// form library among them) and of the about window, read back from the window as built.
#include "behaviour/window_test.h"
#include "forms/info_form.h"

namespace korvalen {
namespace {

std::string named(const Control& row) {
    return std::string(row.name);
}

// Whether the row and every row it lies in are enabled.
bool enabledInTables(std::span<const Control> rows, const Control& row) {
    for (const Control* at = &row; at != nullptr;) {
        if (!at->enabled) {
            return false;
        }
        const std::string_view parent = at->kind == Kind::UpDown ? std::string_view() : at->parent;
        const Control* next = nullptr;
        for (const Control& other : rows) {
            if (!parent.empty() && other.name == parent) {
                next = &other;
            }
        }
        at = next;
    }
    return true;
}

// Expects the control of the row to stand in the window as the row describes it.
void expectAsTabled(const test::WindowDriver& window, std::span<const Control> rows,
                    const Control& row) {
    SCOPED_TRACE(named(row));
    const std::string_view name = row.name;
    ASSERT_TRUE(window.has(name));
    EXPECT_EQ(window.kind(name), row.kind);
    EXPECT_EQ(window.visible(name), row.visible);
    EXPECT_EQ(window.enabled(name), enabledInTables(rows, row));
    EXPECT_EQ(window.hint(name), row.hint);

    const Place place = window.place(name);
    if (row.kind == Kind::UpDown) {
        // Right beside its edit, as tall.
        const Place edit = window.place(row.buddy);
        EXPECT_EQ(place.left, edit.left + edit.width);
        EXPECT_EQ(place.top, edit.top);
        EXPECT_EQ(place.height, edit.height);
    } else if (row.kind != Kind::Page && row.gap.owner.empty()) {
        EXPECT_EQ(place.left, row.place.left);
        EXPECT_EQ(place.top, row.place.top);
        EXPECT_EQ(place.height, row.place.height);
        if (row.autoSize) {
            EXPECT_GE(place.width, row.place.width);
        } else {
            EXPECT_EQ(place.width, row.place.width);
        }
    }

    if (test::showsCaption(row.kind)) {
        EXPECT_EQ(window.text(name), row.caption);
    }
    switch (row.kind) {
        case Kind::CheckBox:
        case Kind::RadioButton:
            EXPECT_EQ(window.checked(name), row.checked);
            break;
        case Kind::Slider:
        case Kind::UpDown:
            EXPECT_EQ(window.range(name), std::make_pair(row.min, row.max));
            EXPECT_EQ(window.position(name), row.position);
            break;
        case Kind::DropDownList:
            EXPECT_EQ(window.items(name), test::Strings(row.items.begin(), row.items.end()));
            EXPECT_EQ(window.itemIndex(name), row.position);
            break;
        case Kind::OptionFrame:
            EXPECT_EQ(window.itemIndex(name), row.position);
            break;
        case Kind::Label:
            EXPECT_EQ(window.fontColour(name), row.fontColour);
            break;
        default:
            break;
    }
}

using Tables = test::WindowTest;

TEST_F(Tables, TheMainWindowAndItsPanelsStandAsTabled) {
    std::vector<Control> rows;
    for (const std::span<const Control> table : form().tables()) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    for (const Control& row : rows) {
        expectAsTabled(*window, rows, row);
    }
}

TEST_F(Tables, TheAboutWindowStandsAsTabled) {
    window->clickOpeningModal(names::SpeedButton_info, [](test::WindowDriver& about) {
        for (const Control& row : kInfoFormControls) {
            // Its text is the executable's version, read at start.
            if (row.name != names::LabelVer) {
                expectAsTabled(about, kInfoFormControls, row);
            }
        }
    });
}

}  // namespace
}  // namespace korvalen
