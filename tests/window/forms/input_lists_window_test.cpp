#include <QAbstractItemView>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QToolTip>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

struct ViewState {
    int groupWidth;
    int buttonLeft;
    int listWidth;
    bool largeButtonShown;
};

class InputLists : public test::GuiTest {
  protected:
    void expectView(const ViewState& v, const char* step) const {
        SCOPED_TRACE(step);
        EXPECT_EQ(find<QGroupBox>("GroupBox_input")->geometry(), QRect(3, 8, v.groupWidth, 353));
        for (const char* name : {"SpeedButton_input", "SpeedButton_remove", "SpeedButton_clear",
                                 "SpeedButtonView", "SpeedButtonView2"}) {
            EXPECT_EQ(find<QWidget>(name)->x(), v.buttonLeft) << name;
        }
        for (const char* name : {"ListBox_input", "ListBox_input2"}) {
            EXPECT_EQ(find<QWidget>(name)->geometry(), QRect(8, 24, v.listWidth, 325)) << name;
        }
        EXPECT_EQ(shown("SpeedButtonView"), v.largeButtonShown);
        EXPECT_EQ(shown("SpeedButtonView2"), !v.largeButtonShown);
    }
};

TEST_F(InputLists, AddAppendsEveryChosenFileInOrderDuplicatesIncluded) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    addFiles({"/m/a.wav", "/m/c.WAV", "/m/notes.txt"});
    EXPECT_EQ(find<ListBox>("ListBox_input")->items(),
              QStringList({"/m/a.wav", "/m/b.wav", "/m/a.wav", "/m/c.WAV", "/m/notes.txt"}));
    EXPECT_EQ(Dialogs::lastOpenFilter(), "wavファイル (*.wav) (*.wav)");
}

TEST_F(InputLists, CancelLeavesTheListUnchanged) {
    addFiles({"/m/a.wav"});
    addFiles({});
    EXPECT_EQ(find<ListBox>("ListBox_input")->items(), QStringList({"/m/a.wav"}));
    EXPECT_EQ(Dialogs::openFileDialogCount(), 2);
}

TEST_F(InputLists, RemoveDeletesTheSelectedItemsAndKeepsTheOrder) {
    addFiles({"/1.wav", "/2.wav", "/3.wav", "/4.wav", "/5.wav"});
    auto* list = find<ListBox>("ListBox_input");
    list->selectRows({0, 2, 4});
    click("SpeedButton_remove");
    EXPECT_EQ(list->items(), QStringList({"/2.wav", "/4.wav"}));
    click("SpeedButton_remove");
    EXPECT_EQ(list->items(), QStringList({"/2.wav", "/4.wav"})) << "nothing selected";
}

TEST_F(InputLists, SelectionWithControlAndShiftClicks) {
    addFiles({"/1.wav", "/2.wav", "/3.wav", "/4.wav"});
    auto* list = find<ListBox>("ListBox_input");
    const auto rowPoint = [&](int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(3));
    click("SpeedButton_remove");
    EXPECT_EQ(list->items(), QStringList({"/3.wav"}));
}

TEST_F(InputLists, TheDecodeListServesTheWavFormatAndTheEncodeListKeepsItsItems) {
    addFiles({"/m/a.wav", "/m/b.wav"});
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/x.mp3", "/m/y.wv"});
    auto* encode = find<ListBox>("ListBox_input");
    auto* decode = find<ListBox>("ListBox_input2");
    EXPECT_EQ(decode->items(), QStringList({"/m/x.mp3", "/m/y.wv"}));
    decode->selectRows({0});
    click("SpeedButton_remove");
    EXPECT_EQ(decode->items(), QStringList({"/m/y.wv"}));
    click("SpeedButton_clear");
    EXPECT_EQ(decode->count(), 0);
    EXPECT_EQ(encode->items(), QStringList({"/m/a.wav", "/m/b.wav"}));

    pickFormat(OutputFormat::Mp3);
    EXPECT_TRUE(shown("ListBox_input"));
    EXPECT_FALSE(shown("ListBox_input2"));
    click("SpeedButton_clear");
    EXPECT_EQ(encode->count(), 0);
}

TEST_F(InputLists, TheLargeViewCoversThePanelsAndSurvivesAFormatChange) {
    constexpr ViewState kNormal{313, 278, 264, true};
    constexpr ViewState kLarge{635, 600, 586, false};
    expectView(kNormal, "at start");
    click("SpeedButtonView");
    expectView(kLarge, "large");
    // What the user sees at a point of the panel area belongs to the input group.
    auto* group = find<QWidget>("GroupBox_input");
    QWidget* atPanel = form->childAt(450, 200);
    EXPECT_TRUE(atPanel == group || group->isAncestorOf(atPanel));
    pickFormat(OutputFormat::Wav);
    expectView(kLarge, "after a format change");
    click("SpeedButtonView2");
    expectView(kNormal, "normal again");
    EXPECT_TRUE(shown("GroupBox_output"));
    EXPECT_TRUE(shown("SpeedButton_convert"));
}

TEST_F(InputLists, TheLargeViewShowsNothingOfThePanelBeneath) {
    click("SpeedButtonView");
    const QRect panelArea =
        find<QWidget>("GroupBox_input")->geometry().intersected(QRect(322, 8, 315, 353));
    ASSERT_FALSE(panelArea.isEmpty());
    const QImage covered = form->grab(panelArea).toImage();
    find<QWidget>("PageControlConfig")->hide();
    EXPECT_EQ(form->grab(panelArea).toImage(), covered)
        << "the panel shows through the input group";
}

