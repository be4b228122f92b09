// The main window's rules over a view held in memory: what each handler of the common
// controls does to the controls, the dialogs and the host.
#include "forms/main_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "codecs/codec_discovery.h"
#include "job/batch.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Each test gets a fresh form over a memory view, scripted dialogs and a host that records its
// calls, rooted in a temporary program folder. Members are built in declaration order, so program
// comes before host, which takes its folder, and view, seams and host before form, which holds all
// three.
class MainFormRules : public testing::Test {
  protected:
    // The view takes the form's controls first and FormCreate then runs on them, so every test
    // starts from the state after start-up.
    MainFormRules() {
        view.load(form);
        form.FormCreate();
    }

    // Sets the item index from the enum's value and raises Change as a user's choice would; this
    // relies on OutputFormat's values following the combo's item order.
    void pickFormat(OutputFormat format) {
        view.setItemIndex(names::ComboBoxFormat, static_cast<int>(format));
        form.userEvent(names::ComboBoxFormat, Event::Change);
    }
    void click(std::string_view name) { form.userEvent(name, Event::Click); }
    // Queues the answer of the next open dialog and presses the add button; an empty list answers
    // as a cancelled dialog, which adds nothing.
    void addFiles(Strings files) {
        seams.openAnswers.push_back(std::move(files));
        click(names::SpeedButton_input);
    }
    // The file name of a program in the Codec folder, in this host's style.
    std::string codecFile(std::string_view name) const {
        return programFileName(name, hostPathStyle());
    }
    fs::path installCodec(std::string_view name) const {
        return program.write("Codec/" + codecFile(name));
    }
    fs::path batch() const { return batchPath(program.folder(), hostPathStyle()); }

    test::TempDir program;
    test::RecordingHost host{program.folder()};
    test::MemoryView view;
    test::ScriptedSeams seams;
    TMainForm form{view, seams, host};
};

// The six format panels, the codec panel not among them, which the tests walk to check which one
// is shown.
constexpr std::string_view kPanels[] = {names::PageControlConfig, names::PageControlAAC,
                                        names::PageControlNero,   names::PageControlWV,
                                        names::PageControlTTA,    names::PageControlDecode};

TEST_F(MainFormRules, StartWithTheMp3PanelTheEncodeListAndTheWavFilter) {
    EXPECT_EQ(form.outputFormat(), OutputFormat::Mp3);
    for (std::string_view panel : kPanels) {
        EXPECT_EQ(view.visible(panel), panel == std::string_view(names::PageControlConfig))
            << panel;
    }
    EXPECT_FALSE(view.visible(names::PageControl_codec));
    EXPECT_TRUE(view.visible(names::ListBox_input));
    EXPECT_FALSE(view.visible(names::ListBox_input2));
    EXPECT_EQ(form.openFilter(), "wavファイル (*.wav)|*.wav");
    EXPECT_EQ(view.hint(names::SpeedButton_convert), "MP3変換を開始します。");
}

// What the window cannot show: the order in which the format change sets the visibility of
// the panels (the codec panel among them) and then of the two lists. What it sets for each
// format is in tests/behaviour.
TEST_F(MainFormRules, AFormatChangeSetsThePanelsInTheirFixedOrderThenTheLists) {
    // The codec panel is shown first so that hiding it appears in the record, and the record is
    // cleared so that only the format change's sets are compared. Every set is recorded, even one
    // that leaves a control as it was, such as PageControlNero hidden.
    click(names::SpeedButtonCodec);
    view.visibilityChanges.clear();
    pickFormat(OutputFormat::Wav);
    EXPECT_EQ(
        view.visibilityChanges,
        (Strings{"PageControlNero hidden", "PageControlConfig hidden", "PageControlAAC hidden",
                 "PageControlDecode shown", "PageControlWV hidden", "PageControl_codec hidden",
                 "PageControlTTA hidden", "ListBox_input hidden", "ListBox_input2 shown"}));
    EXPECT_EQ(form.openFilter(), "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;");
    EXPECT_EQ(view.hint(names::SpeedButton_input), "MP3・MP4・WV・TTAファイルの参照");
}

