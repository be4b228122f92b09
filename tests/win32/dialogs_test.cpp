// The system's dialogs as the program shows them, answered by a timer the way a person at the
// screen would answer them: the file-open dialog with hundreds of files chosen at once, the
// folder browser, and the message boxes of the validation message and the exception display.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/win32_text.h"
#include "support/temp_dir.h"
#include "support/win32/dialog_answerer.h"
#include "support/win32/user_input.h"

namespace korvalen::win32 {
namespace {

using test::DialogAnswerer;
using test::dialogChildren;
using test::pressDialogButton;
using test::windowText;

// One row of the filter table: the name that becomes the test's suffix, a filter of
// "description|pattern" fields, and the pairs filterPairs must return for it as wide strings.
struct FilterCase {
    const char* name;
    std::string_view filter;
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
};

class FilterPairs : public testing::TestWithParam<FilterCase> {};

// The rows fix the results: a pattern list's trailing semicolon is dropped, two pairs come back in
// their order, and an empty filter gives no pairs at all.
TEST_P(FilterPairs, AreTheDescriptionsAndTheirPatternsWithoutEmptyOnes) {
    EXPECT_EQ(filterPairs(GetParam().filter), GetParam().pairs);
}

// The lambda names each instance after its row, so every row's name must be unique and made only
// of letters, digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterPairs,
    testing::Values(
        FilterCase{"Wav", "wavファイル (*.wav)|*.wav", {{L"wavファイル (*.wav)", L"*.wav"}}},
        FilterCase{"CompressedWithItsLastSemicolon",
                   "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;",
                   {{L"MP3・MP4・WV・TTAファイル", L"*.mp3;*.mp4;*.wv;*.tta"}}},
        FilterCase{"TwoPairs", "WAV|*.wav|All|*.*", {{L"WAV", L"*.wav"}, {L"All", L"*.*"}}},
        FilterCase{"None", "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The text of the dialog's static controls, and whether one of them shows an icon.
struct Shown {
    // Text of the visible static controls only, in the order dialogChildren returns them.
    std::vector<std::string> texts;
    // True once any icon-style static control holds an icon handle.
    bool icon = false;
};

// Static controls with the SS_ICON style count only toward icon and never toward texts. Other
// statics give their text only while visible, so hidden labels don't reach the comparisons.
Shown shownIn(HWND dialog) {
    Shown shown;
    for (HWND text : dialogChildren(dialog, L"Static")) {
        if ((::GetWindowLongPtrW(text, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // The OR keeps icon true once it is found, so a later icon control without an icon
            // cannot clear it.
            shown.icon = shown.icon || ::SendMessageW(text, STM_GETICON, 0, 0) != 0;
        } else if (::IsWindowVisible(text)) {
            shown.texts.push_back(windowText(text));
        }
    }
    return shown;
}

// The name of the folder the folder browser's tree has selected.
std::string selectedFolder(HWND dialog) {
    // An empty string comes back when there is no tree, when the tree has no selected item, or
    // when reading the item fails, so the retry loop that calls this keeps trying instead of
    // failing.
    const std::vector<HWND> trees = dialogChildren(dialog, WC_TREEVIEWW);
    if (trees.empty()) {
        return {};
    }
    // TVGN_CARET asks for the tree's selected item, which may be null before the tree is filled.
    const auto item =
        reinterpret_cast<HTREEITEM>(::SendMessageW(trees.front(), TVM_GETNEXTITEM, TVGN_CARET, 0));
    wchar_t text[MAX_PATH] = {};
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = MAX_PATH;
    if (item == nullptr ||
        !::SendMessageW(trees.front(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data))) {
        return {};
    }
    return narrow(text);
}

// Only whole, exact matches count, so a label that wraps or shortens the text does not match.
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The typed line quotes each of the 300 full paths and separates them with spaces, as the
// multi-select edit accepts them. Even short paths make the line far longer than MAX_PATH, and the
// result must still hold every path, in order.
TEST(FileOpenDialog, ReturnsHundredsOfFilesChosenAtOnceAsFullPaths) {
    const korvalen::test::TempDir folder;
    std::wstring typed;
    std::vector<std::string> expected;
    // 1000 + k followed by substr(1) pads k to three digits: k = 7 gives "1007", then "007", then
    // "曲007.wav". The names therefore sort in the order they are made.
    for (int k = 1; k <= 300; ++k) {
        const std::string name = "曲" + std::to_string(1000 + k).substr(1) + ".wav";
        expected.push_back(narrow(folder.write(name).wstring()));
        typed += L"\"" + widen(expected.back()) + L"\" ";
    }
    SystemDialogs dialogs;
    // ASSERT_FALSE inside the lambda returns only from the lambda, so without an edit nothing is
    // typed and OK is never pressed.
    DialogAnswerer answerer([&](HWND dialog) {
        const std::vector<HWND> edits = dialogChildren(dialog, L"Edit");
        ASSERT_FALSE(edits.empty());
        ::SetWindowTextW(edits.front(), typed.c_str());
        pressDialogButton(dialog, IDOK);
    });
    const std::vector<std::string> files = dialogs.openFiles(nullptr, "wavファイル (*.wav)|*.wav");
    // answered() shows the dialog really appeared and was answered, so the result is not what
    // openFiles returns when no dialog appears.
    EXPECT_TRUE(answerer.answered());
    EXPECT_EQ(files, expected);
}

// Cancel gives an empty list. answered() separates this from a dialog that never showed.
TEST(FileOpenDialog, CancelledChoosesNothing) {
    SystemDialogs dialogs;
    DialogAnswerer answerer([](HWND dialog) { pressDialogButton(dialog, IDCANCEL); });
    EXPECT_TRUE(dialogs.openFiles(nullptr, "wavファイル (*.wav)|*.wav").empty());
    EXPECT_TRUE(answerer.answered());
}

// The folder name has a space and kana in it. The current directory is moved to the temp folder so
// the browser starts on the chosen folder's drive.
TEST(FolderBrowser, ShowsTheInstructionAndReturnsTheFolderChosenWithoutASeparator) {
    const korvalen::test::TempDir folder;
    const std::filesystem::path chosen = folder.path() / korvalen::test::utf8Path("出力 先");
    std::filesystem::create_directories(chosen);
    ::SetCurrentDirectoryW(folder.path().c_str());
    SystemDialogs dialogs;
    Shown shown;
    // Counts the visible buttons only, so a hidden button does not count toward the two expected.
    int buttons = 0;
    DialogAnswerer answerer([&](HWND dialog) {
        shown = shownIn(dialog);
        for (HWND button : dialogChildren(dialog, L"Button")) {
            buttons += ::IsWindowVisible(button) ? 1 : 0;
        }
        // The browser takes a selection once its tree is filled, which on a busy machine may
        // be after it shows: asked again until its tree shows the folder chosen.
        for (int tries = 0; tries < 100 && selectedFolder(dialog) != "出力 先"; ++tries) {
            ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE,
                           reinterpret_cast<LPARAM>(chosen.c_str()));
            // Pumping lets the browser handle the selection and fill its tree before the next
            // check. At most 100 tries of 50 ms is about five seconds.
            test::pumpMessages();
            ::Sleep(50);
        }
        // OK is pressed even if the selection never took. The result comparison then reports the
        // mismatch.
        pressDialogButton(dialog, IDOK);
    });
    const std::optional<std::string> result =
        dialogs.chooseFolder(nullptr, "変換先のフォルダを選択してください");
    EXPECT_TRUE(contains(shown.texts, "変換先のフォルダを選択してください"));
    // OK and Cancel: no button that makes a folder.
    EXPECT_EQ(buttons, 2);
    // The full path of the folder, with no trailing separator.
    EXPECT_EQ(result, narrow(chosen.wstring()));
}

// With no selection, OK returns the root of the current drive. root_path keeps its separator, so a
// temp folder on C: expects "C:\".
TEST(FolderBrowser, StartsAtTheRootOfTheCurrentDriveWhichKeepsItsSeparator) {
    const korvalen::test::TempDir folder;
    ::SetCurrentDirectoryW(folder.path().c_str());
    SystemDialogs dialogs;
    DialogAnswerer answerer([](HWND dialog) { pressDialogButton(dialog, IDOK); });
    const std::optional<std::string> result = dialogs.chooseFolder(nullptr, "選択");
    EXPECT_EQ(result, narrow(folder.path().root_path().wstring()));
}

TEST(FolderBrowser, CancelledChoosesNothing) {
    SystemDialogs dialogs;
    DialogAnswerer answerer([](HWND dialog) { pressDialogButton(dialog, IDCANCEL); });
    EXPECT_EQ(dialogs.chooseFolder(nullptr, "選択"), std::nullopt);
    EXPECT_TRUE(answerer.answered());
}

// The braces end the first answerer before the second is made, so only one answerer exists at a
// time and each box is read by its own callback.
TEST(MessageBoxes, ThePlainOneHasNoIconAndTheStopOneHas) {
    SystemDialogs dialogs;
    Shown plain;
    {
        DialogAnswerer answerer([&](HWND dialog) {
            plain = shownIn(dialog);
            pressDialogButton(dialog, IDOK);
        });
        dialogs.message(nullptr, "Korvalen",
                        "入力元のファイル、出力先のフォルダを指定してください。");
        // title() is the caption of the box that was answered, here the title passed to message.
        EXPECT_EQ(answerer.title(), "Korvalen");
    }
    EXPECT_TRUE(contains(plain.texts, "入力元のファイル、出力先のフォルダを指定してください。"));
    EXPECT_FALSE(plain.icon);
    Shown stop;
    DialogAnswerer answerer([&](HWND dialog) {
        stop = shownIn(dialog);
        pressDialogButton(dialog, IDOK);
    });
    dialogs.stopMessage(nullptr, "Korvalen", "停止");
    EXPECT_TRUE(stop.icon);
}

// showException takes no title, yet its box must carry the application's title and a stop icon.
TEST(ExceptionDisplay, ShowsTheTextUnderTheApplicationsTitleWithAStopIcon) {
    Shown shown;
    DialogAnswerer answerer([&](HWND dialog) {
        shown = shownIn(dialog);
        pressDialogButton(dialog, IDOK);
    });
    const std::runtime_error error(
        "Cannot create file \"C:\\Korvalen\\temp.bat\". アクセスが拒否されました。");
    showException(&error);
    EXPECT_EQ(answerer.title(), "Korvalen");
    EXPECT_TRUE(contains(shown.texts, error.what()));
    EXPECT_TRUE(shown.icon);
}

}  // namespace
}  // namespace korvalen::win32
