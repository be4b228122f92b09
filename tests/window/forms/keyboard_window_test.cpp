#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include "base/names.h"
#include "controls/speed_button.h"
#include "forms/about_window.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using test::GuiTest;

QString nameOf(const QWidget* control) {
    return control == nullptr ? QStringLiteral("(nothing)")
           : control->objectName().isEmpty()
               ? QStringLiteral("(%1)").arg(QString::fromLatin1(control->metaObject()->className()))
               : control->objectName();
}

QString names(const std::vector<QWidget*>& controls) {
    QStringList list;
    for (const QWidget* control : controls) {
        list.append(nameOf(control));
    }
    return list.join(QStringLiteral(", "));
}

// Whether the user sees the control: shown, and not covered by another control at its middle.
bool inSight(const QWidget* control) {
    const QWidget* window = control->window();
    if (!control->isVisibleTo(window)) {
        return false;
    }
    const QWidget* top = window->childAt(control->mapTo(window, control->rect().center()));
    return top == control || control->isAncestorOf(top);
}

// Whether Tab should stop at the control. Of a group of radio buttons Tab stops at the
// checked one; the arrow keys move the check among them.
bool tabStop(const QWidget* control) {
    if (const auto* radio = qobject_cast<const QRadioButton*>(control);
        radio != nullptr && !radio->isChecked()) {
        return false;
    }
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled() &&
           control->focusProxy() == nullptr && inSight(control);
}

// The frames that hold a control, outermost first, each with the control itself last: its
// ancestors below root, and the captioned frames laid under it by its own parent (the radio
// buttons of a radio group lie over the group's frame).
std::vector<QRect> framesOf(const QWidget* control, const QWidget* root) {
    std::vector<QRect> frames;
    for (const QWidget* level = control; level != root; level = level->parentWidget()) {
        const QRect place(level->mapTo(root, QPoint(0, 0)), level->size());
        frames.insert(frames.begin(), place);
        for (const QObject* sibling : level->parentWidget()->children()) {
            const auto* frame = qobject_cast<const QGroupBox*>(sibling);
            if (frame != nullptr && frame != level && frame->isVisibleTo(root) &&
                frame->geometry().contains(level->geometry().center())) {
                frames.insert(frames.begin(),
                              QRect(frame->mapTo(root, QPoint(0, 0)), frame->size()));
            }
        }
    }
    return frames;
}

// Reading order of two places at one level: the upper first, and on one line (each reaching
// past the other's middle) the left one first.
bool readsBefore(const QRect& a, const QRect& b) {
    const bool oneLine = a.top() <= b.center().y() && b.top() <= a.center().y();
    return oneLine ? a.left() < b.left() : a.top() < b.top();
}

// Whether a comes before b on the screen: by the first frames in which they differ.
bool visuallyBefore(const QWidget* a, const QWidget* b, const QWidget* root) {
    const std::vector<QRect> fa = framesOf(a, root);
    const std::vector<QRect> fb = framesOf(b, root);
    for (std::size_t i = 0; i < std::min(fa.size(), fb.size()); ++i) {
        if (fa[i] != fb[i]) {
            return readsBefore(fa[i], fb[i]);
        }
    }
    return false;
}

// The controls that Tab visits from start on, as long as they lie inside root.
std::vector<QWidget*> tabWalk(QWidget* start, const QWidget* root) {
    std::vector<QWidget*> visited;
    start->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 60; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !root->isAncestorOf(focus)) {
            break;
        }
        visited.push_back(focus);
    }
    return visited;
}

// A tab sheet of a panel, in a layout of its panel: the mode button clicked first, if any.
struct Sheet {
    std::string_view name;
    OutputFormat format;
    std::string_view mode = {};
};

class TabOrder : public GuiTest, public testing::WithParamInterface<Sheet> {};

