/*
 * Decides whether the missing folder of a line's output should be made, and makes it.
 * makeOutputFolder first requires several things: the output has an audio ending and does not
 * exist, its parent folder does not exist, and some other file the line names is an existing audio
 * file. Only then does it call create_directories. looksLikeAudio and the local helpers test names
 * and the file system for it. outputWordOf picks which of a line's words is the output.
 */
#include "output_folders.h"

#include <algorithm>
#include <array>

#include "lang/catalog.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;

// The names of the files Korvalen's lines read and write.
constexpr std::array<std::string_view, 7> kAudioEndings = {".mp3", ".wav", ".wv", ".tta",
                                                           ".aac", ".mp4", ".m4a"};

bool endsInLower(const std::string& path, std::string_view ending) {
    // A path shorter than the ending cannot end in it.
    if (path.size() < ending.size()) {
        return false;
    }
    std::string tail = path.substr(path.size() - ending.size());
    // Only ASCII A to Z are lowered, so "X.WAV" matches ".wav" in any locale and the bytes of
    // UTF-8 text are left as they are.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return tail == ending;
}

// Only a name that surely leads to nothing counts as missing: one that cannot be looked at
// (below a folder that may not be read) is left to the line.
bool missing(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow a link, so a dangling link counts as existing; any error
    // other than not found gives another type, so the name is not missing.
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

std::string utf8(const fs::path& path) {
    // Copies the char8_t bytes of the UTF-8 form one by one into a std::string.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool existingAudioFile(const fs::path& path) {
    std::error_code error;
    // status follows links, so a link to a regular file counts; an error gives a type that is not
    // regular.
    return looksLikeAudio(utf8(path.filename())) && fs::is_regular_file(fs::status(path, error));
}

}  // namespace

bool looksLikeAudio(const std::string& path) {
    return std::any_of(kAudioEndings.begin(), kAudioEndings.end(),
                       [&](std::string_view ending) { return endsInLower(path, ending); });
}

std::optional<std::size_t> outputWordOf(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        return std::nullopt;
    }
    // Walks down from the second-to-last word to word 1. For "tool -o out.wav in.wav", k takes 2
    // and then 1, finds "-o" at 1 and gives 2. A flag as the last word has no word after it, so it
    // is not looked at.
    for (std::size_t k = words.size() - 1; k-- > 1;) {
        if (words[k] == "-o" || words[k] == "-of") {
            return k + 1;
        }
    }
    // With no -o or -of, the last word is the output.
    return words.size() - 1;
}

OutputFolder makeOutputFolder(const fs::path& output,
                              const std::vector<fs::path::string_type>& files,
                              const std::function<bool()>& interrupted) {
    OutputFolder result;
    if (!looksLikeAudio(utf8(output.filename())) || !missing(output)) {
        return result;
    }
    const fs::path folder = output.parent_path();
    // An output with no folder part, or a folder that exists or cannot be looked at, asks for
    // nothing to be made.
    if (folder.empty() || !missing(folder)) {
        return result;
    }
    bool hasInput = false;
    std::size_t count = 0;
    for (const fs::path::string_type& file : files) {
        // interrupted is asked only at every 256th file, counting from 1, so a long list costs few
        // calls; when it says yes, nothing has been made.
        if (interrupted && ++count % 256 == 0 && interrupted()) {
            result.interrupted = true;
            return result;
        }
        // The output itself is passed over, so the line needs some other audio file that exists as
        // its input.
        if (file != output.native() && existingAudioFile(file)) {
            hasInput = true;
            break;
        }
    }
    if (!hasInput) {
        return result;
    }
    std::error_code error;
    // As mkdir makes them: the umask takes away what the user does not give others.
    if (fs::create_directories(folder, error)) {
        result.made = folder;
    } else if (error) {
        result.failed = folder;
        result.error = error;
        result.reason = error.message();
    }
    return result;
}

std::string madeFolderText(std::string_view folder) {
    // The folder passes through printable before it fills the translated sentence.
    return "korvalen-batch: " +
           lang::fillIn(lang::translate("made the folder \"{}\""), {printable(folder)});
}

}  // namespace korvalen::batch
