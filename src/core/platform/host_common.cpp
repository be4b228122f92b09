#include "platform/host.h"

#include <filesystem>

namespace korvalen {

std::optional<std::string> Host::toBatchCodePage(std::string_view utf8) const {
    return std::string(utf8);
}

SystemHost::SystemHost() : programFolder_(folderOf(executablePath())) {}

SystemHost::SystemHost(std::string programFolder) : programFolder_(std::move(programFolder)) {}

std::string folderOf(const std::string& path) {
#ifdef _WIN32
    const auto last = path.find_last_of("\\/:");
#else
    const auto last = path.rfind('/');
#endif
    return last == std::string::npos ? std::string{} : path.substr(0, last + 1);
}

namespace {

// The fonts xterm draws the batch's output in: the system's monospaced font for Latin text sets
// the width of a column, and the CJK font (fonts-noto-cjk) draws the wide characters in two.
// The language is part of the pattern: under a Japanese locale fontconfig would otherwise
// answer Monospace with a CJK font, and every column would be as wide as a kanji.
constexpr std::string_view kXtermFont = "Monospace:lang=en";
constexpr std::string_view kXtermWideFont = "Noto Sans Mono CJK JP";

// xterm and its locale wrappers take -iconic. x-terminal-emulator is often a link to one of
// them, so the name that counts is the one the links end at.
bool isXterm(const std::string& program) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(program, error);
    if (error) {
        real = program;
    }
    const std::string name = real.filename().string();
    return name == "xterm" || name == "uxterm" || name == "lxterm";
}

}  // namespace

std::vector<std::string> posixLaunchCommand(
    const std::string& batchPath, const std::string& runnerPath, ShowCommand show, bool hasDisplay,
    const std::function<std::string(std::string_view name)>& findProgram) {
    const std::string runner = runnerPath.empty() ? std::string("/bin/sh") : runnerPath;
    struct Terminal {
        std::string_view name;
        std::string_view runOption;
    };
    // Tried in this order; each runs the command that follows its option.
    static constexpr Terminal kTerminals[] = {
        {"x-terminal-emulator", "-e"}, {"xterm", "-e"}, {"gnome-terminal", "--"}, {"konsole", "-e"},
        {"xfce4-terminal", "-x"},
    };
    if (hasDisplay) {
        for (const Terminal& terminal : kTerminals) {
            const std::string program = findProgram(terminal.name);
            if (program.empty()) {
                continue;
            }
            std::vector<std::string> command{program};
            if (isXterm(program)) {
                if (show == ShowCommand::Minimized) {
                    command.emplace_back("-iconic");
                }
                // UTF-8 whatever the locale (+lc: under C, POSIX or a locale that is not
                // installed, -u8 alone does not take), and fonts with the Japanese glyphs that
                // file names hold, which its default fonts lack.
                command.insert(command.end(), {"+lc", "-u8", "-fa", std::string(kXtermFont), "-fd",
                                               std::string(kXtermWideFont), "-fs", "11"});
            }
            command.emplace_back(terminal.runOption);
            command.push_back(runner);
            command.push_back(batchPath);
            return command;
        }
    }
    return {runner, batchPath};
}

WindowsLaunch windowsLaunch(const std::string& batchPath, const std::string& runnerPath) {
    if (runnerPath.empty()) {
        return {batchPath, {}};
    }
    if (!batchPath.empty() && batchPath.find_first_of(" \t\"") == std::string::npos) {
        return {runnerPath, batchPath};
    }
    // Quoted for the C runtime: backslashes are doubled only before a quote, their own or the
    // closing one, and a quote takes a backslash.
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : batchPath) {
        if (c == '\\') {
            ++backslashes;
        } else if (c == '"') {
            quoted.append(backslashes + 1, '\\');
            backslashes = 0;
        } else {
            backslashes = 0;
        }
        quoted += c;
    }
    quoted.append(backslashes, '\\');
    quoted += '"';
    return {runnerPath, quoted};
}

}  // namespace korvalen
