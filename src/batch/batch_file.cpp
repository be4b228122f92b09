#include "batch_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>

#include "lang/catalog.h"
#include "words.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;

// The text up to the next line break that is not quoted, escaped or inside a comment, from
// at; at is moved past that line break.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    enum class Quote { None, Single, Double } quote = Quote::None;
    bool wordStart = true;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        switch (quote) {
            case Quote::Single:
                if (c == '\'') {
                    quote = Quote::None;
                }
                continue;
            case Quote::Double:
                if (c == '\\') {
                    ++at;
                } else if (c == '"') {
                    quote = Quote::None;
                }
                continue;
            case Quote::None:
                break;
        }
        if (c == '\n') {
            return text.substr(start, at++ - start);
        }
        if (c == '\\') {
            ++at;
            wordStart = false;
        } else if (c == '\'') {
            quote = Quote::Single;
            wordStart = false;
        } else if (c == '"') {
            quote = Quote::Double;
            wordStart = false;
        } else if (c == '#' && wordStart) {
            // A comment runs to the end of the line, whatever it holds.
            while (at + 1 < text.size() && text[at + 1] != '\n') {
                ++at;
            }
        } else {
            wordStart = std::string_view(" \t;&|()<>").find(c) != std::string_view::npos;
        }
    }
    at = text.size();
    return text.substr(start, std::min(at, text.size()) - start);
}

bool blankOrComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// A word after the program that names a file: one with a '/', or one that looks like a file
// name (no leading '-', a '.', and not a number such as 0.500).
bool isFileWord(std::string_view word) {
    if (word.find('/') != std::string_view::npos) {
        return true;
    }
    return !word.empty() && word.front() != '-' && word.find('.') != std::string_view::npos &&
           word.find_first_not_of("0123456789.") != std::string_view::npos;
}

// How many lines at most join a line that opens a compound command.
constexpr std::size_t kMaxJoinedLines = 100;

std::string normalised(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::weakly_canonical(path, error);
    if (error) {
        real = path.lexically_normal();
    }
    return real.string();
}

// As normalised, with the real path of each folder found once: a line may name thousands of
// files in one folder.
std::string normalisedInFolder(const fs::path& path,
                               std::unordered_map<std::string, std::string>& folders) {
    const fs::path plain = path.lexically_normal();
    const std::string name = plain.filename().string();
    if (name.empty() || name == "." || name == ".." ||
        path.native().find("..") != std::string::npos) {
        return normalised(path);
    }
    const auto [found, added] = folders.emplace(plain.parent_path().string(), std::string());
    if (added) {
        found->second = normalised(plain.parent_path());
    }
    std::string real = found->second;
    if (real != "/") {
        real += '/';
    }
    real += name;
    // A link in the last part is followed as normalised follows it.
    struct stat info {};
    if (::lstat(real.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        return normalised(path);
    }
    return real;
}

// The part of a path after its last '/'.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// The name a command goes by: the file name of the first file word, else its program's.
std::string labelOf(const std::vector<std::string>& words) {
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (isFileWord(words[k])) {
            std::string name = fileNameOf(words[k]);
            if (!name.empty()) {
                return name;
            }
        }
    }
    return fileNameOf(words.front());
}

// The text with each run of blanks and line breaks made one blank, for the display.
std::string oneLine(std::string_view text) {
    std::string line;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !line.empty();
            continue;
        }
        if (blank) {
            line += ' ';
            blank = false;
        }
        line += c;
    }
    return line;
}

// The name under which wavpack writes a file of this name while it overwrites one: x.tmp.wv
// for x.wv. For a name that is itself such a temporary name (x.tmp.wv, x.tmp1.wv), the name it
// stands in for (x.wv); nullopt for others.
std::optional<std::string> standsInFor(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::nullopt;
    }
    std::size_t tmp = dot;
    while (tmp > 0 && path[tmp - 1] >= '0' && path[tmp - 1] <= '9') {
        --tmp;
    }
    if (tmp < 4 || path.compare(tmp - 4, 4, ".tmp") != 0 ||
        (slash != std::string::npos && tmp - 4 <= slash + 1)) {
        return std::nullopt;
    }
    return path.substr(0, tmp - 4) + path.substr(dot);
}

}  // namespace

std::string followLinks(const std::string& path) {
    fs::path at = path;
    std::error_code error;
    // As many links as the system follows in one path.
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(at, error)); ++hop) {
        const fs::path target = fs::read_symlink(at, error);
        if (error) {
            break;
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
        at = normalised(at);
    }
    return at.string();
}

