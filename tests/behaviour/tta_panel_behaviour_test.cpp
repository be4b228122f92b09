// The TTA panel in the window: its one tab with the two boxes, the line they make, and the
// batch window they choose (with WavPack's, the other lossless format).
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using TtaPanel = test::WindowTest;

// Every check before pickFormat reads the panel as built, before TTA is chosen. The tab index and
// the caption fit are read with the panel chosen.
TEST_F(TtaPanel, OneTabWithTheTwoBoxesSilentAboveDelete) {
    EXPECT_EQ(window->place(names::PageControlTTA).width, 314);
    EXPECT_EQ(window->kind(names::TabSheet17), Kind::Page);
    EXPECT_EQ(window->text(names::TabSheet17), "基本設定");
    EXPECT_EQ(window->text(names::GroupBox17), "操作オプション");
    EXPECT_EQ(window->text(names::CheckBoxTTA_s), "出力中状況は最小化する");
    EXPECT_EQ(window->text(names::CheckBoxTTA_u), "入力ファイルを変換後削除する");
    EXPECT_EQ(window->place(names::CheckBoxTTA_s), (Place{8, 20, 284, 17}));
    EXPECT_EQ(window->place(names::CheckBoxTTA_u), (Place{8, 43, 284, 17}));
    EXPECT_FALSE(window->checked(names::CheckBoxTTA_s));
    EXPECT_FALSE(window->checked(names::CheckBoxTTA_u));
    pickFormat(OutputFormat::Tta);
    EXPECT_EQ(window->itemIndex(names::PageControlTTA), 0);
    EXPECT_TRUE(window->captionFits(names::CheckBoxTTA_u));
}

TEST_F(TtaPanel, TheLineWritesDeleteBeforeSilentWhateverTheirPlaces) {
    installCodec("ttaenc", "");
    addFiles({music("song.wav")});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Tta);
    form().SearchCodecs();
    const std::string head = "\"" + codecPath("ttaenc") + "\"";
    const std::string files =
        " \"" + music("song.wav") + "\" \"" + joined("/out", "song.tta") + "\"";
    // head + " -e " + files puts two spaces before the input, because files starts with its own
    // space. The line reads "…ttaenc" -e  "…song.wav" "…song.tta".
    EXPECT_EQ(form().ComposeTtaCommand(0), head + " -e " + files);
    click(names::CheckBoxTTA_s);
    // -s comes after -e's trailing space, with its own spaces around it, so two spaces separate
    // the options.
    EXPECT_EQ(form().ComposeTtaCommand(0), head + " -e  -s " + files);
    click(names::CheckBoxTTA_u);
    // -u is written before -s even though its box was clicked later and sits lower on the tab.
    EXPECT_EQ(form().ComposeTtaCommand(0), head + " -e  -u  -s " + files);
}

// Convert with format 3 or 4: every item gets its line from the format's composer, and the
// format's own box decides whether the batch window opens minimised.
struct LosslessFormat {
    const char* name;
    OutputFormat format;
    const char* codec;
    // This box is clicked between the two Converts. After the click, the second launch must be
    // minimised.
    std::string_view minimiseBox;
    const char* options;
    // This word goes before the quoted output. line() drops it for the Windows path style.
    const char* outputOption;
    const char* extension;
};

void PrintTo(const LosslessFormat& f, std::ostream* out) {
    *out << f.name;
}

class LosslessConvert : public test::WindowTest,
                        public testing::WithParamInterface<LosslessFormat> {
  protected:
    std::string line(const std::string& name, const char* options) const {
        const LosslessFormat& f = GetParam();
        // The Windows lines name WavPack's output without its option word.
        const std::string outputWord =
            hostPathStyle() == PathStyle::Windows ? std::string() : std::string(f.outputOption);
        // For WavPack in the POSIX style this builds "…wavpack" -h -j1 "…one.wav" -o
        // "/out/one.wv". For TTA, the options " -e " and an empty output word give two spaces on
        // each side of the input.
        return "\"" + codecPath(f.codec) + "\"" + options + " \"" + music(name + ".wav") + "\" " +
               outputWord + "\"" + joined("/out", name + f.extension) + "\"";
    }
};

TEST_P(LosslessConvert, WritesTheFormatsLinesAndItsBoxMinimisesTheWindow) {
    const LosslessFormat& f = GetParam();
    KORVALEN_NEEDS_PANEL(f.format);
    installCodec(f.codec, "");
    addFiles({music("one.wav"), music("two.wav")});
    setOutputFolder("/out");
    pickFormat(f.format);
    click(names::SpeedButton_convert);
    // No message is shown to the user during a Convert that succeeds.
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(batchText(), batchOf({line("one", f.options), line("two", f.options)}));
    // Each Convert launches the batch once. The box is still unchecked here, so the window opens
    // normally.
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);

    // The box's tab comes to the front first so that the driver accepts the click.
    window->showPage(f.minimiseBox);
    click(f.minimiseBox);
    click(names::SpeedButton_convert);
    ASSERT_EQ(host.launches.size(), 2u);
    EXPECT_EQ(host.launches[1].show, ShowCommand::Minimized);
}

INSTANTIATE_TEST_SUITE_P(Formats, LosslessConvert,
                         testing::Values(LosslessFormat{"WavPack", OutputFormat::WavPack, "wavpack",
                                                        names::CheckBoxWV_q, " -h -j1", "-o ",
                                                        ".wv"},
                                         LosslessFormat{"Tta", OutputFormat::Tta, "ttaenc",
                                                        names::CheckBoxTTA_s, " -e ", "", ".tta"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
