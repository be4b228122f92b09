// The decode panel over a view held in memory: what each decoder's line reads of its tab,
// which box decides how the batch window opens, and the progress box's rule.
#include "decode/decode_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "panels/format_panels.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"

namespace korvalen {
namespace {

constexpr Control kPagesRow[] = {pages(names::PageControlDecode, "", {322, 8, 315, 353})};

// The two boxes of the MP3 panel that the progress box's rule sets, as that panel's rows
// stand when its table is here too.
constexpr Control kMp3Boxes[] = {
    checkBox(names::CheckBoxCheck, "", "変換状況を確認する", {0, 0, 100, 17}).ticked(),
    checkBox(names::CheckBoxNohist, "", "ヒストグラムを表示しない", {0, 20, 100, 17}),
};

// The panel with its rules, as the main window holds it, with the MP3 panel's boxes or not.
class DecodeForm : public Form {
  public:
    DecodeForm(FormView& view, Seams& seams, bool withMp3Boxes) : Form(view, seams) {
        addTable(kPagesRow);
        addTable(kDecodePanel.controls);
        addBindings(kDecodePanel.bindings);
        if (withMp3Boxes) {
            addTable(kMp3Boxes);
        }
    }
};

// A job of one item of the decode list, to /out, in the POSIX style, with every decoder in
// /c.
Job jobOf(const char* item) {
    Job job;
    job.items = {item};
    job.outputFolder = "/out";
    job.codecs.lame = "/c/lame";
    job.codecs.wvUnpack = "/c/wvunpack";
    job.codecs.ttaEnc = "/c/ttaenc";
    job.codecs.neroDec = "/c/neroAacDec";
    job.programFolder = "/p/";
    job.style = PathStyle::Posix;
    return job;
}

class DecodeRules : public testing::Test {
  protected:
    explicit DecodeRules(bool withMp3Boxes = false) : form(view, seams, withMp3Boxes) {
        view.load(form);
    }

    std::string line(const char* item) {
        Job job = jobOf(item);
        return kDecodePanel.composer(view, job)(0);
    }