TEST_P(TabOrder, VisitsEveryControlInSightInReadingOrder) {
    const Sheet& sheet = GetParam();
    pickFormat(sheet.format);
    if (!sheet.mode.empty()) {
        bringToFront(sheet.mode);
        click(sheet.mode);
    }
    bringToFront(sheet.name);
    auto* page = find<QWidget>(sheet.name);
    ASSERT_NE(page, nullptr);
    auto* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    ASSERT_NE(pages, nullptr);

    std::vector<QWidget*> expected;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (tabStop(control)) {
            expected.push_back(control);
        }
    }
    // From the sheet's tab, Tab goes into the sheet.
    std::vector<QWidget*> visited = tabWalk(pages->tabBar(), page);
    // An inner page control's tab bar is the first stop of its sheet.
    std::erase_if(visited, [&](QWidget* w) { return qobject_cast<QTabBar*>(w) != nullptr; });
    std::erase_if(expected, [&](QWidget* w) { return qobject_cast<QTabBar*>(w) != nullptr; });

    auto sorted = [](std::vector<QWidget*> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(sorted(visited), sorted(expected)) << "visited: " << names(visited).toStdString()
                                                 << "\nin sight: " << names(expected).toStdString();
    for (std::size_t i = 1; i < visited.size(); ++i) {
        EXPECT_TRUE(visuallyBefore(visited[i - 1], visited[i], page))
            << nameOf(visited[i - 1]).toStdString() << " before "
            << nameOf(visited[i]).toStdString() << " in " << names(visited).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TabOrder,
    testing::Values(
        Sheet{names::TabSheet1, OutputFormat::Mp3},
        Sheet{names::TabSheet1, OutputFormat::Mp3, names::RadioButtonABR},
        Sheet{names::TabSheet1, OutputFormat::Mp3, names::RadioButtonVBR},
        Sheet{names::TabSheet1, OutputFormat::Mp3, names::CheckBoxCBR_format},
        Sheet{names::TabSheet2, OutputFormat::Mp3},
        Sheet{names::TabSheet2, OutputFormat::Mp3, names::RadioButtonABR},
        Sheet{names::TabSheet2, OutputFormat::Mp3, names::RadioButtonVBR},
        Sheet{names::TabSheet9, OutputFormat::Mp3, names::CheckBoxATHlower},
        Sheet{names::TabSheet10, OutputFormat::Mp3}, Sheet{names::TabSheet11, OutputFormat::Mp3},
        Sheet{names::TabSheet5, OutputFormat::Faac},
        Sheet{names::TabSheet5, OutputFormat::Faac, names::RadioButtonAAC_abr},
        Sheet{names::TabSheet7, OutputFormat::Faac, names::CheckBoxMpeg},
        Sheet{names::TabSheet19, OutputFormat::Nero},
        Sheet{names::TabSheet19, OutputFormat::Nero, names::RadioButtonNeroA},
        Sheet{names::TabSheet19, OutputFormat::Nero, names::RadioButtonNeroC},
        Sheet{names::TabSheet20, OutputFormat::Nero},
        Sheet{names::TabSheet12, OutputFormat::WavPack},
        Sheet{names::TabSheet12, OutputFormat::WavPack, names::RadioButtonWV_hybrid},
        Sheet{names::TabSheet13, OutputFormat::WavPack, names::CheckBoxWV_blocksize},
        Sheet{names::TabSheet13, OutputFormat::WavPack, names::RadioButtonWV_hybrid},
        Sheet{names::TabSheet15, OutputFormat::WavPack},
        Sheet{names::TabSheet17, OutputFormat::Tta}, Sheet{names::TabSheet8, OutputFormat::Wav},
        Sheet{names::TabSheet6, OutputFormat::Wav}, Sheet{names::TabSheet14, OutputFormat::Wav},
        Sheet{names::TabSheet18, OutputFormat::Wav}),
    [](const auto& row) {
        return std::string(row.param.name) + "_" +
               std::to_string(static_cast<int>(row.param.format)) +
               (!row.param.mode.empty() ? "_" + std::string(row.param.mode) : std::string());
    });

using Keys = GuiTest;

TEST_F(Keys, TheArrowKeysMoveTheCheckOfAModeGroupAndItsLayoutFollows) {
    auto* cbr = find<QRadioButton>(names::RadioButtonCBR);
    cbr->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cbr, Qt::Key_Down);
    EXPECT_TRUE(find<QRadioButton>(names::RadioButtonABR)->isChecked());
    EXPECT_TRUE(shown(names::GroupBoxABR));
    EXPECT_FALSE(shown(names::GroupBoxCBR));
}

