// Files and folders dragged from the shell onto a list, through the list's IDropTarget, with
// the core's rules for what a drop adds: the answer while the drag hovers, copies only, and
// the drop taken when it adds files.
#include <windows.h>

#include <gtest/gtest.h>
#include <ole2.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/names.h"
#include "controls/list_box.h"
#include "controls/window.h"
#include "formats/dropped_files.h"
#include "platform/win32_text.h"
#include "support/temp_dir.h"
#include "support/win32/drag_data.h"
#include "support/win32/user_input.h"

namespace korvalen::win32 {
namespace {

const std::vector<std::string> kWav = {"*.wav"};
// As many entries as a drag may look through while it hovers.
constexpr std::size_t kLookLimit = 2000;

// A tree of files: "曲/01.wav", "メモ.txt", ".隠し/x.wav"...; the names dropped are relative to it.
class ListDrops : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {"曲/01 朝.wav", "曲/CD2/02 昼.WAV", "曲/.隠し/x.wav",
                                 "曲/歌詞.txt", "単.wav", "メモ.txt"}) {
            tree.write(file, "RIFF");
        }
        window = std::make_unique<Window>(
            WindowFrame{.name = "DropForm", .title = "Korvalen", .width = 320, .height = 360});
        list = &window->add<ListBox>(*window, std::string(names::ListBox_input),
                                     Place{8, 24, 264, 325}, true);
        // What the main window's handlers do with a drag, by the core's rules.
        list->acceptFileDrops(
            [](const std::vector<std::string>& paths) {
                return dropWouldAdd(paths, kWav, kLookLimit);
            },
            [this](const std::vector<std::string>& paths) {
                DroppedFiles dropped = collectDroppedFiles(paths, kWav);
                leftOut = dropped.leftOut;
                list->addItems(dropped.files);
                return !list->items().empty();
            });
        ASSERT_NE(list->dropTarget(), nullptr) << "the list took no drops";
    }

    std::wstring at(const char* relative) const {
        return (tree.path() / korvalen::test::utf8Path(relative)).make_preferred().wstring();
    }
    std::string utf8At(const char* relative) const { return narrow(at(relative)); }

    // A drag of the paths: what the list answers when it comes in and as it moves.
    struct Answers {
        DWORD enter;
        DWORD over;
    };
    Answers hover(const std::vector<std::wstring>& paths, DWORD allowed) {
        test::DragData* data = test::DragData::make(paths);
        Answers answers{allowed, allowed};
        list->dropTarget()->DragEnter(data, MK_LBUTTON, {10, 10}, &answers.enter);
        list->dropTarget()->DragOver(MK_LBUTTON, {20, 20}, &answers.over);
        list->dropTarget()->DragLeave();
        data->Release();
        return answers;
    }
    // A drag of the paths dropped; the effect the source gets.
    DWORD drop(const std::vector<std::wstring>& paths, DWORD allowed) {
        test::DragData* data = test::DragData::make(paths);
        DWORD effect = allowed;
        list->dropTarget()->DragEnter(data, MK_LBUTTON, {10, 10}, &effect);
        effect = allowed;
        list->dropTarget()->DragOver(MK_LBUTTON, {20, 20}, &effect);
        effect = allowed;
        list->dropTarget()->Drop(data, 0, {20, 20}, &effect);
        data->Release();
        return effect;
    }

    korvalen::test::TempDir tree;
    std::unique_ptr<Window> window;
    ListBox* list = nullptr;
    std::size_t leftOut = 0;
};

constexpr DWORD kCopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;

TEST_F(ListDrops, ADragThatAddsAFileIsTakenAsACopyWhileItHovers) {
    const Answers answers = hover({at("メモ.txt"), at("単.wav")}, kCopyOrMove);
    EXPECT_EQ(answers.enter, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(answers.over, static_cast<DWORD>(DROPEFFECT_COPY));
}

TEST_F(ListDrops, ADragThatAddsNothingIsRefusedWhileItHovers) {
    for (const auto& paths : std::vector<std::vector<std::wstring>>{
             {at("メモ.txt")}, {at("曲/歌詞.txt"), at("メモ.txt")}, {}}) {
        SCOPED_TRACE(testing::Message() << paths.size() << " paths");
        const Answers answers = hover(paths, kCopyOrMove);
        EXPECT_EQ(answers.enter, static_cast<DWORD>(DROPEFFECT_NONE));
        EXPECT_EQ(answers.over, static_cast<DWORD>(DROPEFFECT_NONE));
    }
}

TEST_F(ListDrops, ASourceThatOnlyMovesIsRefused) {
    EXPECT_EQ(hover({at("単.wav")}, DROPEFFECT_MOVE).over, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(drop({at("単.wav")}, DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_NONE));
    test::pumpMessages();
    EXPECT_EQ(list->count(), 0);
}

TEST_F(ListDrops, ADropAddsTheFilesByTheCoresRules) {
    EXPECT_EQ(drop({at("メモ.txt"), at("曲"), at("単.wav")}, kCopyOrMove),
              static_cast<DWORD>(DROPEFFECT_COPY));
    // A folder's files at any depth, sorted, its hidden ones passed over; the files dropped
    // in their order.
    EXPECT_EQ(list->items(),
              (std::vector<std::string>{utf8At("曲/01 朝.wav"), utf8At("曲/CD2/02 昼.WAV"),
                                        utf8At("単.wav")}));
    EXPECT_EQ(list->itemText(0), utf8At("曲/01 朝.wav"));
    EXPECT_EQ(leftOut, 1u);
}

TEST_F(ListDrops, ARefusedDropAddsNothing) {
    EXPECT_EQ(drop({at("メモ.txt")}, kCopyOrMove), static_cast<DWORD>(DROPEFFECT_NONE));
    test::pumpMessages();
    EXPECT_EQ(list->count(), 0);
}

// A drag taken while it hovers (its folder too large to look through then) whose drop adds
// nothing: the source learns that nothing was copied.
TEST_F(ListDrops, ADropThatAddsNothingAfterAllIsNotTaken) {
    for (int i = 0; i < 2001; ++i) {
        tree.write("紙/" + std::to_string(i) + ".txt", "");
    }
    EXPECT_EQ(hover({at("紙")}, kCopyOrMove).over, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(drop({at("紙")}, kCopyOrMove), static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(leftOut, 1u);
}

}  // namespace
}  // namespace korvalen::win32
