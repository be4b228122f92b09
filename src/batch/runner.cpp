#include "runner.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "batch_file.h"
#include "batch_run.h"
#include "claims.h"
#include "display.h"
#include "journal.h"
#include "kept_output.h"
#include "lang/catalog.h"
#include "line_files.h"
#include "line_process.h"
#include "output_check.h"
#include "output_folders.h"
#include "process_tree.h"
#include "report.h"
#include "scheduler.h"
#include "text_width.h"

extern char** environ;

namespace korvalen::batch {
namespace {

using Clock = std::chrono::steady_clock;

// How long the processes of a line whose keeper was killed get to go, after SIGKILL.
constexpr std::chrono::milliseconds kKilledKeepersLine{2000};

// How often a line whose file another runner holds is tried again.
constexpr std::chrono::milliseconds kHeldRetry{200};

// A line that runs.
struct Running {
    std::size_t line = 0;
    KeptOutput output;
    Clock::time_point start;
    bool handedTerminal = false;
    // Its files as they were when it started, and its hold on them against other runners.
    LineFiles files;
    // What tells at its end whether its outputs are whole.
    LineOutputs outputs;
    FileClaims claims;
    // What the keeper reported when the line's own process ended.
    std::optional<KeeperReport> ownEnd;
};

// A keeper and the line it runs, if any.
struct Slot {
    pid_t keeper = -1;  // with the terminal handed over, the leader of the lines' group too
    int commands = -1;  // where the runner writes the number of the next line
    int capture = -1;   // what its lines write, when it is kept
    bool handOver = false;
    std::optional<Running> running;
};

// Makes this process the subreaper of its descendants while it lives, as the keepers are of
// their lines: a process of a line whose keeper was killed still comes to the runner.
class Subreaper {
  public:
    Subreaper() {
        ::prctl(PR_GET_CHILD_SUBREAPER, &before_, 0, 0, 0);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
    }
    ~Subreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, before_, 0, 0, 0); }
    Subreaper(const Subreaper&) = delete;
    Subreaper& operator=(const Subreaper&) = delete;

  private:
    int before_ = 0;
};

