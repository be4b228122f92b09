#pragma once

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <exception>
#include <type_traits>
#include <utility>

#include "base/form.h"

namespace korvalen {

// Held while the application object opens the display: when the toolkit cannot open one, the
// program ends with exit code 1 and one line on the standard error that says so, instead of
// the toolkit's abort; messages of a successful start are passed on afterwards.
class DisplayGuard {
  protected:
    DisplayGuard();
    void opened();
};

// The application object: an exception that escapes an event handler is shown by the
// exception display and the program goes on.
class Application : private DisplayGuard, public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Sets the title, style, font, hint timing and the toolkit's translations that the program
// runs with; the tests call it too, so that they see the window as the user does.
void setUpApplication(QApplication& application);

// Installs Qt's own translations for the locale's language, so that the toolkit's dialogs
// (the file-open dialog, the folder browser, the buttons of message boxes) speak it. Returns
// the translator, owned by the application, or nullptr where the texts stay English: under
// the C locale, or for a language that Qt has no translation for.
QTranslator* installQtTranslations(QApplication& application, const QLocale& locale);

// The exception display: a message box with a stop icon, the application title and the
// exception's text (empty for an exception that is not a standard one).
void showException(const std::exception* exception);

// Runs a handler and shows any exception that escapes it, so that no exception ever
// unwinds through the toolkit. The signal's arguments reach the handler when it takes them.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler](auto&&... args) {
        try {
            if constexpr (std::is_invocable_v<Handler, decltype(args)...>) {
                handler(std::forward<decltype(args)>(args)...);
            } else {
                handler();
            }
        } catch (const std::exception& exception) {
            showException(&exception);
        } catch (...) {
            showException(nullptr);
        }
    };
}

}  // namespace korvalen
