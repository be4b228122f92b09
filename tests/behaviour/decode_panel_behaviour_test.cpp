// The decode panel in the window: its LAME, WavPack and TTA tabs, the decoder line each item
// gets by its extension, and the one box that chooses how the batch window opens.
#include "behaviour/window_test.h"
#include "support/composer_cases.h"

namespace korvalen {
namespace {

// Fixture for the WAV (decode) panel, adding a toggle that reaches boxes on any tab.
class DecodePanel : public test::WindowTest {
  protected:
    // Clicks a check box of the decode panel after opening its tabs; it must be in sight.
    void toggle(std::string_view name) const {
        // The box may lie on a tab that is not in front; after showing its page the box must be
        // visible, so the rows marked hidden below cannot be toggled.
        window->showPage(name);
        ASSERT_TRUE(window->visible(name)) << name;
        click(name);
    }
    // A file in /m (or a folder below it), named as this host's lines name it.
    static std::string item(std::string_view name) { return joined("/m", name); }
};

// One control of the decode panel as it starts: caption, the sheet or group holding it, and
// whether it is shown.
struct ControlRow {
    std::string_view name;
    const char* caption;
    std::string_view parent;  // the sheet or group the control lies on
    bool visible;
};

void PrintTo(const ControlRow& row, std::ostream* out) {
    *out << row.name;
}

class DecodePanelControls : public test::WindowTest,
                            public testing::WithParamInterface<ControlRow> {};

TEST_P(DecodePanelControls, StartWithTheirCaptionPlaceAndVisibility) {
    const ControlRow& row = GetParam();
    ASSERT_TRUE(window->has(row.name));
    EXPECT_EQ(window->text(row.name), row.caption);
    // Only the progress box starts checked; any row that is not a check box must be a frame.
    if (window->kind(row.name) == Kind::CheckBox) {
        EXPECT_EQ(window->checked(row.name),
                  std::string_view(row.name) == names::CheckBoxDecode_check);
    } else {
        EXPECT_EQ(window->kind(row.name), Kind::Frame);
    }
    // The parent is read from the form's control table, not from what is on screen.
    EXPECT_EQ(form().control(row.name).parent, row.parent);
    EXPECT_EQ(window->visible(row.name), row.visible);
}

// WavPack boxes from v to m exist but start hidden; every other row is shown.
INSTANTIATE_TEST_SUITE_P(
    Tables, DecodePanelControls,
    testing::Values(
        ControlRow{names::GroupBox11, "高度な設定", names::TabSheet8, true},
        ControlRow{names::CheckBoxDecode_x, "バイトの並び順を変更する", names::GroupBox11, true},
        ControlRow{names::CheckBoxDecode_t, "WAVヘッダを取り除く", names::GroupBox11, true},
        ControlRow{names::GroupBox12, "操作オプション", names::TabSheet8, true},
        ControlRow{names::CheckBoxDecode_check, "変換状況を確認する", names::GroupBox12, true},
        ControlRow{names::CheckBoxWV_b_decode, "ストリームブロックと長さを無視してデコードする",
                   names::TabSheet6, true},
        ControlRow{names::CheckBoxWV_t_decode, "入力元のタイムスタンプを出力先にコピーする",
                   names::TabSheet6, true},
        ControlRow{names::CheckBoxWV_d_decode, "入力ファイルを変換後削除する", names::TabSheet6,
                   true},
        ControlRow{names::CheckBoxWV_r_decode, "強制的にRAWデータでデコードする", names::TabSheet6,
                   true},
        ControlRow{names::CheckBoxWV_i_decode, "差分ファイル(.WVC)を無視する", names::TabSheet6,
                   true},
        ControlRow{names::CheckBoxWV_v_decode, "入力データをべリファイする(ファイルは出力しません)",
                   names::TabSheet6, false},
        ControlRow{names::CheckBoxWV_s_decode, "ファイルの情報を表示する", names::TabSheet6, false},
        ControlRow{names::CheckBoxWV_ss_decode, "タグを含めたファイルの情報を表示する",
                   names::TabSheet6, false},
        ControlRow{names::CheckBoxWV_cc_decode, "CC", names::TabSheet6, false},
        ControlRow{names::CheckBoxWV_c_decode, "C", names::TabSheet6, false},
        ControlRow{names::CheckBoxWV_w_decode, "RIFFデータを無視して、WAVヘッダを再生成する",
                   names::TabSheet6, false},
        ControlRow{names::CheckBoxWV_m_decode, "MD5シグネチャを計算して表示する", names::TabSheet6,
                   false},
        ControlRow{names::GroupBox18, "操作オプション", names::TabSheet14, true},
        ControlRow{names::CheckBoxWV_q_decode, "出力中状況は最小化する", names::GroupBox18, true},
        ControlRow{names::CheckBoxWV_y_decode, "警告に対して全て自動的に「はい」と応答する",
                   names::GroupBox18, true},
        ControlRow{names::CheckBoxTTA_decode_d, "WAVE FORMAT EXTENSIBLEで出力", names::TabSheet18,
                   true},
        ControlRow{names::GroupBox19, "操作オプション", names::TabSheet18, true},
        ControlRow{names::CheckBoxTTA_s_decode, "出力中状況は最小化する", names::GroupBox19, true},
        ControlRow{names::CheckBoxTTA_u_decode, "入力ファイルを変換後削除する", names::GroupBox19,
                   true}),
    [](const auto& row) { return std::string(row.param.name); });

// The outer pages run LAME, WavPack, TTA and open on the first; the WavPack sheet holds its own
// page control, which opens on its second page.
TEST_F(DecodePanel, TabsInOrderAndTheWavPackPagesOpenOnTheirSecond) {
    EXPECT_EQ(window->kind(names::PageControlDecode), Kind::Pages);
    EXPECT_EQ(window->place(names::PageControlDecode).width, 315);
    EXPECT_EQ(window->itemIndex(names::PageControlDecode), 0);
    // Lists each child page of a page control as name and caption, in the form's order.
    const auto pagesOf = [this](std::string_view pages) {
        test::Strings found;
        for (const Control* page : form().children(pages)) {
            EXPECT_EQ(window->kind(page->name), Kind::Page) << page->name;
            found.push_back(std::string(page->name) + " " + window->text(page->name));
        }
        return found;
    };
    EXPECT_EQ(pagesOf(names::PageControlDecode),
              (test::Strings{"TabSheet8 Lameオプション", "TabSheet3 WavPackオプション",
                             "TabSheet18 Ttaオプション"}));
    EXPECT_EQ(window->kind(names::PageControl1), Kind::Pages);
    EXPECT_EQ(form().control(names::PageControl1).parent, names::TabSheet3);
    EXPECT_EQ(pagesOf(names::PageControl1),
              (test::Strings{"TabSheet6 高度な設定", "TabSheet14 操作オプション"}));
    EXPECT_EQ(window->itemIndex(names::PageControl1), 1);
}

// Only check boxes shown at start are measured, each after its tab is brought forward.
TEST_F(DecodePanel, EveryShownBoxShowsItsWholeCaption) {
    pickFormat(OutputFormat::Wav);
    for (const Control& row : panelForm(OutputFormat::Wav)->controls) {
        if (row.kind == Kind::CheckBox && row.visible) {
            window->showPage(row.name);
            EXPECT_TRUE(window->captionFits(row.name)) << row.name;
        }
    }
}

TEST_F(DecodePanel, ConvertWritesEachItemsDecoderLineWithTheTabsOptions) {
    for (const char* name : {"lame", "wvunpack", "ttaenc", "neroAacDec"}) {
        installCodec(name, "");
    }
    addFiles({item("not decoded.wav")});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Wav);
    addFiles(
        {item("a.mp3"), item("b.WV"), item("c.tta"), item("d.mp4"), joined(item("My.Music"), "e")});
    // The options come out in a fixed order whatever the click order: LAME gives "-t -x", WavPack
    // gives "-d -t -y", and TTA gives "-dx" and "-s", each followed by two blanks.
    for (std::string_view name :
         {names::CheckBoxDecode_x, names::CheckBoxDecode_t, names::CheckBoxWV_t_decode,
          names::CheckBoxWV_d_decode, names::CheckBoxWV_y_decode, names::CheckBoxTTA_decode_d,
          names::CheckBoxTTA_s_decode}) {
        toggle(name);
    }
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    // wvunpack names its output after -o, but not in the Windows lines.
    const std::string outputWord = hostPathStyle() == PathStyle::Windows ? "" : "-o ";
    const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    const std::string wvUnpackLine = quoted(codecPath("wvunpack")) + " -d -t -y " +
                                     quoted(item("b.WV")) + " " + outputWord +
                                     quoted(joined("/out", "b.wav"));
    EXPECT_EQ(
        batchText(),
        batchOf({quoted(codecPath("lame")) + " --decode -t -x " + quoted(item("a.mp3")) + " " +
                     quoted(joined("/out", "a.wav")),
                 wvUnpackLine,
                 quoted(codecPath("ttaenc")) + " -dx  -s  " + quoted(item("c.tta")) + " " +
                     quoted(joined("/out", "c.wav")),
                 quoted(codecPath("neroAacDec")) + " -if " + quoted(item("d.mp4")) + " -of " +
                     quoted(joined("/out", "d.wav")),
                 quoted(codecPath("neroAacDec")) + " -if " + quoted(joined(item("My.Music"), "e")) +
                     " -of " + quoted(joined("/out", "e.wav"))}));
    // Index 1 is b.WV, and composing it alone gives the batch's second line, so batch and single
    // command use the same composer.
    EXPECT_EQ(form().ComposeDecodeCommand(1), wvUnpackLine);
}

// Boxes to click on the decode tabs and the window mode the launch must then use.
struct ShowCase {
    const char* name;
    std::vector<std::string_view> toggled;
    ShowCommand show;
};

void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeShowCommand : public DecodePanel, public testing::WithParamInterface<ShowCase> {};

// The items are in the WAV list, so the batch is a decode one; only the state of the LAME tab's
// progress box decides the launch mode.
TEST_P(DecodeShowCommand, OnlyTheProgressBoxOfTheLameTabCounts) {
    addFiles({item("a.wav")});
    pickFormat(OutputFormat::Wav);
    addFiles({item("a.mp3"), item("b.wv"), item("c.tta")});
    setOutputFolder("/out");
    for (std::string_view name : GetParam().toggled) {
        toggle(name);
    }
    click(names::SpeedButton_convert);
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, GetParam().show);
}

