// korvalen-batch FILE: runs a batch file's lines, several at once, and shows how each ended.
#include <cstdlib>
#include <string>

#include "runner.h"

int main(int argc, char** argv) {
    using namespace korvalen::batch;
    if (argc != 2) {
        const std::string usage = "usage: korvalen-batch FILE\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, usage.data(), usage.size());
        return 2;
    }
    RunOptions options;
    options.batchPath = argv[1];
    options.jobs = usableProcessors();
    if (const char* jobs = std::getenv("KORVALEN_JOBS"); jobs != nullptr && *jobs != '\0') {
        if (const auto asked = parseJobs(jobs)) {
            options.jobs = *asked;
        } else {
            const std::string notice = "korvalen-batch: KORVALEN_JOBS=\"" + std::string(jobs) +
                                       "\" is not a whole number from 1 to 1024; running " +
                                       std::to_string(options.jobs) + " at once\n";
            [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, notice.data(), notice.size());
        }
    }
    return runBatch(options);
}
