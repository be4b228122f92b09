// What a user can and cannot reach: the driver refuses a step on a control no person could
// take, and a key on a drop-down list that leaves its item where it was changes nothing.
#include <algorithm>
#include <functional>

#include "behaviour/window_test.h"
#include "panels/format_panels.h"
#include "support/driver/reach.h"

namespace korvalen {
namespace {

// The refusal a step meets, as the driver words it; empty when it met none.
std::string refusalOf(const std::function<void()>& step) {
    // Only test::Unreachable is caught here. Any other exception from the step leaves refusalOf,
    // and gtest reports it as a failure of the calling test.
    try {
        step();
    } catch (const test::Unreachable& refused) {
        return refused.what();
    }
    // The step returned normally, so the empty string tells the caller that the step was taken.
    return {};
}

// A step on the MP3 panel that no user can take, and the words its refusal must hold.
struct NoUserStep {
    // This is the test-name suffix. The instantiation lambda uses it, and so does PrintTo.
    const char* name;
    std::function<void(test::WindowDriver&)> step;
    // Each entry only has to be a substring of the refusal, in any order. A row may give one whole
    // sentence, or several fragments when only parts of the wording are pinned.
    std::vector<std::string> words;
};

// gtest finds this by argument-dependent lookup, so failure messages print the row's name instead
// of the bytes of the struct.
void PrintTo(const NoUserStep& row, std::ostream* out) {
    *out << row.name;
}

class Refusals : public test::WindowTest, public testing::WithParamInterface<NoUserStep> {};

TEST_P(Refusals, FailTheStepNamingTheControlAndWhy) {
    // The step runs against the fixture's live window. A refusal the driver raises becomes text,
    // and anything else counts as the step being taken.
    const std::string refusal = refusalOf([&] { GetParam().step(*window); });
    ASSERT_FALSE(refusal.empty()) << "the step was taken";
    for (const std::string& word : GetParam().words) {
        // Each expected word is checked separately with find, so one missing fragment is reported
        // with the whole refusal beside it.
        EXPECT_NE(refusal.find(word), std::string::npos) << word << " in " << refusal;
    }
}

// Some rows call showPage first so the control's own tab is in front. Their refusal then has to
// come from the frame, the disabled state or the covering control, not from the page. Rows without
// showPage test the page that is not shown.
const NoUserStep kNoUserSteps[] = {
    {"ButtonInAHiddenFrame",
     [](test::WindowDriver& w) {
         w.showPage(names::SpeedButtonVBR_plus);
         w.click(names::SpeedButtonVBR_plus);
     },
     {"no user can click SpeedButtonVBR_plus", "it lies in GroupBoxVBR, which is hidden"}},
    {"DisabledEdit",
     [](test::WindowDriver& w) {
         w.showPage(names::EditCBR_format);
         w.click(names::EditCBR_format);
     },
     {"no user can click EditCBR_format: it is disabled"}},
    {"TypingIntoADisabledEdit",
     [](test::WindowDriver& w) {
         w.showPage(names::EditCBR_format);
         w.type(names::EditCBR_format, "9");
     },
     {"no user can type into EditCBR_format: it is disabled"}},
    {"ArrowOfADisabledUpDown",
     [](test::WindowDriver& w) {
         w.showPage(names::UpDownCBR);
         // Only the tail is pinned here, so the words before the control's name may read either
         // way for an up-down arrow.
         w.clickArrow(names::UpDownCBR, 1);
     },
     {"UpDownCBR: it is disabled"}},
    {"CheckBoxOnAPageNotShown",
     [](test::WindowDriver& w) { w.click(names::CheckBoxCBR_format); },
     {"no user can click CheckBoxCBR_format", "it lies on the page TabSheet2, which is not shown"}},
    {"KeyOnAListOnAPageNotShown",
     [](test::WindowDriver& w) { w.press(names::ComboBoxMode, test::Key::Down); },
     {"no user can press a key on ComboBoxMode", "TabSheet2, which is not shown"}},
    {"CoveredCheckBox",
     [](test::WindowDriver& w) {
         w.showPage(names::CheckBoxPsy);
         w.click(names::CheckBoxPsy);
     },
     {"no user can click CheckBoxPsy: it is covered by "}},
    {"OptionOfAFormatNotChosen",
     [](test::WindowDriver& w) { w.pick(names::RadioGroupNero, 1); },
     {"no user can pick an item of RadioGroupNero"}},
};

// Each instance takes the row's name, so names in kNoUserSteps must be unique and usable as gtest
// test names.
INSTANTIATE_TEST_SUITE_P(Steps, Refusals, testing::ValuesIn(kNoUserSteps),
                         [](const auto& row) { return std::string(row.param.name); });

// This no-op is the default for both steps and then. It lets a row skip setup.
void none(test::WindowDriver&) {}

// The drop-down lists a user reaches on a panel after some steps of his, and what he does
// once a list shows the item that its keys start from.
struct ListsReached {
    const char* name;
    // SetUp picks this format. settings() walks the panel table of this format.
    OutputFormat format;
    const char* codec;
    // This runs once, in SetUp, after the format is picked. Its effects stay for every list of the
    // row.
    std::function<void(test::WindowDriver&)> steps;
    // These lists are tested one after another on the same window. The table test at the end
    // requires every drop-down list of each panel to appear in some row of its format.
    std::vector<std::string_view> lists;
    // This runs again after each bring, before any settings are read. Whatever it sets is in place
    // at every start point, including the start point rebuilt for the direct pick.
    std::function<void(test::WindowDriver&)> then = none;
};

void PrintTo(const ListsReached& row, std::ostream* out) {
    *out << row.name;
}

// A frequency of its own, for limit lists other than those the version shows by itself.
void chooseAFrequency(test::WindowDriver& w) {
    // An empty barrier means nothing stops a user from reaching the list. The pick only happens
    // then, so this helper never meets the driver's refusal.
    if (w.barrier(names::ComboBoxLame_re).empty()) {
        w.pick(names::ComboBoxLame_re, 1);
    }
}

// The Mpeg1, Mpeg2 and Mpeg25 rows pass 0, 1 and 2. That picks the version list's item before the
// row's lists are tested.
void vbrWithVersion(test::WindowDriver& w, int version) {
    w.click(names::RadioButtonVBR);
    w.showPage(names::ComboBoxLame);
    w.pick(names::ComboBoxLame, version);
}

// ComboBoxLame appears in two rows, once in CBR and once in VBR after a frequency. The same list
// is exercised in both states.
const ListsReached kListsReached[] = {
    {"Mp3Cbr",
     OutputFormat::Mp3,
     "lame",
     none,
     {names::ComboBoxLame_re, names::ComboBoxMode, names::ComboBoxGain, names::ComboBoxDe_emphasis,
      names::ComboBoxLame}},
    {"Mp3VbrAutomatic",
     OutputFormat::Mp3,
     "lame",
     [](test::WindowDriver& w) { w.click(names::RadioButtonVBR); },
     {names::ComboBoxMax3, names::ComboBoxMin3}},
    {"Mp3VbrVersionOverAFrequency",
     OutputFormat::Mp3,
     "lame",
     [](test::WindowDriver& w) { w.click(names::RadioButtonVBR); },
     {names::ComboBoxLame},
     chooseAFrequency},
    {"Mp3VbrMpeg1",
     OutputFormat::Mp3,
     "lame",
     [](test::WindowDriver& w) { vbrWithVersion(w, 0); },
     {names::ComboBoxLame1, names::ComboBoxMax, names::ComboBoxMin}},
    {"Mp3VbrMpeg2",
     OutputFormat::Mp3,
     "lame",
     [](test::WindowDriver& w) { vbrWithVersion(w, 1); },
     {names::ComboBoxLame2, names::ComboBoxMax2, names::ComboBoxMin2}},
    {"Mp3VbrMpeg25",
     OutputFormat::Mp3,
     "lame",
     [](test::WindowDriver& w) { vbrWithVersion(w, 2); },
     {names::ComboBoxLame25}},
    {"Faac",
     OutputFormat::Faac,
     "faac",
     [](test::WindowDriver& w) {
         w.showPage(names::CheckBoxMpeg);
         w.click(names::CheckBoxMpeg);
     },
     {names::ComboBoxBand, names::ComboBoxProfile, names::ComboBoxMpeg}},
    {"Nero", OutputFormat::Nero, "neroAacEnc", none, {names::ComboBoxNeroProfile}},
    {"WavPack",
     OutputFormat::WavPack,
     "wavpack",
     none,
     {names::ComboBoxWV_extra, names::ComboBoxWV_j}},
};

// Each list at its first and its last item, each key pressed once from there.
class KeysOnDropDownLists : public test::WindowTest,
                            public testing::WithParamInterface<ListsReached> {
  protected:
    void SetUp() override {
        // A codec, a file and an output folder are set before the format and the steps. This way
        // Convert in converted() has an item and a folder to write the batch for.
        installCodec(GetParam().codec, "");
        addFiles({music("song.wav")});
        setOutputFolder("/out");
        pickFormat(GetParam().format);
        GetParam().steps(*window);
    }

    // Every control of the panel as it shows, and the format chosen.
    std::string settings() const {
        // The format list's index comes first, so a key that switched formats shows up even if
        // every panel control read the same.
        std::string shown = std::to_string(window->itemIndex(names::ComboBoxFormat));
        // Only the chosen format's panel table is walked. Controls of other panels never enter the
        // comparison.
        for (const Control& row : panelForm(GetParam().format)->controls) {
            const std::string_view name = row.name;
            // Every control adds its visibility and enabled state. The switch then adds a value by
            // kind. Kinds not listed add only these words.
            shown += "\n" + std::string(name) + (window->visible(name) ? " shown" : " hidden") +
                     (window->enabled(name) ? " enabled " : " disabled ");
            switch (row.kind) {
                case Kind::CheckBox:
                case Kind::RadioButton:
                    shown += window->checked(name) ? "checked" : "unchecked";
                    break;
                case Kind::DropDownList:
                case Kind::OptionFrame:
                    shown += std::to_string(window->itemIndex(name));
                    break;
                case Kind::Slider:
                    shown += std::to_string(window->position(name));
                    break;
                case Kind::Edit:
                case Kind::Label:
                    shown += window->text(name);
                    break;
                default:
                    break;
            }
        }
        return shown;
    }

    // The batch Convert writes now.
    std::string converted() const {
        // Each call clicks Convert again, so each call adds a launch. Only the batch text is
        // compared.
        window->click(names::SpeedButton_convert);
        return batchText();
    }

    // Picks the list's item, as the user does to bring it there.
    void bring(std::string_view list, int item) const {
        // The tab comes to the front first because the driver refuses a pick on a control whose
        // page is not shown.
        window->showPage(list);
        window->pick(list, item);
    }
};

TEST_P(KeysOnDropDownLists, ChangeNothingWhenTheItemStaysAndPickWhenItMoves) {
    KORVALEN_NEEDS_PANEL(GetParam().format);
    using test::Key;
    for (const std::string_view list : GetParam().lists) {
        window->showPage(list);
        // A blocked list would get every later press refused. Asserting here stops the test at the
        // list's name instead.
        ASSERT_EQ(window->barrier(list), "") << list;
        // A list of 7 items gives last = 6, so the loop starts from items 0 and 6. A one-item list
        // gives last = 0, so both passes start at item 0.
        const int last = static_cast<int>(window->items(list).size()) - 1;
        for (const int end : {0, last}) {
            SCOPED_TRACE(std::string(list) + " at item " + std::to_string(end));
            // At item 0, Up, Home and PageUp have nowhere to go. At the last item, Down, End and
            // PageDown have nowhere to go. moves holds the opposite keys.
            const Key stays[] = {end == 0 ? Key::Up : Key::Down, end == 0 ? Key::Home : Key::End,
                                 end == 0 ? Key::PageUp : Key::PageDown};
            const Key moves[] = {end == 0 ? Key::Down : Key::Up, end == 0 ? Key::End : Key::Home,
                                 end == 0 ? Key::PageDown : Key::PageUp};
            bring(list, end);
            GetParam().then(*window);
            const std::string before = settings();
            const std::string batch = converted();
            for (const Key key : stays) {
                window->press(list, key);
                // All three keys are checked against the same before string, so a change left by
                // any one of them shows up at that key's check.
                EXPECT_EQ(window->itemIndex(list), end) << static_cast<int>(key);
                EXPECT_EQ(settings(), before) << static_cast<int>(key);
            }
            // This catches a key that alters what Convert writes through state settings() does not
            // show.
            EXPECT_EQ(converted(), batch);
            // A key that moves the item does what a pick of that item does.
            for (const Key key : moves) {
                // Each moving key starts from a fresh bring and then, so one key's move does not
                // shift the next key's start.
                bring(list, end);
                GetParam().then(*window);
                window->press(list, key);
                // The item the key reached is kept. From item 0, Down gives 1 and End gives last,
                // and that same item is then picked directly from the same start.
                const int reached = window->itemIndex(list);
                EXPECT_NE(reached, end) << static_cast<int>(key);
                const std::string byKey = settings();
                bring(list, end);
                GetParam().then(*window);
                window->pick(list, reached);
                // The key must leave the panel exactly as a pick of the item it reached does.
                EXPECT_EQ(byKey, settings()) << static_cast<int>(key);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, KeysOnDropDownLists, testing::ValuesIn(kListsReached),
                         [](const auto& row) { return std::string(row.param.name); });

// This fails when a panel's table gains a drop-down list that no row of kListsReached covers for
// that format. The Tta and Wav panels have no rows, so any drop-down list there fails.
TEST(KeysOnDropDownListsTable, HoldsEveryDropDownListOfEveryPanel) {
    for (const OutputFormat format :
         {OutputFormat::Mp3, OutputFormat::Faac, OutputFormat::Nero, OutputFormat::WavPack,
          OutputFormat::Tta, OutputFormat::Wav}) {
        for (const Control& row : panelForm(format)->controls) {
            if (row.kind != Kind::DropDownList) {
                continue;
            }
            bool held = false;
            for (const ListsReached& reached : kListsReached) {
                // held is ORed over every row, so a list found in any one row of the right format
                // counts.
                held = held || (reached.format == format &&
                                std::find(reached.lists.begin(), reached.lists.end(), row.name) !=
                                    reached.lists.end());
            }
            EXPECT_TRUE(held) << row.name;
        }
    }
}

}  // namespace
}  // namespace korvalen