// Turns off the echo of a terminal while it lives, when the lines run beside each other and
// none reads the terminal: a key typed, or the ^C of Ctrl+C at the end of the last line drawn,
// would otherwise move the cursor under the redrawn view and leave parts of it on the screen.
class EchoOff {
  public:
    EchoOff(int fd, bool wanted) : fd_(fd) {
        if (wanted && ::isatty(fd_) == 1 && ::tcgetattr(fd_, &before_) == 0 &&
            (before_.c_lflag & ECHO) != 0) {
            termios quiet = before_;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            changed_ = ::tcsetattr(fd_, TCSANOW, &quiet) == 0;
        }
    }
    ~EchoOff() {
        if (changed_) {
            ::tcsetattr(fd_, TCSANOW, &before_);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

  private:
    int fd_;
    termios before_{};
    bool changed_ = false;
};

class Batch {
  public:
    Batch(const RunOptions& options, std::vector<Command> commands, Journal& journal)
        : options_(options),
          journal_(journal),
          commands_(std::move(commands)),
          run_(labelsOf(commands_), inputSizesOf(commands_), options.jobs <= 1),
          claimed_(claimedFilesOf(commands_)),
          scheduler_(needsOf(commands_, claimed_, run_.weights(), folding_), options.jobs,
                     options.jobs > 1),
          live_(options.jobs <= 1),
          display_(options.out, !live_),
          before_(filesOf(commands_)),
          echoOff_(options.in, display_.showsProgress()) {
        environment_ = shellEnvironment(environ);
        for (std::string& entry : environment_) {
            environmentPointers_.push_back(entry.data());
        }
        environmentPointers_.push_back(nullptr);
        // A plain line that names its program by path starts it directly: the words are the
        // ones /bin/sh would give it. Others, and a program found through the PATH (it may be
        // one of the shell's own commands), go to /bin/sh -c.
        lines_.resize(commands_.size());
        for (std::size_t k = 0; k < commands_.size(); ++k) {
            std::optional<std::vector<std::string>>& words = commands_[k].words;
            if (words && words->front().find('/') != std::string::npos) {
                for (std::string& word : *words) {
                    lines_[k].words.push_back(word.data());
                }
                lines_[k].words.push_back(nullptr);
            }
            lines_[k].text = commands_[k].text.c_str();
        }
        if (::pipe2(reports_, O_CLOEXEC) == 0) {
            ::fcntl(reports_[0], F_SETFL, O_NONBLOCK);
        } else {
            reports_[0] = reports_[1] = -1;
        }
    }
    ~Batch() {
        for (Slot& slot : slots_) {
            closeSlot(slot);
        }
        ::close(reports_[0]);
        ::close(reports_[1]);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    int run();
    // Whether someone may be there to read the summary: not when the terminal went away or
    // the runner was told to terminate.
    bool userWatches() const { return !hungUp_ && stopSignal_ != SIGTERM; }

  private:
    static std::vector<std::string> labelsOf(const std::vector<Command>& commands) {
        std::vector<std::string> labels;
        labels.reserve(commands.size());
        for (const Command& command : commands) {
            labels.push_back(command.label);
        }
        return labels;
    }

    static std::vector<std::uint64_t> inputSizesOf(const std::vector<Command>& commands) {
        std::vector<std::uint64_t> sizes;
        sizes.reserve(commands.size());
        for (const Command& command : commands) {
            sizes.push_back(command.inputSize);
        }
        return sizes;
    }

    static std::vector<std::vector<std::string>> filesOf(const std::vector<Command>& commands) {
        std::vector<std::vector<std::string>> files;
        files.reserve(commands.size());
        for (const Command& command : commands) {
            files.push_back(command.files);
        }
        return files;
    }

    // A line holds its files by name and by what they are (see identityKeys), so that two
    // names of one file on a folder that folds case, or through a bind mount, meet.
    static std::vector<Needs> needsOf(const std::vector<Command>& commands,
                                      const std::vector<std::vector<std::string>>& claimed,
                                      const std::vector<std::uint64_t>& weights,
                                      CaseFolding& folding) {
        std::vector<Needs> needs;
        needs.reserve(commands.size());
        FolderKeys folders;
        for (std::size_t k = 0; k < commands.size(); ++k) {
            needs.push_back({commands[k].claims, !commands[k].words.has_value(), weights[k]});
            for (const std::string& file : claimed[k]) {
                for (std::string& key : identityKeys(file, folding, folders)) {
                    needs.back().files.push_back(std::move(key));
                }
            }
        }
        return needs;
    }

    // The files each line holds: those it names and where their links lead.
    static std::vector<std::vector<std::string>> claimedFilesOf(
        const std::vector<Command>& commands) {
        std::vector<std::vector<std::string>> claimed;
        claimed.reserve(commands.size());
        for (const Command& command : commands) {
            std::vector<std::string>& files = claimed.emplace_back();
            files.reserve(command.files.size());
            for (const std::string& file : command.files) {
                files.push_back(file);
                struct stat info {};
                if (::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
                    files.push_back(followLinks(file));
                }
            }
        }
        return claimed;
    }

    // How a line's start went; NotRun: it failed before it could start, and has ended.
    enum class Start { Started, NoResources, Held, Interrupted, NotRun };

    Slot* idleSlot();
    bool startKeeper(Slot& slot);
    void closeSlot(Slot& slot);
    Start start(std::size_t line);
    Start makeFolders(std::size_t line);
    bool signalPending() const;
    void startLines();
    void noticeWaiting(int error);
    void readCaptures(const std::vector<pollfd>& fds);
    void drain(Slot& slot);
    void readReports();
    void ownEnd(Slot& slot, const KeeperReport& report);
    void reap();
    void end(Slot& slot, int status);
    void checkOutputs(const Running& running, int status, Outcome& outcome) const;
    void endLeftOfKilledKeeper();
    void interrupt(int signal);
    void signalAll(int signal);
    bool straysRun();
    std::size_t runningLines() const;
    void showProgress();
    void finish();

    const RunOptions& options_;
    Journal& journal_;
    std::vector<Command> commands_;
    std::vector<LineCommand> lines_;
    // The lines' results, the share done and what shows of them.
    BatchRun run_;
    CaseFolding folding_;
    std::vector<std::vector<std::string>> claimed_;
    Scheduler scheduler_;
    bool live_;
    Display display_;
    // What existed before the batch started, which no line's failure removes, and what tells
    // which files are written while the lines run.
    ExistedBefore before_;
    WriteWatch watch_;
    EchoOff echoOff_;
    SignalPipe signals_;
    Subreaper subreaper_;
    // What a program started without a shell finds in its environment.
    std::vector<std::string> environment_;
    std::vector<char*> environmentPointers_;
    // The keepers write their reports here.
    int reports_[2];
    std::vector<Slot> slots_;
    // Processes a line left that came to the runner when their keeper was killed.
    std::vector<pid_t> strays_;

    bool stopping_ = false;
    bool hungUp_ = false;
    int stopSignal_ = 0;
    std::optional<Clock::time_point> killAt_;
    bool killed_ = false;
    std::optional<Clock::time_point> retryAt_;
    std::chrono::milliseconds retryDelay_{0};
    // The notice that lines wait for resources shows once a batch.
    bool retryNoticed_ = false;
    termios terminalModes_{};
    bool echoNoted_ = false;
    // The lines that were told to wait for another runner's line.
    std::vector<bool> heldNoticed_ = std::vector<bool>(commands_.size());
};

Slot* Batch::idleSlot() {
    for (Slot& slot : slots_) {
        if (slot.keeper > 0 && !slot.running) {
            return &slot;
        }
    }
    for (Slot& slot : slots_) {
        if (slot.keeper < 0) {
            return startKeeper(slot) ? &slot : nullptr;
        }
    }
    if (slots_.size() < options_.jobs) {
        slots_.emplace_back();
        if (startKeeper(slots_.back())) {
            return &slots_.back();
        }
    }
    return nullptr;
}

bool Batch::startKeeper(Slot& slot) {
    // The terminal goes to the keeper's process group only when it is ours to give.
    const bool handOver =
        live_ && ::isatty(options_.in) == 1 && ::tcgetpgrp(options_.in) == ::getpgrp();
    int commands[2] = {-1, -1};
    int capture[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, commands) != 0) {
        return false;
    }
    if (!live_ && ::pipe2(capture, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(commands[0]);
        ::close(commands[1]);
        errno = error;
        return false;
    }
    KeeperStart how;
    how.slot = static_cast<int>(&slot - slots_.data());
    how.runner = ::getpid();
    how.commands = commands[0];
    how.reports = reports_[1];
    how.capture = capture[1];
    how.handOver = handOver;
    how.in = options_.in;
    how.out = options_.out;
    how.err = options_.err;
    how.environment = environmentPointers_.data();
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, &before);
    const pid_t pid = options_.fork();
    if (pid == 0) {
        keepLines(how, lines_);
    }
    const int error = errno;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ::close(commands[0]);
    if (capture[1] >= 0) {
        ::close(capture[1]);
    }
    if (pid < 0) {
        ::close(commands[1]);
        if (capture[0] >= 0) {
            ::close(capture[0]);
        }
        errno = error;
        return false;
    }
    if (handOver) {
        ::setpgid(pid, pid);
    }
    if (capture[0] >= 0) {
        ::fcntl(capture[0], F_SETFL, O_NONBLOCK);
    }
    slot.keeper = pid;
    slot.commands = commands[1];
    slot.capture = capture[0];
    slot.handOver = handOver;
    return true;
}

void Batch::closeSlot(Slot& slot) {
    if (slot.commands >= 0) {
        ::close(slot.commands);
    }
    if (slot.capture >= 0) {
        ::close(slot.capture);
    }
    slot.commands = slot.capture = -1;
}

bool Batch::signalPending() const {
    pollfd fd{signals_.readEnd(), POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
}

Batch::Start Batch::start(std::size_t line) {
    // Another runner's line on one of the files goes first.
    FileClaims claims;
    if (const std::optional<std::string> held = claims.take(claimed_[line], folding_)) {
        if (!heldNoticed_[line]) {
            heldNoticed_[line] = true;
            display_.lines({heldLine(line + 1, commands_.size(), commands_[line].label, *held,
                                     display_.width())});
        }
        return Start::Held;
    }
    if (const Start folders = makeFolders(line); folders != Start::Started) {
        return folders;
    }
    Slot* slot = idleSlot();
    if (slot == nullptr) {
        return Start::NoResources;
    }
    if (slot->handOver) {
        // The line's group gets the terminal, and the terminal's modes are kept to be put back.
        ::tcgetattr(options_.in, &terminalModes_);
        ::tcsetpgrp(options_.in, slot->keeper);
    }
    // The files are noted before the line can touch them.
    Running running;
    running.files = LineFiles(commands_[line].files, watch_, [this] { return signalPending(); });
    if (running.files.complete()) {
        running.outputs = LineOutputs(commands_[line].files, [this] { return signalPending(); });
    }
    const auto number = static_cast<std::uint32_t>(line);
    const bool interrupted = !running.files.complete() || !running.outputs.complete();
    if (interrupted || !sendLine(slot->commands, number, claims.fds())) {
        if (slot->handOver) {
            ::tcsetpgrp(options_.in, ::getpgrp());
        }
        running.files.release(watch_);
        return interrupted ? Start::Interrupted : Start::NoResources;
    }
    running.claims = std::move(claims);
    journal_.started(line, running.files.made());
    running.line = line;
    running.handedTerminal = slot->handOver;
    running.start = Clock::now();
    run_.started(line, running.start);
    slot->running = std::move(running);
    return Start::Started;
}

// Makes the missing folders the line writes into, and says which: Started when the line may
// go on. A line whose folder cannot be made fails with the reason and does not run.
Batch::Start Batch::makeFolders(std::size_t line) {
    std::error_code error;
    const std::filesystem::path workingFolder = std::filesystem::current_path(error);
    if (error) {
        return Start::Started;
    }
    OutputFolder folder =
        makeOutputFolder(commands_[line], workingFolder, [this] { return signalPending(); });
    if (folder.interrupted) {
        return Start::Interrupted;
    }
    if (folder.made) {
        display_.lines({madeFolderText(folder.made->string())});
    }
    if (!folder.failed) {
        return Start::Started;
    }
    LineResult result;
    result.number = line + 1;
    result.label = commands_[line].label;
    result.outcome.kind = Outcome::Kind::Failed;
    result.outcome.fault = LineFault{LineFault::Kind::NoFolder, folder.failed->string(), 0, 0,
                                     std::move(folder.reason)};
    scheduler_.finish(line);
    display_.lines(run_.ended(std::move(result), KeptOutput(), display_.width()));
    return Start::NotRun;
}

void Batch::noticeWaiting(int error) {
    if (!retryNoticed_) {
        display_.lines({"korvalen-batch: " +
                        lang::fillIn(lang::translate("cannot start a line now ({}); trying again"),
                                     {std::strerror(error)})});
        retryNoticed_ = true;
    }
}

void Batch::startLines() {
    if (stopping_ || (retryAt_ && Clock::now() < *retryAt_)) {
        return;
    }
    retryAt_.reset();
    scheduler_.putBackAside();
    bool held = false;
    while (const std::optional<std::size_t> line = scheduler_.next()) {
        const Start how = start(*line);
        if (how == Start::Started) {
            retryDelay_ = options_.retryDelay;
            continue;
        }
        if (how == Start::NotRun) {
            continue;
        }
        if (how == Start::Held) {
            // Others may start meanwhile; this one is tried again shortly.
            scheduler_.setAside(*line);
            held = true;
            continue;
        }
        if (how == Start::Interrupted) {
            // The signal is taken in by the loop.
            scheduler_.putBack(*line);
            return;
        }
        // Resource limits pass: the line waits in its place and is tried again.
        const int error = errno;
        scheduler_.putBack(*line);
        noticeWaiting(error);
        retryDelay_ =
            std::min(std::max(retryDelay_, options_.retryDelay), std::chrono::milliseconds(2000));
        retryAt_ = Clock::now() + retryDelay_;
        retryDelay_ *= 2;
        return;
    }
    if (held) {
        retryAt_ = Clock::now() + kHeldRetry;
    }
}

void Batch::readCaptures(const std::vector<pollfd>& fds) {
    for (const pollfd& fd : fds) {
        if (fd.revents == 0) {
            continue;
        }
        for (Slot& slot : slots_) {
            if (slot.capture == fd.fd) {
                drain(slot);
            }
        }
    }
}

void Batch::drain(Slot& slot) {
    if (slot.capture < 0) {
        return;
    }
    char buffer[16384];
    for (ssize_t n; (n = ::read(slot.capture, buffer, sizeof buffer)) > 0;) {
        // What comes while no line runs cannot be told to any line.
        if (slot.running) {
            slot.running->output.append({buffer, static_cast<std::size_t>(n)});
        }
    }
}

void Batch::readReports() {
    // Each report is written whole, so reads in whole reports stay in step.
    KeeperReport reports[16];
    for (ssize_t n; (n = ::read(reports_[0], reports, sizeof reports)) > 0;) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(n) / sizeof(KeeperReport); ++k) {
            const KeeperReport& report = reports[k];
            if (report.slot < 0 || static_cast<std::size_t>(report.slot) >= slots_.size()) {
                continue;
            }
            Slot& slot = slots_[static_cast<std::size_t>(report.slot)];
            switch (report.kind) {
                case KeeperReport::Kind::Waiting:
                    noticeWaiting(report.error);
                    break;
                case KeeperReport::Kind::OwnEnd:
                    ownEnd(slot, report);
                    break;
                case KeeperReport::Kind::Done:
                    // Every process of the line has ended: all it wrote is in the capture.
                    drain(slot);
                    if (report.terminalSignal != 0 && slot.running) {
                        slot.running->ownEnd = report;
                    }
                    end(slot, report.status);
                    break;
            }
        }
    }
}

void Batch::ownEnd(Slot& slot, const KeeperReport& report) {
    if (!slot.running) {
        return;
    }
    Running& running = *slot.running;
    const bool first = !running.ownEnd;
    running.ownEnd = report;
    if (report.terminalSignal != 0 && running.handedTerminal && !echoNoted_) {
        // The terminal echoed ^C where the line's output stopped: what follows starts a line.
        display_.lines({""});
        echoNoted_ = true;
    }
    if (first && report.leftRunning != 0) {
        std::vector<std::string> names;
        for (const pid_t pid : descendantsOf(slot.keeper)) {
            names.push_back(programName(pid));
        }
        display_.lines({leftRunningLine(running.line + 1, commands_.size(),
                                        commands_[running.line].label, names, display_.width())});
    }
    if (report.terminalSignal != 0 && !stopping_) {
        // Ctrl+C reached the line that had the terminal: the batch stops, as sh's does, and
        // what the line left running ends too.
        interrupt(SIGINT);
    }
}

void Batch::reap() {
    int status = 0;
    for (pid_t done; (done = ::waitpid(-1, &status, WNOHANG)) > 0;) {
        for (Slot& slot : slots_) {
            if (slot.keeper != done) {
                continue;
            }
            // A keeper that was killed: what is left of its line came to the runner.
            drain(slot);
            slot.keeper = -1;
            closeSlot(slot);
            if (slot.running) {
                endLeftOfKilledKeeper();
                for (const pid_t pid : descendantsOf(::getpid())) {
                    if (std::none_of(slots_.begin(), slots_.end(),
                                     [&](const Slot& s) { return s.keeper == pid; })) {
                        strays_.push_back(pid);
                    }
                }
                end(slot, status);
            }
        }
    }
}

void Batch::endLeftOfKilledKeeper() {
    // A keeper was killed: its line goes with it, before anything of the line is taken back
    // or a line of the same file starts. Its processes came to the runner.
    const auto deadline = Clock::now() + kKilledKeepersLine;
    while (Clock::now() < deadline) {
        bool left = false;
        // Not the other keepers, nor what their lines run.
        std::vector<pid_t> others;
        for (const Slot& other : slots_) {
            if (other.keeper > 0) {
                others.push_back(other.keeper);
                const std::vector<pid_t> below = descendantsOf(other.keeper);
                others.insert(others.end(), below.begin(), below.end());
            }
        }
        for (const pid_t pid : descendantsOf(::getpid())) {
            if (std::find(others.begin(), others.end(), pid) != others.end()) {
                continue;
            }
            left = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, WNOHANG);
        }
        if (!left) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Batch::end(Slot& slot, int status) {
    if (!slot.running) {
        return;
    }
    Running running = std::move(*slot.running);
    slot.running.reset();
    if (running.handedTerminal) {
        ::tcsetpgrp(options_.in, ::getpgrp());
        ::tcsetattr(options_.in, TCSADRAIN, &terminalModes_);
    }
    const bool leftRunning = running.ownEnd && running.ownEnd->leftRunning != 0;
    const bool terminalSignal = running.ownEnd && running.ownEnd->terminalSignal != 0;

    LineResult result;
    result.number = running.line + 1;
    result.label = commands_[running.line].label;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !terminalSignal &&
        !(stopping_ && leftRunning)) {
        result.outcome.kind = Outcome::Kind::Ok;
    } else if (stopping_ || terminalSignal ||
               (running.handedTerminal && WIFSIGNALED(status) &&
                (WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGQUIT))) {
        // Also a line whose own process ended well, but which left processes that the stop
        // ended: its files may not be whole.
        result.outcome.kind = Outcome::Kind::Interrupted;
        if (!stopping_) {
            interrupt(SIGINT);
        }
    } else {
        result.outcome.kind = Outcome::Kind::Failed;
        if (WIFEXITED(status)) {
            result.outcome.status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result.outcome.signal = WTERMSIG(status);
        }
    }
    if (result.outcome.kind != Outcome::Kind::Interrupted) {
        checkOutputs(running, status, result.outcome);
    }
    // Before a later line that shares a file may start.
    if (result.outcome.kind == Outcome::Kind::Ok) {
        running.files.release(watch_);
    } else {
        result.files = running.files.takeBack(before_, watch_);
    }
    journal_.ended(running.line);
    scheduler_.finish(running.line);
    display_.lines(run_.ended(std::move(result), running.output, display_.width()));
}

// A line is ok only when its outputs are whole; one that could not be started because it is
// too long says so.
void Batch::checkOutputs(const Running& running, int status, Outcome& outcome) const {
    if (std::optional<LineFault> fault = running.outputs.fault(outcome.kind == Outcome::Kind::Ok)) {
        outcome.kind = Outcome::Kind::Failed;
        outcome.fault = std::move(fault);
    } else if (outcome.kind == Outcome::Kind::Failed && WIFEXITED(status) &&
               WEXITSTATUS(status) == 127 &&
               tooLongToStart({}, commands_[running.line].text, environment_)) {
        outcome.fault = LineFault{LineFault::Kind::TooLong, {}, 0, 0, {}};
    }
}

std::size_t Batch::runningLines() const {
    return static_cast<std::size_t>(std::count_if(
        slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.running.has_value(); }));
}

