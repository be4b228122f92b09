/*
 * Fakes the program's dialogs and shell for tests. Each dialog call first records what it was
 * asked, then takes the next scripted answer from the front of its queue, or returns the cancel
 * result when the queue is empty. Messages are stored with whether they carried the stop icon, and
 * opens are stored rather than run.
 */
#include "support/win32/scripted_dialogs.h"

namespace korvalen::win32::test {

std::vector<std::string> ScriptedDialogs::openFiles(HWND, std::string_view filter) {
    filters.emplace_back(filter);
    if (files.empty()) {
        return {};
    }
    // Moved out, then popped, so each answer is used once and in the order it was queued.
    std::vector<std::string> answer = std::move(files.front());
    files.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::chooseFolder(HWND, std::string_view instruction) {
    instructions.emplace_back(instruction);
    if (folders.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(folders.front());
    folders.pop_front();
    return answer;
}

void ScriptedDialogs::message(HWND, std::string_view title, std::string_view text) {
    messages.push_back({false, std::string(title), std::string(text)});
}

void ScriptedDialogs::stopMessage(HWND, std::string_view title, std::string_view text) {
    messages.push_back({true, std::string(title), std::string(text)});
}

void RecordingShell::open(HWND owner, const wchar_t* verb, std::string_view target, int show) {
    // A null verb is recorded as an empty string.
    opened.push_back({owner, verb != nullptr ? verb : L"", std::string(target), show});
}

}  // namespace korvalen::win32::test
