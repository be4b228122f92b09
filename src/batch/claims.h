#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvalen::batch {

// The user's own folder for the runner's locks: korvalen in $XDG_RUNTIME_DIR, else
// /tmp/korvalen-UID; made when missing and taken only when it is a real folder of the user's
// that no one else may write. nullopt when there is none such.
std::optional<std::string> lockFolder();

// Whether a folder folds the case of names, as FAT and exFAT do, and how.
class CaseFolding {
  public:
    // Whether names in the folder (known by device and inode) may differ in case only and be
    // one file: the folder is asked once, by making a name in it and looking for it spelt in
    // the other case. A folder that cannot be asked counts as folding.
    bool folds(const std::string& folder, dev_t device, ino_t inode);

    // The name in lower case, letters beyond ASCII too, as a folding file system compares it.
    static std::string folded(std::string_view name);

  private:
    std::map<std::pair<dev_t, ino_t>, bool> known_;
};

// What identityKeys learnt of each folder, so that it asks once for the files of one folder:
// the start of the key of a name in it, and whether it folds case; empty for a folder that is
// missing.
using FolderKeys = std::unordered_map<std::string, std::pair<std::string, bool>>;

// The keys under which a file is one and the same however it is named: its folder's device
// and inode with its name (folded where that folder folds case), and for a file that exists
// its own device and inode. A name whose folder is missing is its path.
std::vector<std::string> identityKeys(const std::string& path, CaseFolding& folding,
                                      FolderKeys& folders);

// An advisory lock held by this process, in the lock folder, under a name made from a key;
// several runners taking one key exclude each other. The lock file goes when it is let go.
class Lock {
  public:
    Lock() = default;
    ~Lock() { release(); }
    Lock(Lock&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)),
          path_(std::move(other.path_)),
          shared_(other.shared_) {}
    Lock& operator=(Lock&& other) noexcept;

    // Takes the lock without waiting; false when another holds it. A shared lock excludes only
    // an exclusive one, and its file stays when it is let go. With no lock folder every lock
    // is taken.
    bool take(const std::string& kind, std::string_view key, bool shared = false);
    void release();
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
    std::string path_;
    bool shared_ = false;
};

// What a line holds against other runners' lines: a lock for each identity of its files, or
// for a line of very many files, one lock that excludes every other runner's line.
class FileClaims {
  public:
    // Takes a lock on each of the files' identities; when another runner holds one, lets go of
    // all and returns the file that is held.
    std::optional<std::string> take(const std::vector<std::string>& files, CaseFolding& folding);
    void release() { locks_.clear(); }
    // The open descriptors that hold the locks.
    std::vector<int> fds() const;

  private:
    std::vector<Lock> locks_;
};

}  // namespace korvalen::batch
