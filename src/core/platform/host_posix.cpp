#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "lang/catalog.h"
#include "platform/folder_check_posix.h"
#include "platform/host.h"
#include "platform/places.h"

namespace korvalen {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// The PATH as a shell would search it; a system's usual folders when it is unset.
std::string pathVariable() {
    const char* path = std::getenv("PATH");
    return path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isRunnableFile(const std::string& path) {
    return isRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

std::string findInPath(std::string_view name) {
    return findOnPath(name, pathVariable(), isRunnableFile);
}

// Makes the folder (ending in a separator) and every missing folder above it, each open to
// its owner only, as the XDG rules ask. Returns 0, or the system's error.
int makeFolders(const std::string& folder) {
    for (auto end = folder.find('/', 1); end != std::string::npos;
         end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        struct stat info {};
        if (::stat(part.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                return ENOTDIR;
            }
            continue;
        }
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

// The user's home: HOME when it is absolute, else the one the system's user list gives.
std::string homeFolder() {
    const char* variable = std::getenv("HOME");
    std::string home = variable != nullptr ? variable : "";
    if (home.empty() || home.front() != '/') {
        if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr) {
            home = entry->pw_dir;
        }
    }
    return home;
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
    return isRegularFile(path);
}

bool SystemHost::isRunnable(const std::string& path) const {
    return isRunnableFile(path);
}

std::string SystemHost::userFolder() const {
    const char* data = std::getenv("XDG_DATA_HOME");
    return userDataFolder(data != nullptr ? data : "", homeFolder());
}

std::string SystemHost::searchPath() const {
    return pathVariable();
}

std::string SystemHost::batchFolder() {
    const bool forTheSystem = isRegularFile(programFolder_ + std::string(kSystemInstallMarker));
    if (!forTheSystem && ::access(programFolder_.c_str(), W_OK) == 0) {
        return programFolder_;
    }
    const std::string folder = userFolder();
    if (folder.empty()) {
        if (forTheSystem) {
            throw UnsafeFolderError(std::string(lang::translate(
                N_("ホームフォルダがわからず、バッチファイルを書くフォルダがないため、"
                   "変換を中止しました。"))));
        }
        // No home to go to: the write in the program folder fails, naming the file.
        return programFolder_;
    }
    const std::string named = folder.substr(0, folder.size() - 1);
    // Nothing is made in a place that is not the user's alone: the deepest folder there is
    // is judged first.
    std::string existing = named;
    for (struct stat info{}; ::stat(existing.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);) {
        existing = existing.substr(0, std::max<std::size_t>(existing.rfind('/'), 1));
    }
    // Nor in the system's folders or the program's prefix, where a HOME of root's may lead.
    const std::string prefix = forTheSystem ? installPrefix(programFolder_) : std::string();
    const auto refuseSystemPlace = [&](const std::string& path) {
        char* real = ::realpath(path.c_str(), nullptr);
        if (real == nullptr) {
            return;
        }
        const std::string resolved = real;
        std::free(real);
        char* realPrefix = prefix.empty() ? nullptr : ::realpath(prefix.c_str(), nullptr);
        const std::string resolvedPrefix = realPrefix != nullptr ? realPrefix : prefix;
        std::free(realPrefix);
        if (isSystemPlace(resolved, resolvedPrefix)) {
            FolderCheck check;
            check.fault = FolderFault::SystemFolder;
            check.at = resolved;
            throw UnsafeFolderError(batchFolderRefusal(named, check));
        }
    };
    refuseSystemPlace(existing);
    if (existing != named) {
        if (const FolderCheck above = checkUserPath(existing, PathKind::Above); !above.ok()) {
            throw UnsafeFolderError(batchFolderRefusal(named, above));
        }
    }
    if (const int error = makeFolders(folder); error != 0) {
        throw FileWriteError("Cannot create folder \"" + named + "\". " + systemReason(error));
    }
    refuseSystemPlace(named);
    if (const FolderCheck check = checkUserPath(named, PathKind::Folder); !check.ok()) {
        throw UnsafeFolderError(batchFolderRefusal(named, check));
    }
    return folder;
}

FolderCheck SystemHost::checkUserPath(const std::string& path, PathKind kind) const {
    return checkOwnPath(path, kind, homeFolder(), ::geteuid());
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
    // The runner beside the program; without it the shell runs the batch as before.
    std::string runner = programFolder_ + std::string(kRunnerName);
    if (::access(runner.c_str(), X_OK) != 0) {
        runner.clear();
    }
    spawnDetached(posixLaunchCommand(path, runner, show, hasDisplay(), findInPath));
}

}  // namespace korvalen
