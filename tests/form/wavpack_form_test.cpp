// The WavPack panel's rules over a view held in memory: the mode switch, the block-size box,
// what the wavpack line reads of each control, and how the batch window opens.
#include "lossless/wavpack_form.h"

#include <gtest/gtest.h>

#include <functional>

#include "panels/format_panels.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"

namespace korvalen {
namespace {

// The Pages control that the panel's rows name as their parent, so it is added before the panel's
// own table.
constexpr Control kPagesRow[] = {pages(names::PageControlWV, "", {322, 8, 315, 353})};

// The panel with its rules, as the main window holds it.
class WavPackForm : public Form {
  public:
    WavPackForm(FormView& view, Seams& seams) : Form(view, seams) {
        addTable(kPagesRow);
        // Bindings are added after both tables, so every control they name is already tabled.
        addTable(kWavPackPanel.controls);
        addBindings(kWavPackPanel.bindings);
    }
};

using User = test::UserInput;

class WavPackRules : public testing::Test {
  protected:
    // Loading fills the view from the form's tables before any input: the bitrate edit then shows
    // its up-down's start, 320.
    WavPackRules() { view.load(form); }

    // The line of the one item /m/song.wav to /out, in the POSIX style.
    std::string line() {
        Job job;
        job.items = {"/m/song.wav"};
        job.outputFolder = "/out";
        job.codecs.wavPack = "/c/wavpack";
        job.programFolder = "/p/";
        job.style = PathStyle::Posix;
        // composer gives a callable that is called with 0 here, for the job's only item.
        return kWavPackPanel.composer(view, job)(0);
    }