void Batch::signalAll(int signal) {
    // Every process below the runner: the keepers, which stay to reap, and whatever the lines
    // started, in any session or group.
    for (const pid_t pid : descendantsOf(::getpid())) {
        ::kill(pid, signal);
        ::kill(pid, SIGCONT);
    }
}

void Batch::interrupt(int signal) {
    hungUp_ = hungUp_ || signal == SIGHUP;
    if (stopping_ && stopSignal_ != 0) {
        // A second request does not wait.
        signalAll(SIGKILL);
        killed_ = true;
        return;
    }
    stopping_ = true;
    stopSignal_ = signal;
    scheduler_.stop();
    // The lines get the signal the runner got, so that an encoder ends as it would under sh
    // (wavpack removes its unfinished file on Ctrl+C); SIGKILL follows when they linger.
    signalAll(signal == SIGQUIT ? SIGTERM : signal);
    killAt_ = Clock::now() + options_.killGrace;
}

bool Batch::straysRun() {
    std::erase_if(strays_, [](pid_t pid) { return ::kill(pid, 0) != 0; });
    return !strays_.empty();
}

void Batch::showProgress() {
    const Progress now = run_.progress();
    const int width = display_.width();
    std::vector<std::string> shown{progressBar(now, width)};
    if (display_.showsProgress()) {
        // Below the bar, the lines that run.
        const std::vector<std::string> running =
            run_.runningLines(width, display_.height(), Clock::now());
        shown.insert(shown.end(), running.begin(), running.end());
    }
    display_.progress(shown);
    // With one line at a time the encoder has the terminal: the title changes between lines,
    // never in the middle of what the encoder writes.
    if (!live_ || now.running == 0) {
        display_.title(titleText(now, false));
    }
}

