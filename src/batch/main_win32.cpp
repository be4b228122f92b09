// korvalen-batch.exe FILE: runs a batch file's lines, several at once, and shows how each
// ended.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "console_win32.h"
#include "jobs_count.h"
#include "lang/catalog.h"
#include "lang/language.h"
#include "report.h"
#include "runner_win32.h"

int wmain(int argc, wchar_t** argv) {
    using namespace korvalen::batch;
    namespace lang = korvalen::lang;
    lang::setTextLanguage(lang::kRunnerTexts);
    ConsoleDisplay errors(::GetStdHandle(STD_ERROR_HANDLE));
    if (argc != 2) {
        // TRANSLATORS: FILE is what the user gives: the batch file.
        errors.lines({std::string(lang::translate("usage: korvalen-batch FILE"))});
        return 2;
    }
    std::size_t jobs = usableProcessors();
    if (const wchar_t* asked = ::_wgetenv(L"KORVALEN_JOBS"); asked != nullptr && *asked != 0) {
        const std::string text = korvalen::win32::narrow(asked);
        if (const auto count = parseJobs(text)) {
            jobs = *count;
        } else {
            errors.lines({invalidJobsText(text, jobs)});
        }
    }
    return runBatchFile(argv[1], jobs);
}
