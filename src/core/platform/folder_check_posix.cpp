/*
 * Decides whether a path belongs to the user alone by walking it from the root one component at a
 * time, opening each step by descriptor without following links. checkOwnPath stats the path and
 * resolves the home; then a Walk holds the open folder and the path it reached. The walk resolves
 * "..", puts each link's target in front of the components still to walk, judges every folder
 * passed through onTheWay, and judges the last component through itself. The first fault ends the
 * walk. Whether the current folder is sticky and shared carries over to judge a link found in it.
 */
#include "platform/folder_check_posix.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>

namespace korvalen {
namespace {

// As many links as the kernel follows in one path.
constexpr int kLinkLimit = 40;

// The group and others write bits; either one makes a folder shared.
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

// A descriptor that closes itself.
class Handle {
  public:
    explicit Handle(int fd = -1) : fd_(fd) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    // Swapping hands the old descriptor to other, whose destructor closes it.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Handle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// Falls back to the numeric uid when getpwuid finds no entry.
std::string ownerName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? entry->pw_name : std::to_string(uid);
}

FolderCheck fault(FolderFault what, std::string at) {
    FolderCheck check;
    check.fault = what;
    check.at = std::move(at);
    return check;
}

FolderCheck unreadable(std::string at, int error) {
    FolderCheck check = fault(FolderFault::Unreadable, std::move(at));
    check.reason = std::strerror(error);
    return check;
}

FolderCheck otherOwner(std::string at, uid_t owner) {
    FolderCheck check = fault(FolderFault::OtherOwner, std::move(at));
    check.owner = ownerName(owner);
    return check;
}

FolderCheck othersMayWrite(std::string at, mode_t mode) {
    FolderCheck check = fault(FolderFault::OthersMayWrite, std::move(at));
    // Keeps the permission bits with setuid, setgid and sticky, so 041777 becomes 01777.
    check.mode = mode & 07777;
    return check;
}

// The parts of a path between its separators, without the empty ones and ".".
void pushParts(std::deque<std::string>& parts, std::string_view path) {
    // Parts are gathered apart and then inserted before what is still to be walked, so a link's
    // target is walked in place of the link: remaining [c] and target "x/../y" give [x, .., y, c].
    std::deque<std::string> ahead;
    while (!path.empty()) {
        const auto end = path.find('/');
        const std::string_view part = path.substr(0, end);
        if (!part.empty() && part != ".") {
            ahead.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            break;
        }
        path.remove_prefix(end + 1);
    }
    parts.insert(parts.begin(), ahead.begin(), ahead.end());
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string parentOf(const std::string& folder) {
    const auto last = folder.rfind('/');
    // The root and a name without a slash both have "/" as parent: "/home/u" gives "/home", and
    // "/home" gives "/".
    return last == 0 || last == std::string::npos ? "/" : folder.substr(0, last);
}

class Walk {
  public:
    Walk(PathKind kind, std::string realHome, uid_t user)
        : kind_(kind), home_(std::move(realHome)), user_(user) {}

    FolderCheck run(const std::string& path) {
        std::deque<std::string> parts;
        pushParts(parts, path);
        if (FolderCheck check = enter(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), "/");
            !check.ok()) {
            return check;
        }
        int links = 0;
        while (!parts.empty()) {
            const std::string part = std::move(parts.front());
            parts.pop_front();
            // ".." opens the parent of the folder actually held, so after a link it leads above
            // the link's target, not above the link.
            if (part == "..") {
                if (FolderCheck check =
                        enter(::openat(folder_.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC),
                              parentOf(where_));
                    !check.ok()) {
                    return check;
                }
                continue;
            }
            const std::string next = joined(where_, part);
            // O_PATH with O_NOFOLLOW opens a link itself, so the step is judged before anything it
            // points at.
            Handle step(::openat(folder_.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            struct stat info {};
            if (step.get() < 0) {
                // ENOENT reports Missing at the component's full path; any other failure is
                // Unreadable with the system's reason.
                return errno == ENOENT ? fault(FolderFault::Missing, next)
                                       : unreadable(next, errno);
            }
            if (::fstat(step.get(), &info) != 0) {
                return unreadable(next, errno);
            }
            if (S_ISLNK(info.st_mode)) {
                // Counts every link met in the whole walk; the 41st ends it with ELOOP.
                if (++links > kLinkLimit) {
                    return unreadable(next, ELOOP);
                }
                // Whoever may replace a link in a shared folder decides where it leads.
                if (info.st_uid != user_ && info.st_uid != 0 && othersMayWriteWhere_) {
                    return otherOwner(next, info.st_uid);
                }
                std::string target(PATH_MAX, '\0');
                // An empty name reads the link that step holds. A relative target then resolves
                // from folder_, which still holds the link's folder; an absolute target restarts
                // at the root.
                const ssize_t length = ::readlinkat(step.get(), "", target.data(), target.size());
                if (length < 0) {
                    return unreadable(next, errno);
                }
                target.resize(static_cast<std::size_t>(length));
                pushParts(parts, target);
                if (target.starts_with('/')) {
                    if (FolderCheck check =
                            enter(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), "/");
                        !check.ok()) {
                        return check;
                    }
                }
                continue;
            }
            // An empty queue after the pop means this is the last component; a trailing link never
            // gets here, because its target's parts were just queued.
            if (parts.empty() && kind_ != PathKind::Above) {
                return itself(next, info);
            }
            if (FolderCheck check = onTheWay(next, info); !check.ok()) {
                return check;
            }
            folder_ = std::move(step);
            where_ = next;
        }
        // The path ended in "..": the folder it leads to is the path itself.
        struct stat info {};
        // With kind Above, the final folder has already passed as a folder on the way.
        if (kind_ == PathKind::Above) {
            return {};
        }
        if (::fstat(folder_.get(), &info) != 0) {
            return unreadable(where_, errno);
        }
        return itself(where_, info);
    }

  private:
    // Stands in the folder just opened, once it passes as a folder on the way.
    FolderCheck enter(int fd, std::string where) {
        // The descriptor is owned here at once, so it is closed on every failing return.
        Handle folder(fd);
        struct stat info {};
        if (folder.get() < 0 || ::fstat(folder.get(), &info) != 0) {
            return unreadable(where, errno);
        }
        if (FolderCheck check = onTheWay(where, info); !check.ok()) {
            return check;
        }
        folder_ = std::move(folder);
        where_ = std::move(where);
        return {};
    }

    bool inHome(const std::string& folder) const {
        // The character after the home prefix must be a separator: with home "/home/a",
        // "/home/a/x" is inside, but "/home/ab" is not.
        return !home_.empty() &&
               (folder == home_ || (folder.starts_with(home_) && folder[home_.size()] == '/'));
    }

    // A folder passed on the way, or the folder above one to be made.
    FolderCheck onTheWay(const std::string& at, const struct stat& info) {
        if (!S_ISDIR(info.st_mode)) {
            return fault(FolderFault::NotAFolder, at);
        }
        const bool home = inHome(at);
        // Inside the home only the user may own a folder; outside it, root may too.
        if (info.st_uid != user_ && (home || info.st_uid != 0)) {
            return otherOwner(at, info.st_uid);
        }
        const bool shared = (info.st_mode & kOthersWrite) != 0;
        // A shared folder passes only outside the home and only when sticky, as a root-owned /tmp
        // with mode 1777 does.
        if (shared && (home || (info.st_mode & S_ISVTX) == 0)) {
            return othersMayWrite(at, info.st_mode);
        }
        // Kept for the next step, where a link found in this folder is checked against it.
        othersMayWriteWhere_ = shared;
        return {};
    }

    // The path itself: a folder of the user's, or a program of the user's or root's.
    FolderCheck itself(const std::string& at, const struct stat& info) const {
        // Folder needs a directory; for Program, anything but a regular file is reported as
        // Missing.
        if (kind_ == PathKind::Folder && !S_ISDIR(info.st_mode)) {
            return fault(FolderFault::NotAFolder, at);
        }
        if (kind_ == PathKind::Program && !S_ISREG(info.st_mode)) {
            return fault(FolderFault::Missing, at);
        }
        // A folder must be the user's own; a program may also belong to root.
        if (info.st_uid != user_ && (kind_ == PathKind::Folder || info.st_uid != 0)) {
            return otherOwner(at, info.st_uid);
        }
        // Either write bit fails the path itself, sticky or not, inside the home or outside.
        if ((info.st_mode & kOthersWrite) != 0) {
            return othersMayWrite(at, info.st_mode);
        }
        return {};
    }

    PathKind kind_;
    std::string home_;
    uid_t user_;
    // The folder the walk stands in, as opened and as reached with links followed, and
    // whether others may add to it (a sticky shared folder).
    Handle folder_;
    std::string where_;
    bool othersMayWriteWhere_ = false;
};

}  // namespace

FolderCheck checkOwnPath(const std::string& path, PathKind kind, const std::string& home,
                         uid_t user) {
    struct stat info {};
    // stat follows links, so a dangling link or a missing target is reported as Missing for the
    // whole path before any walk.
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? fault(FolderFault::Missing, path) : unreadable(path, errno);
    }
    std::string realHome;
    // The home is compared in resolved form because where_ is reached with links followed; a home
    // that cannot be resolved counts as none.
    if (char* real = ::realpath(home.c_str(), nullptr); real != nullptr) {
        realHome = real;
        std::free(real);
    }
    if (realHome == "/") {
        realHome.clear();
    }
    return Walk(kind, realHome, user).run(path);
}

}  // namespace korvalen
