#include "output_folders.h"

#include <system_error>
#include <vector>

#include "batch_file.h"
#include "lang/catalog.h"
#include "output_check.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;

// Only a name that surely leads to nothing counts as missing: one that cannot be looked at
// (below a folder that may not be read) is left to the line.
bool missing(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

bool existingAudioFile(const std::string& path) {
    std::error_code error;
    return looksLikeAudio(path) && fs::is_regular_file(fs::status(path, error));
}

}  // namespace

std::optional<std::string> outputFileOf(const Command& command, const fs::path& workingFolder) {
    if (!command.words || command.words->size() < 2) {
        return std::nullopt;
    }
    const std::vector<std::string>& words = *command.words;
    std::size_t output = words.size() - 1;
    for (std::size_t k = words.size() - 1; k-- > 1;) {
        if (words[k] == "-o" || words[k] == "-of") {
            output = k + 1;
            break;
        }
    }
    const std::vector<std::string> file = filesOf({words.front(), words[output]}, workingFolder);
    if (file.empty()) {
        return std::nullopt;
    }
    return file.front();
}

OutputFolder makeOutputFolder(const Command& command, const fs::path& workingFolder,
                              const std::function<bool()>& interrupted) {
    OutputFolder result;
    const std::optional<std::string> output = outputFileOf(command, workingFolder);
    if (!output || !looksLikeAudio(*output) || !missing(*output)) {
        return result;
    }
    const fs::path folder = fs::path(*output).parent_path();
    if (folder.empty() || !missing(folder)) {
        return result;
    }
    bool hasInput = false;
    std::size_t count = 0;
    for (const std::string& file : command.files) {
        if (interrupted && ++count % 256 == 0 && interrupted()) {
            result.interrupted = true;
            return result;
        }
        if (file != *output && existingAudioFile(file)) {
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
        result.made = folder.string();
    } else if (error) {
        result.failed = folder.string();
        result.reason = error.message();
    }
    return result;
}

std::string madeFolderText(std::string_view folder) {
    return "korvalen-batch: " +
           lang::fillIn(lang::translate("made the folder \"{}\""), {printable(folder)});
}

}  // namespace korvalen::batch