    test::MemoryView view;
    test::ScriptedSeams seams;
    DecodeForm form;
    test::UserInput user{view, form};
};

// Boxes checked (by the program too: the hidden ones cannot be clicked), an item, its line.
struct ReaderCase {
    const char* name;
    std::vector<std::string_view> boxes;
    const char* item;
    const char* line;
};

void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeReader : public DecodeRules, public testing::WithParamInterface<ReaderCase> {};

TEST_P(DecodeReader, ReadsEachTabIntoItsDecodersLine) {
    const ReaderCase& c = GetParam();
    for (std::string_view box : c.boxes) {
        view.setChecked(box, true);
    }
    EXPECT_EQ(line(c.item), c.line);
}

const ReaderCase kReaderCases[] = {
    {"LameDefaults", {}, "/m/a.mp3", "\"/c/lame\" --decode \"/m/a.mp3\" \"/out/a.wav\""},
    {"LameHeaderBeforeByteOrder",
     {names::CheckBoxDecode_x, names::CheckBoxDecode_t},
     "/m/B.MP3",
     "\"/c/lame\" --decode -t -x \"/m/B.MP3\" \"/out/B.wav\""},
    {"WvUnpackDefaults", {}, "/m/a.wv", "\"/c/wvunpack\" \"/m/a.wv\" -o \"/out/a.wav\""},
    {"WvUnpackVisibleBoxesInLetterOrder",
     {names::CheckBoxWV_y_decode, names::CheckBoxWV_q_decode, names::CheckBoxWV_i_decode,
      names::CheckBoxWV_r_decode, names::CheckBoxWV_d_decode, names::CheckBoxWV_t_decode,
      names::CheckBoxWV_b_decode},
     "/m/a.wv",
     "\"/c/wvunpack\" -b -d -i -q -r -t -y \"/m/a.wv\" -o \"/out/a.wav\""},
    {"WvUnpackHiddenBoxesKeepTheirPlaces",
     {names::CheckBoxWV_v_decode, names::CheckBoxWV_s_decode, names::CheckBoxWV_ss_decode,
      names::CheckBoxWV_cc_decode, names::CheckBoxWV_c_decode, names::CheckBoxWV_w_decode,
      names::CheckBoxWV_m_decode, names::CheckBoxWV_t_decode},
     "/m/a.wv",
     "\"/c/wvunpack\" -c -cc -m -s -ss -t -v -w \"/m/a.wv\" -o \"/out/a.wav\""},
    {"TtaDefaults", {}, "/m/c.tta", "\"/c/ttaenc\" -d  \"/m/c.tta\" \"/out/c.wav\""},
    {"TtaEveryBox",
     {names::CheckBoxTTA_s_decode, names::CheckBoxTTA_u_decode, names::CheckBoxTTA_decode_d},
     "/m/c.TTA",
     "\"/c/ttaenc\" -dx  -u  -s  \"/m/c.TTA\" \"/out/c.wav\""},
    {"NeroWhateverIsChecked",
     {names::CheckBoxDecode_x, names::CheckBoxWV_b_decode, names::CheckBoxTTA_decode_d},
     "/m/d.mp4",
     "\"/c/neroAacDec\" -if \"/m/d.mp4\" -of \"/out/d.wav\""},
};

INSTANTIATE_TEST_SUITE_P(Tabs, DecodeReader, testing::ValuesIn(kReaderCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DecodeRules, OnlyTheProgressBoxOfTheLameTabChoosesTheBatchWindow) {
    EXPECT_TRUE(view.checked(names::CheckBoxDecode_check));
    EXPECT_EQ(kDecodePanel.showCommand(view), ShowCommand::Normal);
    user.click(names::CheckBoxWV_q_decode);
    user.click(names::CheckBoxTTA_s_decode);
    EXPECT_EQ(kDecodePanel.showCommand(view), ShowCommand::Normal);
    user.click(names::CheckBoxDecode_check);
    EXPECT_EQ(kDecodePanel.showCommand(view), ShowCommand::Minimized);
}

TEST_F(DecodeRules, TheWavPackPagesOpenOnTheirSecondAndTheHiddenBoxesStayHidden) {
    EXPECT_EQ(view.itemIndex(names::PageControlDecode), 0);
    EXPECT_EQ(view.itemIndex(names::PageControl1), 1);
    EXPECT_EQ(view.row(names::PageControl1).parent, names::TabSheet3);
    for (std::string_view box :
         {names::CheckBoxWV_v_decode, names::CheckBoxWV_s_decode, names::CheckBoxWV_ss_decode,
          names::CheckBoxWV_cc_decode, names::CheckBoxWV_c_decode, names::CheckBoxWV_w_decode,
          names::CheckBoxWV_m_decode}) {
        EXPECT_FALSE(view.visible(box)) << box;
        EXPECT_FALSE(view.checked(box)) << box;
        EXPECT_FALSE(form.binds(box, Event::Click)) << box;
    }
}

// Without the MP3 panel's rows, the progress box's rule finds nothing to set.
TEST_F(DecodeRules, TheProgressBoxChangesNothingOnThisPanel) {
    user.click(names::CheckBoxDecode_check);
    user.click(names::CheckBoxDecode_check);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_TRUE(view.checked(names::CheckBoxDecode_check));
}

class DecodeBesideMp3 : public DecodeRules {
  protected:
    DecodeBesideMp3() : DecodeRules(true) {}
};

// With the MP3 panel's rows here too, it gives the histogram box the MP3 box's state, as the
// MP3 panel's own progress box does; its own mark counts for nothing there.
TEST_F(DecodeBesideMp3, TheProgressBoxSetsTheHistogramBoxByTheMp3PanelsBox) {
    view.setEnabled(names::CheckBoxNohist, false);
    user.click(names::CheckBoxDecode_check);
    EXPECT_TRUE(view.enabled(names::CheckBoxNohist));
    view.setChecked(names::CheckBoxCheck, false);
    user.click(names::CheckBoxDecode_check);
    EXPECT_FALSE(view.enabled(names::CheckBoxNohist));
    EXPECT_TRUE(view.checked(names::CheckBoxDecode_check));
}

}  // namespace
}  // namespace korvalen
