/*
 * Answers dialogs from queues the test fills and records messages and links. openFiles and
 * chooseFolder each take their front answer, and cancel once the queue is empty.
 */
#include "support/form/scripted_seams.h"

namespace korvalen::test {

std::vector<std::string> ScriptedSeams::openFiles(std::string_view filter) {
    // Counted and recorded even when cancelled.
    lastOpenFilter = std::string(filter);
    ++openDialogs;
    if (openAnswers.empty()) {
        return {};
    }
    std::vector<std::string> answer = std::move(openAnswers.front());
    openAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedSeams::chooseFolder(std::string_view instruction) {
    lastFolderInstruction = std::string(instruction);
    if (folderAnswers.empty()) {
        return std::nullopt;
    }
    // A queued nullopt cancels just as an empty queue does.
    std::optional<std::string> answer = std::move(folderAnswers.front());
    folderAnswers.pop_front();
    return answer;
}

void ScriptedSeams::message(std::string_view text) {
    messages.push_back({Icon::None, std::string(text)});
}

void ScriptedSeams::showError(std::string_view text) {
    messages.push_back({Icon::Stop, std::string(text)});
}

void ScriptedSeams::openLink(std::string_view url) {
    links.emplace_back(url);
}

}  // namespace korvalen::test
