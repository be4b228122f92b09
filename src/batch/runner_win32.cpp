#include "runner.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "batch_run.h"
#include "claims_win32.h"
#include "cmd_line.h"
#include "console_win32.h"
#include "files_win32.h"
#include "journal.h"
#include "kept_output.h"
#include "lang/catalog.h"
#include "output_check.h"
#include "output_folders.h"
#include "report.h"
#include "scheduler.h"

namespace korvalen::batch {
namespace {

namespace lang = korvalen::lang;
using Clock = std::chrono::steady_clock;

// The exit status of a process ended by Ctrl+C, and the one the runner ends lines with.
constexpr DWORD kInterruptedStatus = 0xC000013A;

// WaitForMultipleObjects takes 64 handles, one of them the stop event.
constexpr std::size_t kMostAtOnce = MAXIMUM_WAIT_OBJECTS - 1;

// Set by the console's control handler; the handler of a closing console waits for ended.
HANDLE stopEvent = nullptr;
HANDLE endedEvent = nullptr;
std::atomic<bool> closing{false};

BOOL WINAPI onControl(DWORD event) {
    ::SetEvent(stopEvent);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        closing = true;
        // The system ends the process when the handler returns: the lines are stopped and
        // their files taken back first.
        ::WaitForSingleObject(endedEvent, 4500);
    }
    return TRUE;
}

// A line of the batch as the runner runs it.
struct Line {
    std::wstring text;
    // Its arguments when it starts a program directly; none for one cmd.exe runs.
    std::optional<std::vector<std::wstring>> arguments;
    std::vector<std::wstring> files;
    // The full path of the file it writes, when its output word names one.
    std::optional<std::wstring> output;
    std::string label;
    std::uint64_t inputSize = 0;
};

// The lines of the batch file's text, blank lines left out.
std::vector<Line> readLines(const std::wstring& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            end = text.size();
        }
        std::wstring raw = text.substr(start, end - start);
        start = end + 1;
        if (!raw.empty() && raw.back() == L'\r') {
            raw.pop_back();
        }
        if (raw.find_first_not_of(L" \t") == std::wstring::npos) {
            continue;
        }
        Line line;
        line.text = raw;
        line.arguments = programArguments(raw);
        if (line.arguments) {
            for (std::size_t k = 1; k < line.arguments->size(); ++k) {
                const std::wstring& word = (*line.arguments)[k];
                if (!isFileWord(word)) {
                    continue;
                }
                const std::wstring path = fullPathOf(word);
                if (line.label.empty()) {
                    const std::size_t slash = path.find_last_of(L'\\');
                    line.label =
                        win32::narrow(slash == std::wstring::npos ? path : path.substr(slash + 1));
                }
                WIN32_FILE_ATTRIBUTE_DATA data{};
                if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
                    (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                    line.inputSize = std::max(
                        line.inputSize,
                        static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow);
                }
                line.files.push_back(path);
            }
            if (line.label.empty()) {
                line.label = win32::narrow(line.arguments->front());
            }
            std::vector<std::string> words;
            for (const std::wstring& word : *line.arguments) {
                words.push_back(win32::narrow(word));
            }
            if (const std::optional<std::size_t> output = outputWordOf(words);
                output && isFileWord((*line.arguments)[*output])) {
                line.output = fullPathOf((*line.arguments)[*output]);
            }
        } else {
            line.label = win32::narrow(raw);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> labelsOf(const std::vector<Line>& lines) {
    std::vector<std::string> labels;
    for (const Line& line : lines) {
        labels.push_back(line.label);
    }
    return labels;
}

std::vector<std::uint64_t> inputSizesOf(const std::vector<Line>& lines) {
    std::vector<std::uint64_t> sizes;
    for (const Line& line : lines) {
        sizes.push_back(line.inputSize);
    }
    return sizes;
}

std::vector<Needs> needsOf(const std::vector<Line>& lines,
                           const std::vector<std::uint64_t>& weights) {
    std::vector<Needs> needs;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        Needs need;
        need.alone = !line.arguments;
        need.weight = weights[k];
        for (const std::wstring& file : line.files) {
            for (std::string& key : identityKeysOf(file)) {
                need.files.push_back(std::move(key));
            }
        }
        std::sort(need.files.begin(), need.files.end());
        need.files.erase(std::unique(need.files.begin(), need.files.end()), need.files.end());
        needs.push_back(std::move(need));
    }
    return needs;
}

std::wstring systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length < MAX_PATH ? length : 0);
}

