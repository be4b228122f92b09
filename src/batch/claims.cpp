/*
 * Keeps a runner's line from working on files another runner's line holds, using flock on files in
 * a private lock folder, and keeps a per-batch journal file. FileClaims::take turns each path into
 * identity keys through identityKeys, which asks CaseFolding once per folder and caches the
 * folder's answer in FolderKeys. It then takes a shared "all" Lock and one exclusive Lock per key,
 * or for very many files only an exclusive "all" Lock. Each Lock owns an open descriptor, and an
 * exclusive Lock removes its file when let go. The Journal lives under the XDG state folder, is
 * read and emptied by readAndClear, appended to by write, and removed by close.
 */
#include "claims.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "journal.h"

namespace korvalen::batch {
namespace {

// Beyond so many identities a line takes the lock that excludes every other runner's line
// instead of one lock each: a lock is an open file.
constexpr std::size_t kMostKeys = 64;

// A folder of the user's alone: made when missing, and not a link.
bool ownedPrivateFolder(const std::string& path) {
    ::mkdir(path.c_str(), 0700);
    // mkdir's result is ignored: whatever now stands at the path is accepted only if lstat shows a
    // directory rather than a link, owned by the effective user, with no group or other permission
    // bits.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// "a/b/c" gives "a/b", "x" gives ".", "/x" gives "/".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "a/b/c" gives "c"; a path ending in a slash gives an empty name.
std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes one code point as one to four UTF-8 bytes; 0xE9 becomes C3 A9.
void appendUtf8(std::string& text, std::uint32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::optional<std::string> lockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/') {
        struct stat info {};
        // The runtime folder is used only when it is a directory of the effective user that
        // neither group nor others may write.
        if (::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 022) == 0) {
            const std::string folder = std::string(runtime) + "/korvalen";
            if (ownedPrivateFolder(folder)) {
                return folder;
            }
        }
    }
    // The fallback is one folder per user ID; ownedPrivateFolder refuses it when another user or a
    // link holds the name.
    const std::string folder = "/tmp/korvalen-" + std::to_string(::geteuid());
    if (ownedPrivateFolder(folder)) {
        return folder;
    }
    return std::nullopt;
}

bool CaseFolding::folds(const std::string& folder, dev_t device, ino_t inode) {
    // The entry starts as true, so a folder whose probe cannot be made stays counted as folding,
    // and any later call for the same device and inode returns the stored answer.
    const auto [found, added] = known_.emplace(std::pair{device, inode}, true);
    if (!added) {
        return found->second;
    }
    // The process ID and a growing counter keep probe names distinct between processes and between
    // folders.
    static unsigned counter = 0;
    const std::string stem =
        folder + "/.korvalen-case-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const std::string upper = stem + "-Ab";
    const int fd =
        ::open(upper.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The folder cannot be probed, for example when it is read-only.
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    // The name is this process's own: found under the other spelling, it is the same file
    // (a FUSE file system may give each spelling an inode of its own).
    struct stat other {};
    // The same test decides the answer stored for this folder.
    found->second = ::lstat((stem + "-aB").c_str(), &other) == 0;
    ::unlink(upper.c_str());
    return found->second;
}

std::string CaseFolding::folded(std::string_view name) {
    // Made once; when the locale cannot be made, letters beyond ASCII stay unchanged.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    std::string text;
    text.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The top bits of the lead byte give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is
        // 3, 11110xxx is 4, and continuation bytes or F8 and above give 0.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // A sequence that runs past the end of the name is not whole.
        bool whole = length > 0 && at + length <= name.size();
        // 0x7F >> length keeps the lead's payload bits: 0x1F for 2, 0x0F for 3, 0x07 for 4.
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[at + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!whole) {
            // A byte that starts no character stays as it is.
            text += name[at];
            ++at;
            continue;
        }
        if (c < 0x80) {
            // ASCII is lowered by hand: 'A' (0x41) becomes 'a' (0x61).
            c = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        } else if (utf8 != locale_t{}) {
            c = static_cast<std::uint32_t>(::towlower_l(static_cast<wint_t>(c), utf8));
        }
        appendUtf8(text, c);
        at += length;
    }
    return text;
}

std::vector<std::string> identityKeys(const std::string& path, CaseFolding& folding,
                                      FolderKeys& folders) {
    std::vector<std::string> keys;
    const std::string folder = folderOf(path);
    // Only a folder met for the first time is stat'ed; one that is missing or not a directory
    // keeps an empty key start.
    const auto [found, added] = folders.emplace(folder, std::pair<std::string, bool>());
    struct stat info {};
    if (added && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        found->second = {
            "name " + std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " ",
            folding.folds(folder, info.st_dev, info.st_ino)};
    }
    const auto& [start, folds] = found->second;
    if (start.empty()) {
        // Without a folder identity the path text itself is the key.
        keys.push_back("path " + path);
    } else {
        const std::string name = nameOf(path);
        // For example "name 2049 1234 readme.txt", with the name lowered where the folder folds
        // case.
        keys.push_back(start + (folds ? CaseFolding::folded(name) : name));
    }
    if (::stat(path.c_str(), &info) == 0) {
        // A second key from the file's own inode makes two different paths to one existing file,
        // hard links included, meet.
        keys.push_back("inode " + std::to_string(info.st_dev) + " " + std::to_string(info.st_ino));
    }
    return keys;
}

Lock& Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        // Lets go of any lock this object held before taking over the other's.
        release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

bool Lock::take(const std::string& kind, std::string_view key, bool shared) {
    // A Lock holds at most one file at a time.
    release();
    shared_ = shared;
    // The lock folder is looked up once per process.
    static const std::optional<std::string> folder = lockFolder();
    if (!folder) {
        // With no lock folder the lock counts as taken though nothing is held, and the runner goes
        // on as if alone.
        return true;
    }
    // The file name comes from the kind and the hash of kind and key, so the key's own text never
    // appears in a path.
    const std::string path = *folder + "/" + kind + "-" + hexHash(kind, key);
    // The file may be let go and removed by its holder between our opening and locking it:
    // then another is made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            return true;
        }
        // LOCK_NB makes the call fail rather than wait; EWOULDBLOCK means another holds it, and
        // any other failure counts as taken.
        if (::flock(fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                return false;
            }
            return true;
        }
        struct stat held {};
        struct stat named {};
        // The exclusive holder unlinks the file when it lets go, so a lock won on a file no longer
        // at the path would exclude no one who opens the path afresh; only a match of device and
        // inode is kept.
        if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            fd_ = fd;
            path_ = path;
            return true;
        }
        ::close(fd);
    }
    // After 100 mismatches the lock counts as taken without holding a file.
    return true;
}