TEST_F(MainFormRules, TheCodecButtonTogglesBetweenTheCodecPanelAndTheFormatsPanel) {
    pickFormat(OutputFormat::Tta);
    click(names::SpeedButtonCodec);
    EXPECT_TRUE(view.visible(names::PageControl_codec));
    for (std::string_view panel : kPanels) {
        EXPECT_FALSE(view.visible(panel)) << panel;
    }
    // The second press brings back the panel of the current format, here TTA, not the config panel
    // shown at start.
    click(names::SpeedButtonCodec);
    EXPECT_FALSE(view.visible(names::PageControl_codec));
    EXPECT_TRUE(view.visible(names::PageControlTTA));
    EXPECT_FALSE(view.visible(names::PageControlConfig));
}

TEST_F(MainFormRules, TheScanListsWhatItFindsAtStartAndAtEachSearch) {
    // The scan runs at start and finds nothing in the empty folder; it runs again at each search
    // press.
    EXPECT_TRUE(view.items(names::ListBoxCodec).empty());
    EXPECT_EQ(form.codecPaths().lame, "");
    installCodec("neroAacEnc");
    installCodec("lame");
    installCodec("neroAacEnc_SSE2");
    click(names::SpeedButtonCodec);
    EXPECT_TRUE(view.items(names::ListBoxCodec).empty()) << "the toggle does not scan";
    click(names::SpeedButtonCodecSearch);
    // The list follows a fixed order of the programs, not the order they were written or of their
    // names: neroAacEnc_SSE2 comes before neroAacEnc.
    EXPECT_EQ(view.items(names::ListBoxCodec),
              (Strings{codecFile("lame"), codecFile("neroAacEnc_SSE2"), codecFile("neroAacEnc")}));
    // The found path is the program folder, which the expectation takes to end in a separator,
    // then Codec, the system's separator and the file name.
    EXPECT_EQ(form.codecPaths().lame, program.folder() + "Codec" +
                                          std::string(1, fs::path::preferred_separator) +
                                          codecFile("lame"));
    EXPECT_TRUE(view.visible(names::PageControl_codec)) << "the search keeps the panel";
    // Once lame is removed, the next search drops it from the list and empties its path.
    fs::remove(program.path() / "Codec" / codecFile("lame"));
    click(names::SpeedButtonCodecSearch);
    EXPECT_EQ(view.items(names::ListBoxCodec),
              (Strings{codecFile("neroAacEnc_SSE2"), codecFile("neroAacEnc")}));
    EXPECT_EQ(form.codecPaths().lame, "");
}

TEST_F(MainFormRules, AddAppendsTheChosenFilesAndACancelChangesNothing) {
    // Files are appended as chosen: a duplicate is kept, an upper-case extension is taken, and the
    // cancelled second dialog still counts among the three opened.
    addFiles({"/m/a.wav", "/m/b.wav"});
    addFiles({});
    addFiles({"/m/a.wav", "/m/c.WAV"});
    EXPECT_EQ(view.items(names::ListBox_input),
              (Strings{"/m/a.wav", "/m/b.wav", "/m/a.wav", "/m/c.WAV"}));
    EXPECT_EQ(seams.openDialogs, 3);
    EXPECT_EQ(seams.lastOpenFilter, "wavファイル (*.wav)|*.wav");
}

TEST_F(MainFormRules, RemoveAndClearActOnTheListOfTheCurrentFormatOnly) {
    addFiles({"/1.wav", "/2.wav", "/3.wav", "/4.wav", "/5.wav"});
    // Removing items 0, 2 and 4 of five leaves /2.wav and /4.wav; the selection does not survive
    // the removal, so the second press removes nothing.
    view.select(names::ListBox_input, {0, 2, 4});
    click(names::SpeedButton_remove);
    EXPECT_EQ(view.items(names::ListBox_input), (Strings{"/2.wav", "/4.wav"}));
    click(names::SpeedButton_remove);
    EXPECT_EQ(view.items(names::ListBox_input), (Strings{"/2.wav", "/4.wav"}))
        << "nothing selected";

    // In Wav the add, remove and clear buttons act on ListBox_input2 with the decoding filter, and
    // the encode list keeps its two items until Mp3 is picked again.
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/x.mp3", "/m/y.wv"});
    EXPECT_EQ(seams.lastOpenFilter, "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;");
    view.select(names::ListBox_input2, {0});
    click(names::SpeedButton_remove);
    EXPECT_EQ(view.items(names::ListBox_input2), (Strings{"/m/y.wv"}));
    click(names::SpeedButton_clear);
    EXPECT_TRUE(view.items(names::ListBox_input2).empty());
    EXPECT_EQ(view.items(names::ListBox_input), (Strings{"/2.wav", "/4.wav"}));
    pickFormat(OutputFormat::Mp3);
    click(names::SpeedButton_clear);
    EXPECT_TRUE(view.items(names::ListBox_input).empty());
}