// What the lines write, read from a pipe while they run.
class OutputReader {
  public:
    explicit OutputReader(HANDLE pipe) : pipe_(pipe), thread_([this] { read(); }) {}
    ~OutputReader() {
        thread_.join();
        ::CloseHandle(pipe_);
    }
    OutputReader(const OutputReader&) = delete;
    OutputReader& operator=(const OutputReader&) = delete;

    KeptOutput take() {
        const std::lock_guard lock(mutex_);
        return output_;
    }

  private:
    void read() {
        char buffer[4096];
        DWORD got = 0;
        while (::ReadFile(pipe_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            const std::lock_guard lock(mutex_);
            output_.append(std::string_view(buffer, got));
        }
    }

    HANDLE pipe_;
    std::mutex mutex_;
    KeptOutput output_;
    std::thread thread_;
};

// A line that runs: its process, in a job object of its own.
struct Running {
    std::size_t line = 0;
    Clock::time_point start;
    HANDLE job = nullptr;
    // Where the job says that it holds no process any more; none when it could not be set.
    HANDLE jobEvents = nullptr;
    HANDLE process = nullptr;
    // False when the system would not put it into the job (a job the runner is in that allows
    // no other): then only its own process can be ended.
    bool inJob = false;
    std::vector<NotedFile> files;
    // What tells at its end whether its outputs are whole.
    LineOutputs outputs;
    std::unique_ptr<OutputReader> output;
    std::wstring script;  // the one-line batch file of a line cmd.exe runs
    // Its hold on its files against the user's other runners, let go once they are taken back.
    std::vector<Claim> claims;
};

class Batch {
  public:
    Batch(std::vector<Line> lines, std::size_t jobs, Journal& journal)
        : lines_(std::move(lines)),
          journal_(journal),
          run_(labelsOf(lines_), inputSizesOf(lines_), jobs <= 1),
          needs_(needsOf(lines_, run_.weights())),
          jobs_(std::min(std::max<std::size_t>(jobs, 1), kMostAtOnce)),
          scheduler_(needs_, jobs_, jobs_ > 1),
          display_(::GetStdHandle(STD_OUTPUT_HANDLE)),
          live_(jobs_ <= 1) {
        for (const Line& line : lines_) {
            for (const std::wstring& file : line.files) {
                if (::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) {
                    existedBefore_.insert(upperCase(file));
                }
            }
        }
    }

    int run();
    bool stopped() const { return stopping_; }
    ConsoleDisplay& display() { return display_; }

  private:
    static std::wstring upperCase(std::wstring text) {
        ::CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
        return text;
    }
    void startLines();
    bool makeFolder(std::size_t line);
    std::optional<std::string> claim(std::size_t line, std::vector<Claim>& claims) const;
    bool start(std::size_t line, std::vector<Claim> claims);
    void ended(Running& running, bool interrupted);
    void stopAll();
    void showProgress();
    void finish();

