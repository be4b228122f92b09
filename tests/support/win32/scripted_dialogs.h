#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/shell.h"

namespace korvalen::win32::test {

// Dialogs answered in advance: each answer is taken once, in order; with none left, a dialog
// is cancelled. Every message and every dialog asked for is recorded.
class ScriptedDialogs : public Dialogs {
  public:
    struct Message {
        bool stop;  // the stop icon
        std::string title;
        std::string text;
    };

    std::vector<std::string> openFiles(HWND owner, std::string_view filter) override;
    std::optional<std::string> chooseFolder(HWND owner, std::string_view instruction) override;
    void message(HWND owner, std::string_view title, std::string_view text) override;
    void stopMessage(HWND owner, std::string_view title, std::string_view text) override;

    // The answers; an empty list of files, or nullopt, cancels.
    std::deque<std::vector<std::string>> files;
    std::deque<std::optional<std::string>> folders;
    // What was asked and shown.
    std::vector<std::string> filters;
    std::vector<std::string> instructions;
    std::vector<Message> messages;
};

// A shell that records what it is asked to open instead of opening it.
class RecordingShell : public Shell {
  public:
    struct Opened {
        HWND owner;
        std::wstring verb;  // empty for the default operation
        std::string target;
        int show;
    };

    void open(HWND owner, const wchar_t* verb, std::string_view target, int show) override;

    std::vector<Opened> opened;
};

}  // namespace korvalen::win32::test
