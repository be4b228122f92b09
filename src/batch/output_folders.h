#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvalen::batch {

struct Command;

// The file a line writes, by the place of its word: the word after the last -o or -of, else
// the last word; absolute against the working folder and normalised as Command::files are.
// nullopt for a line that cannot be read as words, or whose output word names no file.
std::optional<std::string> outputFileOf(const Command& command,
                                        const std::filesystem::path& workingFolder);

// What became of the folder of a line's output.
struct OutputFolder {
    // The folder made, when it was missing.
    std::optional<std::string> made;
    // The folder that could not be made, and why: the line must not run.
    std::optional<std::string> failed;
    std::string reason;
    // Stopped before anything was made, when interrupted said so (it is asked now and then).
    bool interrupted = false;
};

// Makes the folder of a line's output, with the folders above it, with the user's rights (the
// umask applies), when it does not exist and the line is known to write there: its output
// (outputFileOf) has the name of an audio file Korvalen writes and does not exist, and the
// line names another audio file that exists, its input. Nothing else is ever made.
OutputFolder makeOutputFolder(const Command& command, const std::filesystem::path& workingFolder,
                              const std::function<bool()>& interrupted = {});

// What the runner says of a folder it made: "korvalen-batch: made the folder "/music/new"".
std::string madeFolderText(std::string_view folder);

}  // namespace korvalen::batch
