// The window on a real X server, the display the end-to-end tests run under: what the window
// system reads of the program's windows, the language of Qt's dialogs, and the output folder
// typed through the server's keyboard. These tests run apart from the others, on Qt's xcb
// platform (see tests/CMakeLists.txt).
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "support/gui_fixture.h"
#include "support/run_command.h"

namespace korvalen {
namespace {

using test::runCommand;
using test::shellWord;

bool haveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// A property of a window as xprop prints it, in UTF-8.
std::string property(const std::string& window, const char* name) {
    return runCommand("LC_ALL=C.UTF-8 xprop -id " + window + " " + name).out;
}

// The text of a text property: what stands between its quotes.
std::string textOf(const std::string& printed) {
    const auto first = printed.find('"');
    const auto last = printed.rfind('"');
    return first == std::string::npos || last == first
               ? std::string("(none: " + printed + ")")
               : printed.substr(first + 1, last - first - 1);
}

// The numbers of a property such as _MOTIF_WM_HINTS (flags, functions, decorations, ...).
std::vector<unsigned long> numbersOf(const std::string& printed) {
    std::vector<unsigned long> numbers;
    const auto equals = printed.find('=');
    if (equals == std::string::npos) {
        return numbers;
    }
    std::istringstream list(printed.substr(equals + 1));
    for (std::string number; std::getline(list, number, ',');) {
        numbers.push_back(std::stoul(number, nullptr, 0));
    }
    return numbers;
}

// The Motif hints' bits for maximising: among the functions, and among the decorations.
constexpr unsigned long kMaximizeFunction = 0x10;
constexpr unsigned long kMinimizeFunction = 0x08;
constexpr unsigned long kMaximizeDecoration = 0x40;
constexpr unsigned long kMinimizeDecoration = 0x20;

// The program itself, started on the display under the locale given, and ended when the
// object goes.
class ProgramOnX11 {
  public:
    explicit ProgramOnX11(const QString& lang) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LANG"), lang);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process_.setProcessEnvironment(environment);
        process_.setProgram(QStringLiteral(KORVALEN_PROGRAM_FILE));
        process_.start();
        started_ = process_.waitForStarted();
    }
    ~ProgramOnX11() {
        process_.kill();
        process_.waitForFinished();
    }
    ProgramOnX11(const ProgramOnX11&) = delete;
    ProgramOnX11& operator=(const ProgramOnX11&) = delete;

    bool started() const { return started_; }

    // The program's visible windows.
    std::vector<std::string> windows() const {
        std::istringstream found(
            runCommand("xdotool search --onlyvisible --pid " + std::to_string(process_.processId()))
                .out);
        std::vector<std::string> ids;
        for (std::string id; std::getline(found, id);) {
            ids.push_back(id);
        }
        return ids;
    }

    // The first visible window besides those known, a hint that may show meanwhile aside;
    // empty when none comes within 20 s.
    std::string newWindow(const std::vector<std::string>& known = {}) const {
        std::string window;
        const bool came = QTest::qWaitFor(
            [&] {
                for (const std::string& id : windows()) {
                    const std::string type = property(id, "_NET_WM_WINDOW_TYPE");
                    const bool aWindow =
                        type.find("_NET_WM_WINDOW_TYPE_NORMAL") != std::string::npos ||
                        type.find("_NET_WM_WINDOW_TYPE_DIALOG") != std::string::npos;
                    if (aWindow && std::find(known.begin(), known.end(), id) == known.end()) {
                        window = id;
                        return true;
                    }
                }
                return false;
            },
            20000);
        return came ? window : std::string();
    }

