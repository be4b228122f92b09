// Runners that share nothing by accident: two runners on one batch or on one file, files known
// by what they are on folders that fold case or are reached twice, and a line of very many
// files read in time, with real runners, stand-ins, links and mounts.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "claims.h"
#include "runner_process.h"
#include "support/temp_dir.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::Environment;

// A folder with stand-ins: `standin NAME SECONDS FILES...` records "start NAME" and "end NAME"
// around a sleep and only names its files; `writer FILE` writes "part " into it, sleeps a
// second and adds "whole".
class RunnersApart : public testing::Test {
  protected:
    // Both scripts are written under bin in the temporary folder and made owner-executable so the
    // runner can exec them. The standin script appends to log() by its absolute path, so every
    // line of a batch records into the same log whatever folder the runner works in.
    RunnersApart() {
        standIn_ = dir_.write("bin/standin", "#!/bin/sh\nprintf 'start %s\\n' \"$1\" >> '" +
                                                 log().string() +
                                                 "'\nsleep \"$2\"\nprintf 'end %s\\n' \"$1\" >> '" +
                                                 log().string() + "'\n");
        writer_ = dir_.write(
            "bin/writer", "#!/bin/sh\nprintf 'part ' > \"$1\"; sleep 1; printf whole >> \"$1\"\n");
        fs::permissions(standIn_, fs::perms::owner_all);
        fs::permissions(writer_, fs::perms::owner_all);
    }

    // The log is only appended to, so the order of its entries is the order in which the scripts
    // started and ended.
    fs::path log() const { return dir_.path() / "log"; }

    // Builds one batch line: the standin script, the name, the seconds and each file in single
    // quotes. For example, standIn("one", 1.0, {"in/1.wav"}) gives "<dir>/bin/standin one 1.000000
    // 'in/1.wav'", because std::to_string prints six decimals.
    std::string standIn(const std::string& name, double seconds,
                        const std::vector<fs::path>& files) const {
        std::string text = standIn_.string() + " " + name + " " + std::to_string(seconds);
        for (const fs::path& file : files) {
            text += " '" + file.string() + "'";
        }
        return text;
    }

    // Where in the log a stand-in started and ended.
    std::pair<std::size_t, std::size_t> span(const std::string& name) const {
        std::ifstream in(log());
        // A slot for which no entry is logged keeps the largest std::size_t. If a name is logged
        // twice, the later entry wins.
        std::pair<std::size_t, std::size_t> span{~0UL, ~0UL};
        std::size_t k = 0;
        // k is the index of the entry, counted from 0.
        for (std::string entry; std::getline(in, entry); ++k) {
            if (entry == "start " + name) {
                span.first = k;
            } else if (entry == "end " + name) {
                span.second = k;
            }
        }
        return span;
    }

    test::TempDir dir_;
    fs::path standIn_;
    fs::path writer_;
};

