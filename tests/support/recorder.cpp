#include "support/recorder.h"

#include <fstream>

#include "support/temp_dir.h"

namespace korvalen::test {

void installRecorder(const std::filesystem::path& file, const std::filesystem::path& log) {
    std::filesystem::create_directories(file.parent_path());
    // Each field ends in a NUL byte, which no argument can hold: the parent, the count, the
    // arguments. One printf, so that calls of two batches running at once do not interleave.
    std::ofstream(file, std::ios::binary)
        << "#!/bin/sh\nprintf '%s\\0' \"$PPID\" \"$#\" \"$@\" >> '" << log.string() << "'\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

std::vector<RecordedCall> recordedCalls(const std::filesystem::path& log) {
    const std::string bytes = readFile(log);
    std::vector<std::string> fields;
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
         start = end + 1) {
        fields.push_back(bytes.substr(start, end - start));
    }
    std::vector<RecordedCall> calls;
    for (std::size_t at = 0; at + 1 < fields.size();) {
        RecordedCall call{fields[at], {}};
        const std::size_t count = std::stoul(fields[at + 1]);
        at += 2;
        for (std::size_t k = 0; k < count && at < fields.size(); ++k, ++at) {
            call.arguments.push_back(fields[at]);
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace korvalen::test
