/*
 * Sets up the Qt application. Application sends every event through a catch that turns an escaping
 * exception into a stop message. setUpApplication needs the QApplication to exist first, and then
 * sets the names, version, icon, font and hint timing.
 */
#include "platform/qt/application.h"

#include <QFont>
#include <QIcon>

#include "platform/qt/dialogs.h"
#include "platform/qt/hints.h"
#include "platform/qt/style.h"

namespace korvalen {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        showException(&exception);
    } catch (...) {
        showException(nullptr);
    }
    // Qt does not carry an exception out of its event loop, so the exception ends here and the
    // event is reported as not handled.
    return false;
}

void setUpApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                            .arg(KORVALEN_VERSION_MAJOR)
                                            .arg(KORVALEN_VERSION_MINOR)
                                            .arg(KORVALEN_VERSION_PATCH)
                                            .arg(KORVALEN_VERSION_TWEAK));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/korvalen.svg")));
    // Tahoma at 8 points where it exists; the Japanese captions come from a CJK font.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Noto Sans CJK")});
    // At 96 dots per inch, 8 points is 8 × 96 / 72 ≈ 10.7 pixels, rounded to 11. A pixel size
    // stays the same whatever the screen's dots per inch.
    font.setPixelSize(11);
    QApplication::setFont(font);
    installHintTiming(application, createProgramStyle());
}

void showException(const std::exception* exception) {
    // A null exception, which comes from a throw of a non-standard type, gives the message an
    // empty text.
    Dialogs::stopMessage(nullptr, QString::fromLatin1(kApplicationTitle),
                         exception != nullptr ? QString::fromUtf8(exception->what()) : QString());
}

}  // namespace korvalen
