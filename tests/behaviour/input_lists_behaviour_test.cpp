// The input lists and the output folder: the add, remove and clear buttons, the large view,
// and the folder button with its history.
#include "behaviour/window_test.h"

namespace korvalen {
namespace {

using test::Strings;

struct ViewState {
    int groupWidth;
    int buttonLeft;
    int listWidth;
    bool largeButtonShown;
};

class InputLists : public test::WindowTest {
  protected:
    void expectView(const ViewState& v, const char* step) const {
        SCOPED_TRACE(step);
        EXPECT_EQ(window->place("GroupBox_input"), (Place{3, 8, v.groupWidth, 353}));
        for (const char* name : {"SpeedButton_input", "SpeedButton_remove", "SpeedButton_clear",
                                 "SpeedButtonView", "SpeedButtonView2"}) {
            EXPECT_EQ(window->place(name).left, v.buttonLeft) << name;
        }
        for (const char* name : {"ListBox_input", "ListBox_input2"}) {
            EXPECT_EQ(window->place(name), (Place{8, 24, v.listWidth, 325})) << name;
        }
        EXPECT_EQ(window->visible("SpeedButtonView"), v.largeButtonShown);
        EXPECT_EQ(window->visible("SpeedButtonView2"), !v.largeButtonShown);
    }
};

TEST_F(InputLists, AddAppendsEveryChosenFileInOrderDuplicatesIncluded) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    addFiles({"/m/a.wav", "/m/c.WAV", "/m/notes.txt"});
    EXPECT_EQ(window->items("ListBox_input"),
              (Strings{"/m/a.wav", "/m/b.wav", "/m/a.wav", "/m/c.WAV", "/m/notes.txt"}));
    EXPECT_EQ(seams.lastOpenFilter, "wavファイル (*.wav)|*.wav");
}

TEST_F(InputLists, CancelLeavesTheListUnchanged) {
    addFiles({"/m/a.wav"});
    addFiles({});
    EXPECT_EQ(window->items("ListBox_input"), Strings{"/m/a.wav"});
    EXPECT_EQ(seams.openDialogs, 2);
}

TEST_F(InputLists, RemoveDeletesTheSelectedItemsAndKeepsTheOrder) {
    addFiles({"/1.wav", "/2.wav", "/3.wav", "/4.wav", "/5.wav"});
    window->select("ListBox_input", {0, 2, 4});
    click("SpeedButton_remove");
    EXPECT_EQ(window->items("ListBox_input"), (Strings{"/2.wav", "/4.wav"}));
    click("SpeedButton_remove");
    EXPECT_EQ(window->items("ListBox_input"), (Strings{"/2.wav", "/4.wav"})) << "nothing selected";
}

TEST_F(InputLists, TheDecodeListServesTheWavFormatAndTheEncodeListKeepsItsItems) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/x.mp3", "/m/y.wv"});
    EXPECT_EQ(window->items("ListBox_input2"), (Strings{"/m/x.mp3", "/m/y.wv"}));
    window->select("ListBox_input2", {0});
    click("SpeedButton_remove");
    EXPECT_EQ(window->items("ListBox_input2"), Strings{"/m/y.wv"});
    click("SpeedButton_clear");
    EXPECT_TRUE(window->items("ListBox_input2").empty());
    EXPECT_EQ(window->items("ListBox_input"), (Strings{"/m/a.wav", "/m/b.wav"}));

    pickFormat(OutputFormat::Mp3);
    EXPECT_TRUE(window->visible("ListBox_input"));
    EXPECT_FALSE(window->visible("ListBox_input2"));
    click("SpeedButton_clear");
    EXPECT_TRUE(window->items("ListBox_input").empty());
}

TEST_F(InputLists, TheLargeViewCoversThePanelsAndSurvivesAFormatChange) {
    constexpr ViewState kNormal{313, 278, 264, true};
    constexpr ViewState kLarge{635, 600, 586, false};
    expectView(kNormal, "at start");
    click("SpeedButtonView");
    expectView(kLarge, "large");
    // What the user sees at a point of the panel area belongs to the input group.
    const std::string atPanel = window->controlAt(450, 200);
    EXPECT_TRUE(atPanel == "ListBox_input" || atPanel == "GroupBox_input") << atPanel;
    pickFormat(OutputFormat::Wav);
    expectView(kLarge, "after a format change");
    click("SpeedButtonView2");
    expectView(kNormal, "normal again");
    EXPECT_TRUE(window->visible("GroupBox_output"));
    EXPECT_TRUE(window->visible("SpeedButton_convert"));
}

TEST_F(InputLists, TheFolderBrowserSetsTheTextAndEveryPressGrowsTheHistory) {
    seams.folderAnswers.push_back(std::nullopt);
    click("SpeedButton_output");
    EXPECT_EQ(seams.lastFolderInstruction, "変換先のフォルダを選択してください");
    EXPECT_EQ(window->text("ComboBox_output"), "");
    EXPECT_EQ(window->items("ComboBox_output"), Strings{""})
        << "cancelled with an empty text: an empty entry";

    seams.folderAnswers.push_back("/srv/music");
    click("SpeedButton_output");
    seams.folderAnswers.push_back("/srv/music");
    click("SpeedButton_output");
    EXPECT_EQ(window->text("ComboBox_output"), "/srv/music");
    EXPECT_EQ(window->items("ComboBox_output"), (Strings{"", "/srv/music", "/srv/music"}));

    window->type("ComboBox_output", "/typed/by hand");
    window->press("ComboBox_output", test::Key::Return);
    EXPECT_EQ(window->text("ComboBox_output"), "/typed/by hand");
    EXPECT_EQ(window->items("ComboBox_output").size(), 3u) << "typing does not touch the history";
    seams.folderAnswers.push_back(std::nullopt);
    click("SpeedButton_output");
    EXPECT_EQ(window->items("ComboBox_output"),
              (Strings{"", "/srv/music", "/srv/music", "/typed/by hand"}));
    EXPECT_EQ(window->text("ComboBox_output"), "/typed/by hand");
}

}  // namespace
}  // namespace korvalen