// The writer script sleeps a second between its two writes, so the first runner is still busy when
// the second one starts. The 300 ms pause lets the first runner take the batch before the second
// runner looks at it.
TEST_F(RunnersApart, ASecondRunnerOnTheSameBatchSaysSoAndTouchesNothing) {
    fs::create_directories(dir_.path() / "out");
    const fs::path batch = dir_.write(
        "temp.sh", writer_.string() + " out/a.mp3\n" + writer_.string() + " out/b.mp3\n");
    const Environment jobs{{"KORVALEN_JOBS", "2"}};
    test::Terminal first({batch.string()}, jobs, dir_.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    test::Terminal second({batch.string()}, jobs, dir_.path());
    EXPECT_TRUE(second.waitFor("is already running in another window", std::chrono::seconds(10)))
        << second.output();
    // The user stops the second window.
    second.close();
    // Closing the window must end the second process, so it has an exit code.
    EXPECT_TRUE(second.exitCode().has_value());
    ASSERT_TRUE(first.waitFor("All 2 lines ok")) << first.output();
    EXPECT_EQ(first.exitCode(), 0);
    // Each output holds both of its halves, written by one run of the writer from start to end.
    EXPECT_EQ(test::readFile(dir_.path() / "out/a.mp3"), "part whole");
    EXPECT_EQ(test::readFile(dir_.path() / "out/b.mp3"), "part whole");
}

// /bin/false exits with status 1, so the first window stops at its prompt after the batch has
// ended. A second runner on the same batch must then run it rather than report that it is already
// running.
TEST_F(RunnersApart, ABatchThatHasEndedRunsAgainWhileItsWindowWaitsForEnter) {
    const fs::path batch = dir_.write("temp.sh", "/bin/false out/a.mp3\n");
    test::Terminal first({batch.string()}, {}, dir_.path());
    ASSERT_TRUE(first.waitFor("Press Enter to close.")) << first.output();
    test::Terminal second({batch.string()}, {}, dir_.path());
    EXPECT_TRUE(second.waitFor("[1/1] failed (status 1)")) << second.output();
    EXPECT_EQ(second.output().find("already running"), std::string::npos) << second.output();
}

// out/a.mp3 appears in both batches. The line named one holds it for a second. In the second
// batch, two must wait for it, while other names only files of its own.
TEST_F(RunnersApart, TwoBatchesThatShareAFileTakeTurnsAndTheSecondSaysItWaits) {
    const fs::path shared = dir_.path() / "out/a.mp3";
    fs::create_directories(shared.parent_path());
    const fs::path one = dir_.write("one.sh", standIn("one", 1.0, {"in/1.wav", shared}) + "\n");
    const fs::path two = dir_.write(
        "two.sh", standIn("two", 0.2, {"in/2.wav", shared}) + "\n" +
                      standIn("other", 0.2, {"in/3.wav", dir_.path() / "out/c.mp3"}) + "\n");
    // Two jobs let the second batch start other while two waits.
    test::Terminal first({one.string()}, {{"KORVALEN_JOBS", "2"}}, dir_.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    test::Terminal second({two.string()}, {{"KORVALEN_JOBS", "2"}}, dir_.path());
    EXPECT_TRUE(second.waitFor("waits: another runner is using " + shared.string()))
        << second.output();
    ASSERT_TRUE(second.waitFor("All 2 lines ok")) << second.output();
    ASSERT_TRUE(first.waitFor("All 1 line ok")) << first.output();
    // two may start only after one has ended.
    EXPECT_LT(span("one").second, span("two").first) << test::readFile(log());
    // other started while one was still running.
    EXPECT_LT(span("other").first, span("one").second) << "a line of other files does not wait";
}

// name labels the case in test names and output. given is the input, and folded is what
// CaseFolding::folded must return for it.
struct Folding {
    const char* name;
    const char* given;
    const char* folded;
};

// Only the name is printed for a parameter, so the byte strings never reach gtest's output.
void PrintTo(const Folding& row, std::ostream* out) {
    *out << row.name;
}

class CaseFoldingRule : public testing::TestWithParam<Folding> {};

TEST_P(CaseFoldingRule, MakesNamesThatDifferInCaseOnlyOne) {
    EXPECT_EQ(CaseFolding::folded(GetParam().given), GetParam().folded);
}

// Each case is named by row.param.name, so those names must be valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Claims, CaseFoldingRule,
    testing::Values(Folding{"Ascii", "Track 01.MP3", "track 01.mp3"},
                    Folding{"LatinLetters", "\xC3\x89t\xC3\xA9.mp3", "\xC3\xA9t\xC3\xA9.mp3"},
                    Folding{"Greek", "\xCE\xA3\xCE\xBF.mp3", "\xCF\x83\xCE\xBF.mp3"},
                    Folding{"FullWidthLetters", "\xEF\xBC\xA1.wav", "\xEF\xBD\x81.wav"},
                    Folding{"KanaStayAsTheyAre", "\xE3\x83\x9D.wav", "\xE3\x83\x9D.wav"},
                    Folding{"BytesThatAreNoCharacterStay", "A\xFF\xC3.wav", "a\xFF\xC3.wav"}),
    [](const auto& row) { return std::string(row.param.name); });

// A FAT image mounted through FUSE: a folder that folds case, as a USB stick's does.
class FatFolder {
  public:
    // The mount is tried only after the image has been made. All tool output is discarded, and
    // either failure leaves a reason in why_ that the test uses to skip.
    explicit FatFolder(const fs::path& where)
        : image_(where / "stick.img"), mount_(where / "stick") {
        fs::create_directories(mount_);
        const std::string make = "mkfs.fat -C '" + image_.string() + "' 4096 >/dev/null 2>&1";
        const std::string mount =
            "fusefat -o rw+ '" + image_.string() + "' '" + mount_.string() + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            why_ = "mkfs.fat (dosfstools) cannot make a FAT image here";
        } else if (std::system(mount.c_str()) != 0) {
            why_ = "fusefat cannot mount a FAT image here (FUSE forbidden or fusefat missing)";
        }
    }
    // Unmounts only what was mounted. It tries fusermount -u first and falls back to umount, and
    // the status is ignored.
    ~FatFolder() {
        if (why_.empty()) {
            const std::string unmount = "fusermount -u '" + mount_.string() +
                                        "' 2>/dev/null || umount '" + mount_.string() + "'";
            [[maybe_unused]] const int status = std::system(unmount.c_str());
        }
    }
    // Copies are forbidden, so only one object can unmount the folder.
    FatFolder(const FatFolder&) = delete;
    FatFolder& operator=(const FatFolder&) = delete;

    // Empty when the folder is mounted, else why not.
    const std::string& whyNot() const { return why_; }
    const fs::path& path() const { return mount_; }

  private:
    fs::path image_;
    fs::path mount_;
    std::string why_;
};

