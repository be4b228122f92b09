// The TTA panel: its two boxes as the ttaenc line and the batch window read them.
#include "lossless/tta_form.h"

#include <gtest/gtest.h>

#include "panels/format_panels.h"
#include "support/form/memory_view.h"

namespace korvalen {
namespace {

// A job of one item, /m/song.wav, to the output folder /out, in the POSIX style.
Job songJob() {
    // The job fills in only the ttaenc program among the codecs, since the expected lines name no
    // other, and the cases expect the item's stem song under /out with the .tta suffix.
    Job job;
    job.items = {"/m/song.wav"};
    job.outputFolder = "/out";
    job.codecs.ttaEnc = "/c/ttaenc";
    job.programFolder = "/p/";
    // The POSIX style keeps the forward slashes that the expected lines are compared against
    // character by character.
    job.style = PathStyle::Posix;
    return job;
}

// One row for each combination of the two boxes: line is the exact command expected for the job's
// one item, and show is how the batch window should open.
struct BoxCase {
    const char* name;
    bool silent;       // CheckBoxTTA_s, the upper box
    bool deleteInput;  // CheckBoxTTA_u, the lower box
    const char* line;
    ShowCommand show;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class TtaPanelBoxes : public testing::TestWithParam<BoxCase> {
  protected:
    TtaPanelBoxes() {
        // The Pages row goes in before the panel's table because the panel's rows name
        // PageControlTTA as their parent.
        view.add(std::span<const Control>(&pagesRow, 1));
        view.add(panelForm(OutputFormat::Tta)->controls);
    }
    static constexpr Control pagesRow = pages(names::PageControlTTA, "", {322, 8, 314, 353});
    test::MemoryView view;
};

// When both boxes are set the expected line puts -u before -s, and the double blanks between
// options are part of the text compared.
TEST_P(TtaPanelBoxes, WriteDeleteBeforeSilentAndMinimiseTheWindowWhenSilent) {
    const BoxCase& c = GetParam();
    EXPECT_FALSE(view.checked(names::CheckBoxTTA_s)) << "both start cleared";
    EXPECT_FALSE(view.checked(names::CheckBoxTTA_u));
    view.setChecked(names::CheckBoxTTA_s, c.silent);
    view.setChecked(names::CheckBoxTTA_u, c.deleteInput);
    const PanelForm& panel = *panelForm(OutputFormat::Tta);
    Job job = songJob();
    // composer gives a callable that is called with 0 here, for the job's only item.
    EXPECT_EQ(panel.composer(view, job)(0), c.line);
    // The window is minimised only when the silent box is set: DeleteOnly opens Normal, while
    // SilentOnly and Both open Minimized.
    EXPECT_EQ(panel.showCommand(view), c.show);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TtaPanelBoxes,
    testing::Values(
        BoxCase{"Neither", false, false, "\"/c/ttaenc\" -e  \"/m/song.wav\" \"/out/song.tta\"",
                ShowCommand::Normal},
        BoxCase{"SilentOnly", true, false,
                "\"/c/ttaenc\" -e  -s  \"/m/song.wav\" \"/out/song.tta\"", ShowCommand::Minimized},
        BoxCase{"DeleteOnly", false, true,
                "\"/c/ttaenc\" -e  -u  \"/m/song.wav\" \"/out/song.tta\"", ShowCommand::Normal},
        BoxCase{"Both", true, true, "\"/c/ttaenc\" -e  -u  -s  \"/m/song.wav\" \"/out/song.tta\"",
                ShowCommand::Minimized}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