int Batch::run() {
    retryDelay_ = options_.retryDelay;
    if (live_) {
        // The title, before the first line has the terminal.
        showProgress();
    }
    startLines();
    showProgress();
    while (true) {
        const bool linesLeft = !stopping_ && scheduler_.waiting() > 0;
        // Processes a line left behind are waited for, also after a stop, until SIGKILL has
        // had its time.
        const bool strays =
            straysRun() && !(killed_ && Clock::now() > *killAt_ + options_.killGrace);
        if (runningLines() == 0 && !linesLeft && !strays) {
            break;
        }
        std::vector<pollfd> fds{
            {signals_.readEnd(), POLLIN, 0}, {reports_[0], POLLIN, 0}, {watch_.fd(), POLLIN, 0}};
        for (const Slot& slot : slots_) {
            if (slot.capture >= 0) {
                fds.push_back({slot.capture, POLLIN, 0});
            }
        }
        int timeout = -1;
        const auto until = [&](Clock::time_point when) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
            const int ms = static_cast<int>(std::clamp<long long>(left + 1, 0, 60000));
            timeout = timeout < 0 ? ms : std::min(timeout, ms);
        };
        if (retryAt_) {
            until(*retryAt_);
        }
        if (killAt_ && !killed_) {
            until(*killAt_);
        }
        if (strays || killed_) {
            until(Clock::now() + std::chrono::milliseconds(50));
        }
        if (display_.showsProgress()) {
            // The time spent and left move on.
            until(Clock::now() + std::chrono::milliseconds(1000));
        }
        if (::poll(fds.data(), fds.size(), timeout) > 0) {
            if (fds[0].revents != 0) {
                unsigned char received[64];
                for (ssize_t n; (n = ::read(fds[0].fd, received, sizeof received)) > 0;) {
                    for (ssize_t k = 0; k < n; ++k) {
                        if (received[k] != SIGCHLD) {
                            interrupt(received[k]);
                        }
                    }
                }
            }
            if (fds[2].revents != 0) {
                watch_.read();
            }
            readCaptures(fds);
        }
        readReports();
        reap();
        if (killAt_ && Clock::now() >= *killAt_) {
            // Until nothing is left: a process may start another while it is being ended.
            signalAll(SIGKILL);
            killed_ = true;
        }
        if (live_) {
            // The title, while no line has the terminal.
            showProgress();
        }
        startLines();
        showProgress();
    }
    finish();
    return run_.unsuccessful() == 0 && scheduler_.waiting() == 0 ? 0 : 1;
}