TEST_F(RunnersApart, OnAFolderThatFoldsCaseTwoSpellingsOfOneNameNeverRunAtOnce) {
    const FatFolder stick(dir_.path());
    if (!stick.whyNot().empty()) {
        GTEST_SKIP() << stick.whyNot();
    }
    CaseFolding folding;
    // Zero-initialized, then filled by each stat in turn. st_dev and st_ino identify the folder
    // for folds.
    struct stat info {};
    ASSERT_EQ(::stat(stick.path().c_str(), &info), 0);
    EXPECT_TRUE(folding.folds(stick.path(), info.st_dev, info.st_ino));
    ASSERT_EQ(::stat(dir_.path().c_str(), &info), 0);
    EXPECT_FALSE(folding.folds(dir_.path(), info.st_dev, info.st_ino));
    EXPECT_TRUE(fs::is_empty(stick.path())) << "the probe leaves nothing behind";

    const fs::path batch = dir_.write(
        "temp.sh", standIn("upper", 0.6, {"in/a.wav", stick.path() / "Track.mp3"}) + "\n" +
                       standIn("lower", 0.2, {"in/b.wav", stick.path() / "track.mp3"}) + "\n" +
                       standIn("other", 0.2, {"in/c.wav", stick.path() / "other.mp3"}) + "\n");
    // runRunner runs the batch to its end and returns the exit code together with the output.
    const test::RunnerResult result =
        test::runRunner({batch.string()}, {{"KORVALEN_JOBS", "3"}}, dir_.path());
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_LT(span("upper").second, span("lower").first) << test::readFile(log());
    EXPECT_LT(span("other").first, span("upper").second) << test::readFile(log());
}

