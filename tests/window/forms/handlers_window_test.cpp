// Every handler survives: an exception that escapes one is shown and the program goes on, and
// no handler fails on empty lists, empty edits, texts typed or pasted out of range, or the
// check boxes and radio buttons of a panel clicked through in turn.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>
#include <set>

#include "base/names.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "qt/application.h"
#include "support/gui_fixture.h"
#include "support/shell_words.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// Clearing first means messages left by earlier tests cannot count toward the two checked below.
TEST(ExceptionDisplay, ShowsWhatEscapesAHandlerAndTheHandlerRunsAgainOnTheNextClick) {
    Dialogs::clearMessages();
    QPushButton button;
    int runs = 0;
    // The wrapped lambda throws on every run, a std::runtime_error on the first and an int on the
    // second, so both a standard and a non-standard exception must pass through guarded and be
    // shown.
    QObject::connect(&button, &QPushButton::clicked, &button, guarded([&runs] {
        if (++runs == 1) {
            throw std::runtime_error("broken");
        }
        throw 42;
    }));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    // runs reaching 2 shows that the connection still delivers the second click after the first
    // one threw.
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(Dialogs::messages().size(), 2u);
    for (const Dialogs::Message& message : Dialogs::messages()) {
        EXPECT_EQ(message.icon, Dialogs::Icon::Stop);
        EXPECT_EQ(message.title, "Korvalen");
    }
    EXPECT_EQ(Dialogs::messages()[0].text, "broken");
    EXPECT_EQ(Dialogs::messages()[1].text, "") << "a non-standard exception has no text";
    Dialogs::clearMessages();
}

// An object whose own event handler throws, with no guard of its own.
class ThrowingObject : public QObject {
  public:
    // The count goes up before the throw, so the message texts number the deliveries: "event 1",
    // then "event 2".
    int events = 0;

  protected:
    // Only QEvent::User throws; every other event goes on to QObject::event, so the object's
    // ordinary handling is kept.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            ++events;
            throw std::logic_error("event " + std::to_string(events));
        }
        return QObject::event(event);
    }
};

// Nothing in ThrowingObject catches, so two messages and two counted events show that what escapes
// event delivery is caught and that the second posted event still arrives after the first threw.
TEST(ExceptionDisplay, CatchesWhatEscapesAnyEventHandlerAndDeliversTheNextEvents) {
    Dialogs::clearMessages();
    ThrowingObject object;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(object.events, 2);
    ASSERT_EQ(Dialogs::messages().size(), 2u);
    EXPECT_EQ(Dialogs::messages()[0].text, "event 1");
    EXPECT_EQ(Dialogs::messages()[1].text, "event 2");
    Dialogs::clearMessages();
}

// The one message a handler of the panels raises by design: the Nero quality up-down stepped
// while its edit holds no number.
bool expectedMessage(const Dialogs::Message& message) {
    // Only the icon and the ending of the text are matched, so whatever the message names before
    // that ending may be anything.
    return message.icon == Dialogs::Icon::Stop &&
           message.text.endsWith(QStringLiteral("is not a valid floating point value"));
}

// item is the one input file the fixture adds: a .wav for the encoders, and an .mp3 or a .wv for
// the Wav format.
struct Walk {
    const char* name;
    OutputFormat format;
    const char* item;
};

// Lets gtest print a Walk as its name alone rather than as raw bytes.
void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name;
}

class HandlerWalk : public test::GuiTest, public testing::WithParamInterface<Walk> {
  protected:
    // Each test starts with one input and an output folder, so every convert in it should produce
    // a batch.
    HandlerWalk() {
        pickFormat(GetParam().format);
        addFiles({QString::fromUtf8(GetParam().item)});
        setOutputFolder(QStringLiteral("/out"));
    }

    QWidget* panel() const { return form->panelWidget(GetParam().format); }

    // Brings the control's sheets to the front; whether the user can use it now.
    bool reachable(QWidget* control) const {
        // bringToFront runs before the checks, so a control on a hidden sheet still counts; one
        // hidden by the mode's layout or disabled is skipped by the callers.
        bringToFront(control);
        return control->isVisible() && control->isEnabled();
    }

    // Convert makes the batch of the one item, and the line reads as plain words.
    void convert(const std::string& step) const {
        SCOPED_TRACE(step);
        // Removing the old temp.sh means a batch left by an earlier step cannot pass for this
        // click's.
        fs::remove(program.path() / "temp.sh");
        click(names::SpeedButton_convert);
        // Any message other than the expected Nero one fails the step; clearing afterwards keeps
        // the next step's check to its own messages.
        for (const Dialogs::Message& message : Dialogs::messages()) {
            EXPECT_TRUE(expectedMessage(message)) << message.text.toStdString();
        }
        Dialogs::clearMessages();
        const std::string batch = batchText();
        // A one-item batch is one line ending in a newline; substr drops that newline, and an
        // empty fault means the line splits into shell words.
        ASSERT_EQ(std::count(batch.begin(), batch.end(), '\n'), 1) << batch;
        EXPECT_EQ(test::shellWords(batch.substr(0, batch.size() - 1)).fault, "") << batch;
    }

    // Only check boxes and radio buttons are kept, in findChildren order; push, tool and speed
    // buttons are walked by the other tests.
    std::vector<QAbstractButton*> toggles() const {
        std::vector<QAbstractButton*> found;
        for (auto* button : panel()->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
                found.push_back(button);
            }
        }
        return found;
    }
};

