/*
 * Judges, once a line has ended, whether the files it named look like failed outputs. LineOutputs
 * notes each file's state, and whether its folder existed, before the line starts; fault() later
 * compares the files with that note, in the order they were named. A full disk outranks every
 * other fault; otherwise the first fault found is kept, and it is reported only when the line
 * exited well.
 */
#include "output_check.h"

#include <algorithm>
#include <unordered_map>

#include "output_folders.h"

namespace korvalen::batch {
namespace {

// Reads the four bytes at at, least significant first; the caller must keep at + 4 within bytes.
std::uint32_t littleEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 4; k-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    }
    return value;
}

// A file that existed counts as untouched only while both its size and its version are unchanged.
bool sameFile(const FileState& was, const FileState& now) {
    return was.size == now.size && was.version == now.version;
}

}  // namespace

// Returns the size the RIFF header promises when it is more than one byte off the file's size: a
// RIFF field of 1000 promises 1008, so a 1010-byte file gets 1008. Otherwise it returns the end of
// the data chunk when that end passes the file's end by more than a pad byte.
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
        // Steps past the chunk and its pad byte. Clamping to the header's length ends the walk
        // when a chunk runs past what was read.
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
        // interrupted() is asked once every 256 files. The files noted so far stay, but complete_
        // turns false.
        if (interrupted && ++count % 256 == 0 && interrupted()) {
            complete_ = false;
            return;
        }
        File file;
        file.path = path;
        file.was = stateOf(path);
        file.existed = file.was.exists;
        // Each folder's state is read once and shared by all of its files.
        const auto [found, added] = folders.emplace(folderOf(path), false);
        if (added) {
            found->second = stateOf(found->first).folder;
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
        return file.existed && file.was.regular && looksLikeAudio(file.path);
    });
    for (const File& file : files_) {
        const FileState now = stateOf(file.path);
        if (!now.exists) {
            if (hasInput && !file.existed && file.folderExisted && looksLikeAudio(file.path)) {
                if (diskFull(folderOf(file.path))) {
                    return LineFault{LineFault::Kind::DiskFull, file.path, 0, 0, {}};
                }
                note(LineFault::Kind::Missing, file.path);
            }
            continue;
        }
        if (!now.regular || (file.existed && sameFile(file.was, now))) {
            continue;
        }
        // Made or written by the line: one of its outputs.
        if (diskFull(file.path)) {
            return LineFault{LineFault::Kind::DiskFull, file.path, 0, 0, {}};
        }
        const std::uint64_t size = now.size;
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
    // A line that did not exit well gets no fault here, except a full disk, which is returned
    // above.
    if (!exitedWell) {
        return std::nullopt;
    }
    return found;
}

}  // namespace korvalen::batch
