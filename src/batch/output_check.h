#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvalen::batch {

// Why a line that ended is not ok although its status may say so.
struct LineFault {
    enum class Kind {
        // The file system of an output had no free block left when the line ended.
        DiskFull,
        // An output the line should have made is not there.
        Missing,
        // An output is empty.
        Empty,
        // A WAV output whose header gives other sizes than the file has.
        WavSizes,
        // The line could not be started: its words exceed what the system hands a program.
        TooLong,
        // The line was not started: the folder of an output could not be made (path), for
        // reason.
        NoFolder,
    };
    Kind kind = Kind::DiskFull;
    std::string path;
    // WavSizes: the size the header gives for the file, and the size it has.
    std::uint64_t promised = 0;
    std::uint64_t actual = 0;
    std::string reason;
};

// What the output checks learn of a file.
struct FileState {
    bool exists = false;
    bool regular = false;
    bool folder = false;
    std::uint64_t size = 0;
    // Changes when the file is written or replaced: its device, inode and modification time on
    // POSIX; its volume, file index and last write time on Windows.
    std::array<std::uint64_t, 4> version{};
};

// The state of the file a path leads to now; a path in UTF-8 on Windows.
FileState stateOf(const std::string& path);
// The folder a path names its file in.
std::string folderOf(const std::string& path);
// Whether the file system of the path has no free block left.
bool diskFull(const std::string& path);
// The first bytes of a regular file, without waiting on a named pipe.
std::string headOf(const std::string& path, std::size_t most);

// How a WAV file's header agrees with the file's size: nullopt when it does (or the file is
// not a RIFF WAVE file), else the size its header gives, which the file lacks or exceeds. The
// RIFF size must give the file's size, and the data chunk must lie within it.
std::optional<std::uint64_t> wavSizeMismatch(const std::string& header, std::uint64_t fileSize);

// The files a line names, as they were when it started: at its end, tells whether what it
// wrote is whole. Its outputs are the files it made or changed; in a line that names an audio
// input that exists, a file it names that did not exist, in a folder that did, under a name of an
// audio file Korvalen writes, is one it should have made. A line that names no output is
// never at fault.
class LineOutputs {
  public:
    LineOutputs() = default;
    // Notes the files as they are now; stops early, incomplete, when interrupted says so.
    explicit LineOutputs(const std::vector<std::string>& files,
                         const std::function<bool()>& interrupted = {});

    // False when it was interrupted before every file was noted.
    bool complete() const { return complete_; }

    // At the line's end: the disk is full whatever the status; the other faults count only
    // for a line that exited with status 0.
    std::optional<LineFault> fault(bool exitedWell) const;

  private:
    struct File {
        std::string path;
        bool existed = false;
        bool folderExisted = false;
        FileState was;
    };
    std::vector<File> files_;
    bool complete_ = true;
};

// Whether a program started with these words (or /bin/sh -c text, when words is empty) and
// that environment exceeds what the system hands a program: one word longer than a page
// table holds, or all of them with the environment longer than ARG_MAX.
bool tooLongToStart(const std::vector<std::string>& words, const std::string& shellText,
                    const std::vector<std::string>& environment);

}  // namespace korvalen::batch
