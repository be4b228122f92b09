/*
 * Tracks, on POSIX, the files that a line of the batch may make or change, so that a failed line
 * can have its new files removed and its changed ones reported. ExistedBefore collects every name
 * found in the folders of a set of named files. For each line, LineFiles notes each named file,
 * its link target, a .wvc companion and the first free temporary name. For those that exist it
 * keeps their stat data and, for regular files, an inotify watch through the shared WriteWatch;
 * for those that do not, it holds an open descriptor of their folder. takeBack reads the watch
 * events, removes new files through the held folders, reports changed ones, and then releases the
 * watches and folders.
 */
#include "line_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include "batch_file.h"
#include "lang/catalog.h"

namespace korvalen::batch {
namespace {

// How far the numbered temporary names (x.tmp1.wv, x.tmp2.wv, …) are looked for.
constexpr int kMostTemporaryNames = 100;

std::string folderOf(const std::string& path) {
    // A bare name lies in the current folder and a name at the root in /: "a.wv" gives ".",
    // "/a.wv" gives "/", and "x/y/a.wv" gives "x/y".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string joined(const std::string& folder, const char* name) {
    std::string path = folder;
    // The root already ends in a slash, so none is added: "/" and "a" give "/a".
    if (path != "/") {
        path += '/';
    }
    return path.append(name);
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file is another, or its content or its times changed.
bool changed(const struct stat& was, const struct stat& now) {
    // Any difference in device, inode, size, modification time or status-change time counts, so a
    // file renamed over the old one shows as changed.
    return was.st_dev != now.st_dev || was.st_ino != now.st_ino || was.st_size != now.st_size ||
           !sameTime(was.st_mtim, now.st_mtim) || !sameTime(was.st_ctim, now.st_ctim);
}

}  // namespace

// A failed inotify_init1 leaves fd_ negative; add() then returns -1 and read() does nothing, so
// written() reports no file as written.
WriteWatch::WriteWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

WriteWatch::~WriteWatch() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int WriteWatch::add(const std::string& path) {
    if (fd_ < 0) {
        return -1;
    }
    // Catches both writes in progress and a close after writing.
    const int watch = ::inotify_add_watch(fd_, path.c_str(), IN_MODIFY | IN_CLOSE_WRITE);
    if (watch < 0) {
        return -1;
    }
    // Two names of one file share the watch; it counts as written from its first adding.
    if (watches_[watch]++ == 0) {
        written_.erase(watch);
    }
    return watch;
}

void WriteWatch::remove(int watch) {
    const auto found = watches_.find(watch);
    if (found == watches_.end()) {
        return;
    }
    // The watch leaves inotify only when the last name that added it removes it.
    if (--found->second == 0) {
        watches_.erase(found);
        // Fails harmlessly for a file that is gone, whose watch went with it.
        ::inotify_rm_watch(fd_, watch);
        written_.erase(watch);
    }
}

void WriteWatch::read() {
    if (fd_ < 0) {
        return;
    }
    alignas(inotify_event) char buffer[8192];
    // The descriptor is non-blocking, so the loop ends when read finds no more events queued.
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            inotify_event event{};
            // Each event is copied out rather than cast, because events after the first start
            // wherever the previous name ended.
            std::memcpy(&event, buffer + at, sizeof event);
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                // Events were lost: every file watched may have been written.
                for (const auto& [watch, names] : watches_) {
                    written_.insert(watch);
                }
            } else if ((event.mask & (IN_MODIFY | IN_CLOSE_WRITE)) != 0) {
                written_.insert(event.wd);
            }
            // Each event is followed by len bytes of name, and the next event starts after them.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
}

bool WriteWatch::written(int watch) const {
    // A file with no watch holds -1, which never counts as written.
    return watch >= 0 && written_.contains(watch);
}

ExistedBefore::ExistedBefore(const std::vector<std::vector<std::string>>& namedFiles) {
    std::set<std::string> folders;
    for (const std::vector<std::string>& files : namedFiles) {
        for (const std::string& file : files) {
            struct stat info {};
            // lstat does not follow links, so a link counts as existing even when its target does
            // not.
            const bool exists = ::lstat(file.c_str(), &info) == 0;
            if (exists) {
                names_.insert(file);
            }
            folders.insert(folderOf(file));
            // For a link, the target also counts as existing, and the target's folder is read as
            // well.
            if (exists && S_ISLNK(info.st_mode)) {
                const std::string target = followLinks(file);
                if (::lstat(target.c_str(), &info) == 0) {
                    names_.insert(target);
                }
                folders.insert(folderOf(target));
            }
        }
    }
    // Each folder is read once: the names an encoder writes beside a file are in it too.
    for (const std::string& folder : folders) {
        DIR* entries = ::opendir(folder.c_str());
        if (entries == nullptr) {
            continue;
        }
        while (const dirent* entry = ::readdir(entries)) {
            // Every entry, . and .. included, goes in as folder/name, spelled as the folder was
            // given.
            names_.insert(joined(folder, entry->d_name));
        }
        ::closedir(entries);
    }
}

LineFiles::Folder::~Folder() {
    ::close(fd);
}

LineFiles::LineFiles(const std::vector<std::string>& files, WriteWatch& watch,
                     const std::function<bool()>& interrupted) {
    std::size_t count = 0;
    for (const std::string& file : files) {
        // Every 256th file asks interrupted(); when it answers yes, the remaining files are not
        // noted and complete_ is false.
        if (interrupted && ++count % 256 == 0 && interrupted()) {
            complete_ = false;
            return;
        }
        // The name is noted as given, and when it is a link its target is noted too; for a plain
        // file the second note() finds the name already noted and adds nothing.
        const std::string target =
            note(file, false, watch) == Noted::NoLink ? file : followLinks(file);
        note(target, false, watch);
        const std::size_t slash = target.find_last_of('/');
        const std::size_t dot = target.find_last_of('.');
        // A name with no dot in its last part, or only a leading dot as in dir/.hidden, gets no
        // companion or temporary names.
        if (dot == std::string::npos || (slash != std::string::npos && dot <= slash + 1)) {
            continue;
        }
        const std::string stem = target.substr(0, dot);
        const std::string extension = target.substr(dot);
        std::vector<std::string> extensions{extension};
        // A .wv file has its .wvc noted as beside: it is never watched nor reported as incomplete,
        // but it is removed if new.
        if (extension == ".wv") {
            note(stem + ".wvc", true, watch);
            extensions.emplace_back(".wvc");
        }
        // An encoder that overwrites a file writes it under the first of these names that is
        // free, and renames it at the end.
        for (const std::string& each : extensions) {
            for (int k = 0; k < kMostTemporaryNames; ++k) {
                // For stem x and .wv the names tried are x.tmp.wv, x.tmp1.wv and so on up to
                // x.tmp99.wv; the first that is not on disk is noted, and the search stops there.
                const std::string name =
                    stem + ".tmp" + (k == 0 ? std::string() : std::to_string(k)) + each;
                struct stat info {};
                if (::lstat(name.c_str(), &info) != 0) {
                    note(name, true, watch);
                    break;
                }
            }
        }
    }
}

std::shared_ptr<LineFiles::Folder> LineFiles::hold(const std::string& folder) {
    // Each folder is opened once per LineFiles and later calls share the same Folder; a folder
    // that could not be opened stays null in the map and is not tried again.
    const auto [found, added] = folders_.emplace(folder, nullptr);
    if (added) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            found->second = std::make_shared<Folder>(fd);
        }
    }
    return found->second;
}

