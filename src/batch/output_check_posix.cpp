/*
 * Answers the output checks' questions of the file system on POSIX with stat, statvfs, open and
 * read. It also reckons whether a program's words and environment would pass the kernel's limits
 * for starting it. Each function stands alone and keeps no state. A failed system call yields an
 * empty or false answer rather than an error.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "output_check.h"

namespace korvalen::batch {
namespace {

// What the kernel hands one word of a program at most (MAX_ARG_STRLEN, 32 pages).
constexpr std::size_t kLongestWord = 32 * 4096;

}  // namespace

FileState stateOf(const std::string& path) {
    struct stat info {};
    FileState state;
    // stat follows symbolic links, so the state is that of the file a link leads to; a path that
    // cannot be looked at reads as not existing.
    if (::stat(path.c_str(), &info) != 0) {
        return state;
    }
    state.exists = true;
    state.regular = S_ISREG(info.st_mode);
    state.folder = S_ISDIR(info.st_mode);
    state.size = static_cast<std::uint64_t>(info.st_size);
    // The nanoseconds of the modification time sit beside its seconds, so two writes within the
    // same second still change the version.
    state.version = {static_cast<std::uint64_t>(info.st_dev),
                     static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::uint64_t>(info.st_mtim.tv_sec),
                     static_cast<std::uint64_t>(info.st_mtim.tv_nsec)};
    return state;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "a" gives ".", "/a" gives "/", and "x/y/a" gives "x/y".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string headOf(const std::string& path, std::size_t most) {
    // O_NONBLOCK lets open return at once on a FIFO that has no writer, and a read there then
    // returns 0 instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string bytes(most, '\0');
    std::size_t got = 0;
    while (got < most) {
        const ssize_t n = ::read(fd, bytes.data() + got, most - got);
        // An interrupted read is tried again; any other error, or the end of the file, ends the
        // loop with what was read so far.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero padding, so a file shorter than most yields only its own bytes.
    bytes.resize(got);
    return bytes;
}

bool diskFull(const std::string& path) {
    struct statvfs info {};
    // f_bavail counts the blocks free to an unprivileged user, so a disk with only reserved blocks
    // left reads as full; a file system that reports no blocks at all never does.
    return ::statvfs(path.c_str(), &info) == 0 && info.f_blocks > 0 && info.f_bavail == 0;
}

bool tooLongToStart(const std::vector<std::string>& words, const std::string& shellText,
                    const std::vector<std::string>& environment) {
    std::size_t total = 0;
    bool wordTooLong = false;
    const auto count = [&](std::size_t length) {
        // Each word costs its bytes, its closing NUL and one pointer in the argv or envp array: a
        // 10-byte word on a 64-bit system costs 10 + 1 + 8 = 19.
        wordTooLong = wordTooLong || length + 1 > kLongestWord;
        total += length + 1 + sizeof(char*);
    };
    if (words.empty()) {
        // With no words the line runs as sh -c -- text, so these three words are counted as well.
        for (const std::string_view word : {"sh", "-c", "--"}) {
            count(word.size());
        }
        count(shellText.size() + 5);  // "exec " may lead it
    } else {
        for (const std::string& word : words) {
            count(word.size());
        }
    }
    for (const std::string& entry : environment) {
        count(entry.size());
    }
    const long limit = ::sysconf(_SC_ARG_MAX);
    // When sysconf gives no limit (-1), only the test of each word's own length is left.
    return wordTooLong || (limit > 0 && total > static_cast<std::size_t>(limit));
}

}  // namespace korvalen::batch
