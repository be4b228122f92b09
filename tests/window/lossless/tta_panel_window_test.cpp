/*
 * Checks the TTA panel and the lossless conversion path through the GUI fixture. One test reads
 * the panel's single tab, its group box and its two unchecked boxes. Another clicks those boxes
 * and compares item 0's composed TTA line after each click. A parameterised test then runs a whole
 * conversion for WavPack and for TTA: it presses convert, compares the batch text with lines from
 * LosslessConvert::line, and checks that the format's own minimise box turns the launch from
 * normal to minimised.
 */
#include <QCheckBox>
#include <QGroupBox>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using TtaPanel = test::GuiTest;

TEST_F(TtaPanel, OneTabWithTheTwoBoxesSilentAboveDelete) {
    auto* pages = find<QTabWidget>("PageControlTTA");
    EXPECT_EQ(pages->width(), 314);
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->widget(0)->objectName(), "TabSheet17");
    EXPECT_EQ(pages->tabText(0), "基本設定");
    EXPECT_EQ(find<QGroupBox>("GroupBox17")->title(), "操作オプション");
    auto* silent = find<QCheckBox>("CheckBoxTTA_s");
    auto* remove = find<QCheckBox>("CheckBoxTTA_u");
    EXPECT_EQ(silent->text(), "出力中状況は最小化する");
    EXPECT_EQ(remove->text(), "入力ファイルを変換後削除する");
    EXPECT_EQ(silent->parentWidget()->objectName(), "GroupBox17");
    EXPECT_EQ(remove->parentWidget()->objectName(), "GroupBox17");
    // The silent box is placed above the delete box, which the next test needs to show that the
    // line's order does not follow the panel's.
    EXPECT_LT(silent->y(), remove->y());
    EXPECT_FALSE(silent->isChecked());
    EXPECT_FALSE(remove->isChecked());
}

TEST_F(TtaPanel, TheLineWritesDeleteBeforeSilentWhateverTheirPlaces) {
    installCodec("ttaenc", "");
    addFiles({"/m/song.wav"});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Tta);
    const std::string head = "\"" + form->mainForm().codecPaths().ttaEnc + "\"";
    // Each option is followed by two spaces, so with both boxes clear the line is the quoted
    // encoder, " -e", two spaces, then the quoted input and output.
    EXPECT_EQ(form->mainForm().ComposeTtaCommand(0),
              head + " -e  \"/m/song.wav\" \"/out/song.tta\"");
    click("CheckBoxTTA_s");
    EXPECT_EQ(form->mainForm().ComposeTtaCommand(0),
              head + " -e  -s  \"/m/song.wav\" \"/out/song.tta\"");
    // With both boxes checked, -u lands between -e and -s: the delete option is written before the
    // silent one although its box is lower.
    click("CheckBoxTTA_u");
    EXPECT_EQ(form->mainForm().ComposeTtaCommand(0),
              head + " -e  -u  -s  \"/m/song.wav\" \"/out/song.tta\"");
}

// Convert with format 3 or 4: every item gets its line from the format's composer, and the
// format's own box decides whether the batch window opens minimised.
struct LosslessFormat {
    const char* name;
    OutputFormat format;
    const char* codec;
    const char* minimiseBox;
    // Index of the tab that holds minimiseBox; it is brought forward before the click.
    int minimiseTab;
    const char* options;
    // Text written just before the quoted output; empty for TTA.
    const char* outputOption;
    const char* extension;
};

class LosslessConvert : public test::GuiTest, public testing::WithParamInterface<LosslessFormat> {
  protected:
    // Builds one expected batch line from the program folder's Codec subfolder. For TTA and "one"
    // this gives "<folder>Codec/ttaenc" -e  "/m/one.wav" "/out/one.tta" followed by a newline.
    std::string line(const std::string& name, const char* options) const {
        const LosslessFormat& f = GetParam();
        return "\"" + program.folder() + "Codec/" + f.codec + "\"" + options + " \"/m/" + name +
               ".wav\" " + f.outputOption + "\"/out/" + name + f.extension + "\"\n";
    }
};

TEST_P(LosslessConvert, WritesTheFormatsLinesAndItsBoxMinimisesTheWindow) {
    const LosslessFormat& f = GetParam();
    installCodec(f.codec, "");
    addFiles({"/m/one.wav", "/m/two.wav"});
    setOutputFolder("/out");
    pickFormat(f.format);
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    // Both files go into one batch text, one line per file in the order they were added.
    EXPECT_EQ(batchText(), line("one", f.options) + line("two", f.options));
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);

    // WavPack's box is on its own page control, and TTA's box is on tab 0 of PageControlTTA.
    find<QTabWidget>(f.format == OutputFormat::WavPack ? "PageControlWV" : "PageControlTTA")
        ->setCurrentIndex(f.minimiseTab);
    click(f.minimiseBox);
    click("SpeedButton_convert");
    ASSERT_EQ(host.launches.size(), 2u);
    EXPECT_EQ(host.launches[1].show, ShowCommand::Minimized);
}

INSTANTIATE_TEST_SUITE_P(Formats, LosslessConvert,
                         testing::Values(LosslessFormat{"WavPack", OutputFormat::WavPack, "wavpack",
                                                        "CheckBoxWV_q", 2, " -h -j1", "-o ", ".wv"},
                                         LosslessFormat{"Tta", OutputFormat::Tta, "ttaenc",
                                                        "CheckBoxTTA_s", 0, " -e ", "", ".tta"}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