TEST_F(MainFormRules, TheViewButtonsWidenTheInputGroupAndBothListsAndBack) {
    // The buttons' left is the group's width less 35 and the lists' width is the group's width
    // less 49: 635 gives 600 and 586, 313 gives 278 and 264. Both lists get the place, shown or
    // not.
    const auto expectView = [&](int group, int left, int list, bool largeButton) {
        EXPECT_EQ(view.place(names::GroupBox_input), (Place{3, 8, group, 353}));
        for (std::string_view button :
             {names::SpeedButton_input, names::SpeedButton_remove, names::SpeedButton_clear,
              names::SpeedButtonView, names::SpeedButtonView2}) {
            EXPECT_EQ(view.place(button).left, left) << button;
        }
        for (std::string_view name : {names::ListBox_input, names::ListBox_input2}) {
            EXPECT_EQ(view.place(name), (Place{8, 24, list, 325})) << name;
        }
        EXPECT_EQ(view.visible(names::SpeedButtonView), largeButton);
        EXPECT_EQ(view.visible(names::SpeedButtonView2), !largeButton);
    };
    click(names::SpeedButtonView);
    expectView(635, 600, 586, false);
    // The widened view outlasts a format change, which swaps the lists but not their place.
    pickFormat(OutputFormat::Wav);
    expectView(635, 600, 586, false);
    click(names::SpeedButtonView2);
    expectView(313, 278, 264, true);
    EXPECT_EQ(view.place(names::SpeedButton_remove), (Place{278, 52, 26, 26}));
}

TEST_F(MainFormRules, TheFolderButtonSetsTheTextAndEveryPressGrowsTheHistory) {
    seams.folderAnswers = {std::nullopt, "/srv/music", "/srv/music"};
    click(names::SpeedButton_output);
    EXPECT_EQ(seams.lastFolderInstruction, "変換先のフォルダを選択してください");
    EXPECT_EQ(view.text(names::ComboBox_output), "");
    EXPECT_EQ(view.items(names::ComboBox_output), Strings{""}) << "cancelled: an empty entry";
    click(names::SpeedButton_output);
    click(names::SpeedButton_output);
    // Each press appends the text to the history, duplicates and the empty entry included.
    EXPECT_EQ(view.items(names::ComboBox_output), (Strings{"", "/srv/music", "/srv/music"}));
    view.setText(names::ComboBox_output, "/typed/by hand");
    // This press comes after the three scripted answers are used; the typed text stays and is
    // appended as the others were.
    click(names::SpeedButton_output);
    EXPECT_EQ(view.text(names::ComboBox_output), "/typed/by hand");
    EXPECT_EQ(view.items(names::ComboBox_output).back(), "/typed/by hand");
}

// Three refusals: a folder without items, items without a folder, and items held in the Mp3 list
// while Wav, whose list is empty, is chosen. Each shows the same plain message and stops before
// the scan, the host and the batch file.
TEST_F(MainFormRules, ConvertWithoutItemsOrFolderAsksForThemAndTouchesNothing) {
    installCodec("lame");
    view.setText(names::ComboBox_output, "/out");
    click(names::SpeedButton_convert);
    addFiles({"/m/a.wav"});
    view.setText(names::ComboBox_output, "");
    click(names::SpeedButton_convert);
    pickFormat(OutputFormat::Wav);
    view.setText(names::ComboBox_output, "/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(seams.messages.size(), 3u);
    for (const auto& message : seams.messages) {
        EXPECT_EQ(message.icon, test::ScriptedSeams::Icon::None);
        EXPECT_EQ(message.text, "入力元のファイル、出力先のフォルダを指定してください。");
    }
    EXPECT_TRUE(view.items(names::ListBoxCodec).empty()) << "not even the scan";
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(fs::exists(batch()));
}

TEST_F(MainFormRules, ConvertScansComposesEveryItemWritesAndLaunchesAsThePanelSays) {
    pickFormat(OutputFormat::Tta);
    addFiles({"/m/one.wav", "/m/two.wav"});
    view.setText(names::ComboBox_output, "/out");
    installCodec("ttaenc");
    // The codec is written after start, so only the scan at convert finds it; the batch file holds
    // one composed line per item in the list's order and is launched once.
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(view.items(names::ListBoxCodec), Strings{codecFile("ttaenc")});
    const std::string encoder = form.codecPaths().ttaEnc;
    ASSERT_FALSE(encoder.empty());
    EXPECT_EQ(test::readFile(batch()),
              batchText({form.ComposeTtaCommand(0), form.ComposeTtaCommand(1)}, hostPathStyle()));
    // The written line keeps two spaces between -e and the quoted path that follows.
    EXPECT_NE(test::readFile(batch()).find(" -e  \""), std::string::npos);
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);

    // The launch's window follows CheckBoxTTA_s, read at each convert: normal when clear,
    // minimized when checked.
    view.setChecked(names::CheckBoxTTA_s, true);
    click(names::SpeedButton_convert);
    ASSERT_EQ(host.launches.size(), 2u);
    EXPECT_EQ(host.launches[1].show, ShowCommand::Minimized);
}

