#include "output_check.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <unordered_map>

#include "output_folders.h"

namespace korvalen::batch {
namespace {

// What the kernel hands one word of a program at most (MAX_ARG_STRLEN, 32 pages).
constexpr std::size_t kLongestWord = 32 * 4096;

std::uint32_t littleEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 4; k-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    }
    return value;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool sameFile(const struct stat& was, const struct stat& now) {
    return was.st_dev == now.st_dev && was.st_ino == now.st_ino && was.st_size == now.st_size &&
           was.st_mtim.tv_sec == now.st_mtim.tv_sec && was.st_mtim.tv_nsec == now.st_mtim.tv_nsec;
}

// The first bytes of a regular file, without waiting on a named pipe.
std::string headOf(const std::string& path, std::size_t most) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string bytes(most, '\0');
    std::size_t got = 0;
    while (got < most) {
        const ssize_t n = ::read(fd, bytes.data() + got, most - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

bool diskFull(const std::string& path) {
    struct statvfs info {};
    return ::statvfs(path.c_str(), &info) == 0 && info.f_blocks > 0 && info.f_bavail == 0;
}

}  // namespace

std::optional<std::uint64_t> wavSizeMismatch(const std::string& header, std::uint64_t fileSize) {
    if (header.size() < 12 || header.compare(0, 4, "RIFF") != 0 ||
        header.compare(8, 4, "WAVE") != 0 || fileSize > 0xFFFFFFFFULL) {
        return std::nullopt;
    }
    // A pad byte more or less after an odd-sized last chunk is left to the players.
    const auto disagrees = [&](std::uint64_t size) {
        return size > fileSize + 1 || size + 1 < fileSize;
    };
    const std::uint64_t promised = std::uint64_t{littleEndian32(header, 4)} + 8;
    if (disagrees(promised)) {
        return promised;
    }
    for (std::size_t at = 12; at + 8 <= header.size();) {
        const std::uint64_t size = littleEndian32(header, at + 4);
        const std::uint64_t end = at + 8 + size;
        if (header.compare(at, 4, "data") == 0) {
            if (end > fileSize + 1) {
                return end;
            }
            break;
        }
        at = static_cast<std::size_t>(std::min<std::uint64_t>(end + (size & 1), header.size()));
    }
    return std::nullopt;
}

LineOutputs::LineOutputs(const std::vector<std::string>& files,
                         const std::function<bool()>& interrupted) {
    files_.reserve(files.size());
    std::unordered_map<std::string, bool> folders;
    std::size_t count = 0;
    for (const std::string& path : files) {
        if (interrupted && ++count % 256 == 0 && interrupted()) {
            complete_ = false;
            return;
        }
        File file;
        file.path = path;
        file.existed = ::stat(path.c_str(), &file.was) == 0;
        const auto [found, added] = folders.emplace(folderOf(path), false);
        if (added) {
            struct stat folder {};
            found->second = ::stat(found->first.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
        }
        file.folderExisted = found->second;
        files_.push_back(std::move(file));
    }
}

std::optional<LineFault> LineOutputs::fault(bool exitedWell) const {
    std::optional<LineFault> found;
    const auto note = [&](LineFault::Kind kind, const std::string& path) {
        if (!found) {
            found = LineFault{kind, path, 0, 0, {}};
        }
    };
    // Only a line that names its input, an audio file that was there, is known to make the
    // others.
    const bool hasInput = std::any_of(files_.begin(), files_.end(), [](const File& file) {
        return file.existed && S_ISREG(file.was.st_mode) && looksLikeAudio(file.path);
    });
    for (const File& file : files_) {
        struct stat now {};
        if (::stat(file.path.c_str(), &now) != 0) {
            if (hasInput && !file.existed && file.folderExisted && looksLikeAudio(file.path)) {
                if (diskFull(folderOf(file.path))) {
                    return LineFault{LineFault::Kind::DiskFull, file.path, 0, 0, {}};
                }
                note(LineFault::Kind::Missing, file.path);
            }
            continue;
        }
        if (!S_ISREG(now.st_mode) || (file.existed && sameFile(file.was, now))) {
            continue;
        }
        // Made or written by the line: one of its outputs.
        if (diskFull(file.path)) {
            return LineFault{LineFault::Kind::DiskFull, file.path, 0, 0, {}};
        }
        const auto size = static_cast<std::uint64_t>(now.st_size);
        // A line may well leave an empty stamp or log; an empty audio file is never whole.
        if (size == 0) {
            if (looksLikeAudio(file.path)) {
                note(LineFault::Kind::Empty, file.path);
            }
            continue;
        }
        if (const std::optional<std::uint64_t> promised =
                wavSizeMismatch(headOf(file.path, 65536), size)) {
            if (!found) {
                found = LineFault{LineFault::Kind::WavSizes, file.path, *promised, size, {}};
            }
        }
    }
    if (!exitedWell) {
        return std::nullopt;
    }
    return found;
}

bool tooLongToStart(const std::vector<std::string>& words, const std::string& shellText,
                    const std::vector<std::string>& environment) {
    std::size_t total = 0;
    bool wordTooLong = false;
    const auto count = [&](std::size_t length) {
        wordTooLong = wordTooLong || length + 1 > kLongestWord;
        total += length + 1 + sizeof(char*);
    };
    if (words.empty()) {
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
    return wordTooLong || (limit > 0 && total > static_cast<std::size_t>(limit));
}

}  // namespace korvalen::batch
