#pragma once

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvalen::batch {

// Learns through inotify which files are written while lines run: a file whose content
// changes, or that a process had open for writing and closed (also by its end).
class WriteWatch {
  public:
    WriteWatch();
    ~WriteWatch();
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    // What the runner polls; -1 without inotify.
    int fd() const { return fd_; }
    // Watches the file (where its links lead) from now on; returns the watch, or -1.
    int add(const std::string& path);
    // Stops watching.
    void remove(int watch);
    // Takes in what has come.
    void read();
    // Whether the file of the watch was written since add().
    bool written(int watch) const;

  private:
    int fd_;
    // How many names each watch was added for.
    std::unordered_map<int, int> watches_;
    std::unordered_set<int> written_;
};

// The names under which files existed when the batch started: every entry of the folders its
// lines name files in, and the named files themselves. None of them is ever removed.
class ExistedBefore {
  public:
    explicit ExistedBefore(const std::vector<std::vector<std::string>>& namedFiles);
    bool contains(const std::string& path) const { return names_.contains(path); }

  private:
    std::unordered_set<std::string> names_;
};

// What became of a file of a line that did not succeed.
struct FileNote {
    enum class Kind {
        // It did not exist when the line started and was removed.
        Removed,
        // It did not exist when the line started, but could not be removed.
        NotRemoved,
        // It existed and was kept, but was written while the line ran.
        MayBeIncomplete,
    };
    Kind kind = Kind::Removed;
    std::string path;
    std::string reason;  // why it could not be removed
};

// The files a line names, as they were when it started: to take back, should it fail or be
// stopped, what it made, and to name what it changed. Which word is its output is not guessed:
// every file it names counts, with where its links lead and the names an encoder writes beside
// it (x.tmp.wv and x.tmp1.wv while it overwrites x.wv, the correction file x.wvc).
class LineFiles {
  public:
    LineFiles() = default;
    // Notes the files as they are now; the existing ones are watched for writing, and the
    // folders of those that do not exist yet are held open. Stops early, incomplete, when
    // interrupted() says so (it is asked now and then).
    LineFiles(const std::vector<std::string>& files, WriteWatch& watch,
              const std::function<bool()>& interrupted = {});

    // Whether every file was noted.
    bool complete() const { return complete_; }

    // For a line that did not succeed: removes each file that did not exist when it started
    // and did not exist before the batch (never a folder), and names the files it kept that
    // were written while it ran. A file is removed only from the folder held open when the
    // line started, and only while its name still leads to that folder; otherwise it is named
    // and left. Stops the watches.
    std::vector<FileNote> takeBack(const ExistedBefore& before, WriteWatch& watch);
    // The files that did not exist when the line started: those it may make.
    std::vector<std::string> made() const;
    // For a line that succeeded: stops the watches.
    void release(WriteWatch& watch);

  private:
    // A folder held open by its descriptor.
    struct Folder {
        explicit Folder(int descriptor) : fd(descriptor) {}
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        int fd;
    };
    struct File {
        std::string path;
        // For a file that did not exist: its folder as it was when the line started.
        std::shared_ptr<Folder> folder;
        bool existed = false;
        struct stat was {};
        int watch = -1;
        // A name an encoder may write beside a named file: taken back, never named.
        bool beside = false;
    };
    // Whether a name noted is a symbolic link, or was noted before.
    enum class Noted { NoLink, Link, Before };
    Noted note(const std::string& path, bool beside, WriteWatch& watch);
    std::shared_ptr<Folder> hold(const std::string& folder);

    std::vector<File> files_;
    std::unordered_set<std::string> noted_;
    std::unordered_map<std::string, std::shared_ptr<Folder>> folders_;
    bool complete_ = true;
};

}  // namespace korvalen::batch
