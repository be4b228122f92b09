// The tables as a toolkit reads them: every row can be built, and what one row names of
// another (parent, buddy, caption owner, Tab order, bindings) is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "forms/info_form.h"
#include "forms/main_form.h"
#include "panels/format_panels.h"
#include "sliders/slider_family.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/recording_host.h"

namespace korvalen {
namespace {

// A window built from its tables, with what it was built with: under another language its rows
// are its own translated copies, which live as long as the window.
struct BuiltForm {
    test::MemoryView view;
    test::ScriptedSeams seams;
    test::RecordingHost host{"/p/"};
    std::unique_ptr<Form> form;
};

struct FormCase {
    std::string_view name;
    std::unique_ptr<BuiltForm> (*build)();
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

std::unique_ptr<BuiltForm> mainForm() {
    auto built = std::make_unique<BuiltForm>();
    built->form = std::make_unique<TMainForm>(built->view, built->seams, built->host);
    return built;
}

std::unique_ptr<BuiltForm> infoForm() {
    auto built = std::make_unique<BuiltForm>();
    built->form = std::make_unique<TFormInfo>(built->view, built->seams);
    return built;
}

class Tables : public testing::TestWithParam<FormCase> {
  protected:
    Tables() {
        for (const std::span<const Control> table : built->form->tables()) {
            for (const Control& row : table) {
                rows.push_back(&row);
                byName[std::string(row.name)] = &row;
            }
        }
    }
    std::unique_ptr<BuiltForm> built = GetParam().build();
    std::vector<const Control*> rows;
    std::map<std::string, const Control*> byName;
};

TEST_P(Tables, NameEveryControlOnceUnderAParentThatHoldsControls) {
    std::set<std::string_view> names;
    for (const Control* row : rows) {
        SCOPED_TRACE(std::string(row->name));
        EXPECT_FALSE(row->name.empty());
        EXPECT_TRUE(names.insert(row->name).second) << "tabled twice";
        if (row->kind == Kind::UpDown) {
            EXPECT_TRUE(row->parent.empty()) << "an up-down stands with its buddy";
            continue;
        }
        if (row->parent.empty()) {
            continue;
        }
        const auto parent = byName.find(std::string(row->parent));
        ASSERT_NE(parent, byName.end()) << "no parent " << row->parent;
        EXPECT_TRUE(isContainer(parent->second->kind));
        EXPECT_EQ(row->kind == Kind::Page, parent->second->kind == Kind::Pages)
            << "pages and only pages lie in a Pages control";
    }
}

TEST_P(Tables, GiveEveryRowWhatItsKindNeeds) {
    for (const Control* row : rows) {
        SCOPED_TRACE(std::string(row->name));
        switch (row->kind) {
            case Kind::Slider:
            case Kind::UpDown:
                EXPECT_LT(row->min, row->max);
                EXPECT_GE(row->position, row->min);
                EXPECT_LE(row->position, row->max);
                break;
            case Kind::DropDownList:
            case Kind::OptionFrame:
                EXPECT_FALSE(row->items.empty());
                EXPECT_GE(row->position, -1);
                EXPECT_LT(row->position, static_cast<int>(row->items.size()));
                break;
            case Kind::PictureButton:
            case Kind::Picture:
                EXPECT_FALSE(row->picture.empty());
                break;
            case Kind::Pages: {
                // It opens on one of its own pages.
                const auto pages =
                    std::count_if(rows.begin(), rows.end(), [&](const Control* page) {
                        return page->kind == Kind::Page && page->parent == row->name;
                    });
                EXPECT_GE(row->position, 0);
                EXPECT_TRUE(pages == 0 || row->position < pages);
                break;
            }
            default:
                break;
        }
        if (row->kind == Kind::UpDown) {
            const auto buddy = byName.find(std::string(row->buddy));
            ASSERT_NE(buddy, byName.end()) << "no buddy " << row->buddy;
            EXPECT_EQ(buddy->second->kind, Kind::Edit);
            EXPECT_LT(buddy->second, row) << "the edit stands before its up-down";
        } else if (row->kind != Kind::Page) {
            EXPECT_GT(row->place.width, 0);
            EXPECT_GT(row->place.height, 0);
        }
        if (!row->gap.owner.empty()) {
            const auto owner = byName.find(std::string(row->gap.owner));
            ASSERT_NE(owner, byName.end());
            EXPECT_EQ(owner->second->parent, row->parent);
            EXPECT_LE(row->gap.start + row->gap.length,
                      static_cast<int>(owner->second->caption.size()));
        }
    }
}

// A parent's rows carry Tab orders all or none; those given are the places 0 to n - 1.
TEST_P(Tables, GiveTabOrdersToAllOfAParentsRowsOrToNone) {
    std::map<std::string_view, std::vector<int>> orders;
    for (const Control* row : rows) {
        if (row->kind != Kind::UpDown && row->kind != Kind::Page) {
            orders[row->parent].push_back(row->tabOrder);
        }
    }
    for (auto& [parent, given] : orders) {
        SCOPED_TRACE(std::string(parent));
        if (std::all_of(given.begin(), given.end(), [](int order) { return order < 0; })) {
            continue;
        }
        std::sort(given.begin(), given.end());
        for (std::size_t k = 0; k < given.size(); ++k) {
            EXPECT_EQ(given[k], static_cast<int>(k));
        }
    }
}

// A control that lies in a frame lies inside it, below its caption. One hidden at start may
// wait below the frame's foot until the rule that shows it grows the frame (the tests of its
// panel check that layout).
TEST_P(Tables, PlaceTheControlsOfAFrameInsideIt) {
    for (const Control* row : rows) {
        const auto parent = byName.find(std::string(row->parent));
        if (parent == byName.end() || parent->second->kind != Kind::Frame ||
            row->kind == Kind::UpDown) {
            continue;
        }
        SCOPED_TRACE(std::string(row->name));
        const Place& frame = parent->second->place;
        EXPECT_GE(row->place.left, 0);
        EXPECT_GE(row->place.top, 8);
        EXPECT_LE(row->place.left + row->place.width, frame.width);
        if (row->visible) {
            EXPECT_LE(row->place.top + row->place.height, frame.height);
        }
    }
}

TEST_P(Tables, BindRulesOnlyToTheirControls) {
    test::MemoryView view;
    test::ScriptedSeams seams;
    test::RecordingHost host("/p/");
    const std::unique_ptr<Form> form =
        GetParam().name == std::string_view(names::MainForm)
            ? std::unique_ptr<Form>(std::make_unique<TMainForm>(view, seams, host))
            : std::unique_ptr<Form>(std::make_unique<TFormInfo>(view, seams));
    EXPECT_FALSE(form->bindings().empty());
    for (const Binding& binding : form->bindings()) {
        EXPECT_TRUE(byName.contains(std::string(binding.control))) << binding.control;
        EXPECT_NE(binding.rule, nullptr) << binding.control;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, Tables,
                         testing::Values(FormCase{names::MainForm, mainForm},
                                         FormCase{names::FormInfo, infoForm}),
                         [](const auto& row) { return std::string(row.param.name); });

// The identifiers that rules and tests use are exactly the windows' and their rows' names: a
// row added under a name not declared, or a declared name whose row went, shows here.
TEST(ControlNames, AreTheNamesOfTheWindowsAndTheirRows) {
    test::MemoryView view;
    test::ScriptedSeams seams;
    test::RecordingHost host("/p/");
    const TMainForm main(view, seams, host);
    const TFormInfo about(view, seams);
    std::set<std::string_view> tabled{kMainWindow.name, kAboutWindow.name};
    for (const Form* form : {static_cast<const Form*>(&main), static_cast<const Form*>(&about)}) {
        for (const std::span<const Control> table : form->tables()) {
            for (const Control& row : table) {
                tabled.insert(row.name);
            }
        }
    }
    const std::set<std::string_view> declared(std::begin(names::kAll), std::end(names::kAll));
    EXPECT_EQ(declared, tabled);
}

// Each format's panel names the main window's Pages control that holds its pages.
TEST(PanelPages, IsAPagesRowOfTheMainWindow) {
    const std::unique_ptr<BuiltForm> built = mainForm();
    const std::vector<std::span<const Control>> tables = built->form->tables();
    for (int i = 0; i < kOutputFormatCount; ++i) {
        const std::string_view pages = panelPages(*panelForm(static_cast<OutputFormat>(i)));
        SCOPED_TRACE(std::string(pages));
        const auto isPages = [pages](const Control& row) {
            return row.name == pages && row.kind == Kind::Pages;
        };
        EXPECT_TRUE(std::ranges::any_of(tables.front(), isPages));
    }
}

// The family's rows agree with the texts of their labels and with their step buttons.
TEST(SliderFamilyTable, StartsEachLabelWithTheTextOfItsStartPosition) {
    std::set<int> buttonTags;
    for (const SliderFamilyRow& row : kSliderFamily) {
        SCOPED_TRACE(std::string(row.slider));
        // The version list starts on the automatic version.
        EXPECT_EQ(row.text(row.position, row.versionList.empty() ? -1 : 3), row.startText);
        EXPECT_GT(row.position, row.min);
        EXPECT_LT(row.position, row.max);
        EXPECT_TRUE(buttonTags.insert(row.minusTag).second);
        EXPECT_TRUE(buttonTags.insert(row.plusTag).second);
        EXPECT_EQ(stepButton(row.minus, "", {}).tag, row.minusTag);
        EXPECT_EQ(stepButton(row.plus, "", {}).tag, row.plusTag);
        EXPECT_EQ(familySlider(row.slider, "", {}).tag, row.tag);
    }
    EXPECT_EQ(buttonTags, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

}  // namespace
}  // namespace korvalen