    std::vector<Line> lines_;
    Journal& journal_;
    BatchRun run_;
    std::vector<Needs> needs_;
    std::size_t jobs_;
    Scheduler scheduler_;
    ConsoleDisplay display_;
    bool live_;
    std::unordered_set<std::wstring> existedBefore_;
    std::vector<std::unique_ptr<Running>> running_;
    // Whether a line waits for another runner's line, and which lines have said so.
    bool held_ = false;
    std::vector<bool> heldNoticed_ = std::vector<bool>(lines_.size());
    bool stopping_ = false;
};

// Makes the missing folder the line writes into, and says so: false when it cannot be made,
// and the line has failed with the reason without running.
bool Batch::makeFolder(std::size_t index) {
    const Line& line = lines_[index];
    if (!line.output) {
        return true;
    }
    const OutputFolder folder = makeOutputFolder(*line.output, line.files);
    if (folder.made) {
        display_.lines({madeFolderText(win32::narrow(folder.made->wstring()))});
    }
    if (!folder.failed) {
        return true;
    }
    LineResult result;
    result.number = index + 1;
    result.label = line.label;
    result.outcome.kind = Outcome::Kind::Failed;
    const std::string reason = folder.error.category() == std::system_category()
                                   ? systemMessage(static_cast<DWORD>(folder.error.value()))
                                   : folder.reason;
    result.outcome.fault =
        LineFault{LineFault::Kind::NoFolder, win32::narrow(folder.failed->wstring()), 0, 0, reason};
    scheduler_.finish(index);
    display_.lines(run_.ended(std::move(result), KeptOutput(), display_.width()));
    return false;
}

// Takes a claim on each identity of the line's files; when another runner's line holds one, lets
// go of all and returns that file.
std::optional<std::string> Batch::claim(std::size_t index, std::vector<Claim>& claims) const {
    for (const std::wstring& file : lines_[index].files) {
        for (const std::string& key : identityKeysOf(file)) {
            Claim claim;
            if (!claim.take(L"file", key)) {
                claims.clear();
                return win32::narrow(file);
            }
            claims.push_back(std::move(claim));
        }
    }
    return std::nullopt;
}

bool Batch::start(std::size_t index, std::vector<Claim> claims) {
    const Line& line = lines_[index];
    if (!makeFolder(index)) {
        return true;
    }
    auto running = std::make_unique<Running>();
    running->line = index;
    running->claims = std::move(claims);
    running->files = noteFiles(line.files);
    std::vector<std::string> files;
    for (const std::wstring& file : line.files) {
        files.push_back(win32::narrow(file));
    }
    running->outputs = LineOutputs(files);

    std::wstring program;
    std::wstring commandLine;
    if (line.arguments) {
        program = line.arguments->front();
        commandLine = runtimeCommandLine(*line.arguments);
    } else {
        // As the command interpreter runs it inside a batch file: from a batch file of its own,
        // in the code page of the original, without echo.
        wchar_t folder[MAX_PATH + 1] = {};
        wchar_t name[MAX_PATH + 1] = {};
        if (::GetTempPathW(MAX_PATH, folder) == 0 ||
            ::GetTempFileNameW(folder, L"kvb", 0, name) == 0) {
            return false;
        }
        running->script = std::wstring(name) + L".bat";
        ::DeleteFileW(name);
        const std::wstring body = L"@" + line.text + L"\r\n";
        const int length = ::WideCharToMultiByte(
            CP_ACP, 0, body.c_str(), static_cast<int>(body.size()), nullptr, 0, nullptr, nullptr);
        std::string bytes(static_cast<std::size_t>(length), '\0');
        ::WideCharToMultiByte(CP_ACP, 0, body.c_str(), static_cast<int>(body.size()), bytes.data(),
                              length, nullptr, nullptr);
        const HANDLE file = ::CreateFileW(running->script.c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        const bool wrote =
            file != INVALID_HANDLE_VALUE &&
            ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
        }
        if (!wrote) {
            return false;
        }
        program = systemFolder() + L"\\cmd.exe";
        commandLine = L"cmd.exe /d /c \"" + running->script + L"\"";
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    HANDLE input = nullptr;
    HANDLE errors = nullptr;
    if (live_) {
        // One line at a time has the runner's own input and output, a file or pipe too.
        const HANDLE self = ::GetCurrentProcess();
        const auto inheritable = [self](DWORD which) {
            HANDLE copy = nullptr;
            const HANDLE own = ::GetStdHandle(which);
            if (own == nullptr || own == INVALID_HANDLE_VALUE ||
                !::DuplicateHandle(self, own, self, &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)) {
                return static_cast<HANDLE>(nullptr);
            }
            return copy;
        };
        input = inheritable(STD_INPUT_HANDLE);
        writeEnd = inheritable(STD_OUTPUT_HANDLE);
        errors = inheritable(STD_ERROR_HANDLE);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = writeEnd;
        startup.hStdError = errors;
    } else {
        // Lines beside each other read nothing, and what they write is kept for the result.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
            return false;
        }
        ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        input = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, 0, nullptr);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = writeEnd;
        startup.hStdError = writeEnd;
    }
    std::vector<std::string> made;
    for (const NotedFile& file : running->files) {
        if (!file.existed) {
            made.push_back(win32::narrow(file.path));
        }
    }
    journal_.started(index, made);
    running->job = ::CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    ::SetInformationJobObject(running->job, JobObjectExtendedLimitInformation, &limits,
                              sizeof limits);
    running->jobEvents = ::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
    association.CompletionKey = running->job;
    association.CompletionPort = running->jobEvents;
    if (running->jobEvents != nullptr &&
        !::SetInformationJobObject(running->job, JobObjectAssociateCompletionPortInformation,
                                   &association, sizeof association)) {
        ::CloseHandle(running->jobEvents);
        running->jobEvents = nullptr;
    }
    PROCESS_INFORMATION process{};
    std::wstring mutableLine = commandLine;
    // In a process group of its own a line does not get the console's Ctrl+C: the runner ends
    // it, and so knows it as stopped, not as a line that ended by itself.
    const BOOL started = ::CreateProcessW(program.c_str(), mutableLine.data(), nullptr, nullptr,
                                          TRUE, CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP,
                                          nullptr, nullptr, &startup, &process);
    const DWORD error = ::GetLastError();
    if (writeEnd != nullptr) {
        ::CloseHandle(writeEnd);
    }
    if (input != nullptr && input != INVALID_HANDLE_VALUE) {
        ::CloseHandle(input);
    }
    if (errors != nullptr) {
        ::CloseHandle(errors);
    }
    if (readEnd != nullptr) {
        running->output = std::make_unique<OutputReader>(readEnd);
    }
    running->start = Clock::now();
    if (!started) {
        journal_.ended(index);
        ::CloseHandle(running->job);
        if (running->jobEvents != nullptr) {
            ::CloseHandle(running->jobEvents);
        }
        LineResult result;
        result.number = index + 1;
        result.label = line.label;
        result.outcome.kind = Outcome::Kind::Failed;
        result.outcome.status = static_cast<int>(error);
        const std::string why = lang::fillIn(lang::translate("cannot start {}: {}"),
                                             {win32::narrow(program), systemMessage(error)});
        KeptOutput said;
        said.append(why + "\n");
        if (!running->script.empty()) {
            ::DeleteFileW(running->script.c_str());
        }
        running->output.reset();
        scheduler_.finish(index);
        std::vector<std::string> shown = run_.ended(std::move(result), said, display_.width());
        if (live_) {
            shown.push_back("    " + why);
        }
        display_.lines(shown);
        return true;
    }
    running->inJob = ::AssignProcessToJobObject(running->job, process.hProcess) != 0;
    ::ResumeThread(process.hThread);
    ::CloseHandle(process.hThread);
    running->process = process.hProcess;
    run_.started(index, running->start);
    running_.push_back(std::move(running));
    return true;
}