TEST_F(InputLists, TheFolderBrowserSetsTheTextAndEveryPressGrowsTheHistory) {
    auto* output = find<QComboBox>("ComboBox_output");
    Dialogs::setNextFolder(std::nullopt);
    click("SpeedButton_output");
    EXPECT_EQ(Dialogs::lastFolderInstruction(), "変換先のフォルダを選択してください");
    EXPECT_EQ(output->currentText(), "");
    ASSERT_EQ(output->count(), 1) << "cancelled with an empty text: an empty entry";
    EXPECT_EQ(output->itemText(0), "");

    Dialogs::setNextFolder(QStringLiteral("/srv/music"));
    click("SpeedButton_output");
    Dialogs::setNextFolder(QStringLiteral("/srv/music"));
    click("SpeedButton_output");
    EXPECT_EQ(output->currentText(), "/srv/music");
    EXPECT_EQ(output->count(), 3);
    EXPECT_EQ(output->itemText(1), "/srv/music");
    EXPECT_EQ(output->itemText(2), "/srv/music");

    output->setFocus();
    output->lineEdit()->selectAll();
    QTest::keyClicks(output, "/typed/by hand");
    QTest::keyClick(output, Qt::Key_Return);
    EXPECT_EQ(output->currentText(), "/typed/by hand");
    EXPECT_EQ(output->count(), 3) << "typing does not touch the history";
    Dialogs::setNextFolder(std::nullopt);
    click("SpeedButton_output");
    EXPECT_EQ(output->count(), 4);
    EXPECT_EQ(output->itemText(3), "/typed/by hand");
    EXPECT_EQ(output->currentText(), "/typed/by hand");
}

// The mouse resting on an item of the input lists or the codec list shows no hint.
TEST_F(InputLists, TheItemsOfTheListsShowNoHint) {
    installCodec("lame", "");
    click("SpeedButtonCodecSearch");
    addFiles({QStringLiteral("/m/a very long name that does not fit into the list at all.wav")});
    pickFormat(OutputFormat::Wav);
    addFiles({QStringLiteral("/m/x.mp3")});
    struct Seen {
        const char* list;
        OutputFormat format;
        bool codecPanel;
    };
    for (const Seen& seen : {Seen{"ListBox_input", OutputFormat::Mp3, false},
                             Seen{"ListBox_input2", OutputFormat::Wav, false},
                             Seen{"ListBoxCodec", OutputFormat::Mp3, true}}) {
        pickFormat(seen.format);
        if (seen.codecPanel) {
            click("SpeedButtonCodec");
        }
        auto* list = find<ListBox>(seen.list);
        ASSERT_TRUE(list->isVisible()) << seen.list;
        ASSERT_EQ(list->count(), 1) << seen.list;
        const QModelIndex item = list->model()->index(0, 0);
        EXPECT_FALSE(item.data(Qt::ToolTipRole).isValid()) << seen.list;
        const QPoint point = list->visualRect(item).center();
        QHelpEvent help(QEvent::ToolTip, point, list->viewport()->mapToGlobal(point));
        QApplication::sendEvent(list->viewport(), &help);
        EXPECT_FALSE(QToolTip::isVisible()) << seen.list;
    }
}

// The output folder as typed: history entries that differ only in letter case, or that begin
// with the typed text, never take its place.
struct TypedFolder {
    const char* name;
    QStringList history;
    const char* typed;
    Qt::Key ending;  // Enter, or Tab to move the focus away
};

void PrintTo(const TypedFolder& c, std::ostream* out) {
    *out << c.name;
}

class TypedOutputFolder : public test::GuiTest, public testing::WithParamInterface<TypedFolder> {};

TEST_P(TypedOutputFolder, StaysAsTypedUntilAnEntryIsPicked) {
    const TypedFolder& c = GetParam();
    auto* output = find<QComboBox>("ComboBox_output");
    for (const QString& folder : c.history) {
        Dialogs::setNextFolder(folder);
        click("SpeedButton_output");
    }
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    output->setFocus();
    output->lineEdit()->selectAll();
    QTest::keyClicks(output, QString::fromUtf8(c.typed));
    EXPECT_EQ(output->currentText(), QString::fromUtf8(c.typed)) << "while typing";
    QTest::keyClick(output, c.ending);
    if (c.ending == Qt::Key_Tab) {
        EXPECT_FALSE(output->hasFocus());
    }
    EXPECT_EQ(output->currentText(), QString::fromUtf8(c.typed));
    EXPECT_EQ(test::itemTexts(*output), c.history) << "the history is not touched";

    // Picking the first entry from the drop-down list does take its text.
    output->showPopup();
    QAbstractItemView* popup = output->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(0, 0)).center());
    EXPECT_EQ(output->currentText(), c.history.front());
}

INSTANTIATE_TEST_SUITE_P(
    Window, TypedOutputFolder,
    testing::Values(
        TypedFolder{"OtherCaseWithEnter", {"/home/u/Out"}, "/home/u/out", Qt::Key_Return},
        TypedFolder{"OtherCaseWithFocusChange", {"/home/u/Out"}, "/home/u/out", Qt::Key_Tab},
        TypedFolder{"PrefixOfAnEntryWithEnter", {"/home/u/outside"}, "/home/u/out", Qt::Key_Return},
        TypedFolder{"PrefixOfAnEntryWithFocusChange",
                    {"/home/u/outside", "/home/u/OUT"},
                    "/home/u/out",
                    Qt::Key_Tab}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
