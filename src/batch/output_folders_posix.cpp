/*
 * Finds the output of a shell batch line from its words and hands it, with every file the line
 * names, to the general makeOutputFolder. filesOf gets the line's first word along with the output
 * word, and its first result is taken as the output file.
 */
#include <vector>

#include "batch_file.h"
#include "output_folders.h"

namespace korvalen::batch {

std::optional<std::string> outputFileOf(const Command& command,
                                        const std::filesystem::path& workingFolder) {
    // A line that could not be read as words has no output, and so no folder to make.
    if (!command.words) {
        return std::nullopt;
    }
    const std::optional<std::size_t> output = outputWordOf(*command.words);
    if (!output) {
        return std::nullopt;
    }
    const std::vector<std::string>& words = *command.words;
    const std::vector<std::string> file = filesOf({words.front(), words[*output]}, workingFolder);
    // When filesOf finds no file in the word, there is nothing to make.
    if (file.empty()) {
        return std::nullopt;
    }
    return file.front();
}

OutputFolder makeOutputFolder(const Command& command, const std::filesystem::path& workingFolder,
                              const std::function<bool()>& interrupted) {
    const std::optional<std::string> output = outputFileOf(command, workingFolder);
    // An empty OutputFolder: nothing made, nothing failed, not interrupted.
    if (!output) {
        return {};
    }
    return makeOutputFolder(*output, command.files, interrupted);
}

}  // namespace korvalen::batch
