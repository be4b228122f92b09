#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/view.h"

namespace korvalen::test {

// Dialogs answered in advance, and every message and link recorded instead of shown: the
// seams of a window under test, whatever its toolkit.
class ScriptedSeams : public Seams {
  public:
    enum class Icon { None, Stop };
    struct Message {
        Icon icon;
        std::string text;
    };

    std::vector<std::string> openFiles(std::string_view filter) override;
    std::optional<std::string> chooseFolder(std::string_view instruction) override;
    void message(std::string_view text) override;
    void showError(std::string_view text) override;
    void openLink(std::string_view url) override;

    // The answers of the next dialogs, in order: files (none: cancel), a folder (nothing:
    // cancel). A dialog with no answer left is cancelled.
    std::deque<std::vector<std::string>> openAnswers;
    std::deque<std::optional<std::string>> folderAnswers;

    std::vector<Message> messages;
    std::vector<std::string> links;
    std::string lastOpenFilter;
    std::string lastFolderInstruction;
    int openDialogs = 0;
};

}  // namespace korvalen::test