void Batch::finish() {
    // The keepers end when their command pipes close.
    for (Slot& slot : slots_) {
        closeSlot(slot);
        if (slot.keeper > 0) {
            while (::waitpid(slot.keeper, nullptr, 0) < 0 && errno == EINTR) {
            }
            slot.keeper = -1;
        }
    }
    display_.endProgress();
    display_.lines(run_.summary(scheduler_.waiting(), display_.width()));
    display_.title(run_.endTitle(stopping_));
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        reason = std::strerror(EISDIR);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Holds the terminal open until the user presses Enter, so that what went wrong stays in view.
void waitForEnter(int in, int out) {
    if (::isatty(in) != 1) {
        return;
    }
    // Keys pressed while the lines ran do not count; those pressed once the prompt shows do.
    ::tcflush(in, TCIFLUSH);
    writeAll(out, std::string(lang::translate("Press Enter to close.")) + "\n");
    char c = 0;
    while (true) {
        const ssize_t n = ::read(in, &c, 1);
        if ((n < 0 && errno == EINTR) || (n == 1 && c != '\n')) {
            continue;
        }
        return;
    }
}

}  // namespace

int runBatch(const RunOptions& options) {
    const std::string batchPath = options.batchPath.string();
    std::string reason;
    const std::optional<std::string> text = readWholeFile(batchPath, reason);
    if (!text) {
        writeAll(options.err, "korvalen-batch: " +
                                  lang::fillIn(lang::translate("cannot read \"{}\": {}"),
                                               {printable(batchPath), reason}) +
                                  "\n");
        waitForEnter(options.in, options.out);
        return 2;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // A batch that cannot be read as plain lines is checked once, whole, before anything
    // starts: a compound command left open would otherwise be looked for line by line.
    std::optional<std::string> syntaxError;
    bool checked = false;
    const IsWholeCommand isWhole = [&](const std::string& command) {
        if (!checked) {
            checked = true;
            syntaxError = shellSyntaxError(*text);
        }
        return syntaxError.has_value() || shellParses(command);
    };
    std::vector<Command> commands = readBatch(*text, folder, isWhole);
    if (syntaxError) {
        writeAll(options.err, unreadableBatchText(batchPath, *syntaxError) + "\n");
        waitForEnter(options.in, options.out);
        return 2;
    }
    if (commands.empty()) {
        writeAll(options.out, lang::fillIn(lang::translate("No lines to run in \"{}\"."),
                                           {printable(batchPath)}) +
                                  "\n");
        return 0;
    }
    // Pressing Convert twice starts a second runner on the same batch: it leaves it alone.
    Lock batchLock;
    if (!batchLock.take("batch", *text + '\0' + folder.string())) {
        writeAll(options.err, alreadyRunningText(batchPath));
        waitForEnter(options.in, options.out);
        return 2;
    }
    Journal journal(*text, folder.string());
    for (const std::string& file : journal.leftOver()) {
        writeAll(options.out, unfinishedEarlierText(file));
    }
    const SavedTitle title(options.out);
    int status = 0;
    bool userWatches = false;
    {
        Batch batch(options, std::move(commands), journal);
        status = batch.run();
        userWatches = batch.userWatches();
        journal.close();
    }
    // Ended: the same batch may run again, also while this window waits for Enter.
    batchLock.release();
    if (status != 0 && userWatches) {
        waitForEnter(options.in, options.out);
    }
    return status;
}

void writeError(std::string_view line) {
    writeAll(STDERR_FILENO, std::string(line) + "\n");
}

std::size_t usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) {
            return static_cast<std::size_t>(count);
        }
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace korvalen::batch
