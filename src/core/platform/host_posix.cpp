#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/host.h"

namespace korvalen {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

std::string findInPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) {
            std::string candidate(folder);
            candidate += '/';
            candidate += name;
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            return {};
        }
        rest.remove_prefix(colon + 1);
    }
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Starts the command in a new session and does not wait for it: the intermediate child
// exits at once, so the program leaves no zombie behind.
void spawnDetached(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return;
    }
    if (child == 0) {
        ::setsid();
        if (::fork() == 0) {
            const int devNull = ::open("/dev/null", O_RDONLY);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
            }
            ::close_range(3, ~0U, 0);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::string executablePath() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) {
        return {};
    }
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

bool SystemHost::fileExists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void SystemHost::setAttributes(const std::string& path, FileAttributes attributes) {
    if (attributes == FileAttributes::Hidden) {
        return;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        ::chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
}

void SystemHost::writeFile(const std::string& path, const std::string& bytes) {
    // Written beside the target and renamed over it: a batch that still runs keeps reading
    // the old file, and a failed write leaves the old file whole.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    const auto fail = [&](int error) {
        throw FileWriteError("Cannot create file \"" + path + "\". " + systemReason(error));
    };
    if (fd < 0) {
        fail(errno);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.c_str());
            fail(error);
        }
        written += static_cast<std::size_t>(n);
    }
    // The data reach the disk before the name does: a full disk or a failing device shows
    // here, not after the old file is gone.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(error);
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(error);
    }
}

std::optional<std::string> SystemHost::toBatchCodePage(std::string_view utf8) const {
    return std::string(utf8);
}

void SystemHost::launch(const std::string& path, ShowCommand show) {
    spawnDetached(posixLaunchCommand(path, show, hasDisplay(), findInPath));
}

}  // namespace korvalen