// The same folder mounted a second time: only root may mount it.
class BindMount {
  public:
    // The target folder is created in any case. mounted_ becomes true only when the effective user
    // is root and the MS_BIND mount succeeds.
    BindMount(const fs::path& from, const fs::path& to) : to_(to) {
        fs::create_directories(to);
        mounted_ =
            ::geteuid() == 0 && ::mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    // MNT_DETACH is a lazy unmount: the mount is removed even if something still uses it.
    ~BindMount() {
        if (mounted_) {
            ::umount2(to_.c_str(), MNT_DETACH);
        }
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;
    bool mounted() const { return mounted_; }

  private:
    fs::path to_;
    bool mounted_ = false;
};

// out/x.mp3 and out2/x.mp3 differ as strings but are one file, so second must wait until first has
// ended.
TEST_F(RunnersApart, OneFolderThroughABindMountIsOneFolder) {
    fs::create_directories(dir_.path() / "out");
    const BindMount again(dir_.path() / "out", dir_.path() / "out2");
    if (!again.mounted()) {
        GTEST_SKIP() << "a bind mount needs root and a system that allows it";
    }
    const fs::path batch = dir_.write(
        "temp.sh", standIn("first", 0.6, {"in/a.wav", dir_.path() / "out/x.mp3"}) + "\n" +
                       standIn("second", 0.2, {"in/b.wav", dir_.path() / "out2/x.mp3"}) + "\n");
    const test::RunnerResult result =
        test::runRunner({batch.string()}, {{"KORVALEN_JOBS", "2"}}, dir_.path());
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_LT(span("first").second, span("second").first) << test::readFile(log());
}

// A batch whose second line names count files; its first line makes the file started and
// ends at once.
std::string manyWordsBatch(const fs::path& folder, std::size_t count) {
    // The first line touches the folder's started file: "sh" fills $0, and the path becomes $1.
    // The second line is /bin/true followed by count words. For count 3, it is "/bin/true
    // out/f0.mp3 out/f1.mp3 out/f2.mp3".
    std::string text = "/bin/sh -c 'touch \"$1\"' sh " + (folder / "started").string() + "\n";
    text += "/bin/true";
    for (std::size_t k = 0; k < count; ++k) {
        text += " out/f" + std::to_string(k) + ".mp3";
    }
    return text + "\n";
}

// Starts korvalen-batch on the batch in the folder, its input /dev/null and its outputs into
// the file named (/dev/null by default), one line at a time unless KORVALEN_JOBS says
// otherwise. Its locks and journal are the folder's own, so that runners of other tests do
// not meet them.
pid_t startRunner(const fs::path& batch, const fs::path& folder,
                  const fs::path& output = "/dev/null") {
    // The folder is given owner-only rights before it becomes XDG_RUNTIME_DIR for the child.
    fs::create_directories(folder / "run");
    fs::permissions(folder / "run", fs::perms::owner_all);
    const pid_t pid = ::fork();
    // In the child, XDG_STATE_HOME and KORVALEN_JOBS are set only if the test has not already set
    // them, so a caller's values pass through, while XDG_RUNTIME_DIR is always replaced.
    if (pid == 0) {
        ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 0);
        const int devNull = ::open("/dev/null", O_RDWR);
        // The output file is created or truncated with mode 0600, and it takes both stdout and
        // stderr.
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(devNull, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::setenv("KORVALEN_JOBS", "1", 0);
        // The runner starts in the folder, so the batch's relative paths such as out/a.mp3 resolve
        // there. If chdir or exec fails, the child exits with 127.
        if (::chdir(folder.c_str()) == 0) {
            ::execl(KORVALEN_BATCH_FILE, KORVALEN_BATCH_FILE, batch.c_str(),
                    static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    return pid;
}

// The processor time the runner spent on a batch of a line of count files.
double secondsForWords(const fs::path& folder, std::size_t count) {
    // wait4 both reaps the child and fills in its resource use, and the result adds user and
    // system time. For example, tv_sec 1 and tv_usec 250000 give 1.25 s.
    fs::create_directories(folder / "out");
    const fs::path batch = folder / "temp.sh";
    std::ofstream(batch) << manyWordsBatch(folder, count);
    const pid_t pid = startRunner(batch, folder);
    rusage usage{};
    int status = 0;
    ::wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// With the 0.05 s floor, a very fast small run still gets a workable limit. For example, a small
// time of 0.01 s gives a limit of 25 × 0.05 = 1.25 s.
TEST(ManyFileWords, CostInProportionToTheLinesLength) {
    const test::TempDir dir;
    const double small = secondsForWords(dir.path() / "small", 4000);
    const double large = secondsForWords(dir.path() / "large", 40000);
    // Ten times the words: about ten times the work, never a hundred.
    EXPECT_LT(large, 25 * std::max(small, 0.05)) << small << " s for 4,000 words";
}

// 120000 words make the second line long to take in. The started file shows that the first line
// has run, and the 100 ms pause puts the signal into the noting of the second line's files. The
// time is measured from SIGTERM to " not started" appearing in the output, and that wait is capped
// at 30 s.
TEST(ManyFileWords, SigtermIsAnsweredWhileTheFilesOfALineAreNoted) {
    const test::TempDir dir;
    fs::create_directories(dir.path() / "out");
    const fs::path batch = dir.path() / "temp.sh";
    std::ofstream(batch) << manyWordsBatch(dir.path(), 120000);
    const fs::path output = dir.path() / "output";
    const pid_t pid = startRunner(batch, dir.path(), output);
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    while (!fs::exists(dir.path() / "started") && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(fs::exists(dir.path() / "started"));
    // The runner now notes the second line's files.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(pid, SIGTERM);
    const auto sent = Clock::now();
    // The answer: the lines are stopped and the summary says what was not started.
    while (test::readFile(output).find(" not started") == std::string::npos &&
           Clock::now() < sent + std::chrono::seconds(30)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
    // The test waits up to 40 s for the runner to exit. If it is still there, kill succeeds, and
    // SIGKILL and a blocking waitpid make sure no process is left.
    while (::waitpid(pid, nullptr, WNOHANG) == 0 &&
           Clock::now() < sent + std::chrono::seconds(40)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (::kill(pid, SIGKILL) == 0) {
        ::waitpid(pid, nullptr, 0);
    }
    EXPECT_LT(seconds, 0.5) << test::readFile(output);
}

// The first script writes $PPID, the process the test calls the keeper, and then sleeps 2 s before
// it would write late.txt. The second script writes the same out/a.mp3. KORVALEN_JOBS is set in
// the test's own environment before the fork, so the child inherits 2; startRunner does not
// override an existing value.
TEST_F(RunnersApart, AKilledKeeperTakesItsLineWithItBeforeALineOfTheSameFileStarts) {
    fs::create_directories(dir_.path() / "out");
    const fs::path first = dir_.write("bin/first",
                                      "#!/bin/sh\necho $PPID > keeper.pid\nprintf part > \"$1\"\n"
                                      "sleep 2\necho late > late.txt\n");
    const fs::path second = dir_.write("bin/second", "#!/bin/sh\nprintf second > \"$1\"\n");
    fs::permissions(first, fs::perms::owner_all);
    fs::permissions(second, fs::perms::owner_all);
    const fs::path batch =
        dir_.write("temp.sh", first.string() + " out/a.mp3\n" + second.string() + " out/a.mp3\n");
    const fs::path output = dir_.path() / "output";
    ::setenv("KORVALEN_JOBS", "2", 1);
    const pid_t runner = startRunner(batch, dir_.path(), output);
    ::unsetenv("KORVALEN_JOBS");
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    // The test waits until the first line has written keeper.pid.
    while (test::readFile(dir_.path() / "keeper.pid").empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const pid_t keeper = std::atoi(test::readFile(dir_.path() / "keeper.pid").c_str());
    // std::atoi gives 0 for an empty or unreadable file, so this assert stops the test before a
    // kill with pid 0 or 1.
    ASSERT_GT(keeper, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(::kill(keeper, SIGKILL), 0);
    const auto killed = Clock::now();
    int status = 0;
    ::waitpid(runner, &status, 0);
    // 2.5 s after the kill is past the script's 2 s sleep, so late.txt would exist by then if the
    // line had outlived its keeper.
    std::this_thread::sleep_until(killed + std::chrono::milliseconds(2500));
    const std::string out = test::readFile(output);
    EXPECT_NE(out.find("[1/2] failed (signal 9)"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir_.path() / "late.txt")) << "the line ran on after its keeper";
    // "second" means the second line wrote after the first line's "part" and was not overwritten.
    EXPECT_EQ(test::readFile(dir_.path() / "out/a.mp3"), "second") << out;
}

// The same check runs with one job and with two. Each round removes started, waits for the line to
// create it again, kills the runner, and then waits 2.5 s, past the line's 2 s sleep.
TEST_F(RunnersApart, NothingOfALineRunsOnAfterTheRunnerIsKilled) {
    const fs::path line =
        dir_.write("bin/line", "#!/bin/sh\ntouch started\nsleep 2\necho late > late.txt\n");
    fs::permissions(line, fs::perms::owner_all);
    const fs::path batch = dir_.write("temp.sh", line.string() + " out/a.mp3\n");
    for (const char* jobs : {"1", "2"}) {
        fs::remove(dir_.path() / "started");
        ::setenv("KORVALEN_JOBS", jobs, 1);
        const pid_t runner = startRunner(batch, dir_.path());
        ::unsetenv("KORVALEN_JOBS");
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (!fs::exists(dir_.path() / "started") && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(::kill(runner, SIGKILL), 0);
        ::waitpid(runner, nullptr, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        EXPECT_FALSE(fs::exists(dir_.path() / "late.txt")) << jobs << " at once";
    }
}

// Without the again file, the line writes part to its file, touches started and sleeps 5 s. With
// it, the line writes whole and exits. With one job, the runner is killed while out/a.mp3 is half
// written and before out/b.mp3 is started.
TEST_F(RunnersApart, TheNextRunOfAKilledBatchNamesWhatItsLinesLeftUnfinished) {
    fs::create_directories(dir_.path() / "out");
    const fs::path line =
        dir_.write("bin/line",
                   "#!/bin/sh\nif [ -e again ]; then printf whole > \"$1\"; exit; fi\n"
                   "printf part > \"$1\"\ntouch started\nsleep 5\n");
    fs::permissions(line, fs::perms::owner_all);
    const fs::path batch =
        dir_.write("temp.sh", line.string() + " out/a.mp3\n" + line.string() + " out/b.mp3\n");
    ::setenv("XDG_STATE_HOME", (dir_.path() / "state").c_str(), 1);
    ::setenv("KORVALEN_JOBS", "1", 1);
    const pid_t killed = startRunner(batch, dir_.path());
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!fs::exists(dir_.path() / "started") && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(::kill(killed, SIGKILL), 0);
    ::waitpid(killed, nullptr, 0);
    // From now on, the lines finish, so the next run completes and the third follows a run that
    // ended.
    dir_.write("again");
    const fs::path output = dir_.path() / "output";
    const pid_t next = startRunner(batch, dir_.path(), output);
    ::waitpid(next, nullptr, 0);
    // The third run writes to its own file, so its output can be checked apart from the second's.
    const pid_t third = startRunner(batch, dir_.path(), dir_.path() / "third");
    ::waitpid(third, nullptr, 0);
    ::unsetenv("KORVALEN_JOBS");
    ::unsetenv("XDG_STATE_HOME");
    const std::string said = test::readFile(output);
    EXPECT_NE(said.find("unfinished, left by an earlier run of this batch that was ended before "
                        "its lines: " +
                        (dir_.path() / "out/a.mp3").string()),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("out/b.mp3"), std::string::npos) << "b had not started";
    EXPECT_EQ(test::readFile(dir_.path() / "third").find("unfinished"), std::string::npos)
        << "a run that ended leaves nothing to name";
}

}  // namespace
}  // namespace korvalen::batch
