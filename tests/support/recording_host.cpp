#include "support/recording_host.h"

#include <cstdlib>

namespace korvalen::test {
namespace {

// The text as one word for /bin/sh, whatever it holds.
std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

}  // namespace

void RecordingHost::setAttributes(const std::string& path, FileAttributes attributes) {
    calls.emplace_back(attributes == FileAttributes::Normal ? "normal" : "hidden");
    SystemHost::setAttributes(path, attributes);
}

void RecordingHost::writeFile(const std::string& path, const std::string& bytes) {
    calls.emplace_back("write");
    SystemHost::writeFile(path, bytes);
}

void RecordingHost::launch(const std::string& path, ShowCommand show) {
    calls.emplace_back("launch");
    launches.push_back({path, show});
    if (mode == LaunchMode::RunHere) {
        std::string command = "/bin/sh " + shellWord(path) + " >/dev/null 2>&1";
        if (!workingFolder.empty()) {
            command = "cd " + shellWord(workingFolder) + " && " + command;
        }
        [[maybe_unused]] const int status = std::system(command.c_str());
    } else if (mode == LaunchMode::Real) {
        SystemHost::launch(path, show);
    }
}

std::optional<std::string> RecordingHost::toBatchCodePage(std::string_view utf8) const {
    if (!unrepresentable.empty() && utf8.find(unrepresentable) != std::string_view::npos) {
        return std::nullopt;
    }
    return SystemHost::toBatchCodePage(utf8);
}

}  // namespace korvalen::test
