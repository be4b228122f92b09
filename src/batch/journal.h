#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// The name a runner gives a lock, a claim or a journal of a key: the 64-bit FNV-1a hash of the
// kind, a NUL and the key, in 16 hex digits.
std::string hexHash(std::string_view kind, std::string_view key);

// Where a batch's lines are noted as they start and end, so that a run killed before its
// lines ended is known to the next run of the same batch: a file for each batch and working
// folder, in $XDG_STATE_HOME/korvalen (by default ~/.local/state/korvalen) on POSIX and in the
// user's temporary folder on Windows.
class Journal {
  public:
    // The journal of the batch (its text and working folder); none when no private folder
    // for it can be had.
    Journal(std::string_view batch, const std::string& folder);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // The files that lines of an earlier run were making when that run ended without ending
    // them, and that are still there; the journal starts afresh.
    std::vector<std::string> leftOver();
    // A line starts that may make these files.
    void started(std::size_t line, const std::vector<std::string>& files);
    // The line has ended, and what it made is whole or was taken back.
    void ended(std::size_t line);
    // The batch has ended: the journal goes.
    void close();

  private:
    // The journal's text, which then starts afresh.
    std::string readAndClear();
    void write(const std::string& record);
    // Whether a file an earlier run noted is still there, a file of its own (not a link).
    static bool stillThere(const std::string& file);

    std::string path_;
#ifdef _WIN32
    void* file_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace korvalen::batch
