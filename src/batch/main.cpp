// korvalen-batch FILE: runs a batch file's lines, several at once, and shows how each ended.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "jobs_count.h"
#include "lang/catalog.h"
#include "lang/language.h"
#include "report.h"
#include "runner.h"

#ifdef _WIN32
#include "platform/win32_text.h"
#endif

namespace {

// What KORVALEN_JOBS holds, as UTF-8; empty when it is not set.
std::string jobsAsked() {
#ifdef _WIN32
    const wchar_t* value = ::_wgetenv(L"KORVALEN_JOBS");
    return value == nullptr ? std::string() : korvalen::win32::narrow(value);
#else
    const char* value = std::getenv("KORVALEN_JOBS");
    return value == nullptr ? std::string() : std::string(value);
#endif
}

int run(int argc, const std::filesystem::path& batch) {
    using namespace korvalen::batch;
    namespace lang = korvalen::lang;
    lang::setTextLanguage(lang::kRunnerTexts);
    if (argc != 2) {
        // TRANSLATORS: FILE is what the user gives: the batch file.
        writeError(lang::translate("usage: korvalen-batch FILE"));
        return 2;
    }
    RunOptions options;
    options.batchPath = batch;
    options.jobs = usableProcessors();
    if (const std::string jobs = jobsAsked(); !jobs.empty()) {
        if (const auto asked = parseJobs(jobs)) {
            options.jobs = *asked;
        } else {
            writeError(invalidJobsText(jobs, options.jobs));
        }
    }
    return runBatch(options);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return run(argc, argc == 2 ? argv[1] : L"");
}
#else
int main(int argc, char** argv) {
    return run(argc, argc == 2 ? argv[1] : "");
}
#endif
