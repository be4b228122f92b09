// korvalen-batch FILE: runs a batch file's lines, several at once, and shows how each ended.
#include <cstdlib>
#include <string>

#include "lang/catalog.h"
#include "lang/language.h"
#include "report.h"
#include "runner.h"

int main(int argc, char** argv) {
    using namespace korvalen::batch;
    namespace lang = korvalen::lang;
    lang::setTextLanguage(lang::kRunnerTexts);
    if (argc != 2) {
        // TRANSLATORS: FILE is what the user gives: the batch file.
        const std::string usage = std::string(lang::translate("usage: korvalen-batch FILE")) + "\n";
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
            const std::string notice = invalidJobsText(jobs, options.jobs) + "\n";
            [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, notice.data(), notice.size());
        }
    }
    return runBatch(options);
}