std::vector<std::string> claimsOf(const std::vector<std::string>& files) {
    std::vector<std::string> claims;
    for (const std::string& file : files) {
        for (const std::string& name : {file, followLinks(file)}) {
            claims.push_back(name);
            // A name and its temporary names share a claim on the name they stand in for, and
            // a WavPack correction file (x.wvc) one on the file it goes with (x.wv).
            const std::string original = standsInFor(name).value_or(name);
            claims.push_back(original);
            if (original.ends_with(".wvc")) {
                claims.push_back(original.substr(0, original.size() - 1));
            }
        }
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0) {
            // Starts with no '/', so it meets no path.
            claims.push_back("inode " + std::to_string(info.st_dev) + " " +
                             std::to_string(info.st_ino));
        }
    }
    std::sort(claims.begin(), claims.end());
    claims.erase(std::unique(claims.begin(), claims.end()), claims.end());
    return claims;
}

bool shellParses(const std::string& text) {
    const pid_t child = ::fork();
    if (child < 0) {
        return true;
    }
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execl("/bin/sh", "sh", "-n", "-c", "--", text.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::string> shellSyntaxError(std::string_view text) {
    std::string input(text);
    input.erase(std::remove(input.begin(), input.end(), '\0'), input.end());
    // A socket for the text, so that a shell that stops reading early raises no SIGPIPE.
    int feed[2];
    int said[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, feed) != 0) {
        return std::nullopt;
    }
    if (::pipe2(said, O_CLOEXEC) != 0) {
        ::close(feed[0]);
        ::close(feed[1]);
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(feed[1], STDIN_FILENO);
        if (devNull >= 0) {
            ::dup2(devNull, STDOUT_FILENO);
        }
        ::dup2(said[1], STDERR_FILENO);
        ::execl("/bin/sh", "sh", "-n", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(feed[1]);
    ::close(said[1]);
    if (child < 0) {
        ::close(feed[0]);
        ::close(said[0]);
        return std::nullopt;
    }
    std::string message;
    std::size_t sent = 0;
    bool feeding = true;
    if (input.empty()) {
        ::close(feed[0]);
        feeding = false;
    }
    while (true) {
        pollfd fds[2] = {{said[0], POLLIN, 0}, {feeding ? feed[0] : -1, POLLOUT, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (feeding && fds[1].revents != 0) {
            const ssize_t n = ::send(feed[0], input.data() + sent, input.size() - sent,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            }
            if ((n < 0 && errno != EINTR && errno != EAGAIN) || sent == input.size()) {
                ::close(feed[0]);
                feeding = false;
            }
        }
        if (fds[0].revents != 0) {
            char buffer[4096];
            const ssize_t n = ::read(said[0], buffer, sizeof buffer);
            if (n > 0) {
                message.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    if (feeding) {
        ::close(feed[0]);
    }
    ::close(said[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) &&
        (WEXITSTATUS(status) == 0 || (WEXITSTATUS(status) == 127 && message.empty()))) {
        return std::nullopt;
    }
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    message.erase(0, message.find_last_of('\n') + 1);
    if (message.empty()) {
        message = WIFEXITED(status) ? lang::fillIn(lang::translate("sh -n ended with status {}"),
                                                   {std::to_string(WEXITSTATUS(status))})
                                    : std::string(lang::translate("sh -n ended by a signal"));
    }
    return message;
}

std::vector<std::string> filesOf(const std::vector<std::string>& words,
                                 const fs::path& workingFolder) {
    std::vector<std::string> files;
    std::unordered_map<std::string, std::string> folders;
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (isFileWord(words[k])) {
            files.push_back(normalisedInFolder(workingFolder / words[k], folders));
        }
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

std::vector<Command> readBatch(std::string_view text, const fs::path& workingFolder,
                               const IsWholeCommand& isWhole) {
    std::string clean(text);
    clean.erase(std::remove(clean.begin(), clean.end(), '\0'), clean.end());

    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < clean.size();) {
        lines.push_back(nextLine(clean, at));
    }

    std::vector<Command> commands;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (blankOrComment(lines[k])) {
            continue;
        }
        Command command;
        command.text = std::string(lines[k]);
        command.words = readWords(command.text);
        if (command.words && !command.words->empty()) {
            command.files = filesOf(*command.words, workingFolder);
            command.claims = claimsOf(command.files);
            for (const std::string& file : command.files) {
                struct stat info {};
                if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
                    command.inputSize =
                        std::max(command.inputSize, static_cast<std::uint64_t>(info.st_size));
                }
            }
            command.label = labelOf(*command.words);
        } else {
            command.words.reset();
            if (!isWhole(command.text)) {
                // Join the lines that follow until the shell sees a whole command; when none
                // does, the line stays alone and fails as it would under sh.
                std::string joined = command.text;
                const std::size_t last = std::min(lines.size(), k + kMaxJoinedLines);
                for (std::size_t end = k + 1; end < last; ++end) {
                    joined += '\n';
                    joined += lines[end];
                    if (isWhole(joined)) {
                        command.text = joined;
                        k = end;
                        break;
                    }
                }
            }
            command.label = oneLine(command.text);
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace korvalen::batch
