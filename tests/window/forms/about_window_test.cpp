#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "forms/about_window.h"
#include "platform/version_block.h"
#include "qt/desktop.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

class AboutBox : public test::GuiTest {
  protected:
    // Presses the about button and, while the about window is shown modally, runs inside on
    // it. A window that inside leaves open is closed from its title bar afterwards.
    void whileShown(const std::function<void(AboutWindow&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, form.get(), [&] {
            ran = true;
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* about = qobject_cast<AboutWindow*>(modal)) {
                inside(*about);
            } else {
                ADD_FAILURE() << "no about window is shown modally";
            }
            if (modal != nullptr && modal->isVisible()) {
                modal->close();
            }
        });
        click("SpeedButton_info");
        EXPECT_TRUE(ran);
    }

    template <typename T>
    static T* in(const AboutWindow& about, const char* name) {
        T* control = about.findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return control;
    }
};

TEST(AboutVersion, TheProgramFileCarriesItsVersionBlock) {
    EXPECT_EQ(fileVersion(KORVALEN_PROGRAM_FILE), "1.1.8.0");
}

struct ControlRow {
    const char* name;
    const char* kind;
    QRect place;
    const char* caption;
    const char* hint;
    // Texts are never cut: a static text or label is at least as wide as its caption.
    bool sizedToText;
};

class AboutControls : public AboutBox, public testing::WithParamInterface<ControlRow> {};

TEST_P(AboutControls, StandWhereTheyBelongWithTheirCaptionsAndHints) {
    const ControlRow& row = GetParam();
    AboutWindow about(form.get(), seams);
    about.show();
    auto* control = in<QWidget>(about, row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->pos(), row.place.topLeft());
    EXPECT_EQ(control->height(), row.place.height());
    QString caption;
    if (const auto* label = qobject_cast<QLabel*>(control)) {
        caption = label->text();
    } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
        caption = button->text();
    }
    EXPECT_EQ(caption, QString::fromUtf8(row.caption));
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.hint));
    if (row.sizedToText) {
        EXPECT_GE(control->width(), row.place.width());
        EXPECT_LE(control->fontMetrics().horizontalAdvance(caption), control->width());
    } else {
        EXPECT_EQ(control->width(), row.place.width());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, AboutControls,
    testing::Values(
        ControlRow{"Image1", "QLabel", {0, 0, 300, 31}, "", "", false},
        ControlRow{"StaticText3", "QLabel", {8, 35, 106, 17}, "==Special Thanks==", "", true},
        ControlRow{"StaticText4", "QLabel", {8, 50, 88, 17}, "The LAME Project", "", true},
        ControlRow{"LabelURL",
                   "QLabel",
                   {8, 65, 118, 13},
                   "https://lame.sourceforge.io/",
                   "クリックするとThe LAME Projectのページを開きます。",
                   true},
        ControlRow{"StaticText1", "QLabel", {8, 98, 131, 17}, "Korvalen", "", true},
        ControlRow{"LabelVer", "QLabel", {8, 113, 41, 13}, "Ver 1.1.8.0", "", true},
        ControlRow{"StaticText2",
                   "QLabel",
                   {8, 128, 183, 17},
                   "(C) 2026 The Korvalen developers",
                   "",
                   true},
        ControlRow{"SpeedButtonWeb",
                   "korvalen::SpeedButton",
                   {228, 123, 26, 26},
                   "",
                   "作者のページを規定のブラウザで開きます。",
                   false},
        ControlRow{"SpeedButtonMail",
                   "korvalen::SpeedButton",
                   {260, 123, 26, 26},
                   "",
                   "作者へメールを規定のメーラーで作成します。",
                   false},
        ControlRow{"Bevel1", "QFrame", {6, 155, 280, 2}, "", "", false},
        ControlRow{"ButtonOK", "QPushButton", {116, 161, 75, 25}, "OK", "", false}),
    [](const auto& row) { return row.param.name; });

