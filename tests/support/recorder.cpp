#include "support/recorder.h"

#include <fstream>
#include <thread>

#include "support/temp_dir.h"

namespace korvalen::test {

void installRecorder(const std::filesystem::path& file, const std::filesystem::path& log,
                     const std::filesystem::path& gate) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream script(file, std::ios::binary);
    script << "#!/bin/sh\n";
    if (!gate.empty()) {
        // The test for a non-empty log runs before this start appends to it. So only a start that
        // finds the log empty leaves first unset and waits at the gate.
        script << "[ -s '" << log.string() << "' ] && first=no\n";
    }
    // The count and each argument end in a NUL byte, which no argument can hold. One printf,
    // so that the starts of two batches running at once do not interleave.
    script << "printf '%s\\0' \"$#\" \"$@\" >> '" << log.string() << "'\n";
    if (!gate.empty()) {
        // Waits in steps of 0.05 s for at most 1200 steps, 60 seconds, then ends whether or not
        // the gate appeared.
        script << "n=0\nwhile [ -z \"$first\" ] && [ ! -e '" << gate.string()
               << "' ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done\n";
    }
    script.close();
    // owner_all lets only the owner read, write and run the script.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

std::vector<std::vector<std::string>> recordedCalls(const std::filesystem::path& log) {
    const std::string bytes = readFile(log);
    std::vector<std::string> fields;
    // Bytes after the last NUL, such as a record still being written, are left out.
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
         start = end + 1) {
        fields.push_back(bytes.substr(start, end - start));
    }
    std::vector<std::vector<std::string>> calls;
    for (std::size_t at = 0; at < fields.size();) {
        // Fields come count first, then that many arguments, so 2, a, b makes the call {a, b}. A
        // call cut short keeps the arguments that are there.
        const std::size_t count = std::stoul(fields[at++]);
        std::vector<std::string> arguments;
        for (std::size_t k = 0; k < count && at < fields.size(); ++k, ++at) {
            arguments.push_back(fields[at]);
        }
        calls.push_back(std::move(arguments));
    }
    return calls;
}

std::vector<std::vector<std::string>> waitForRecordedCalls(const std::filesystem::path& log,
                                                           std::size_t count,
                                                           std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::vector<std::string>> calls = recordedCalls(log);
    // Re-reads the whole log every 50 ms. After the deadline the calls returned may be fewer than
    // count; they may also be more.
    while (calls.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        calls = recordedCalls(log);
    }
    return calls;
}

}  // namespace korvalen::test
