// The input lists as Qt shows them: selection with the mouse, the large view's looks, no item
// hints, and the output folder typed past the history's entries. The rules of the lists are
// in tests/behaviour.
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QToolTip>

#include "base/names.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using InputListLooks = test::GuiTest;

TEST_F(InputListLooks, SelectionWithControlAndShiftClicks) {
    addFiles({"/1.wav", "/2.wav", "/3.wav", "/4.wav"});
    auto* list = find<ListBox>(names::ListBox_input);
    const auto rowPoint = [&](int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(3));
    click(names::SpeedButton_remove);
    EXPECT_EQ(list->items(), QStringList({"/3.wav"}));
}

TEST_F(InputListLooks, TheLargeViewShowsNothingOfThePanelBeneath) {
    click(names::SpeedButtonView);
    const QRect panelArea =
        find<QWidget>(names::GroupBox_input)->geometry().intersected(QRect(322, 8, 315, 353));
    ASSERT_FALSE(panelArea.isEmpty());
    const QImage covered = form->grab(panelArea).toImage();
    find<QWidget>(names::PageControlConfig)->hide();
    EXPECT_EQ(form->grab(panelArea).toImage(), covered)
        << "the panel shows through the input group";
}

// The mouse resting on an item of the input lists or the codec list shows no hint.
TEST_F(InputListLooks, TheItemsOfTheListsShowNoHint) {
    installCodec("lame", "");
    click(names::SpeedButtonCodecSearch);
    addFiles({QStringLiteral("/m/a very long name that does not fit into the list at all.wav")});
    pickFormat(OutputFormat::Wav);
    addFiles({QStringLiteral("/m/x.mp3")});
    struct Seen {
        std::string_view list;
        OutputFormat format;
        bool codecPanel;
    };
    for (const Seen& seen : {Seen{names::ListBox_input, OutputFormat::Mp3, false},
                             Seen{names::ListBox_input2, OutputFormat::Wav, false},
                             Seen{names::ListBoxCodec, OutputFormat::Mp3, true}}) {
        pickFormat(seen.format);
        if (seen.codecPanel) {
            click(names::SpeedButtonCodec);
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
    auto* output = find<QComboBox>(names::ComboBox_output);
    for (const QString& folder : c.history) {
        Dialogs::setNextFolder(folder);
        click(names::SpeedButton_output);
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