void Lock::release() {
    if (fd_ >= 0) {
        // A shared lock's file may be held by others, who must keep meeting newcomers on it.
        if (!shared_) {
            ::unlink(path_.c_str());
        }
        ::close(fd_);
        fd_ = -1;
    }
}

Journal::Journal(std::string_view batch, const std::string& folder) {
    std::string base;
    // The state base is $XDG_STATE_HOME when absolute, else $HOME/.local/state; with neither, no
    // journal file is opened.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.local/state";
        ::mkdir((std::string(home) + "/.local").c_str(), 0700);
    } else {
        return;
    }
    ::mkdir(base.c_str(), 0700);
    const std::string own = base + "/korvalen";
    if (!ownedPrivateFolder(own)) {
        return;
    }
    // One journal per batch and folder pair, named by their hash.
    path_ = own + "/journal-" + hexHash(batch, folder);
    // O_APPEND puts every write at the end, also after readAndClear has emptied the file.
    fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

Journal::~Journal() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string Journal::readAndClear() {
    std::string text;
    if (fd_ < 0) {
        return text;
    }
    char buffer[65536];
    // pread at the count read so far takes the whole file from offset 0 without moving the
    // descriptor's position.
    for (ssize_t n;
         (n = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // The file is emptied whether or not reading reached its end.
    [[maybe_unused]] const int truncated = ::ftruncate(fd_, 0);
    return text;
}

bool Journal::stillThere(const std::string& file) {
    struct stat info {};
    // Only a regular file counts, not a link to one.
    return ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void Journal::write(const std::string& record) {
    if (fd_ >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd_, record.data(), record.size());
    }
}

void Journal::close() {
    if (fd_ >= 0) {
        ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
}

std::optional<std::string> FileClaims::take(const std::vector<std::string>& files,
                                            CaseFolding& folding) {
    // Any locks from an earlier call are let go first.
    release();
    std::vector<std::pair<std::string, const std::string*>> keys;
    // Each file has a key at least: the keys of very many need not be known.
    if (files.size() <= kMostKeys) {
        std::set<std::string> seen;
        FolderKeys folders;
        for (const std::string& file : files) {
            for (std::string& key : identityKeys(file, folding, folders)) {
                // A key met twice, as when two paths name one file, is locked once and reported
                // under the first file that gave it.
                if (seen.insert(key).second) {
                    keys.emplace_back(std::move(key), &file);
                }
            }
        }
    }
    // A line is many when it has over 64 files or its keys number over 64.
    const bool many = files.size() > kMostKeys || keys.size() > kMostKeys;
    Lock all;
    // Ordinary lines share the "all" lock and so run together, while a many line takes it
    // exclusively, excluding every other line and being excluded by any. When it is held, the
    // first file is returned, or an empty string for no files.
    if (!all.take("all", "", !many)) {
        return files.empty() ? std::string() : files.front();
    }
    locks_.push_back(std::move(all));
    if (many) {
        // A many line holds the exclusive "all" lock alone.
        return std::nullopt;
    }
    for (const auto& [key, file] : keys) {
        Lock lock;
        if (!lock.take("file", key)) {
            // Lets go of every lock taken so far, the "all" lock included, before naming the held
            // file.
            release();
            return *file;
        }
        locks_.push_back(std::move(lock));
    }
    return std::nullopt;
}

std::vector<int> FileClaims::fds() const {
    std::vector<int> fds;
    for (const Lock& lock : locks_) {
        // Locks that count as taken without a file have descriptor -1 and are left out.
        if (lock.fd() >= 0) {
            fds.push_back(lock.fd());
        }
    }
    return fds;
}

}  // namespace korvalen::batch