    // A left click at the point of the window, through the X server.
    static void click(const std::string& window, int x, int y) {
        runCommand("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                   std::to_string(y) + " click 1");
    }

  private:
    QProcess process_;
    bool started_ = false;
};

// Where the user clicks, in the main window: the about button and the add button.
const QPoint kAboutButton(548 + 22, 373 + 20);
const QPoint kAddButton(3 + 278 + 13, 8 + 20 + 13);

TEST(X11Windows, CarryTheirCaptionsExactlyAndTheMainWindowIsFixedWithoutMaximise) {
    if (!haveDisplay()) {
        GTEST_SKIP() << "needs a display";
    }
    const ProgramOnX11 program(QStringLiteral("C.UTF-8"));
    ASSERT_TRUE(program.started());
    const std::string main = program.newWindow();
    ASSERT_FALSE(main.empty()) << "the main window never showed";
    EXPECT_EQ(textOf(property(main, "WM_NAME")), "Korvalen");
    EXPECT_EQ(textOf(property(main, "_NET_WM_NAME")), "Korvalen");
    const std::string hints = property(main, "WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("program specified minimum size: 645 by 423"), std::string::npos) << hints;
    EXPECT_NE(hints.find("program specified maximum size: 645 by 423"), std::string::npos) << hints;
    const std::vector<unsigned long> motif = numbersOf(property(main, "_MOTIF_WM_HINTS"));
    ASSERT_GE(motif.size(), 3u);
    EXPECT_EQ(motif[1] & kMaximizeFunction, 0u) << "no maximise";
    EXPECT_EQ(motif[2] & kMaximizeDecoration, 0u) << "no maximise button";
    EXPECT_NE(motif[2] & kMinimizeDecoration, 0u) << "a minimise button";

    ProgramOnX11::click(main, kAboutButton.x(), kAboutButton.y());
    const std::string about = program.newWindow({main});
    ASSERT_FALSE(about.empty()) << "the about window never showed";
    EXPECT_EQ(textOf(property(about, "WM_NAME")), "Korvalen について");
    EXPECT_EQ(textOf(property(about, "_NET_WM_NAME")), "Korvalen について");
    const std::string aboutHints = property(about, "WM_NORMAL_HINTS");
    EXPECT_NE(aboutHints.find("program specified minimum size: 294 by 192"), std::string::npos)
        << aboutHints;
    EXPECT_NE(aboutHints.find("program specified maximum size: 294 by 192"), std::string::npos)
        << aboutHints;
    const std::vector<unsigned long> aboutMotif = numbersOf(property(about, "_MOTIF_WM_HINTS"));
    ASSERT_GE(aboutMotif.size(), 3u);
    EXPECT_EQ(aboutMotif[1] & (kMaximizeFunction | kMinimizeFunction), 0u);
    EXPECT_EQ(aboutMotif[2] & (kMaximizeDecoration | kMinimizeDecoration), 0u)
        << "the system menu only";
}

// The file-open dialog's title is Qt's own text ("Open"), which the translations change.
struct DialogLanguage {
    const char* name;
    const char* lang;
    const char* title;
};

void PrintTo(const DialogLanguage& c, std::ostream* out) {
    *out << c.name;
}

class X11DialogLanguage : public testing::TestWithParam<DialogLanguage> {};

TEST_P(X11DialogLanguage, FollowsTheLocale) {
    if (!haveDisplay()) {
        GTEST_SKIP() << "needs a display";
    }
    const DialogLanguage& c = GetParam();
    const ProgramOnX11 program(QString::fromLatin1(c.lang));
    ASSERT_TRUE(program.started());
    const std::string main = program.newWindow();
    ASSERT_FALSE(main.empty()) << "the main window never showed";
    ProgramOnX11::click(main, kAddButton.x(), kAddButton.y());
    const std::string dialog = program.newWindow({main});
    ASSERT_FALSE(dialog.empty()) << "the file dialog never showed";
    EXPECT_EQ(textOf(property(dialog, "_NET_WM_NAME")), c.title);
}

INSTANTIATE_TEST_SUITE_P(X11Locales, X11DialogLanguage,
                         testing::Values(DialogLanguage{"Japanese", "ja_JP.UTF-8", "開く"},
                                         DialogLanguage{"English", "en_US.UTF-8", "Open"},
                                         DialogLanguage{"CLocale", "C", "Open"}),
                         [](const auto& row) { return row.param.name; });

// The output folder typed on the X server's keyboard into the window of this process, which
// runs on the xcb platform here.
struct Typing {
    const char* name;
    const char* history;
    const char* typed;
    const char* ending;  // the key that ends the typing: Enter, or Tab to move the focus away
};

void PrintTo(const Typing& c, std::ostream* out) {
    *out << c.name;
}

class X11TypedOutputFolder : public test::GuiTest, public testing::WithParamInterface<Typing> {};

TEST_P(X11TypedOutputFolder, StaysAsTyped) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs on the xcb platform";
    }
    const Typing& c = GetParam();
    auto* output = find<QComboBox>(names::ComboBox_output);
    Dialogs::setNextFolder(QString::fromUtf8(c.history));
    click(names::SpeedButton_output);
    output->setEditText(QString());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    output->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output->hasFocus(); }));

    const QString typed = QString::fromUtf8(c.typed);
    ASSERT_EQ(runCommand("xdotool type --delay 10 " + shellWord(c.typed)).exitCode, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return output->currentText() == typed; }, 10000))
        << output->currentText().toStdString();
    QSignalSpy finished(output->lineEdit(), &QLineEdit::editingFinished);
    ASSERT_EQ(runCommand(std::string("xdotool key ") + c.ending).exitCode, 0);
    ASSERT_TRUE(finished.wait(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(output->currentText(), typed);
    EXPECT_EQ(test::itemTexts(*output), QStringList({QString::fromUtf8(c.history)}));
}

INSTANTIATE_TEST_SUITE_P(
    X11Keyboard, X11TypedOutputFolder,
    testing::Values(Typing{"OtherCaseWithEnter", "/home/u/Out", "/home/u/out", "Return"},
                    Typing{"OtherCaseWithFocusChange", "/home/u/Out", "/home/u/out", "Tab"},
                    Typing{"PrefixOfAnEntryWithEnter", "/home/u/outside", "/home/u/out", "Return"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