TEST_F(Keys, CtrlTabInsideAPanelAndTheArrowsOnItsTabsTurnToTheNextTab) {
    auto* pages = find<QTabWidget>(names::PageControlConfig);
    auto* cbr = find<QWidget>(names::RadioButtonCBR);
    cbr->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cbr, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->currentIndex(), 1);
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);
    EXPECT_EQ(pages->currentIndex(), 2);
}

TEST_F(Keys, TheCbrSliderIsATabStopAgainOnceFreeFormatCbrIsCleared) {
    bringToFront(names::CheckBoxCBR_format);
    click(names::CheckBoxCBR_format);
    click(names::CheckBoxCBR_format);
    bringToFront(names::TrackBarCBR);
    const std::vector<QWidget*> visited =
        tabWalk(find<QWidget>(names::RadioButtonCBR), find<QWidget>(names::TabSheet1));
    for (std::string_view name :
         {names::TrackBarCBR, names::SpeedButtonCBR_minus, names::SpeedButtonCBR_plus}) {
        EXPECT_NE(std::find(visited.begin(), visited.end(), find<QWidget>(name)), visited.end())
            << name << " in " << names(visited).toStdString();
    }
}

// Every picture button of the main window and of the about window: found by the tests below.
std::vector<SpeedButton*> pictureButtons(const QWidget* window) {
    std::vector<SpeedButton*> buttons;
    for (SpeedButton* button : window->findChildren<SpeedButton*>()) {
        if (button->text().isEmpty()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

TEST_F(Keys, EveryPictureButtonHasANameAndIsPressedWithSpaceAndEnter) {
    AboutWindow about(form.get(), seams);
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&about)}) {
        window->show();
        const std::vector<SpeedButton*> buttons = pictureButtons(window);
        EXPECT_GE(buttons.size(), window == &about ? 2u : 20u);
        for (SpeedButton* button : buttons) {
            const std::string name = button->objectName().toStdString();
            EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
            if (!button->toolTip().isEmpty()) {
                EXPECT_EQ(button->accessibleName(), button->toolTip()) << name;
            }
            EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << name;
            // The handlers are checked elsewhere; here only that the keys press the button.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            button->setEnabled(true);
            QTest::keyClick(button, Qt::Key_Space);
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter);
            EXPECT_EQ(pressed.count(), 3) << name;
        }
    }
}

// A flat picture button draws no frame until the mouse is over it: the focus must show all
// the same.
class FocusLook : public GuiTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FocusLook, APictureButtonReachedWithTabShowsTheFocus) {
    auto* button = find<QWidget>(GetParam());
    ASSERT_NE(button, nullptr);
    QApplication::setActiveWindow(form.get());
    find<QWidget>(names::ListBox_input)->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 80 && QApplication::focusWidget() != button; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), button);
    const QImage focused = button->grab().toImage();
    QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), button);
    EXPECT_NE(button->grab().toImage(), focused);
}

INSTANTIATE_TEST_SUITE_P(Window, FocusLook,
                         testing::Values(names::SpeedButton_input, names::SpeedButton_convert,
                                         names::SpeedButtonCBR_minus));

TEST_F(Keys, AHintChangedByTheFormatIsTheButtonsNewName) {
    pickFormat(OutputFormat::Wav);
    EXPECT_EQ(find<QWidget>(names::SpeedButton_convert)->accessibleName(), "WAV変換を開始します。");
    EXPECT_EQ(find<QWidget>(names::SpeedButton_input)->accessibleName(),
              "MP3・MP4・WV・TTAファイルの参照");
}

}  // namespace
}  // namespace korvalen