// Minimise boxes on the WavPack and TTA tabs leave the launch normal; only a cleared progress box
// minimises it.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DecodeShowCommand,
    testing::Values(
        ShowCase{"Defaults", {}, ShowCommand::Normal},
        ShowCase{"ProgressBoxCleared", {names::CheckBoxDecode_check}, ShowCommand::Minimized},
        ShowCase{"MinimiseBoxesOfTheDecoderTabs",
                 {names::CheckBoxWV_q_decode, names::CheckBoxTTA_s_decode},
                 ShowCommand::Normal},
        ShowCase{"ProgressBoxClearedWithMinimiseBoxes",
                 {names::CheckBoxWV_q_decode, names::CheckBoxDecode_check},
                 ShowCommand::Minimized}),
    [](const auto& row) { return std::string(row.param.name); });

// Clearing the mp3 panel's progress box leaves a decode launch normal.
TEST_F(DecodePanel, TheMp3PanelsProgressBoxDoesNotDecideForDecoding) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    window->showPage(names::CheckBoxCheck);
    click(names::CheckBoxCheck);
    ASSERT_FALSE(window->checked(names::CheckBoxCheck));
    pickFormat(OutputFormat::Wav);
    addFiles({item("a.mp3")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

// The examples of the four decoder lines, the boxes clicked in the window: verbatim in the
// Windows style, and the same cases in the POSIX style.
struct ExampleCase {
    // Expected item and line for each path style; the clicks apply to both.
    const char* name;
    std::vector<std::string_view> clicks;
    const char* windowsItem;
    const char* windowsLine;
    const char* posixItem;
    const char* posixLine;
};

class DecodeExamples : public DecodePanel,
                       public testing::WithParamInterface<std::tuple<ExampleCase, PathStyle>> {};

// The line is composed straight from a job, with no list and no batch file: the sample job
// supplies the codec paths seen in the expected lines, and only the item and output folder are
// replaced.
TEST_P(DecodeExamples, ComposeAsWritten) {
    const auto& [c, style] = GetParam();
    pickFormat(OutputFormat::Wav);
    for (std::string_view name : c.clicks) {
        toggle(name);
    }
    Job job = test::sampleJob(style);
    const bool windows = style == PathStyle::Windows;
    job.items = {windows ? c.windowsItem : c.posixItem};
    job.outputFolder = windows ? R"(D:\Out)" : "/out";
    EXPECT_EQ(form().composer(OutputFormat::Wav, job)(0), windows ? c.windowsLine : c.posixLine);
}

// Each of the seven cases runs once in each path style, named by case and style.
INSTANTIATE_TEST_SUITE_P(
    Examples, DecodeExamples,
    testing::Combine(
        testing::Values(
            ExampleCase{"Mp3Defaults",
                        {},
                        R"(C:\Music\a.mp3)",
                        R"("C:\Tools\Codec\lame.exe" --decode "C:\Music\a.mp3" "D:\Out\a.wav")",
                        "/music/a.mp3",
                        R"("/opt/korvalen/Codec/lame" --decode "/music/a.mp3" "/out/a.wav")"},
            ExampleCase{
                "Mp3BothBoxes",
                {names::CheckBoxDecode_x, names::CheckBoxDecode_t},
                R"(C:\Music\B.MP3)",
                R"("C:\Tools\Codec\lame.exe" --decode -t -x "C:\Music\B.MP3" "D:\Out\B.wav")",
                "/music/B.MP3",
                R"("/opt/korvalen/Codec/lame" --decode -t -x "/music/B.MP3" "/out/B.wav")"},
            ExampleCase{"WavPackDefaults",
                        {},
                        R"(C:\Music\a.wv)",
                        R"("C:\Tools\Codec\wvunpack.exe" "C:\Music\a.wv" "D:\Out\a.wav")",
                        "/music/a.wv",
                        R"("/opt/korvalen/Codec/wvunpack" "/music/a.wv" -o "/out/a.wav")"},
            ExampleCase{
                "WavPackAllVisibleBoxes",
                {names::CheckBoxWV_b_decode, names::CheckBoxWV_t_decode, names::CheckBoxWV_d_decode,
                 names::CheckBoxWV_r_decode, names::CheckBoxWV_i_decode, names::CheckBoxWV_q_decode,
                 names::CheckBoxWV_y_decode},
                R"(C:\Music\a.wv)",
                R"("C:\Tools\Codec\wvunpack.exe" -b -d -i -q -r -t -y "C:\Music\a.wv" "D:\Out\a.wav")",
                "/music/a.wv",
                R"("/opt/korvalen/Codec/wvunpack" -b -d -i -q -r -t -y "/music/a.wv" -o "/out/a.wav")"},
            ExampleCase{"TtaDefaults",
                        {},
                        R"(C:\Music\a.tta)",
                        R"("C:\Tools\Codec\ttaenc.exe" -d  "C:\Music\a.tta" "D:\Out\a.wav")",
                        "/music/a.tta",
                        R"("/opt/korvalen/Codec/ttaenc" -d  "/music/a.tta" "/out/a.wav")"},
            ExampleCase{
                "TtaAllThreeBoxes",
                {names::CheckBoxTTA_decode_d, names::CheckBoxTTA_s_decode,
                 names::CheckBoxTTA_u_decode},
                R"(C:\Music\a.tta)",
                R"("C:\Tools\Codec\ttaenc.exe" -dx  -u  -s  "C:\Music\a.tta" "D:\Out\a.wav")",
                "/music/a.tta",
                R"("/opt/korvalen/Codec/ttaenc" -dx  -u  -s  "/music/a.tta" "/out/a.wav")"},
            ExampleCase{
                "Nero",
                {},
                R"(C:\Music\b.mp4)",
                R"("C:\Tools\Codec\neroAacDec.exe" -if "C:\Music\b.mp4" -of "D:\Out\b.wav")",
                "/music/b.mp4",
                R"("/opt/korvalen/Codec/neroAacDec" -if "/music/b.mp4" -of "/out/b.wav")"}),
        test::bothStyles()),
    test::CaseAndStyleName());

}  // namespace
}  // namespace korvalen
