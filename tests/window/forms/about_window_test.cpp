// The about window as a Qt dialog: modal over the main window, freed by OK, its links as
// URLs for the desktop, and what counts as a click on the link. The rest is in
// tests/behaviour.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "base/names.h"
#include "forms/about_window.h"
#include "qt/desktop.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

// Fixture that opens the about window through the main form's info button and inspects it while it
// runs its modal loop.
class AboutBox : public test::GuiTest {
  protected:
    // Presses the about button and, while the about window is shown modally, runs inside on
    // it. A window that inside leaves open is closed from its title bar afterwards.
    void whileShown(const std::function<void(AboutWindow&)>& inside) {
        // Shows that the timer fired. If the click returned without running an event loop, the
        // check inside was never reached.
        bool ran = false;
        // A zero-delay timer fires only once an event loop runs; here that is the modal loop
        // entered by the click below.
        QTimer::singleShot(0, form.get(), [&] {
            ran = true;
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* about = qobject_cast<AboutWindow*>(modal)) {
                inside(*about);
            } else {
                ADD_FAILURE() << "no about window is shown modally";
            }
            // Closing any window still open ends the modal loop, so the click can return;
            // otherwise the test would hang.
            if (modal != nullptr && modal->isVisible()) {
                modal->close();
            }
        });
        // This call blocks until the modal window is closed.
        click(names::SpeedButton_info);
        EXPECT_TRUE(ran);
    }

    // Finds a named child of the about window. A missing control records a failure and returns
    // null, so the caller must not rely on the result.
    template <typename T>
    static T* in(const AboutWindow& about, std::string_view name) {
        T* control = about.findChild<T*>(test::objectName(name));
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return control;
    }
};

// Its title, size and place are in tests/behaviour.
TEST_F(AboutBox, OpensAsAModalDialogOfTheMainWindowWithOkFocused) {
    whileShown([&](AboutWindow& about) {
        EXPECT_EQ(about.objectName(), test::objectName(names::FormInfo));
        EXPECT_TRUE(about.windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(about.parentWidget(), form.get());

        // OK is the first control that Tab reaches, and Enter presses it.
        QWidget* first = about.nextInFocusChain();
        // Walks the focus chain from the dialog and skips widgets that Tab cannot reach. If none
        // can, the walk stops back at the dialog itself.
        while (first != &about && !(first->focusPolicy() & Qt::TabFocus)) {
            first = first->nextInFocusChain();
        }
        auto* ok = in<QPushButton>(about, names::ButtonOK);
        EXPECT_EQ(first, ok);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(in<QLabel>(about, names::Image1)->pixmap().size(), QSize(300, 31));
    });
}

// Every opening must build a fresh window, and OK must free it once deferred deletions run.
TEST_F(AboutBox, EachOpeningMakesANewWindowThatOkFrees) {
    QPointer<AboutWindow> first;
    QString firstVersion;
    whileShown([&](AboutWindow& about) {
        first = &about;
        firstVersion = in<QLabel>(about, names::LabelVer)->text();
        QTest::mouseClick(in<QPushButton>(about, names::ButtonOK), Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    });
    // OK schedules deletion rather than deleting at once, so the posted DeferredDelete events are
    // run before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "OK frees the window";

    QPointer<AboutWindow> second;
    whileShown([&](AboutWindow& about) {
        second = &about;
        // Only one about window is a child of the form, so the first one must already be gone.
        EXPECT_EQ(form->findChildren<AboutWindow*>().size(), 1);
        EXPECT_EQ(in<QLabel>(about, names::LabelVer)->text(), firstVersion);
        QTest::mouseClick(in<QPushButton>(about, names::ButtonOK), Qt::LeftButton);
    });
    ASSERT_FALSE(second.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(firstVersion, "Ver 1.1.8.0");
}

// name labels the test instance, control is the object name of the clickable widget, and link is
// the exact URL expected.
struct LinkRow {
    const char* name;
    std::string_view control;
    const char* link;
};

class AboutLinks : public AboutBox, public testing::WithParamInterface<LinkRow> {};

TEST_P(AboutLinks, OpenThroughTheDesktop) {
    const LinkRow& row = GetParam();
    // Built and shown directly rather than through the info button, so it is not modal and the
    // click can be checked without a nested loop.
    AboutWindow about(form.get(), seams);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    auto* control = in<QWidget>(about, row.control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    // Desktop::opened() collects the URLs handed to the desktop; exactly one click must add
    // exactly one entry.
    ASSERT_EQ(Desktop::opened().size(), 1u);
    const QUrl& url = Desktop::opened().front();
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toString(), QString::fromUtf8(row.link));
    EXPECT_TRUE(about.isVisible()) << "the window stays open";
}

INSTANTIATE_TEST_SUITE_P(
    Window, AboutLinks,
    testing::Values(LinkRow{"LameProject", names::LabelURL, "https://lame.sourceforge.io/"},
                    LinkRow{"OurPage", names::SpeedButtonWeb, "https://korvalen.example.org/"},
                    LinkRow{"MailToUs", names::SpeedButtonMail,
                            "mailto:korvalen@example.org?subject=Korvalenに対する質問・感想"}),
    [](const auto& row) { return row.param.name; });

// A right click must not open the link. A left press over the link that is released 5 pixels past
// its corner must not open it either.
TEST_F(AboutBox, ALinkOpensOnlyOnALeftClickOverIt) {
    AboutWindow about(form.get(), seams);
    about.show();
    auto* link = in<QLabel>(about, names::LabelURL);
    QTest::mouseClick(link, Qt::RightButton, {}, link->rect().center());
    QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
    QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(5, 5));
    EXPECT_TRUE(Desktop::opened().empty());
}

}  // namespace
}  // namespace korvalen