void Batch::startLines() {
    scheduler_.putBackAside();
    held_ = false;
    while (!stopping_) {
        const std::optional<std::size_t> next = scheduler_.next();
        if (!next) {
            return;
        }
        // Another runner's line on one of the files goes first; others may start meanwhile.
        std::vector<Claim> claims;
        if (const std::optional<std::string> file = claim(*next, claims)) {
            if (!heldNoticed_[*next]) {
                heldNoticed_[*next] = true;
                display_.lines({heldLine(*next + 1, lines_.size(), lines_[*next].label, *file,
                                         display_.width())});
            }
            scheduler_.setAside(*next);
            held_ = true;
            continue;
        }
        if (!start(*next, std::move(claims))) {
            LineResult result;
            result.number = *next + 1;
            result.label = lines_[*next].label;
            result.outcome.kind = Outcome::Kind::Failed;
            result.outcome.status = static_cast<int>(::GetLastError());
            scheduler_.finish(*next);
            display_.lines(run_.ended(std::move(result), KeptOutput(), display_.width()));
        }
    }
}

// Ends what the line left running and waits until the job holds no process, so that its files
// are closed before they are taken back. The job says so on its completion port the moment its
// last process ends; without one, its count of processes is asked until it is zero.
void endJob(const Running& running) {
    ::TerminateJobObject(running.job, kInterruptedStatus);
    const auto deadline = Clock::now() + std::chrono::milliseconds(2000);
    if (running.jobEvents != nullptr) {
        if (!running.inJob) {
            return;
        }
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            DWORD message = 0;
            ULONG_PTR key = 0;
            LPOVERLAPPED detail = nullptr;
            if (left <= 0 ||
                !::GetQueuedCompletionStatus(running.jobEvents, &message, &key, &detail,
                                             static_cast<DWORD>(left)) ||
                message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
                return;
            }
        }
    }
    while (Clock::now() < deadline) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
        if (!::QueryInformationJobObject(running.job, JobObjectBasicAccountingInformation, &info,
                                         sizeof info, nullptr) ||
            info.ActiveProcesses == 0) {
            return;
        }
        ::Sleep(5);
    }
}