TEST_F(AboutBox, OpensModallyCentredOverTheMainWindowWithOkFocused) {
    whileShown([&](AboutWindow& about) {
        EXPECT_EQ(about.objectName(), "FormInfo");
        EXPECT_EQ(about.windowTitle(), "Korvalen について");
        EXPECT_EQ(about.size(), QSize(294, 192));
        EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "not resizable";
        const Qt::WindowFlags flags = about.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(about.parentWidget(), form.get());

        const QRect owner = form->frameGeometry();
        const QRect window = about.frameGeometry();
        EXPECT_LE(std::abs((window.left() - owner.left()) - (owner.right() - window.right())), 1);
        EXPECT_LE(std::abs((window.top() - owner.top()) - (owner.bottom() - window.bottom())), 1);

        // OK is the first control that Tab reaches, and Enter presses it.
        QWidget* first = about.nextInFocusChain();
        while (first != &about && !(first->focusPolicy() & Qt::TabFocus)) {
            first = first->nextInFocusChain();
        }
        auto* ok = in<QPushButton>(about, "ButtonOK");
        EXPECT_EQ(first, ok);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(in<QLabel>(about, "Image1")->pixmap().size(), QSize(300, 31));
    });
}

TEST_F(AboutBox, EachOpeningMakesANewWindowThatOkFrees) {
    QPointer<AboutWindow> first;
    QString firstVersion;
    whileShown([&](AboutWindow& about) {
        first = &about;
        firstVersion = in<QLabel>(about, "LabelVer")->text();
        QTest::mouseClick(in<QPushButton>(about, "ButtonOK"), Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "OK frees the window";

    QPointer<AboutWindow> second;
    whileShown([&](AboutWindow& about) {
        second = &about;
        EXPECT_EQ(form->findChildren<AboutWindow*>().size(), 1);
        EXPECT_EQ(in<QLabel>(about, "LabelVer")->text(), firstVersion);
        QTest::mouseClick(in<QPushButton>(about, "ButtonOK"), Qt::LeftButton);
    });
    ASSERT_FALSE(second.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(firstVersion, "Ver 1.1.8.0");
}

TEST_F(AboutBox, TheLinkIsBlueAndUnderlinedWhileTheMouseIsOverIt) {
    AboutWindow about(form.get(), seams);
    about.show();
    auto* link = in<QLabel>(about, "LabelURL");
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const auto expectLook = [&](const QColor& colour, bool underlined, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), colour);
        EXPECT_EQ(link->font().underline(), underlined);
    };
    expectLook(windowText, false, "at first");
    const QPointF inside = link->rect().center();
    QEnterEvent enter(inside, link->mapTo(&about, inside), link->mapToGlobal(inside));
    QApplication::sendEvent(link, &enter);
    expectLook(QColor(0, 0, 255), true, "mouse over the link");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    expectLook(windowText, false, "mouse gone");
    QApplication::sendEvent(link, &enter);
    expectLook(QColor(0, 0, 255), true, "over it again");
}

struct LinkRow {
    const char* name;
    const char* control;
    const char* link;
};

class AboutLinks : public AboutBox, public testing::WithParamInterface<LinkRow> {};

TEST_P(AboutLinks, OpenThroughTheDesktop) {
    const LinkRow& row = GetParam();
    AboutWindow about(form.get(), seams);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    auto* control = in<QWidget>(about, row.control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    ASSERT_EQ(Desktop::opened().size(), 1u);
    const QUrl& url = Desktop::opened().front();
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toString(), QString::fromUtf8(row.link));
    EXPECT_TRUE(about.isVisible()) << "the window stays open";
}

INSTANTIATE_TEST_SUITE_P(
    Window, AboutLinks,
    testing::Values(LinkRow{"LameProject", "LabelURL", "https://lame.sourceforge.io/"},
                    LinkRow{"OurPage", "SpeedButtonWeb", "https://korvalen.example.org/"},
                    LinkRow{"MailToUs", "SpeedButtonMail",
                            "mailto:korvalen@example.org?subject=Korvalenに対する質問・感想"}),
    [](const auto& row) { return row.param.name; });

TEST_F(AboutBox, ALinkOpensOnlyOnALeftClickOverIt) {
    AboutWindow about(form.get(), seams);
    about.show();
    auto* link = in<QLabel>(about, "LabelURL");
    QTest::mouseClick(link, Qt::RightButton, {}, link->rect().center());
    QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
    QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(5, 5));
    EXPECT_TRUE(Desktop::opened().empty());
}

}  // namespace
}  // namespace korvalen
