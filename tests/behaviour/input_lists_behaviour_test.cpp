// The input lists and the output folder: the add, remove and clear buttons, the large view,
// and the folder button with its history.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using test::Strings;

// The expected geometry of one view state: the input group's width, the left edge shared by the
// five list buttons, the width of both lists, and which of the two view buttons is shown.
struct ViewState {
    int groupWidth;
    int buttonLeft;
    int listWidth;
    bool largeButtonShown;
};

class InputLists : public test::WindowTest {
  protected:
    // The group keeps left 3, top 8 and height 353, and only its width changes. In both states the
    // buttons sit at groupWidth - 35 and the lists are groupWidth - 49 wide: 313 gives 278 and
    // 264, and 635 gives 600 and 586. SCOPED_TRACE tags each failure with the step.
    void expectView(const ViewState& v, const char* step) const {
        SCOPED_TRACE(step);
        EXPECT_EQ(window->place(names::GroupBox_input), (Place{3, 8, v.groupWidth, 353}));
        for (std::string_view name :
             {names::SpeedButton_input, names::SpeedButton_remove, names::SpeedButton_clear,
              names::SpeedButtonView, names::SpeedButtonView2}) {
            EXPECT_EQ(window->place(name).left, v.buttonLeft) << name;
        }
        // Both lists are checked although only one is visible, so the hidden list must be resized
        // as well.
        for (std::string_view name : {names::ListBox_input, names::ListBox_input2}) {
            EXPECT_EQ(window->place(name), (Place{8, 24, v.listWidth, 325})) << name;
        }
        // Exactly one view button is shown: SpeedButtonView in the normal view and
        // SpeedButtonView2 in the large one.
        EXPECT_EQ(window->visible(names::SpeedButtonView), v.largeButtonShown);
        EXPECT_EQ(window->visible(names::SpeedButtonView2), !v.largeButtonShown);
    }
};

// Adding filters nothing. A duplicate, an upper-case extension and a .txt file are all kept,
// appended after the earlier items in the order they were chosen.
TEST_F(InputLists, AddAppendsEveryChosenFileInOrderDuplicatesIncluded) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    addFiles({"/m/a.wav", "/m/c.WAV", "/m/notes.txt"});
    EXPECT_EQ(window->items(names::ListBox_input),
              (Strings{"/m/a.wav", "/m/b.wav", "/m/a.wav", "/m/c.WAV", "/m/notes.txt"}));
    EXPECT_EQ(seams.lastOpenFilter, "wavファイル (*.wav)|*.wav");
}

// The dialog was opened twice, but the cancelled second call, with an empty answer, left the
// single item in place.
TEST_F(InputLists, CancelLeavesTheListUnchanged) {
    addFiles({"/m/a.wav"});
    addFiles({});
    EXPECT_EQ(window->items(names::ListBox_input), Strings{"/m/a.wav"});
    EXPECT_EQ(seams.openDialogs, 2);
}

// With items 0, 2 and 4 selected, only /2.wav and /4.wav remain. The second click comes with no
// selection, because the selected items are gone, and must change nothing.
TEST_F(InputLists, RemoveDeletesTheSelectedItemsAndKeepsTheOrder) {
    addFiles({"/1.wav", "/2.wav", "/3.wav", "/4.wav", "/5.wav"});
    window->select(names::ListBox_input, {0, 2, 4});
    click(names::SpeedButton_remove);
    EXPECT_EQ(window->items(names::ListBox_input), (Strings{"/2.wav", "/4.wav"}));
    click(names::SpeedButton_remove);
    EXPECT_EQ(window->items(names::ListBox_input), (Strings{"/2.wav", "/4.wav"}))
        << "nothing selected";
}