void Batch::ended(Running& running, bool interrupted) {
    if (!running.inJob) {
        ::TerminateProcess(running.process, kInterruptedStatus);
        ::WaitForSingleObject(running.process, 2000);
    }
    endJob(running);
    DWORD status = 0;
    ::GetExitCodeProcess(running.process, &status);
    ::CloseHandle(running.job);
    if (running.jobEvents != nullptr) {
        ::CloseHandle(running.jobEvents);
    }
    ::CloseHandle(running.process);
    if (!running.script.empty()) {
        ::DeleteFileW(running.script.c_str());
    }
    LineResult result;
    result.number = running.line + 1;
    result.label = lines_[running.line].label;
    KeptOutput kept;
    if (running.output) {
        kept = running.output->take();
        running.output.reset();
    }
    // A line that ends once the user has asked to stop (closing the console reaches every
    // process) counts as stopped, whatever its status.
    if (interrupted || status == kInterruptedStatus ||
        ::WaitForSingleObject(stopEvent, 0) == WAIT_OBJECT_0) {
        result.outcome.kind = Outcome::Kind::Interrupted;
    } else if (status != 0) {
        result.outcome.kind = Outcome::Kind::Failed;
        result.outcome.status = static_cast<int>(status);
    }
    // A line is ok only when its outputs are whole.
    if (result.outcome.kind != Outcome::Kind::Interrupted) {
        if (std::optional<LineFault> fault =
                running.outputs.fault(result.outcome.kind == Outcome::Kind::Ok)) {
            result.outcome.kind = Outcome::Kind::Failed;
            result.outcome.fault = std::move(fault);
        }
    }
    if (result.outcome.kind != Outcome::Kind::Ok) {
        result.files = takeBackFiles(running.files, existedBefore_);
    }
    journal_.ended(running.line);
    running.claims.clear();
    scheduler_.finish(running.line);
    display_.lines(run_.ended(std::move(result), kept, display_.width()));
}

void Batch::stopAll() {
    stopping_ = true;
    scheduler_.stop();
    for (const auto& running : running_) {
        ::TerminateJobObject(running->job, kInterruptedStatus);
        if (!running->inJob) {
            ::TerminateProcess(running->process, kInterruptedStatus);
        }
    }
    for (const auto& running : running_) {
        ended(*running, true);
    }
    running_.clear();
}

void Batch::showProgress() {
    const Progress now = run_.progress();
    std::vector<std::string> shown{progressBar(now, display_.width())};
    const std::vector<std::string> running =
        run_.runningLines(display_.width(), display_.height(), Clock::now());
    shown.insert(shown.end(), running.begin(), running.end());
    if (!live_) {
        display_.progress(shown);
    }
    display_.title(titleText(now, false));
}

