// The FAAC panel in the window: its two tabs and their controls, the mode buttons that swap
// the quality slider for the bitrate edit, the MPEG version box, and the faac line its controls
// make, through Convert and through the window's composer in both path styles.
#include "behaviour/window_test.h"
#include "support/composer_cases.h"

namespace korvalen {
namespace {

using test::Strings;

// Fixture that opens the window on the FAAC panel and builds the expected faac line for an item in
// /m written to /out.
class FaacPanel : public test::WindowTest {
  protected:
    FaacPanel() { pickFormat(OutputFormat::Faac); }

    // An input item in the folder /m, joined as this host joins it.
    static std::string item(std::string_view name) { return joined("/m", name); }
    // The line of item name to /out in this host's style, with the options between the encoder
    // and the files.
    std::string line(const std::string& encoder, const std::string& options,
                     std::string_view name) const {
        // Cuts at the last dot, so "b.c.wav" gives the output "b.c.aac". For a name without a dot,
        // rfind gives npos and substr keeps the whole name.
        const std::string stem(name.substr(0, name.rfind('.')));
        // Each option string starts with its own space. An empty encoder gives a line starting
        // with two double quotes, as in the defaults test.
        return "\"" + encoder + "\"" + options + " \"" + item(name) + "\" \"" +
               joined("/out", stem + ".aac") + "\"";
    }
};

using ControlCase = test::ControlStart;

class FaacPanelControls : public FaacPanel, public testing::WithParamInterface<ControlCase> {};

// Each row gives a control's kind, caption, visibility and top as the panel starts.
TEST_P(FaacPanelControls, StartWithTheirKindCaptionVisibilityAndTop) {
    expectStart(GetParam());
}

// GroupBoxAAC_ABR starts hidden because VBR is the default mode. Both mode groups share top 71,
// one taking the other's place. Band at 159 and profile at 216 match the VBR row of FaacModes.
INSTANTIATE_TEST_SUITE_P(
    Tables, FaacPanelControls,
    testing::Values(
        ControlCase{names::RadioGroup3, Kind::Frame, "エンコードモード", true, -1},
        ControlCase{names::RadioButtonAAC_vbr, Kind::RadioButton, "VBR : 可変ビットレート", true,
                    -1},
        ControlCase{names::RadioButtonAAC_abr, Kind::RadioButton, "ABR : 平均ビットレート", true,
                    -1},
        ControlCase{names::GroupBoxAAC_VBR, Kind::Frame, "エンコードクオリティ", true, 71},
        ControlCase{names::TrackBarAAC, Kind::Slider, "", true, -1},
        ControlCase{names::LabelAAC, Kind::Label, "100", true, -1},
        ControlCase{names::SpeedButtonAAC_left, Kind::PictureButton, "", true, -1},
        ControlCase{names::SpeedButtonAAC_right, Kind::PictureButton, "", true, -1},
        ControlCase{names::StaticText10, Kind::Label, "低速・高品質", true, -1},
        ControlCase{names::StaticText11, Kind::Label, "高速・低音質", true, -1},
        ControlCase{names::GroupBoxAAC_ABR, Kind::Frame, "ABR ビットレート", false, 71},
        ControlCase{names::EditAAC_abr, Kind::Edit, "128", true, -1},
        ControlCase{names::UpDownAAC, Kind::UpDown, "", true, -1},
        ControlCase{names::StaticText12, Kind::Label, "kbps", true, -1},
        ControlCase{names::GroupBoxBand, Kind::Frame, "サンプリング周波数", true, 159},
        ControlCase{names::GroupBoxProfile, Kind::Frame, "AAC Object type", true, 216},
        ControlCase{names::GroupBox8, Kind::Frame, "高度な設定", true, -1},
        ControlCase{names::CheckBoxMidside, Kind::CheckBox, "M/Sステレオを使わない", true, -1},
        ControlCase{names::CheckBoxTNS, Kind::CheckBox, "TNS(Temporal Noise Shaping)を利用", true,
                    -1},
        ControlCase{names::CheckBoxMpeg, Kind::CheckBox,
                    "強制的にMPEG-       \u3000\u3000 AAC として出力させる", true, -1},
        ControlCase{names::RadioGroup4, Kind::Frame, "ブロックタイプ", true, -1},
        ControlCase{names::RadioButtonAAC_both, Kind::RadioButton,
                    "ロングブロックとショートブロックを両方利用 (標準)", true, -1},
        ControlCase{names::RadioButtonAAC_noshort, Kind::RadioButton,
                    "ショートブロックを利用しない", true, -1},
        ControlCase{names::RadioButtonAAC_nolong, Kind::RadioButton, "ロングブロックを利用しない",
                    true, -1},
        ControlCase{names::CheckBoxRAW, Kind::CheckBox, "RAW AAC 形式で出力する", true, -1},
        ControlCase{names::GroupBox10, Kind::Frame, "操作オプション", true, -1},
        ControlCase{names::CheckBoxAAC_Check, Kind::CheckBox, "変換状況を確認する", true, -1}),
    [](const auto& row) { return std::string(row.param.name); });

// A drop-down's expected items, its starting index and whether it starts enabled.
struct ListCase {
    std::string_view name;
    Strings items;
    int index;
    bool enabled;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class FaacPanelLists : public FaacPanel, public testing::WithParamInterface<ListCase> {};

TEST_P(FaacPanelLists, HoldTheirItemsAndStartOnTheirDefault) {
    const ListCase& c = GetParam();
    // showPage first, since a list may sit on the second tab.
    window->showPage(c.name);
    EXPECT_EQ(window->kind(c.name), Kind::DropDownList);
    EXPECT_EQ(window->items(c.name), c.items);
    EXPECT_EQ(window->itemIndex(c.name), c.index);
    EXPECT_EQ(window->enabled(c.name), c.enabled);
}

// Band index 2 (16kHz) gives the "-c 16000" of the default lines. ComboBoxMpeg starts disabled
// because its check box starts unchecked.
INSTANTIATE_TEST_SUITE_P(
    Tables, FaacPanelLists,
    testing::Values(
        ListCase{names::ComboBoxBand, {"8kHz", "11kHz", "16kHz (標準)", "22.05kHz"}, 2, true},
        ListCase{
            names::ComboBoxProfile,
            {"Low Complexity (LC) (標準)", "Main Profile (MAIN)", "Long Term Prediction (LTP)"},
            0,
            true},
        ListCase{names::ComboBoxMpeg, {"2", "4"}, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FaacPanel, TwoTabsInOrderOpeningOnTheFirst) {
    EXPECT_EQ(window->itemIndex(names::PageControlAAC), 0);
    EXPECT_EQ(window->kind(names::TabSheet5), Kind::Page);
    EXPECT_EQ(window->text(names::TabSheet5), "基本設定");
    EXPECT_EQ(window->kind(names::TabSheet7), Kind::Page);
    EXPECT_EQ(window->text(names::TabSheet7), "オプション");
    // Showing a tab sets the page control's index: TabSheet7 is 1 and TabSheet5 is 0.
    window->showPage(names::TabSheet7);
    EXPECT_EQ(window->itemIndex(names::PageControlAAC), 1);
    window->showPage(names::TabSheet5);
    EXPECT_EQ(window->itemIndex(names::PageControlAAC), 0);
}

TEST_F(FaacPanel, StartStatesAndHints) {
    // Quality 100 is the "-q 100" of every VBR default line.
    EXPECT_EQ(window->position(names::TrackBarAAC), 100);
    EXPECT_TRUE(window->enabled(names::SpeedButtonAAC_left));
    EXPECT_TRUE(window->enabled(names::SpeedButtonAAC_right));
    EXPECT_TRUE(window->checked(names::RadioButtonAAC_vbr));
    EXPECT_FALSE(window->checked(names::RadioButtonAAC_abr));
    // The block type and check box controls sit on the second tab and are only read after it is
    // shown.
    window->showPage(names::TabSheet7);
    EXPECT_TRUE(window->checked(names::RadioButtonAAC_both));
    EXPECT_TRUE(window->checked(names::CheckBoxAAC_Check));
    for (std::string_view box :
         {names::CheckBoxMidside, names::CheckBoxTNS, names::CheckBoxMpeg, names::CheckBoxRAW}) {
        EXPECT_FALSE(window->checked(box)) << box;
    }
    EXPECT_EQ(window->hint(names::CheckBoxMidside), "M/Sステレオを利用しません。");
    EXPECT_EQ(window->hint(names::CheckBoxMpeg), "強制的にAACのMPEGバージョンを指定します。");
    EXPECT_EQ(window->hint(names::CheckBoxRAW), "RAW AAC形式にて出力します。");
    EXPECT_EQ(window->hint(names::CheckBoxAAC_Check), "変換状況を確認します。");
    EXPECT_EQ(window->hint(names::CheckBoxTNS),
              "圧縮処理に伴う雑音のレベルを、音の大きさに合わせて変化させ、\n"
              "音が小さな部分では雑音も小さくして聴感を向上させます。");
    // These captions are the longest on the panel and must fit whole.
    for (std::string_view caption :
         {names::CheckBoxTNS, names::RadioButtonAAC_both, names::CheckBoxAAC_Check}) {
        EXPECT_TRUE(window->captionFits(caption)) << caption;
    }
}

// Clicking ABR must not clear the block type and the reverse, so the two radio sets are separate
// groups.
TEST_F(FaacPanel, TheModeButtonsFormOneGroupAndTheBlockTypesAnother) {
    click(names::RadioButtonAAC_abr);
    window->showPage(names::TabSheet7);
    click(names::RadioButtonAAC_nolong);
    EXPECT_FALSE(window->checked(names::RadioButtonAAC_vbr));
    EXPECT_TRUE(window->checked(names::RadioButtonAAC_abr));
    EXPECT_FALSE(window->checked(names::RadioButtonAAC_both));
    EXPECT_TRUE(window->checked(names::RadioButtonAAC_nolong));
}

// button is clicked after from. The expected tops are those of the band and profile groups after
// the switch.
struct ModeCase {
    std::string_view button;
    std::string_view from;
    bool qualityShown;
    int bandTop;
    int profileTop;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.button;
}

class FaacModes : public FaacPanel, public testing::WithParamInterface<ModeCase> {};

TEST_P(FaacModes, ShowTheirGroupAndMoveTheGroupsBelow) {
    const ModeCase& c = GetParam();
    // From the other mode, so that every row is a real switch.
    click(c.from);
    click(c.button);
    EXPECT_EQ(window->visible(names::GroupBoxAAC_VBR), c.qualityShown);
    EXPECT_EQ(window->visible(names::GroupBoxAAC_ABR), !c.qualityShown);
    EXPECT_EQ(window->place(names::GroupBoxBand).top, c.bandTop);
    EXPECT_EQ(window->place(names::GroupBoxProfile).top, c.profileTop);
}

// ABR raises both lower groups by 27: 159 to 132 and 216 to 189.
INSTANTIATE_TEST_SUITE_P(Tags, FaacModes,
                         testing::Values(ModeCase{names::RadioButtonAAC_vbr,
                                                  names::RadioButtonAAC_abr, true, 159, 216},
                                         ModeCase{names::RadioButtonAAC_abr,
                                                  names::RadioButtonAAC_vbr, false, 132, 189}),
                         [](const auto& row) { return std::string(row.param.button); });

// The slider is set before switching to ABR and the edit before switching back, so each value
// survives a time hidden.
TEST_F(FaacPanel, HiddenGroupsKeepTheirValues) {
    window->moveSlider(names::TrackBarAAC, 250);
    click(names::RadioButtonAAC_abr);
    window->type(names::EditAAC_abr, "64");
    click(names::RadioButtonAAC_vbr);
    EXPECT_EQ(window->position(names::TrackBarAAC), 250);
    EXPECT_EQ(window->text(names::LabelAAC), "250");
    EXPECT_EQ(window->text(names::EditAAC_abr), "64");
}

TEST_F(FaacPanel, TheBitrateEditTakesDigitsOnlyAndItsArrowsStopAtTheirEnds) {
    click(names::RadioButtonAAC_abr);
    // Non-digits are dropped: "a1.5-x" keeps 1 and 5, giving "15".
    window->type(names::EditAAC_abr, "a1.5-x");
    EXPECT_EQ(window->text(names::EditAAC_abr), "15");
    window->clickArrow(names::UpDownAAC, +1);
    EXPECT_EQ(window->text(names::EditAAC_abr), "16");
    // The up arrow leaves 152 as it is, so 152 is the arrows' top end. Below, 8 is the bottom end.
    window->type(names::EditAAC_abr, "152");
    window->clickArrow(names::UpDownAAC, +1);
    EXPECT_EQ(window->text(names::EditAAC_abr), "152");
    window->type(names::EditAAC_abr, "8");
    window->clickArrow(names::UpDownAAC, -1);
    EXPECT_EQ(window->text(names::EditAAC_abr), "8");
    // 200 is above the top end and is not taken by the arrows.
    window->type(names::EditAAC_abr, "200");
    window->clickArrow(names::UpDownAAC, +1);
    EXPECT_EQ(window->text(names::EditAAC_abr), "9") << "from the last value it held, 8";
}

// The box is toggled three times, so both directions of the link are checked.
TEST_F(FaacPanel, TheVersionListIsEnabledExactlyWhileItsBoxIsChecked) {
    window->showPage(names::CheckBoxMpeg);
    click(names::CheckBoxMpeg);
    EXPECT_TRUE(window->enabled(names::ComboBoxMpeg));
    window->pick(names::ComboBoxMpeg, 1);
    click(names::CheckBoxMpeg);
    EXPECT_FALSE(window->enabled(names::ComboBoxMpeg));
    // While disabled, the list keeps index 1. The "MpegListWithoutItsBoxAddsNothing" example shows
    // it then adds no --mpeg-vers.
    EXPECT_EQ(window->itemIndex(names::ComboBoxMpeg), 1)
        << "the list keeps its item while disabled";
    click(names::CheckBoxMpeg);
    EXPECT_TRUE(window->enabled(names::ComboBoxMpeg));
}

TEST_F(FaacPanel, ConvertWritesTheFaacLineOfThePanel) {
    // Installing faac gives codecPath a real encoder path for the line; without it, the encoder is
    // an empty quoted string.
    installCodec("faac", "");
    addFiles({item("b.c.wav"), item("a.wav")});
    setOutputFolder("/out");
    click(names::RadioButtonAAC_abr);
    window->type(names::EditAAC_abr, "200");
    // Band index 0 gives "-c 8000" and profile index 1 gives "--obj-type Main". ComboBoxMpeg index
    // 1 gives "--mpeg-vers 4" and noshort gives "--shortctl 1".
    window->pick(names::ComboBoxBand, 0);
    window->pick(names::ComboBoxProfile, 1);
    window->showPage(names::TabSheet7);
    click(names::CheckBoxMpeg);
    window->pick(names::ComboBoxMpeg, 1);
    click(names::CheckBoxTNS);
    click(names::CheckBoxMidside);
    click(names::RadioButtonAAC_noshort);
    click(names::CheckBoxRAW);
    // This unchecks CheckBoxAAC_Check, which starts checked; the launch then runs Minimized
    // instead of Normal.
    click(names::CheckBoxAAC_Check);
    click(names::SpeedButton_convert);

    ASSERT_TRUE(seams.messages.empty());
    const std::string options =
        " -b 200 -c 8000 --obj-type Main --mpeg-vers 4 --tns --no-midside --shortctl 1 -r";
    // One line per item, in the order they were added: b.c.wav first.
    EXPECT_EQ(batchText(), batchOf({line(codecPath("faac"), options, "b.c.wav"),
                                    line(codecPath("faac"), options, "a.wav")}));
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Minimized);
}

TEST_F(FaacPanel, ConvertAtTheDefaultsWithoutFaacStartsWithTwoDoubleQuotes) {
    addFiles({item("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    // Defaults: VBR at 100, 16kHz, LC and both block types, giving "--shortctl 0".
    EXPECT_EQ(batchText(),
              batchOf({line("", " -q 100 -c 16000 --obj-type LC --shortctl 0", "a.wav")}));
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

TEST_F(FaacPanel, ComposeFaacCommandGivesTheLineOfOneItem) {
    addFiles({item("a.wav"), item("b.c.wav")});
    setOutputFolder("/out");
    click(names::RadioButtonAAC_abr);
    // The index is zero-based, so 1 is b.c.wav. ABR at its default edit value gives "-b 128".
    // Composing alone launches nothing.
    EXPECT_EQ(form().ComposeFaacCommand(1),
              line("", " -b 128 -c 16000 --obj-type LC --shortctl 0", "b.c.wav"));
    EXPECT_TRUE(host.launches.empty());
}

// Quality 100 becomes 101 with the step button, then 91 with one Left key, and 91 is what the
// batch line then carries.
TEST_F(FaacPanel, AStepButtonMovesTheQualityByOneWhileTheKeysMoveItByTen) {
    click(names::SpeedButtonAAC_right);
    EXPECT_EQ(window->position(names::TrackBarAAC), 101);
    EXPECT_EQ(window->text(names::LabelAAC), "101");
    window->press(names::TrackBarAAC, test::Key::Left);
    EXPECT_EQ(window->position(names::TrackBarAAC), 91);
    EXPECT_EQ(window->text(names::LabelAAC), "91");

    addFiles({item("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_EQ(batchText(),
              batchOf({line("", " -q 91 -c 16000 --obj-type LC --shortctl 0", "a.wav")}));
}

// The examples of the faac line, set up in the window as the user sets them and composed by
// the window's composer for the sample job: C:\in\song.wav to D:\out with faac in
// C:\Tools\Codec, or their POSIX counterparts.
struct ExampleCase {
    const char* name;
    // A plain function pointer, so each row's setup is a lambda without captures that runs on the
    // window.
    void (*setUp)(test::MainWindowDriver& window);
    const char* options;  // between the quoted encoder and the files
};

// Each example runs once in each path style.
class FaacExamples : public FaacPanel,
                     public testing::WithParamInterface<std::tuple<ExampleCase, PathStyle>> {};

TEST_P(FaacExamples, ComposeTheWholeLine) {
    const auto& [c, style] = GetParam();
    c.setUp(*window);
    const std::string files = style == PathStyle::Windows ? R"( "C:\in\song.wav" "D:\out\song.aac")"
                                                          : R"( "/in/song.wav" "/out/song.aac")";
    const std::string encoder = style == PathStyle::Windows ? R"("C:\Tools\Codec\faac.exe")"
                                                            : R"("/opt/korvalen/Codec/faac")";
    // The composer builds the line from the sample job, not from the window's list, and (0) asks
    // for its first item.
    Job job = test::sampleJob(style);
    EXPECT_EQ(form().composer(OutputFormat::Faac, job)(0), encoder + c.options + files);
}

const ExampleCase kExamples[] = {
    {"Defaults", [](test::MainWindowDriver&) {}, " -q 100 -c 16000 --obj-type LC --shortctl 0"},
    {"AbrAtSixtyFourLeavesTheSliderOut",
     [](test::MainWindowDriver& w) {
         // The slider moved to 300 leaves no trace, since ABR lines carry only -b.
         w.moveSlider(names::TrackBarAAC, 300);
         w.click(names::RadioButtonAAC_abr);
         w.type(names::EditAAC_abr, "64");
     },
     " -b 64 -c 16000 --obj-type LC --shortctl 0"},
    {"AbrAboveTheUpDownsMaxIsCopied",
     [](test::MainWindowDriver& w) {
         w.click(names::RadioButtonAAC_abr);
         // 200 is above the arrows' top end of 152 and is still copied into the line as typed.
         w.type(names::EditAAC_abr, "200");
     },
     " -b 200 -c 16000 --obj-type LC --shortctl 0"},
    {"AbrEmptiedLeavesTwoBlanks",
     [](test::MainWindowDriver& w) {
         w.click(names::RadioButtonAAC_abr);
         // An emptied edit leaves "-b" followed directly by the space before "-c", hence the two
         // blanks.
         w.type(names::EditAAC_abr, "");
     },
     " -b  -c 16000 --obj-type LC --shortctl 0"},
    {"BandAndObjectType",
     [](test::MainWindowDriver& w) {
         // Band index 3 gives 22050 and profile index 2 gives LTP.
         w.pick(names::ComboBoxBand, 3);
         w.pick(names::ComboBoxProfile, 2);
     },
     " -q 100 -c 22050 --obj-type LTP --shortctl 0"},
    {"MpegFourAfterTheObjectType",
     [](test::MainWindowDriver& w) {
         // The box is on the second tab, so it is shown before the click. --mpeg-vers comes after
         // --obj-type and --tns after that.
         w.showPage(names::CheckBoxMpeg);
         w.click(names::CheckBoxMpeg);
         w.pick(names::ComboBoxMpeg, 1);
         w.click(names::CheckBoxTNS);
     },
     " -q 100 -c 16000 --obj-type LC --mpeg-vers 4 --tns --shortctl 0"},
    {"MpegListWithoutItsBoxAddsNothing",
     [](test::MainWindowDriver& w) {
         w.showPage(names::CheckBoxMpeg);
         w.click(names::CheckBoxMpeg);
         w.pick(names::ComboBoxMpeg, 1);
         // The second click unchecks the box, so the picked version adds nothing.
         w.click(names::CheckBoxMpeg);
     },
     " -q 100 -c 16000 --obj-type LC --shortctl 0"},
    {"NoLong",
     [](test::MainWindowDriver& w) {
         w.showPage(names::RadioButtonAAC_nolong);
         // The block types map to --shortctl values: both is 0, noshort is 1 and nolong is 2.
         w.click(names::RadioButtonAAC_nolong);
     },
     " -q 100 -c 16000 --obj-type LC --shortctl 2"},
    {"NoShortWithoutMidSide",
     [](test::MainWindowDriver& w) {
         w.showPage(names::RadioButtonAAC_noshort);
         w.click(names::RadioButtonAAC_noshort);
         // Unchecking mid/side is not the default, so clicking the box adds --no-midside before
         // --shortctl.
         w.click(names::CheckBoxMidside);
     },
     " -q 100 -c 16000 --obj-type LC --no-midside --shortctl 1"},
    {"RawAfterTheBlockType",
     [](test::MainWindowDriver& w) {
         w.showPage(names::CheckBoxRAW);
         // -r is written last, after --shortctl.
         w.click(names::CheckBoxRAW);
     },
     " -q 100 -c 16000 --obj-type LC --shortctl 0 -r"},
};

// Combine pairs every example with both styles, and CaseAndStyleName names each run from the
// example and the style.
INSTANTIATE_TEST_SUITE_P(Examples, FaacExamples,
                         testing::Combine(testing::ValuesIn(kExamples), test::bothStyles()),
                         test::CaseAndStyleName());

}  // namespace
}  // namespace korvalen
