#include "qt/application.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qt/dialogs.h"
#include "qt/hints.h"
#include "qt/style.h"

namespace korvalen {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;

// What the user is told when no window can be opened.
QByteArray noDisplayLine() {
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray reason;
    if (!platform.isEmpty()) {
        reason = "the platform \"" + platform + "\" cannot be started";
    } else if (x.isEmpty() && wayland.isEmpty()) {
        reason = "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    } else {
        reason = "the display \"" + (x.isEmpty() ? wayland : x) + "\" cannot be opened";
    }
    return "korvalen: cannot open the window: " + reason +
           "; start Korvalen in a desktop session, or under xvfb-run\n";
}

void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

DisplayGuard::DisplayGuard() {
    handlerBefore = qInstallMessageHandler(whileOpening);
}

void DisplayGuard::opened() {
    qInstallMessageHandler(handlerBefore);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    opened();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        showException(&exception);
    } catch (...) {
        showException(nullptr);
    }
    return false;
}

void setUpApplication(QApplication& application) {
    // The name is also the display name: none is set apart, since the window system would add
    // it to every window's title ("Korvalen について — Korvalen").
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                            .arg(KORVALEN_VERSION_MAJOR)
                                            .arg(KORVALEN_VERSION_MINOR)
                                            .arg(KORVALEN_VERSION_PATCH)
                                            .arg(KORVALEN_VERSION_TWEAK));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/korvalen.svg")));
    // The name of the desktop entry that the install lays out (cmake/install.cmake), so that
    // the desktop shows the window under the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.korvalen"));
    // Tahoma at 8 points where it exists; the Japanese captions come from a CJK font.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Noto Sans CJK")});
    font.setPixelSize(11);
    QApplication::setFont(font);
    installHintTiming(application, createProgramStyle());
    installQtTranslations(application, QLocale::system());
}

QTranslator* installQtTranslations(QApplication& application, const QLocale& locale) {
    // The C locale asks for the untranslated texts, whatever LANGUAGE says.
    if (locale.language() == QLocale::C) {
        return nullptr;
    }
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void showException(const std::exception* exception) {
    Dialogs::stopMessage(nullptr, QString::fromLatin1(kApplicationTitle),
                         exception != nullptr ? QString::fromUtf8(exception->what()) : QString());
}

}  // namespace korvalen
