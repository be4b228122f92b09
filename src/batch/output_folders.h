#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace korvalen::batch {

struct Command;

// Whether the name is that of an audio file Korvalen's lines read or write (.wav, .mp3, …).
bool looksLikeAudio(const std::string& path);

// Which of a line's words names the file it writes: the word after the last -o or -of, else
// the last word. nullopt for a line of fewer than two words.
std::optional<std::size_t> outputWordOf(const std::vector<std::string>& words);

// The file a line writes, by the place of its word (outputWordOf); absolute against the
// working folder and normalised as Command::files are. nullopt for a line that cannot be read
// as words, or whose output word names no file.
std::optional<std::string> outputFileOf(const Command& command,
                                        const std::filesystem::path& workingFolder);

// What became of the folder of a line's output.
struct OutputFolder {
    // The folder made, when it was missing.
    std::optional<std::filesystem::path> made;
    // The folder that could not be made, and why: the line must not run.
    std::optional<std::filesystem::path> failed;
    std::error_code error;
    std::string reason;
    // Stopped before anything was made, when interrupted said so (it is asked now and then).
    bool interrupted = false;
};

// Makes the folder of a line's output, with the folders above it, with the user's rights (the
// umask applies), when it does not exist and the line is known to write there: its output has
// the name of an audio file Korvalen writes and does not exist, and the line names another
// audio file that exists, its input. Nothing else is ever made. output and files are full
// paths; files are all the line names, the output among them, in the system's own strings.
OutputFolder makeOutputFolder(const std::filesystem::path& output,
                              const std::vector<std::filesystem::path::string_type>& files,
                              const std::function<bool()>& interrupted = {});

// The same for a line of a shell batch, its output found by outputFileOf.
OutputFolder makeOutputFolder(const Command& command, const std::filesystem::path& workingFolder,
                              const std::function<bool()>& interrupted = {});

// What the runner says of a folder it made: "korvalen-batch: made the folder "/music/new"".
std::string madeFolderText(std::string_view folder);

}  // namespace korvalen::batch
