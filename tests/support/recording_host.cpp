/*
 * Wraps SystemHost so a test can see and steer each file and launch call. Each override appends to
 * calls before delegating. launch also keeps its path and show in launches and then acts according
 * to mode, and toBatchCodePage can refuse a chosen text. On POSIX a write can be moved into a
 * child process that first applies writeRestriction. The child's outcome comes back through a pipe
 * and its exit status, so the limit or the dropped privileges never reach the test process.
 */
#include "support/recording_host.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace korvalen::test {
namespace {

// The text as one word for /bin/sh, whatever it holds.
std::string shellWord(const std::string& text) {
    // A single quote closes the quoting, is added escaped and reopens it, so it's becomes
    // 'it'\''s'.
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

#ifndef _WIN32
// Runs the host's write in a child process restricted first; the parent sees its outcome.
void writeInChild(SystemHost& host, const std::function<void()>& restriction,
                  const std::string& path, const std::string& bytes) {
    // The pipe carries the error text from child to parent, and the exit status tells which kind
    // of error it was.
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("no pipe for the restricted write");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Exit code 0 means success, 1 a FileWriteError, and 2 any other exception.
        int code = 0;
        std::string error;
        try {
            restriction();
            // SystemHost:: is named so the call does not dispatch back to
            // RecordingHost::writeFile, which would record again and fork another child.
            host.SystemHost::writeFile(path, bytes);
        } catch (const FileWriteError& failure) {
            code = 1;
            error = failure.what();
        } catch (const std::exception& failure) {
            code = 2;
            error = failure.what();
        }
        for (std::size_t sent = 0; sent < error.size();) {
            const ssize_t n = ::write(channel[1], error.data() + sent, error.size() - sent);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(code);
    }
    ::close(channel[1]);
    std::string error;
    char buffer[512];
    // The parent has closed its own copy of the write end, so this read ends when the child exits.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        error.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A status of 1 is raised again as FileWriteError with the child's message. A status of 2, or
    // a child ended by a signal, becomes a runtime_error.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) {
        throw FileWriteError(error);
    }
    throw std::runtime_error("the restricted write failed otherwise: " + error);
}
#endif

}  // namespace

std::string RecordingHost::userFolder() const {
    // userFolderValue starts as an empty string, so the host reports an empty folder until a test
    // sets a value or nullopt.
    return userFolderValue ? *userFolderValue : SystemHost::userFolder();
}

std::string RecordingHost::searchPath() const {
    return searchPathValue ? *searchPathValue : SystemHost::searchPath();
}

void RecordingHost::setAttributes(const std::string& path, FileAttributes attributes) {
    calls.emplace_back(attributes == FileAttributes::Normal ? "normal" : "hidden");
    SystemHost::setAttributes(path, attributes);
}

void RecordingHost::writeFile(const std::string& path, const std::string& bytes) {
    // The call is recorded before the write, so a write that fails still appears in calls.
    calls.emplace_back("write");
#ifndef _WIN32
    if (writeRestriction) {
        writeInChild(*this, writeRestriction, path, bytes);
        return;
    }
#endif
    SystemHost::writeFile(path, bytes);
}

void RecordingHost::launch(const std::string& path, ShowCommand show) {
    calls.emplace_back("launch");
    launches.push_back({path, show});
    if (mode == LaunchMode::RunHere) {
        // Waits for the batch to finish and discards its output and status. With a working folder,
        // a failed cd skips the batch.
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
    // Any occurrence of the chosen text refuses the whole text; an empty one refuses nothing.
    if (!unrepresentable.empty() && utf8.find(unrepresentable) != std::string_view::npos) {
        return std::nullopt;
    }
    return SystemHost::toBatchCodePage(utf8);
}

#ifndef _WIN32
std::function<void()> fileSizeLimit(std::size_t bytes) {
    return [bytes] {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are set, so the child cannot raise the limit again.
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            throw std::runtime_error("cannot limit the file size");
        }
    };
}

void giveUpPrivileges() {
    constexpr uid_t kNobody = 65534;
    // The group is changed before the user, because once setuid has given up root, setgid would be
    // refused. A run that is not root changes nothing.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        throw std::runtime_error("cannot give up root");
    }
}
#endif

}  // namespace korvalen::test
