/*
 * Finds a second user account and runs commands as that user. It works either directly, when the
 * tests run as root, or through files in a folder named by KORVALEN_OTHER_USER. find chooses the
 * path an OtherUser takes by leaving pipes_ empty or filling it. run quotes the words into one sh
 * line and sends it down that path. removeItsEntries walks a folder and hands each entry the other
 * user owns to run for deletion.
 */
#include "support/other_user.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace korvalen::test {
namespace {

// The user and group id the root path switches its child to.
constexpr uid_t kNobody = 65534;

// Loops until every byte is written and retries a call cut short by a signal. A write of zero
// bytes, or an error, gives false.
bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// The words as one line of /bin/sh, each in single quotes.
std::string commandLine(const std::vector<std::string>& words) {
    // Inside a word, a single quote closes the quoting, adds an escaped quote and reopens it, so
    // it's becomes 'it'\''s'. Words are joined by one blank.
    std::string line;
    for (const std::string& word : words) {
        line += line.empty() ? "'" : " '";
        for (const char c : word) {
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += '\'';
    }
    return line;
}

}  // namespace

std::optional<OtherUser> OtherUser::find() {
    // Root needs no helper: pipes_ stays empty, and run forks and drops to these ids itself.
    if (::geteuid() == 0) {
        return OtherUser(kNobody, {});
    }
    const char* pipes = std::getenv("KORVALEN_OTHER_USER");
    struct stat out {};
    if (pipes == nullptr || ::stat((std::string(pipes) + "/out").c_str(), &out) != 0) {
        return std::nullopt;
    }
    // The other user owns the pipe it answers through.
    return OtherUser(out.st_uid, pipes);
}

std::string OtherUser::name() const {
    const passwd* entry = ::getpwuid(uid_);
    return entry != nullptr ? entry->pw_name : std::to_string(uid_);
}

int OtherUser::run(const std::vector<std::string>& words) const {
    const std::string command = commandLine(words);
    if (command.find('\n') != std::string::npos) {
        return -1;  // the pipe carries one command a line
    }
    if (pipes_.empty()) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The supplementary groups and the group are dropped before the user, because once
            // setuid has given up root they can no longer be changed. A failed drop exits 126
            // rather than run the command as root, and a failed exec exits 127.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                ::_exit(126);
            }
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        // Waits again when a signal interrupts the wait. A child that did not exit normally
        // reports -1.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // One command a line; the answer is its status.
    const int in = ::open((pipes_ + "/in").c_str(), O_WRONLY | O_CLOEXEC);
    // A failure to open the file or to send the whole line returns -1, and the descriptor is
    // closed if it was opened.
    if (in < 0 || !writeAll(in, command + "\n")) {
        if (in >= 0) {
            ::close(in);
        }
        return -1;
    }
    ::close(in);
    const int out = ::open((pipes_ + "/out").c_str(), O_RDONLY | O_CLOEXEC);
    if (out < 0) {
        return -1;
    }
    std::string answer;
    char buffer[32];
    // Reads the answer until end of file. An empty answer counts as -1; otherwise its leading
    // digits are the status.
    for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out);
    return answer.empty() ? -1 : std::atoi(answer.c_str());
}

void OtherUser::removeItsEntries(const std::string& folder) const {
    // The folders of the tests' user below are opened to the other user first, so that it
    // may remove its entries from them.
    namespace fs = std::filesystem;
    std::vector<std::string> its;
    std::error_code error;
    // Folders it may not read are skipped instead of ending the walk. Any other error ends the
    // loop, leaving the entries collected and the chmods done so far.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        struct stat info {};
        // lstat looks at a link itself rather than at its target, so a link the other user made is
        // removed and never followed.
        if (::lstat(entry->path().c_str(), &info) != 0) {
            continue;
        }
        if (info.st_uid == uid_) {
            its.push_back(entry->path().string());
            // The walk does not descend into the user's own entries, because rm -rf removes
            // everything below them in one run.
            entry.disable_recursion_pending();
        } else if (S_ISDIR(info.st_mode)) {
            ::chmod(entry->path().c_str(), 0777);
        }
    }
    // Removal waits until the walk is done, so no entry vanishes while the iterator is still over
    // it.
    for (const std::string& path : its) {
        run({"rm", "-rf", path});
    }
}

}  // namespace korvalen::test