TEST_F(MainFormRules, AFailedWriteIsShownByTheExceptionDisplayAndLaunchesNothing) {
    // A folder standing where the batch file should be makes the write fail.
    fs::create_directory(batch());
    pickFormat(OutputFormat::Tta);
    addFiles({"/m/a.wav"});
    view.setText(names::ComboBox_output, "/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::Stop);
    EXPECT_NE(seams.messages[0].text.find(batch().string()), std::string::npos)
        << seams.messages[0].text;
    EXPECT_TRUE(host.launches.empty());
    EXPECT_EQ(view.items(names::ListBox_input), Strings{"/m/a.wav"});
}

TEST_F(MainFormRules, PowerOffClosesTheWindowAndTheInfoButtonOpensTheAboutWindow) {
    click(names::SpeedButton_info);
    click(names::SpeedButton_info);
    EXPECT_EQ(view.aboutWindows, 2);
    EXPECT_EQ(view.closes, 0);
    click(names::SpeedButton_poweroff);
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(MainFormRules, ARuleForAControlTheViewLacksIsShownAndTheWindowGoesOn) {
    // A panel whose page control the toolkit did not build: the change of format fails
    // part-way, the exception display says why, and the next click works.
    test::MemoryView bare;
    // Only the first three controls of the main form's table are in this view, so the codec toggle
    // meets the missing PageControlConfig before it can finish.
    bare.add(kMainFormControls.first(3));
    TMainForm lacking(bare, seams, host);
    lacking.userEvent(names::SpeedButtonCodec, Event::Click);
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::Stop);
    EXPECT_EQ(seams.messages[0].text, "no control PageControlConfig");
    lacking.userEvent(names::SpeedButton_poweroff, Event::Click);
    EXPECT_EQ(bare.closes, 1);
}

// Drops onto the input list shown, of real files and folders.
class DropRules : public MainFormRules {
  protected:
    // Nine files, each holding RIFF: the album's files are written out of order and one lies a
    // folder deeper, so that the drop's order and its walk into folders show.
    DropRules() {
        for (const char* file :
             {"music/01.wav", "music/02.WAV", "music/x.mp3", "music/notes.txt", "album/02 昼.wav",
              "album/01 朝.wav", "album/cd2/01.wav", "docs/readme.txt", "lossy/b/c.tta"}) {
            files.write(file, "RIFF");
        }
    }
    // The full path of a file below the test's folder, as the system writes it.
    std::string at(const std::string& relative) const {
        // Goes through the UTF-8 helpers so that the Japanese names keep the same text in the path
        // and in the expected items.
        return test::utf8Text((files.path() / test::utf8Path(relative)).make_preferred());
    }
    test::TempDir files;
};

TEST_F(DropRules, AddWhatTheFilterTakesAndSayWhatWasLeftOutOnceTheDropIsOver) {
    view.addItems(names::ListBox_input, {"/already/there.wav"});
    const Strings dropped{at("music/notes.txt"), at("album"), at("music/x.mp3"),
                          at("music/02.WAV")};
    EXPECT_TRUE(form.ListBox_inputDragOver(dropped));
    EXPECT_TRUE(form.ListBox_inputDragDrop(dropped));
    // The album folder is walked with its subfolder, its files sorted by name with the subfolder's
    // file last, then the upper-case .WAV follows; the text file and the MP3 are the two left out.
    EXPECT_EQ(view.items(names::ListBox_input),
              (Strings{"/already/there.wav", at("album/01 朝.wav"), at("album/02 昼.wav"),
                       at("album/cd2/01.wav"), at("music/02.WAV")}));
    EXPECT_TRUE(seams.messages.empty()) << "nothing while the drop is going on";
    // The message is queued and shown only when the view runs its pending work, after the drop is
    // over.
    view.runPending();
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(
        seams.messages[0].text,
        "2個の項目を追加しませんでした。\n追加できるのはWAVファイルと、それを含むフォルダです。");
}

TEST_F(DropRules, RefuseWhatAddsNothingAndChangeNothing) {
    // A text file, a folder holding only a text file, and a WAV that does not exist: all three are
    // left out, so the drag is refused and the list is untouched.
    const Strings dropped{at("music/notes.txt"), at("docs"), at("music/gone.wav")};
    EXPECT_FALSE(form.ListBox_inputDragOver(dropped));
    EXPECT_FALSE(form.ListBox_inputDragDrop(dropped));
    EXPECT_TRUE(view.items(names::ListBox_input).empty());
    view.runPending();
    ASSERT_EQ(seams.messages.size(), 1u) << "what was left out is still said";
    EXPECT_EQ(
        seams.messages[0].text,
        "3個の項目を追加しませんでした。\n追加できるのはWAVファイルと、それを含むフォルダです。");
}

#ifndef _WIN32
// What a user who may not read them drops: taken, so that the drop says why nothing was added,
// in place of the list of what can be added.
TEST_F(DropRules, SayWhenWhatWasLeftOutCannotBeRead) {
    files.write("closed/a.wav", "RIFF");
    fs::permissions(files.path() / "closed", fs::perms::none);
    const auto dropAsAUser = [&](const Strings& dropped) {
        int channel[2];
        EXPECT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            test::giveUpPrivileges();
            std::string said = form.ListBox_inputDragOver(dropped) ? "taken\n" : "refused\n";
            form.ListBox_inputDragDrop(dropped);
            view.runPending();
            for (const auto& message : seams.messages) {
                said += message.text;
            }
            // _exit ends the child without the exit handlers and destructors it shares with the
            // test process; its status tells whether the whole text was written.
            const ssize_t written = ::write(channel[1], said.data(), said.size());
            ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
        }
        ::close(channel[1]);
        std::string said;
        char buffer[512];
        // The parent has closed its write end, so read returns 0 once the child has exited and the
        // loop ends with all the text.
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
            said.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(channel[0]);
        ::waitpid(child, nullptr, 0);
        return said;
    };
    EXPECT_EQ(dropAsAUser({at("closed")}),
              "taken\n1個の項目を追加しませんでした。\n読み取れないファイルまたはフォルダです。");
    // With one unreadable item among two left out, the message gives both the count of unreadable
    // ones and what can be added, and music/01.wav is added.
    EXPECT_EQ(
        dropAsAUser({at("closed"), at("music/notes.txt"), at("music/01.wav")}),
        "taken\n2個の項目を追加しませんでした。\nそのうち1個は読み取れないファイルまたはフォルダ"
        "です。追加できるのはWAVファイルと、それを含むフォルダです。");
}
#endif

// In Wav the drop takes compressed files only: a WAV alone is refused, the lossy folder is walked
// for its TTA file, and with nothing left out no message follows.
TEST_F(DropRules, WhileDecodingTakeTheCompressedFilesIntoTheDecodeList) {
    pickFormat(OutputFormat::Wav);
    EXPECT_FALSE(form.ListBox_inputDragOver({at("music/01.wav")}));
    EXPECT_TRUE(form.ListBox_inputDragDrop({at("lossy"), at("music/x.mp3")}));
    EXPECT_EQ(view.items(names::ListBox_input2), (Strings{at("lossy/b/c.tta"), at("music/x.mp3")}));
    EXPECT_TRUE(view.items(names::ListBox_input).empty());
    view.runPending();
    EXPECT_TRUE(seams.messages.empty());
}

}  // namespace
}  // namespace korvalen