int Batch::run() {
    startLines();
    while (!running_.empty() || (held_ && !stopping_)) {
        showProgress();
        std::vector<HANDLE> handles{stopEvent};
        for (const auto& running : running_) {
            handles.push_back(running->process);
        }
        const DWORD woke = ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()),
                                                    handles.data(), FALSE, held_ ? 200 : 500);
        if (woke == WAIT_OBJECT_0) {
            stopAll();
            break;
        }
        if (woke == WAIT_TIMEOUT && held_) {
            startLines();
        }
        if (woke > WAIT_OBJECT_0 && woke < WAIT_OBJECT_0 + handles.size()) {
            // Every line that has ended is seen to before any starts: starting a process takes
            // a while, under Wine most of all.
            std::vector<std::unique_ptr<Running>> done;
            std::erase_if(running_, [&done](std::unique_ptr<Running>& running) {
                if (::WaitForSingleObject(running->process, 0) != WAIT_OBJECT_0) {
                    return false;
                }
                done.push_back(std::move(running));
                return true;
            });
            for (const auto& running : done) {
                ended(*running, false);
            }
            startLines();
        }
    }
    finish();
    return run_.unsuccessful() == 0 && scheduler_.waiting() == 0 ? 0 : 1;
}

void Batch::finish() {
    display_.endProgress();
    display_.lines(run_.summary(scheduler_.waiting(), display_.width()));
    display_.title(run_.endTitle(stopping_));
}

std::optional<std::wstring> readBatchText(const std::wstring& path, DWORD& error) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = ::GetLastError();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    ::CloseHandle(file);
    std::wstring text;
    if (!bytes.empty()) {
        const int size = static_cast<int>(bytes.size());
        const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
        text.resize(static_cast<std::size_t>(length));
        ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), length);
    }
    return text;
}

}  // namespace

std::size_t usableProcessors() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    std::size_t count = 0;
    if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system)) {
        for (; process != 0; process &= process - 1) {
            ++count;
        }
    }
    const DWORD active = ::GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    if (count == 0) {
        count = active;
    }
    return std::max<std::size_t>(count, 1);
}

void writeError(std::string_view line) {
    ConsoleDisplay(::GetStdHandle(STD_ERROR_HANDLE)).lines({std::string(line)});
}

int runBatch(const RunOptions& options) {
    const std::wstring batchPath = options.batchPath.wstring();
    const std::size_t jobs = options.jobs;
    stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    endedEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Ctrl+C reaches the handler even when whoever started the runner ignored it.
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    ::SetConsoleCtrlHandler(onControl, TRUE);
    DWORD error = 0;
    const std::optional<std::wstring> text = readBatchText(batchPath, error);
    if (!text) {
        ConsoleDisplay display(::GetStdHandle(STD_OUTPUT_HANDLE));
        display.lines(
            {"korvalen-batch: " + lang::fillIn(lang::translate("cannot read \"{}\": {}"),
                                               {win32::narrow(batchPath), systemMessage(error)})});
        waitForEnter(::GetStdHandle(STD_INPUT_HANDLE), display);
        return 2;
    }
    std::vector<Line> lines = readLines(*text);
    if (lines.empty()) {
        ConsoleDisplay display(::GetStdHandle(STD_OUTPUT_HANDLE));
        display.lines({lang::fillIn(lang::translate("No lines to run in \"{}\"."),
                                    {win32::narrow(batchPath)})});
        return 0;
    }
    // Pressing Convert twice starts a second runner on the same batch: it leaves it alone.
    wchar_t folder[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryW(MAX_PATH + 1, folder);
    Claim batchClaim;
    if (!batchClaim.take(L"batch", win32::narrow(*text) + '\0' + win32::narrow(folder))) {
        ConsoleDisplay display(::GetStdHandle(STD_OUTPUT_HANDLE));
        std::string refused = alreadyRunningText(win32::narrow(batchPath));
        refused.pop_back();
        display.lines({refused});
        waitForEnter(::GetStdHandle(STD_INPUT_HANDLE), display);
        return 2;
    }
    Journal journal(win32::narrow(*text), win32::narrow(folder));
    for (const std::string& file : journal.leftOver()) {
        std::string said = unfinishedEarlierText(file);
        said.pop_back();
        ConsoleDisplay(::GetStdHandle(STD_OUTPUT_HANDLE)).lines({said});
    }
    Batch batch(std::move(lines), jobs, journal);
    const int status = batch.run();
    journal.close();
    // Ended: the same batch may run again, also while this window waits for Enter.
    batchClaim.release();
    ::SetEvent(endedEvent);
    if (status != 0 && !closing) {
        waitForEnter(::GetStdHandle(STD_INPUT_HANDLE), batch.display());
    }
    return status;
}

}  // namespace korvalen::batch