// While Wav is picked, add, remove and clear act on ListBox_input2 only, and ListBox_input keeps
// its two items. Back on Mp3, the same clear button empties ListBox_input.
TEST_F(InputLists, TheDecodeListServesTheWavFormatAndTheEncodeListKeepsItsItems) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/x.mp3", "/m/y.wv"});
    EXPECT_EQ(window->items(names::ListBox_input2), (Strings{"/m/x.mp3", "/m/y.wv"}));
    window->select(names::ListBox_input2, {0});
    click(names::SpeedButton_remove);
    EXPECT_EQ(window->items(names::ListBox_input2), Strings{"/m/y.wv"});
    click(names::SpeedButton_clear);
    EXPECT_TRUE(window->items(names::ListBox_input2).empty());
    EXPECT_EQ(window->items(names::ListBox_input), (Strings{"/m/a.wav", "/m/b.wav"}));

    pickFormat(OutputFormat::Mp3);
    EXPECT_TRUE(window->visible(names::ListBox_input));
    EXPECT_FALSE(window->visible(names::ListBox_input2));
    click(names::SpeedButton_clear);
    EXPECT_TRUE(window->items(names::ListBox_input).empty());
}

// The normal group ends at 3 + 313 = 316. Point (450, 200) therefore lies over the format panels
// in the normal view, but must hit the list or its group once the large view (635 wide) covers
// them.
TEST_F(InputLists, TheLargeViewCoversThePanelsAndSurvivesAFormatChange) {
    constexpr ViewState kNormal{313, 278, 264, true};
    constexpr ViewState kLarge{635, 600, 586, false};
    expectView(kNormal, "at start");
    click(names::SpeedButtonView);
    expectView(kLarge, "large");
    // What the user sees at a point of the panel area belongs to the input group.
    const std::string atPanel = window->controlAt(450, 200);
    EXPECT_TRUE(atPanel == names::ListBox_input || atPanel == names::GroupBox_input) << atPanel;
    // A format change while the view is large must not reset the view.
    pickFormat(OutputFormat::Wav);
    expectView(kLarge, "after a format change");
    click(names::SpeedButtonView2);
    expectView(kNormal, "normal again");
    EXPECT_TRUE(window->visible(names::GroupBox_output));
    EXPECT_TRUE(window->visible(names::SpeedButton_convert));
}

// Each press appends the combo's text to its history as it stands after the dialog, even when the
// dialog is cancelled. The first press, cancelled with an empty text, adds ''. The same folder
// chosen twice is added twice. The last cancelled press adds the hand-typed text.
TEST_F(InputLists, TheFolderBrowserSetsTheTextAndEveryPressGrowsTheHistory) {
    // nullopt stands for a cancelled folder dialog. Each answer is queued just before the click
    // that uses it.
    seams.folderAnswers.push_back(std::nullopt);
    click(names::SpeedButton_output);
    EXPECT_EQ(seams.lastFolderInstruction, "変換先のフォルダを選択してください");
    EXPECT_EQ(window->text(names::ComboBox_output), "");
    EXPECT_EQ(window->items(names::ComboBox_output), Strings{""})
        << "cancelled with an empty text: an empty entry";

    seams.folderAnswers.push_back("/srv/music");
    click(names::SpeedButton_output);
    seams.folderAnswers.push_back("/srv/music");
    click(names::SpeedButton_output);
    EXPECT_EQ(window->text(names::ComboBox_output), "/srv/music");
    EXPECT_EQ(window->items(names::ComboBox_output), (Strings{"", "/srv/music", "/srv/music"}));

    // Typing and Return change only the text. The typed folder reaches the history only with the
    // next press of the folder button.
    window->type(names::ComboBox_output, "/typed/by hand");
    window->press(names::ComboBox_output, test::Key::Return);
    EXPECT_EQ(window->text(names::ComboBox_output), "/typed/by hand");
    EXPECT_EQ(window->items(names::ComboBox_output).size(), 3u)
        << "typing does not touch the history";
    seams.folderAnswers.push_back(std::nullopt);
    click(names::SpeedButton_output);
    EXPECT_EQ(window->items(names::ComboBox_output),
              (Strings{"", "/srv/music", "/srv/music", "/typed/by hand"}));
    EXPECT_EQ(window->text(names::ComboBox_output), "/typed/by hand");
}

}  // namespace
}  // namespace korvalen