    test::MemoryView view;
    test::ScriptedSeams seams;
    WavPackForm form{view, seams};
    // Declared after view and form because members are built in declaration order and user is
    // given both of them.
    User user{view, form};
};

// Which controls the layout of each mode shows, and that each lies inside its frame and no
// two frames of one parent overlap (the mode buttons lie over their frame on purpose).
class WavPackModeLayout : public WavPackRules,
                          public testing::WithParamInterface<std::string_view> {
  protected:
    bool shown(const Control& row) const {
        // A row counts as shown only if it and each ancestor up to the top row, whose parent is
        // empty, are visible.
        for (const Control* at = &row; !at->parent.empty(); at = &view.row(at->parent)) {
            if (!view.visible(at->name)) {
                return false;
            }
        }
        return true;
    }
    static bool overlap(const Place& a, const Place& b) {
        // Edges that only touch do not overlap: a frame at top 8 and height 40 and one at top 48
        // give 48 < 48, which is false.
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    }
};

TEST_P(WavPackModeLayout, LeavesEveryShownControlInsideItsFrameAndNoFramesOverlapping) {
    if (GetParam() == names::RadioButtonWV_hybrid) {
        user.click(names::RadioButtonWV_hybrid);
    } else {
        // The loss case goes through hybrid and back, so the layout checked is the one the switch
        // to loss produces, not the table's starting one.
        user.click(names::RadioButtonWV_hybrid);
        user.click(names::RadioButtonWV_loss);
    }
    std::vector<const Control*> frames;
    for (const Control& row : kWavPackPanel.controls) {
        // Up-downs stand beside their buddy edits, so they are left out of the frame checks.
        if (row.kind == Kind::UpDown || !shown(row)) {
            continue;
        }
        SCOPED_TRACE(std::string(row.name));
        const Control& parent = view.row(row.parent);
        const Place place = view.place(row.name);
        if (parent.kind == Kind::Frame) {
            const Place frame = view.place(parent.name);
            // A top of at least 8 keeps the control below the frame's caption.
            EXPECT_GE(place.top, 8);
            EXPECT_LE(place.left + place.width, frame.width);
            EXPECT_LE(place.top + place.height, frame.height);
        }
        if (row.kind == Kind::Frame) {
            for (const Control* other : frames) {
                // Only frames with the same parent are compared, and each new frame is checked
                // against those already met, so each pair is checked once.
                if (other->parent == row.parent) {
                    EXPECT_FALSE(overlap(place, view.place(other->name))) << other->name;
                }
            }
            frames.push_back(&row);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WavPackModeLayout,
                         testing::Values(names::RadioButtonWV_loss, names::RadioButtonWV_hybrid),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(WavPackRules, TheModeSwitchChangesNoSettingOfEitherMode) {
    user.click(names::RadioButtonWV_hybrid);
    user.click(names::CheckBoxWV_c);
    user.click(names::CheckBoxWV_r);
    user.move(names::TrackBarWV_sn, 3);
    user.type(names::EditWV, "128");
    user.click(names::RadioButtonWV_loss);
    user.move(names::TrackBarWV, 0);
    // The lossy line reads only the quality slider, whose position 0 gives -f; none of the hybrid
    // settings appear in it.
    EXPECT_EQ(line(), "\"/c/wavpack\" -f -j1 \"/m/song.wav\" -o \"/out/song.wv\"");
    user.click(names::RadioButtonWV_hybrid);
    // The hybrid settings survive the trip: -b128 from the edit, -c and -r from the boxes, and
    // shaping position 3 gives (3 - 10) / 10 = -0.7, as the label also shows.
    EXPECT_EQ(line(), "\"/c/wavpack\" -b128 -c -r -s-0.7 -j1 \"/m/song.wav\" -o \"/out/song.wv\"");
    EXPECT_EQ(view.position(names::TrackBarWV), 0);
    EXPECT_EQ(view.text(names::LabelWV_sn), "-0.7");
}

TEST_F(WavPackRules, TheModeSwitchWithNeitherButtonCheckedLeavesTheLayout) {
    // With neither mode button checked the click changes no visibility and leaves GroupBoxWV_self
    // at its table place.
    view.setChecked(names::RadioButtonWV_loss, false);
    form.userEvent(names::RadioButtonWV_hybrid, Event::Click);
    EXPECT_TRUE(view.visibilityChanges.empty());
    EXPECT_EQ(view.place(names::GroupBoxWV_self), (Place{3, 169, 300, 44}));
}

TEST_F(WavPackRules, TheBlockSizeBoxEnablesItsEditAndRangeAndKeepsTheText) {
    EXPECT_FALSE(view.enabled(names::EditWV_blocksize));
    EXPECT_FALSE(view.enabled(names::StaticTextWV_blocksize));
    user.click(names::CheckBoxWV_blocksize);
    EXPECT_TRUE(view.enabled(names::EditWV_blocksize));
    EXPECT_TRUE(view.enabled(names::StaticTextWV_blocksize));
    user.type(names::EditWV_blocksize, "4096");
    // Clearing the box disables the edit and its label again but keeps the typed 4096.
    user.click(names::CheckBoxWV_blocksize);
    EXPECT_FALSE(view.enabled(names::EditWV_blocksize));
    EXPECT_FALSE(view.enabled(names::StaticTextWV_blocksize));
    EXPECT_EQ(view.text(names::EditWV_blocksize), "4096");
}

// What the rows give the toolkit beyond caption and place: ranges, Tags, step sizes, limits.
TEST_F(WavPackRules, TheSlidersUpDownAndEditsCarryTheirRangesTagsAndLimits) {
    const auto range = [&](std::string_view name) {
        const Control& row = view.row(name);
        return std::tuple(row.min, row.max, row.position, row.pageSize, row.tag);
    };
    // Each tuple is min, max, position, page size and Tag; the quality slider starts at 2 and the
    // shaping slider in the middle of 0 to 20.
    EXPECT_EQ(range(names::TrackBarWV), std::tuple(0, 3, 2, 1, 1));
    EXPECT_EQ(range(names::TrackBarWV_sn), std::tuple(0, 20, 10, 1, 2));
    const Control& upDown = view.row(names::UpDownWV);
    EXPECT_EQ(std::tuple(upDown.min, upDown.max, upDown.position, upDown.buddy),
              std::tuple(24, 9600, 320, std::string_view(names::EditWV)));
    EXPECT_EQ(view.text(names::EditWV), "320");
    // The four step buttons carry the consecutive Tags 8 to 11 in this order.
    int tag = 8;
    for (std::string_view button : {names::SpeedButtonWV_minus, names::SpeedButtonWV_plus,
                                    names::SpeedButtonWV_sn_minus, names::SpeedButtonWV_sn_plus}) {
        EXPECT_EQ(view.row(button).tag, tag++) << button;
    }
    // Four characters hold the largest bitrate, 9600.
    EXPECT_EQ(view.row(names::EditWV).maxLength, 4);
    EXPECT_TRUE(view.row(names::EditWV).digitsOnly);
    EXPECT_EQ(view.row(names::EditWV_blocksize).maxLength, 0) << "no length limit";
    EXPECT_TRUE(view.row(names::EditWV_blocksize).digitsOnly);
}

// One control of the panel set as the user sets it, and the options of the line it makes.
struct ReaderCase {
    const char* name;
    // Sets the control through the user's input, so the panel's bound rules run as they do on a
    // real click, move, pick or type.
    std::function<void(const User&)> set;
    const char* options;
    // Only the self-extracting case changes the output name.
    const char* output = "song.wv";
};

void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

class WavPackReader : public WavPackRules, public testing::WithParamInterface<ReaderCase> {};

TEST_P(WavPackReader, ReadsEachControlIntoItsOption) {
    const ReaderCase& c = GetParam();
    c.set(user);
    // The options sit between the program and the item, and -o comes before the output path.
    EXPECT_EQ(line(), std::string("\"/c/wavpack\"") + c.options + " \"/m/song.wav\" -o \"/out/" +
                          c.output + "\"");
}

using R = const User;

const ReaderCase kReaderCases[] = {
    {"Defaults", [](R&) {}, " -h -j1"},
    {"QualityFast", [](R& r) { r.move(names::TrackBarWV, 0); }, " -f -j1"},
    {"QualityNormal", [](R& r) { r.move(names::TrackBarWV, 1); }, " -j1"},
    {"QualityBest", [](R& r) { r.move(names::TrackBarWV, 3); }, " -hh -j1"},
    {"Hybrid", [](R& r) { r.click(names::RadioButtonWV_hybrid); }, " -b320 -s0 -j1"},
    {"HybridBitrateAndBoxes",
     [](R& r) {
         r.click(names::RadioButtonWV_hybrid);
         r.type(names::EditWV, "96");
         for (std::string_view box : {names::CheckBoxWV_c, names::CheckBoxWV_cc,
                                      names::CheckBoxWV_n, names::CheckBoxWV_r}) {
             r.click(box);
         }
     },
     " -b96 -c -cc -n -r -s0 -j1"},
    {"HybridShapingAsTheLabelShowsIt",
     [](R& r) {
         r.click(names::RadioButtonWV_hybrid);
         // Position 15 gives (15 - 10) / 10 = 0.5.
         r.move(names::TrackBarWV_sn, 15);
     },
     " -b320 -s0.5 -j1"},
    {"HybridShapingByItsStepButton",
     [](R& r) {
         r.click(names::RadioButtonWV_hybrid);
         // The minus button moves the shaping slider from 10 to 9, which gives -0.1.
         r.click(names::SpeedButtonWV_sn_minus);
     },
     " -b320 -s-0.1 -j1"},
    {"ExtraSelfExtractingAndStereoOff",
     [](R& r) {
         r.pick(names::ComboBoxWV_extra, 6);
         r.click(names::CheckBoxWV_self);
         // Picking item 1 of the stereo list gives -j0, while the self-extracting box adds -e and
         // makes the output song.exe.
         r.pick(names::ComboBoxWV_j, 1);
     },
     " -h -x6 -e -j0", "song.exe"},
    {"BlockSize",
     [](R& r) {
         r.click(names::CheckBoxWV_blocksize);
         // The size is written as --blocksize= after -j1 and only while the box is checked.
         r.type(names::EditWV_blocksize, "4096");
     },
     " -h -j1 --blocksize=4096"},
    {"OtherBoxes",
     [](R& r) {
         for (std::string_view box :
              {names::CheckBoxWV_i, names::CheckBoxWV_m, names::CheckBoxWV_t, names::CheckBoxWV_d,
               names::CheckBoxWV_q, names::CheckBoxWV_y}) {
             // The other boxes each add their option after -j1, in the order listed here.
             r.click(box);
         }
     },
     " -h -j1 -i -m -t -d -q -y"},
};

INSTANTIATE_TEST_SUITE_P(Controls, WavPackReader, testing::ValuesIn(kReaderCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WavPackRules, OnlyTheMinimiseBoxMinimisesTheBatchWindow) {
    EXPECT_EQ(kWavPackPanel.showCommand(view), ShowCommand::Normal);
    user.click(names::CheckBoxWV_y);
    user.click(names::CheckBoxWV_d);
    // Neither CheckBoxWV_y nor CheckBoxWV_d changes how the window opens.
    EXPECT_EQ(kWavPackPanel.showCommand(view), ShowCommand::Normal);
    user.click(names::CheckBoxWV_q);
    // Only CheckBoxWV_q switches the batch window to Minimized.
    EXPECT_EQ(kWavPackPanel.showCommand(view), ShowCommand::Minimized);
}

}  // namespace
}  // namespace korvalen
