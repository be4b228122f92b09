/*
 * Names journal files and keeps their record format. hexHash turns a batch and its folder into a
 * file name. started() and ended() append NUL-ended records around each line. leftOver() reads
 * back an earlier run's records to find files whose lines never ended. Reading clears the journal,
 * so leftOver must come before a run's first started(), or that run's records are lost.
 */
#include "journal.h"

#include <cstdint>
#include <map>

namespace korvalen::batch {

std::string hexHash(std::string_view kind, std::string_view key) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The NUL between kind and key keeps pairs such as ("ab","c") and ("a","bc") apart.
    for (const std::string_view part : {kind, std::string_view("\0", 1), key}) {
        for (const char c : part) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
    }
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the last digit back, four bits at a time, so the text is always 16 digits, padded
    // with zeros.
    for (int k = 15; k >= 0; --k, hash >>= 4) {
        text[static_cast<std::size_t>(k)] = digits[hash & 15];
    }
    return text;
}

std::vector<std::string> Journal::leftOver() {
    const std::string text = readAndClear();
    // Records: "s LINE" followed by its files, "e LINE"; each ends in NUL.
    std::map<std::string, std::vector<std::string>> open;
    std::vector<std::string>* current = nullptr;
    // Text after the last NUL, such as a record cut off when the run was killed, is never read.
    for (std::size_t at = 0, end; (end = text.find('\0', at)) != std::string::npos; at = end + 1) {
        const std::string record = text.substr(at, end - at);
        if (record.starts_with("s ")) {
            // A line started again replaces its earlier list of files.
            current = &open[record.substr(2)];
            current->clear();
        } else if (record.starts_with("e ")) {
            // An ended line's files are dropped; f records after it, with no new s record, are
            // ignored.
            open.erase(record.substr(2));
            current = nullptr;
        } else if (record.starts_with("f ") && current != nullptr) {
            current->push_back(record.substr(2));
        }
    }
    std::vector<std::string> files;
    for (const auto& [line, made] : open) {
        for (const std::string& file : made) {
            // Only files still present, and not folders or links, are returned.
            if (stillThere(file)) {
                files.push_back(file);
            }
        }
    }
    return files;
}

void Journal::started(std::size_t line, const std::vector<std::string>& files) {
    std::string record = "s " + std::to_string(line) + '\0';
    for (const std::string& file : files) {
        record += "f " + file + '\0';
    }
    write(record);
}

void Journal::ended(std::size_t line) {
    write("e " + std::to_string(line) + '\0');
}

}  // namespace korvalen::batch
