// What the Windows program shows until the form library builds its window, with the dialogs
// answered in advance and the shell recording: the about window modal over the main window
// with the version of the executable's own version block and its links, and the buttons of
// the input and output groups.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/combo_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/speed_button.h"
#include "forms/preview.h"
#include "support/win32/dialog_answerer.h"
#include "support/win32/scripted_dialogs.h"
#include "support/win32/user_input.h"

namespace korvalen::win32 {
namespace {

// Each test gets a Preview whose dialogs are scripted and whose shell only records what it is
// asked to open.
class PreviewWindow : public testing::Test {
  protected:
    // The main window is shown before each test, so clicks and modal ownership behave as they do
    // on screen.
    PreviewWindow() : preview(dialogs, shell) { preview.mainWindow().show(); }

    template <typename C>
    C& get(std::string_view name) {
        return *preview.mainWindow().find<C>(name);
    }

    // Members are built in declaration order, so dialogs and shell exist before preview, which
    // takes them, and they outlive it.
    test::ScriptedDialogs dialogs;
    test::RecordingShell shell;
    Preview preview;
};

// Clicking the info button runs the about window modally, so the callback inspects it while open
// and saves what it sees in seen for the checks after the click returns.
TEST_F(PreviewWindow, TheAboutWindowShowsTheVersionBlocksVersionAndOpensItsLinks) {
    const HWND main = preview.mainWindow().hwnd();
    struct Seen {
        HWND about = nullptr;
        HWND owner = nullptr;
        bool mainTakesInput = true;
        std::string version;
        COLORREF linkColour = 0;
        bool underlined = false;
        bool plainAgain = false;
    } seen;
    // The second argument is the about window's title, "Korvalen について".
    test::DialogAnswerer answerer(
        [&](HWND about) {
            Window& window = *Window::of(about);
            seen.about = about;
            seen.owner = ::GetWindow(about, GW_OWNER);
            // Read while the about window is open: the main window must be disabled then and
            // enabled again afterwards.
            seen.mainTakesInput = ::IsWindowEnabled(main) != FALSE;
            seen.version = window.find("LabelVer")->caption();
            auto& link = *window.find<Label>("LabelURL");
            // Hovering turns the link blue and underlined. After the click and the mouse leaving,
            // it must return to the window text colour with no underline.
            test::mouseOver(link.hwnd());
            seen.linkColour = link.fontColour().value();
            seen.underlined = link.isUnderlined();
            test::click(link);
            test::mouseOut(link.hwnd());
            seen.plainAgain = link.fontColour() == FontColour::windowText() && !link.isUnderlined();
            // The link click and then these two buttons each open one target, giving the three
            // shell entries checked below, in that order.
            window.find<SpeedButton>("SpeedButtonWeb")->click();
            window.find<SpeedButton>("SpeedButtonMail")->click();
            // OK closes the about window, which ends the modal loop and lets the click below
            // return.
            window.find<PushButton>("ButtonOK")->click();
        },
        L"Korvalen について");
    get<SpeedButton>("SpeedButton_info").click();
    ASSERT_TRUE(answerer.answered());
    EXPECT_EQ(seen.owner, main);
    EXPECT_FALSE(seen.mainTakesInput);
    EXPECT_TRUE(::IsWindowEnabled(main));
    EXPECT_EQ(seen.version, "Ver " KORVALEN_VERSION);
    EXPECT_EQ(seen.linkColour, RGB(0, 0, 255));
    EXPECT_TRUE(seen.underlined);
    EXPECT_TRUE(seen.plainAgain);
    // ASSERT rather than EXPECT, so the indexing below stays in range.
    ASSERT_EQ(shell.opened.size(), 3u);
    // The web pages with the shell's default operation, shown, the about window as owner; the
    // mail with "open" and no owner, shown normally, its subject as written.
    EXPECT_EQ(shell.opened[0].target, "https://lame.sourceforge.io/");
    // An empty verb asks for the shell's default operation.
    EXPECT_EQ(shell.opened[0].verb, L"");
    EXPECT_EQ(shell.opened[0].owner, seen.about);
    EXPECT_EQ(shell.opened[0].show, SW_SHOW);
    EXPECT_EQ(shell.opened[1].target, "https://korvalen.example.org/");
    EXPECT_EQ(shell.opened[2].target,
              "mailto:korvalen@example.org?subject=Korvalenに対する質問・感想");
    EXPECT_EQ(shell.opened[2].verb, L"open");
    EXPECT_EQ(shell.opened[2].owner, nullptr);
    EXPECT_EQ(shell.opened[2].show, SW_SHOWNORMAL);
}

// The first click takes the three files. The second takes the empty list, as a cancelled dialog
// would, and adds nothing. Each click records the filter it passed.
TEST_F(PreviewWindow, TheInputButtonsAddRemoveAndClearTheDialogsFiles) {
    dialogs.files = {{"C:\\音楽\\01 朝.wav", "C:\\音楽\\02 昼.wav", "C:\\音楽\\03 夜.wav"}, {}};
    auto& list = get<ListBox>("ListBox_input");
    get<SpeedButton>("SpeedButton_input").click();
    get<SpeedButton>("SpeedButton_input").click();
    EXPECT_EQ(dialogs.filters,
              (std::vector<std::string>{"wavファイル (*.wav)|*.wav", "wavファイル (*.wav)|*.wav"}));
    EXPECT_EQ(list.count(), 3) << "a cancelled dialog adds nothing";
    // Row 1 is "02 昼.wav", the one missing from the list after the remove.
    list.selectRows({1});
    get<SpeedButton>("SpeedButton_remove").click();
    EXPECT_EQ(list.items(),
              (std::vector<std::string>{"C:\\音楽\\01 朝.wav", "C:\\音楽\\03 夜.wav"}));
    get<SpeedButton>("SpeedButton_clear").click();
    EXPECT_EQ(list.count(), 0);
}

// Three clicks: one cancelled, then the same folder twice. Each click adds the edit's text to the
// history, empty text and repeats included, giving "", "D:\出力", "D:\出力".
TEST_F(PreviewWindow, TheOutputButtonSetsTheFolderChosenAndKeepsEachTextInTheHistory) {
    dialogs.folders = {std::nullopt, "D:\\出力", "D:\\出力"};
    auto& output = get<ComboEdit>("ComboBox_output");
    for (int k = 0; k < 3; ++k) {
        get<SpeedButton>("SpeedButton_output").click();
    }
    EXPECT_EQ(output.caption(), "D:\\出力");
    EXPECT_EQ(output.items(), (std::vector<std::string>{"", "D:\\出力", "D:\\出力"}));
    // The instruction the first click passed to the folder dialog.
    EXPECT_EQ(dialogs.instructions.front(), "変換先のフォルダを選択してください");
}

}  // namespace
}  // namespace korvalen::win32
