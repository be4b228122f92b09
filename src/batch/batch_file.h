#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// One command of a batch as the runner runs it: its text for /bin/sh -c, and what the runner
// knows of it.
struct Command {
    std::string text;
    // Its words when readWords can read it; nullopt for a command that must run alone.
    std::optional<std::vector<std::string>> words;
    // The files it names, absolute and normalised.
    std::vector<std::string> files;
    // What it may touch through them, whatever the name (see claimsOf): the lines that share
    // one run in order.
    std::vector<std::string> claims;
    // What the display calls it: the file name of its input, or its text for one that runs
    // alone.
    std::string label;
    // The size of the largest file it names that exists when the batch is read: its input, of
    // a size that goes with its length (a WAV's is its length); 0 when none exists.
    std::uint64_t inputSize = 0;
};

// Whether a text is a whole command to /bin/sh (no compound command or quote left open).
using IsWholeCommand = std::function<bool(const std::string& text)>;

// /bin/sh -n on the text: true when the shell parses it to its end.
bool shellParses(const std::string& text);

// One /bin/sh -n over a whole batch, read from its standard input (a batch may be longer than
// one argument can be): nullopt when the shell parses it to its end, else what the shell said
// (its last line), or its exit status when it said nothing. nullopt too when it cannot be run.
std::optional<std::string> shellSyntaxError(std::string_view text);

// The commands of a batch file's text, in order: one per line, where a line ends at a line
// break outside quotes (a quoted name may hold a line break). Lines holding only blanks or a
// comment are skipped, and NUL bytes are dropped, as the shell does. A line that readWords
// cannot read runs alone; when it opens a compound command (a loop over several lines) the
// following lines join it until isWhole says the text is whole.
std::vector<Command> readBatch(std::string_view text, const std::filesystem::path& workingFolder,
                               const IsWholeCommand& isWhole = shellParses);

// The files among a command's words, absolute against the working folder and normalised:
// every word after the program that holds a '/', and every other word that looks like a file
// name (no leading '-', a '.', and not a number).
std::vector<std::string> filesOf(const std::vector<std::string>& words,
                                 const std::filesystem::path& workingFolder);

// The path with the symbolic links of its last part followed, also when they lead to no file.
std::string followLinks(const std::string& path);

// The keys under which a line holds the files it names (absolute, as filesOf gives them), so
// that two names for one file meet: each name, the name its symbolic links lead to (also one
// that leads to no file yet), the device and inode of a file that exists (a hard link), and
// for each name the one that wavpack and wvunpack use while they overwrite it, NAME.tmp.EXT
// (or NAME.tmpN.EXT), which meets the same name written by another line, and for a WavPack
// correction file (NAME.wvc) the file it goes with (NAME.wv).
std::vector<std::string> claimsOf(const std::vector<std::string>& files);

}  // namespace korvalen::batch