LineFiles::Noted LineFiles::note(const std::string& path, bool beside, WriteWatch& watch) {
    // A path noted before returns Before and adds no second entry.
    if (!noted_.insert(path).second) {
        return Noted::Before;
    }
    File file;
    file.path = path;
    file.beside = beside;
    struct stat link {};
    file.existed = ::lstat(path.c_str(), &link) == 0;
    const bool isLink = file.existed && S_ISLNK(link.st_mode);
    // For a link, was comes from stat of the target below; for anything else, from the lstat here.
    if (file.existed && !isLink) {
        file.was = link;
    }
    // Only regular files, reached directly or through a link, are watched, and beside files never
    // are.
    if (file.existed && (!isLink || ::stat(path.c_str(), &file.was) == 0) &&
        S_ISREG(file.was.st_mode) && !beside) {
        file.watch = watch.add(path);
    }
    if (!file.existed) {
        // A file that does not exist yet has its folder held open now, so a later removal acts in
        // this folder and not wherever the path leads by then.
        file.folder = hold(folderOf(path));
    }
    files_.push_back(std::move(file));
    return isLink ? Noted::Link : Noted::NoLink;
}

std::vector<FileNote> LineFiles::takeBack(const ExistedBefore& before, WriteWatch& watch) {
    // Reads the pending events first, so the written marks are current for the checks below.
    watch.read();
    std::vector<FileNote> notes;
    std::vector<std::pair<dev_t, ino_t>> named;
    // A kept file that was written is named once, whatever the names it goes by.
    const auto mayBeIncomplete = [&](const File& file, const struct stat& now) {
        const std::pair<dev_t, ino_t> id{now.st_dev, now.st_ino};
        // Beside files and anything that is not a regular file are never named.
        if (!file.beside && S_ISREG(now.st_mode) &&
            std::find(named.begin(), named.end(), id) == named.end()) {
            named.push_back(id);
            notes.push_back({FileNote::Kind::MayBeIncomplete, file.path, {}});
        }
    };
    for (const File& file : files_) {
        struct stat link {};
        // A file that is gone now needs nothing done.
        if (::lstat(file.path.c_str(), &link) != 0) {
            continue;
        }
        struct stat now = link;
        // Through a link, now holds the target's stat; a target that cannot be reached leaves
        // reached false, and nothing is reported for it.
        const bool reached = !S_ISLNK(link.st_mode) || ::stat(file.path.c_str(), &now) == 0;
        // A file that existed for the line or before the batch is never removed, only reported:
        // one new to the line always counts, and an older one counts when the watch saw a write or
        // its stat data changed.
        if (file.existed || before.contains(file.path)) {
            if (reached && (!file.existed || watch.written(file.watch) ||
                            (S_ISREG(file.was.st_mode) && changed(file.was, now)))) {
                mayBeIncomplete(file, now);
            }
            continue;
        }
        // A folder the line made is never removed.
        if (S_ISDIR(link.st_mode)) {
            continue;
        }
        // Only from the folder the line started in: a folder swapped for a link since then
        // leads elsewhere, to files that are not the line's.
        struct stat held {};
        struct stat folderNow {};
        // With no held folder, the folder was missing or could not be opened when the line
        // started.
        if (!file.folder) {
            notes.push_back(
                {FileNote::Kind::NotRemoved, file.path,
                 std::string(lang::translate("its folder did not exist when the line started"))});
            continue;
        }
        // The held descriptor's device and inode must match those of the folder the path names
        // now.
        if (::fstat(file.folder->fd, &held) != 0 ||
            ::stat(folderOf(file.path).c_str(), &folderNow) != 0 ||
            held.st_dev != folderNow.st_dev || held.st_ino != folderNow.st_ino) {
            notes.push_back(
                {FileNote::Kind::NotRemoved, file.path,
                 std::string(lang::translate("its folder was replaced while the line ran"))});
            continue;
        }
        // The last part of the path, to be looked up and unlinked relative to the held descriptor.
        const std::string name = file.path.substr(file.path.find_last_of('/') + 1);
        struct stat inFolder {};
        // Checked without following links, so a link is removed itself and a folder is left in
        // place.
        if (::fstatat(file.folder->fd, name.c_str(), &inFolder, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(inFolder.st_mode)) {
            continue;
        }
        if (::unlinkat(file.folder->fd, name.c_str(), 0) == 0) {
            notes.push_back({FileNote::Kind::Removed, file.path, {}});
        } else {
            // The reason given is the text for errno from the failed unlinkat.
            notes.push_back({FileNote::Kind::NotRemoved, file.path, std::strerror(errno)});
        }
    }
    // Releases the watches and folder descriptors once the line is taken back; the File entries
    // stay, with their watches set to -1.
    release(watch);
    return notes;
}

std::vector<std::string> LineFiles::made() const {
    std::vector<std::string> paths;
    for (const File& file : files_) {
        // Lists every path that did not exist when noted, including the .wvc and temporary names.
        if (!file.existed) {
            paths.push_back(file.path);
        }
    }
    return paths;
}

void LineFiles::release(WriteWatch& watch) {
    for (File& file : files_) {
        // A file that was never watched holds -1, which remove() does not find and so leaves
        // alone.
        watch.remove(file.watch);
        file.watch = -1;
        // Dropping the shared pointers and then the map closes each folder descriptor once its
        // last holder is gone.
        file.folder.reset();
    }
    folders_.clear();
}

}  // namespace korvalen::batch