TEST_P(HandlerWalk, EveryCheckBoxAndRadioButtonClickedInTurn) {
    std::vector<QAbstractButton*> all = toggles();
    std::set<QAbstractButton*> clicked;
    // Each click is followed by its own convert, so a failure is traced to the button named in the
    // step.
    const auto clickAndConvert = [&](QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        clicked.insert(button);
        convert("after " + button->objectName().toStdString() + " " + button->text().toStdString());
    };
    // Through the panel and back, each box meeting the others both ways; then whatever the
    // walk enabled or showed on its way and did not reach yet.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass runs the reversed list: with A, B and C the clicks go A, B, C, then C,
        // B, A, so each pair meets in both orders.
        for (QAbstractButton* button : all) {
            if (reachable(button)) {
                clickAndConvert(button);
            }
        }
        std::reverse(all.begin(), all.end());
    }
    // Each pass clicks at least one button not yet clicked or ends the loop, so it stops after at
    // most one more pass than there are buttons.
    for (bool more = true; more;) {
        more = false;
        for (QAbstractButton* button : all) {
            if (clicked.count(button) == 0 && reachable(button)) {
                clickAndConvert(button);
                more = true;
            }
        }
    }
    // Guards against a panel whose buttons were all unreachable passing with no clicks at all.
    EXPECT_FALSE(clicked.empty());
}

TEST_P(HandlerWalk, EditsEmptyOrOutOfRangeThenEveryStepAndArrow) {
    // Typed digits past any range, and what a paste leaves.
    const QStringList texts{QString(),
                            QStringLiteral("0"),
                            QStringLiteral("000"),
                            QStringLiteral("99999999999999999999"),
                            QStringLiteral("-1"),
                            QStringLiteral("1.5"),
                            QStringLiteral("abc"),
                            QStringLiteral(" 7 "),
                            QStringLiteral("1e3"),
                            QStringLiteral("１２"),
                            QStringLiteral("2147483648")};
    // Every mode of the panel: its radio buttons each checked once before the edits are filled.
    std::vector<QRadioButton*> modes;
    for (auto* button : panel()->findChildren<QRadioButton*>()) {
        modes.push_back(button);
    }
    for (QRadioButton* mode : modes) {
        // A mode whose radio button is hidden or disabled is skipped with its whole set of edits.
        if (!reachable(mode)) {
            continue;
        }
        QTest::mouseClick(mode, Qt::LeftButton);
        for (auto* box : panel()->findChildren<QCheckBox*>()) {
            // Boxes already checked are left alone, since a click would clear them.
            if (reachable(box) && !box->isChecked()) {
                QTest::mouseClick(box, Qt::LeftButton);
            }
        }
        for (const QString& text : texts) {
            // Every edit gets the same text before any arrow or step button is pressed, so each
            // handler sees the whole panel at the odd value.
            for (auto* edit : panel()->findChildren<QLineEdit*>()) {
                edit->setText(text);
            }
            for (auto* upDown : panel()->findChildren<UpDown*>()) {
                // The arrows of an up-down are its QToolButton children; each reachable one is
                // clicked once.
                for (auto* arrow : upDown->findChildren<QToolButton*>()) {
                    if (reachable(arrow)) {
                        QTest::mouseClick(arrow, Qt::LeftButton);
                    }
                }
            }
            for (auto* step : panel()->findChildren<SpeedButton*>()) {
                if (reachable(step)) {
                    QTest::mouseClick(step, Qt::LeftButton);
                }
            }
            convert("mode " + mode->objectName().toStdString() + ", edits \"" + text.toStdString() +
                    "\"");
        }
    }
}

// The list is cleared, removed from and cleared again while empty, then converted with no input;
// after that the folder is emptied and one item added.
TEST_P(HandlerWalk, EmptyListsAndAnEmptyFolderAskForInputAndTheWindowGoesOn) {
    click(names::SpeedButton_clear);
    click(names::SpeedButton_remove);
    click(names::SpeedButton_clear);
    click(names::SpeedButton_convert);
    setOutputFolder(QString());
    addFiles({QString::fromUtf8(GetParam().item)});
    click(names::SpeedButton_convert);
    click(names::SpeedButtonView);
    click(names::SpeedButtonView2);
    click(names::SpeedButtonCodec);
    click(names::SpeedButtonCodec);
    // Exactly two messages come from the two convert clicks, one missing the input and one missing
    // the folder; the view and codec clicks raise none.
    ASSERT_EQ(Dialogs::messages().size(), 2u);
    for (const Dialogs::Message& message : Dialogs::messages()) {
        EXPECT_EQ(message.text, "入力元のファイル、出力先のフォルダを指定してください。");
    }
    Dialogs::clearMessages();
    // Neither refused convert may leave a batch behind.
    EXPECT_FALSE(fs::exists(program.path() / "temp.sh"));

    // The item added above is still listed, so with the folder back, convert must make its
    // one-line batch.
    setOutputFolder(QStringLiteral("/out"));
    convert("once the folder is given again");
}

// Wav appears twice, with an .mp3 and a .wv input, so both of its input kinds are walked.
INSTANTIATE_TEST_SUITE_P(Formats, HandlerWalk,
                         testing::Values(Walk{"Mp3", OutputFormat::Mp3, "/m/a.wav"},
                                         Walk{"Faac", OutputFormat::Faac, "/m/a.wav"},
                                         Walk{"Nero", OutputFormat::Nero, "/m/a.wav"},
                                         Walk{"WavPack", OutputFormat::WavPack, "/m/a.wav"},
                                         Walk{"Tta", OutputFormat::Tta, "/m/a.wav"},
                                         Walk{"WavFromMp3", OutputFormat::Wav, "/m/a.mp3"},
                                         Walk{"WavFromWavPack", OutputFormat::Wav, "/m/a.wv"}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
