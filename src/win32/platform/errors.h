#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "base/form.h"

namespace korvalen::win32 {

// What shows an exception that escaped an event handler.
using ExceptionDisplay = std::function<void(const std::exception* exception)>;

// The exception display: a message box with a stop icon, the application title as caption and
// the exception's text (empty for an exception that is not a standard one). The program goes
// on afterwards.
void showException(const std::exception* exception);

// Replaces what showException does (tests record instead of showing); returns the one before.
// An empty display restores the message box.
ExceptionDisplay setExceptionDisplay(ExceptionDisplay display);

// Runs a handler and shows any exception that escapes it: no exception may unwind through a
// window procedure, whose callers are the system's own frames.
template <typename Handler, typename... Arguments>
void runGuarded(const Handler& handler, Arguments&&... arguments) {
    try {
        handler(std::forward<Arguments>(arguments)...);
    } catch (const std::exception& exception) {
        showException(&exception);
    } catch (...) {
        showException(nullptr);
    }
}

}  // namespace korvalen::win32
