// korvalen-batch as the terminal runs it, with stand-ins that sleep and record when they start
// and end, and with the real lame and wavpack.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "runner.h"
#include "runner_process.h"
#include "support/temp_dir.h"
#include "support/wav.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using test::Environment;
using test::quoted;
using test::RunnerResult;
using test::runRunner;

// When each stand-in started and ended, in the order it happened.
struct Event {
    // True for a "start NAME" entry of the log, false for "end NAME".
    bool start;
    std::string name;
};

// A folder with a batch file and a stand-in encoder: `standin NAME SECONDS STATUS FILES...`
// records "start NAME", sleeps, records "end NAME" and exits with STATUS. It writes
// "encoding NAME" on its output, and its files are only named.
class Runner : public testing::Test {
  protected:
    Runner() {
        // The log path sits in single quotes inside the script, so spaces in the folder need no
        // escaping; the files named after the status are never used by the script, only read by
        // the runner.
        standIn_ = dir_.write("bin/standin",
                              "#!/bin/sh\n"
                              "printf 'start %s\\n' \"$1\" >> '" +
                                  log().string() +
                                  "'\n"
                                  "echo \"encoding $1\"\n"
                                  "sleep \"$2\"\n"
                                  "printf 'end %s\\n' \"$1\" >> '" +
                                  log().string() +
                                  "'\n"
                                  "exit \"$3\"\n");
        // owner_all gives the script the execute bit its batch line needs.
        fs::permissions(standIn_, fs::perms::owner_all);
    }

    fs::path log() const { return dir_.path() / "log"; }

    // A line that runs the stand-in.
    std::string line(const std::string& name, double seconds, std::vector<std::string> files,
                     int status = 0) const {
        // std::to_string writes 1.0 as 1.000000, which sleep takes as a fraction of seconds; the
        // files follow, each quoted.
        std::string text = quoted(standIn_.string()) + " " + quoted(name) + " " +
                           std::to_string(seconds) + " " + std::to_string(status);
        for (const std::string& file : files) {
            text += " " + quoted(file);
        }
        return text;
    }

    RunnerResult run(const std::vector<std::string>& lines, const Environment& environment = {}) {
        std::string text;
        for (const std::string& each : lines) {
            text += each + "\n";
        }
        // Each run writes temp.sh anew and runs in dir_, so relative names in a line resolve
        // against dir_.
        const fs::path batch = dir_.write("temp.sh", text);
        return runRunner({batch.string()}, environment, dir_.path());
    }

    std::vector<Event> events() const {
        std::vector<Event> events;
        const std::string text = test::readFile(log());
        // The log is split at newlines, and text after the last newline is left out; "start n0"
        // gives {true, "n0"} and "end n0" gives {false, "n0"}.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string entry = text.substr(start, end - start);
            const bool isStart = entry.rfind("start ", 0) == 0;
            events.push_back({isStart, entry.substr(isStart ? 6 : 4)});
        }
        return events;
    }

    // The most stand-ins that ran at once.
    std::size_t mostAtOnce() const {
        std::size_t now = 0;
        std::size_t most = 0;
        for (const Event& event : events()) {
            // Counts up at each start and down at each end: start a, start b, end a, start c gives
            // 1, 2, 1, 2, and so 2.
            now = event.start ? now + 1 : now - 1;
            most = std::max(most, now);
        }
        return most;
    }

    // The names in the order they started.
    std::vector<std::string> starts() const {
        std::vector<std::string> names;
        for (const Event& event : events()) {
            if (event.start) {
                names.push_back(event.name);
            }
        }
        return names;
    }

    // Where in the events a stand-in started and ended.
    std::pair<std::size_t, std::size_t> span(const std::string& name) const {
        const std::vector<Event> all = events();
        // Both positions start at the count of events, so a name with no start or end keeps that
        // count there; a later event of the same name replaces an earlier one.
        std::pair<std::size_t, std::size_t> span{all.size(), all.size()};
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (all[k].name == name) {
                (all[k].start ? span.first : span.second) = k;
            }
        }
        return span;
    }

    test::TempDir dir_;
    fs::path standIn_;
};

TEST_F(Runner, RunsAtMostTheJobsAskedForAndReallyThatManyAtOnce) {
    std::vector<std::string> lines;
    // Eight lines of one second each with three jobs: all eight must start, and exactly three must
    // be up at once.
    for (int k = 0; k < 8; ++k) {
        lines.push_back(line("n" + std::to_string(k), 1.0, {"/out/" + std::to_string(k) + ".mp3"}));
    }
    const RunnerResult result = run(lines, {{"KORVALEN_JOBS", "3"}});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(starts().size(), 8u);
    EXPECT_EQ(mostAtOnce(), 3u);
    // An empty standard error shows that 3 was taken with no notice.
    EXPECT_EQ(result.err, "");
}

TEST_F(Runner, RunsAsManyAtOnceAsTheProcessHasProcessors) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<std::string> lines;
    for (int k = 0; k < 4; ++k) {
        lines.push_back(line("n" + std::to_string(k), 1.0, {"/out/" + std::to_string(k) + ".mp3"}));
    }
    // Without KORVALEN_JOBS the runner runs as many lines as the process may use processors,
    // counted from its affinity mask; with four lines, no more than four.
    const std::size_t processors = usableProcessors();
    EXPECT_EQ(processors, static_cast<std::size_t>(CPU_COUNT(&before)));
    run(lines);
    EXPECT_EQ(mostAtOnce(), std::min<std::size_t>(processors, 4));

    // Held to one processor, it runs one line at a time.
    cpu_set_t one;
    CPU_ZERO(&one);
    // Only the first processor of the mask is kept; the runner, forked from this process, inherits
    // the narrower mask.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    // The log is cleared so that the second run's count is not mixed with the first.
    fs::remove(log());
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    run(lines);
    ::sched_setaffinity(0, sizeof before, &before);
    // The wider mask is put back just above, before this check, so a failure does not leave later
    // tests on one processor.
    EXPECT_EQ(mostAtOnce(), 1u);
}

TEST_F(Runner, LinesSharingAFileNeverOverlapAndKeepBatchOrder) {
    // a and c write /out/x.mp3 from two folders; d reads what a reads, and its output
    // ../NAME/x.mp3, taken from dir_, is the same file as e's absolute name; b and f share nothing
    // with the others.
    const RunnerResult result = run(
        {line("a", 1.0, {"/in/x.wav", "/out/x.mp3"}), line("b", 0.5, {"/in/y.wav", "/out/y.mp3"}),
         // The same name from another folder writes the same output.
         line("c", 0.3, {"/in2/x.wav", "/out/x.mp3"}),
         // The same item added twice, with the output written relative to the folder.
         line("d", 0.1, {"/in/x.wav", "../" + dir_.path().filename().string() + "/x.mp3"}),
         line("e", 0.1, {dir_.path().string() + "/x.mp3"}),
         line("f", 0.1, {"/in/z.wav", "/out/z.mp3"})},
        {{"KORVALEN_JOBS", "4"}});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_LT(span("a").second, span("c").first);
    EXPECT_LT(span("a").second, span("d").first) << "d reads what a reads";
    EXPECT_LT(span("d").second, span("e").first) << "d and e write the same file";
    EXPECT_LT(span("a").first, span("b").second) << "lines of other files still run at once";
    EXPECT_LT(span("f").first, span("a").second);
}

// Two names for one file: the lines that name them must not run at once either.
struct OtherName {
    const char* name;
    // The file the first line names, in its output folder.
    const char* first;
    // Makes the second name for the file at first; returns it.
    fs::path (*make)(const fs::path& first);
};

void PrintTo(const OtherName& row, std::ostream* out) {
    *out << row.name;
}

class TwoNamesForOneFile : public Runner, public testing::WithParamInterface<OtherName> {};

TEST_P(TwoNamesForOneFile, NeverRunAtOnce) {
    fs::create_directories(dir_.path() / "out");
    // first lies in out/, and each row's make builds the second name for it.
    const fs::path first = dir_.path() / "out" / GetParam().first;
    const fs::path second = GetParam().make(first);
    // a and b name one file by two names; c names only its own output and so must start before a
    // ends.
    const RunnerResult result =
        run({line("a", 0.5, {"/in/a.wav", first.string()}),
             line("b", 0.2, {"/in/b.wav", second.string()}), line("c", 0.2, {"/out/c.mp3"})},
            {{"KORVALEN_JOBS", "3"}});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_LT(span("a").second, span("b").first) << result.out;
    EXPECT_LT(span("c").first, span("a").second) << "other lines still run beside them";
}

INSTANTIATE_TEST_SUITE_P(
    Runner, TwoNamesForOneFile,
    testing::Values(OtherName{"DanglingSymlink", "x.mp3",
                              [](const fs::path& first) {
                                  // x.mp3 does not exist yet, so the link dangles and only the
                                  // name it points to ties the two lines.
                                  const fs::path link = first.parent_path() / "link.mp3";
                                  fs::create_symlink(first, link);
                                  return link;
                              }},
                    OtherName{"RelativeSymlinkFromAnotherFolder", "x.mp3",
                              [](const fs::path& first) {
                                  fs::create_directories(first.parent_path() / "elsewhere");
                                  const fs::path link = first.parent_path() / "elsewhere/link.mp3";
                                  // The target ../x.mp3 is taken from elsewhere/, where the link
                                  // lives, and so reaches out/x.mp3.
                                  fs::create_symlink("../x.mp3", link);
                                  return link;
                              }},
                    OtherName{"SymlinkToASymlink", "x.mp3",
                              [](const fs::path& first) {
                                  const fs::path link = first.parent_path() / "link.mp3";
                                  fs::create_symlink(first, link);
                                  const fs::path again = first.parent_path() / "again.mp3";
                                  fs::create_symlink(link, again);
                                  return again;
                              }},
                    OtherName{"FolderThroughASymlink", "x.mp3",
                              [](const fs::path& first) {
                                  const fs::path folder =
                                      first.parent_path().parent_path() / "out2";
                                  // The relative target out is taken from dir_, so out2/x.mp3
                                  // names out/x.mp3 through the linked folder.
                                  fs::create_directory_symlink("out", folder);
                                  return folder / "x.mp3";
                              }},
                    OtherName{"HardLink", "x.mp3",
                              [](const fs::path& first) {
                                  // A hard link needs an existing file, so first is written before
                                  // it is linked.
                                  std::ofstream(first) << "old";
                                  const fs::path link = first.parent_path() / "hard.mp3";
                                  fs::create_hard_link(first, link);
                                  return link;
                              }},
                    OtherName{"EncodersTemporaryName", "x.mp3",
                              [](const fs::path& first) {
                                  // wavpack -y writes x.wv as x.tmp.wv first.
                                  return first.parent_path() / "x.tmp.mp3";
                              }},
                    // wavpack -c writes the correction file x.wvc beside x.wv, and a line
                    // that fails takes back what it made of both.
                    OtherName{"WavPackCorrectionFile", "x.wv",
                              [](const fs::path& first) { return first.parent_path() / "x.wvc"; }},
                    OtherName{
                        "CorrectionFilesTemporaryName", "x.wv",
                        [](const fs::path& first) { return first.parent_path() / "x.tmp.wvc"; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Runner, StartsTheLineOfTheLargestInputFirst) {
    // An album whose long track comes last; the size of a WAV file is its length. The stand-in
    // writes nothing, so what it names beside its input is no audio file that must appear.
    std::vector<std::string> lines;
    // Inputs of 1000, 3000, 2000 and 90000 bytes give the order d, b, c, a; with two jobs d and b
    // start first and a last.
    for (const auto& [name, size] : {std::pair{"a", 1000}, std::pair{"b", 3000},
                                     std::pair{"c", 2000}, std::pair{"d", 90000}}) {
        const fs::path input =
            dir_.write(std::string("in/") + name + ".wav", std::string(size, 'x'));
        lines.push_back(line(name, 0.3, {input.string(), "/out/" + std::string(name) + ".log"}));
    }
    // A line that names what the longest one reads waits for it all the same.
    lines.push_back(line("e", 0.1, {(dir_.path() / "in/d.wav").string()}));
    // e reads d.wav as well, so it must start only after d ends even though its input is the
    // largest.
    const RunnerResult result = run(lines, {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    const std::vector<std::string> started = starts();
    ASSERT_EQ(started.size(), 5u);
    // The two largest start at once, whichever is first to write it down.
    EXPECT_EQ(std::set<std::string>(started.begin(), started.begin() + 2),
              (std::set<std::string>{"b", "d"}));
    // a has the smallest input, 1000 bytes, so it is started fifth; b, the second line, then ends
    // before it, and its result is printed first yet numbered 2.
    EXPECT_EQ(started[4], "a") << "the shortest last";
    EXPECT_LT(span("d").second, span("e").first);
    // The results still show as the lines end, numbered in batch order.
    EXPECT_LT(result.out.find("[2/5] ok"), result.out.find("[1/5] ok")) << result.out;
}

TEST_F(Runner, ALineItCannotReadRunsAlone) {
    // u's line pipes into cat, which the runner cannot read as one plain command, so u runs with
    // nothing beside it: a and b end before it starts, c and d start after it ends.
    const RunnerResult result =
        run({line("a", 0.4, {"/out/a.mp3"}), line("b", 0.4, {"/out/b.mp3"}),
             line("u", 0.3, {"/out/u.mp3"}) + " | cat >/dev/null", line("c", 0.5, {"/out/c.mp3"}),
             line("d", 0.5, {"/out/d.mp3"})},
            {{"KORVALEN_JOBS", "4"}});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_LT(span("a").second, span("u").first);
    EXPECT_LT(span("b").second, span("u").first);
    EXPECT_LT(span("u").second, span("c").first);
    EXPECT_LT(span("u").second, span("d").first);
    EXPECT_EQ(mostAtOnce(), 2u) << "a with b, then c with d";
}

// 200 lines after an if that is never closed: one sh -n over the whole batch says so at once,
// and nothing runs, where sh -n on each line joined to the next ones would take minutes.
TEST_F(Runner, ABatchTheShellCannotReadFailsAtOnceWithTheShellsMessage) {
    // The if tests a file that does not exist and its fi never comes; each of the 200 lines after
    // it pipes into cat.
    std::vector<std::string> lines{"if [ -e " + quoted((dir_.path() / "in/a.wav").string()) +
                                   " ]; then"};
    for (int k = 0; k < 200; ++k) {
        lines.push_back(line("n" + std::to_string(k), 0, {"/out/" + std::to_string(k) + ".mp3"}) +
                        " | cat");
    }
    const auto start = std::chrono::steady_clock::now();
    const RunnerResult result = run(lines);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5) << "one sh -n, not one per line";
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "korvalen-batch: sh cannot read \"" + (dir_.path() / "temp.sh").string() +
                              "\", nothing was run: sh: 202: Syntax error: end of file unexpected "
                              "(expecting \"fi\")\n");
    // Nothing starts: the whole batch is refused before any line runs.
    EXPECT_EQ(starts(), std::vector<std::string>{});
}

TEST_F(Runner, ALoopOverSeveralLinesTheShellReadsStillRuns) {
    // The loop spans three lines and runs the script for x and then y, with 0 seconds and status
    // 0; the piped line a comes after them.
    const RunnerResult result = run({"for n in x y; do", quoted(standIn_.string()) + " \"$n\" 0 0",
                                     "done", line("a", 0, {"/out/a.mp3"}) + " | cat"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(starts(), (std::vector<std::string>{"x", "y", "a"}));
}

TEST_F(Runner, WithOneJobRunsInOrderWithTheEncodersOwnOutputLive) {
    // b fails with status 2, so the run exits with 1, and c still runs after it.
    const RunnerResult result =
        run({line("a", 0.3, {"/out/a.mp3"}), line("b", 0.1, {"/out/b.mp3"}, 2),
             line("c", 0.1, {"/out/c.mp3"})},
            {{"KORVALEN_JOBS", "1"}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(starts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(mostAtOnce(), 1u);
    // With one job each line's own output shows right before its result line, so each pair is
    // found in one piece.
    const std::size_t a = result.out.find("encoding a\n[1/3] ok");
    const std::size_t b = result.out.find("encoding b\n[2/3] failed (status 2)");
    const std::size_t c = result.out.find("encoding c\n[3/3] ok");
    EXPECT_LT(a, b) << result.out;
    EXPECT_LT(b, c) << result.out;
}

TEST_F(Runner, ShowsAFailedLinesOutputUnderItAndInTheSummaryAndExitsWithOne) {
    const RunnerResult result =
        run({line("a", 0, {"/out/a.mp3"}), line("b", 0.2, {"/in/02 昼.wav", "/out/b.mp3"}, 3),
             line("c", 0, {"/out/c.mp3"})},
            {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1);
    // With two jobs, the output of a line that succeeds is dropped.
    EXPECT_EQ(result.out.find("encoding a"), std::string::npos)
        << "an ok line's output is not shown";
    const std::size_t failed = result.out.find("[2/3] failed (status 3)   02 昼.wav");
    ASSERT_NE(failed, std::string::npos) << result.out;
    // The result line must end in " s", its time, with the failed line's output on the very next
    // line, indented four spaces; the match then starts two characters before that line's newline.
    EXPECT_EQ(result.out.find(" s\n    encoding b\n", failed), result.out.find('\n', failed) - 2)
        << "under its line: " << result.out;
    const std::size_t summary = result.out.find("2 of 3 lines ok, 1 failed, in ");
    ASSERT_NE(summary, std::string::npos) << result.out;
    // In the summary the failed line is listed again under Failed:, indented two spaces, with its
    // output indented eight.
    EXPECT_NE(result.out.find("Failed:\n  [2/3] 02 昼.wav  failed (status 3)\n        encoding b\n",
                              summary),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.err, "");
}

// What a failed line wrote, as it shows under the line's result: fitted to the terminal's
// width, with the count of lines left out, and a carriage return in a name kept in sight.
struct FailedOutput {
    const char* name;
    const char* script;  // run by /bin/sh -c; it fails
    const char* shown;   // what the runner shows of it
};

void PrintTo(const FailedOutput& row, std::ostream* out) {
    *out << row.name;
}

class FailedLineOutput : public Runner, public testing::WithParamInterface<FailedOutput> {};

TEST_P(FailedLineOutput, IsShownFittedToTheWidth) {
    // The failing sh -c line comes first, and b runs beside it with two jobs.
    const RunnerResult result =
        run({"\"/bin/sh\" \"-c\" " + quoted(GetParam().script), line("b", 0, {"/out/b.mp3"})},
            {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find(GetParam().shown), std::string::npos) << result.out;
    // No escape character may reach the output, and no line may be wider than 79 display cells.
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << result.out;
    for (std::size_t start = 0, end; (end = result.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string shown = result.out.substr(start, end - start);
        EXPECT_LE(displayWidth(shown), 79) << shown.substr(0, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runner, FailedLineOutput,
    testing::Values(FailedOutput{"TwoMillionLines", "seq -f 'line %.0f' 2000000; exit 3",
                                 "    (1999980 earlier lines not shown)\n    line 1999981\n"},
                    FailedOutput{"OneLineOf32772Characters",
                                 "head -c 32772 /dev/zero | tr '\\0' x; echo; exit 3",
                                 "    xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026"
                                 "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"},
                    FailedOutput{"CarriageReturnInAName",
                                 "printf \"Can't init outfile '/out/x.mp3\\r'\\n\"; exit 1",
                                 "\n    Can't init outfile '/out/x.mp3\uFFFD'\n"},
                    FailedOutput{"ProgressRedrawnInPlaceAndColours",
                                 "printf 'Encoding\\n  10%%\\r  55%%\\r 100%%\\r\\n"
                                 "\\033[1;31merror:\\033[0m disk full\\033[K\\n'; exit 1",
                                 "\n    Encoding\n    error: disk full\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// A line that succeeds but leaves a process running that still writes its file: the line is
// not done, and holds its file, until that process has ended too.
struct LeftRunning {
    const char* name;
    const char* jobs;
    const char* script;  // run by /bin/sh -c with the file as $1
};

void PrintTo(const LeftRunning& row, std::ostream* out) {
    *out << row.name;
}

class ALineThatLeavesAProcessRunning : public Runner,
                                       public testing::WithParamInterface<LeftRunning> {};

TEST_P(ALineThatLeavesAProcessRunning, IsDoneOnlyWhenThatHasEnded) {
    // The first line leaves a process that writes late into x.txt a second after the line ends;
    // the second copies x.txt to seen.txt. Both must hold late, so the runner must wait for that
    // process before starting the second line and before exiting.
    const fs::path file = dir_.path() / "x.txt";
    const fs::path seen = dir_.path() / "seen.txt";
    // The second line reads the file the first one's process writes late.
    const RunnerResult result =
        run({"\"/bin/sh\" \"-c\" " + quoted(GetParam().script) + " \"sh\" " + quoted(file.string()),
             "\"/bin/sh\" \"-c\" \"cat \\\"\\$1\\\" > \\\"\\$2\\\"\" \"sh\" " +
                 quoted(file.string()) + " " + quoted(seen.string())},
            {{"KORVALEN_JOBS", GetParam().jobs}});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(test::readFile(file), "late\n") << "the runner ended before the process it waits for";
    EXPECT_EQ(test::readFile(seen), "late\n") << "the next line ran beside it";
    // The notice names the line by its file, x.txt, and must come before its ok.
    const std::size_t notice = result.out.find("[1/2] x.txt ended, but left ");
    EXPECT_NE(notice, std::string::npos) << result.out;
    EXPECT_LT(notice, result.out.find("[1/2] ok")) << result.out;
    EXPECT_NE(result.out.find("All 2 lines ok"), std::string::npos) << result.out;
}

// The process is left running four ways: in the background of the line's shell, in a session of
// its own through setsid, the same with one job at a time, and through a subshell that exits at
// once so the setsid process is no child of the line's shell.
INSTANTIATE_TEST_SUITE_P(
    Runner, ALineThatLeavesAProcessRunning,
    testing::Values(
        LeftRunning{"InTheBackground", "2", "(sleep 1; echo late > \"$1\") & echo started"},
        LeftRunning{"InASessionOfItsOwn", "2",
                    "setsid sh -c 'sleep 1; echo late > \"$1\"' sh \"$1\" & echo started"},
        LeftRunning{"InASessionOfItsOwnOneAtATime", "1",
                    "setsid sh -c 'sleep 1; echo late > \"$1\"' sh \"$1\" & echo started"},
        LeftRunning{"ThroughADaemonsDoubleFork", "2",
                    "(setsid sh -c 'sleep 1; echo late > \"$1\"' sh \"$1\" &) ; echo started"}),
    [](const auto& row) { return std::string(row.param.name); });

// What lines that fail leave in the folder. Each line runs a script of its own with the files
// it names as its arguments; names are relative to the folder the batch runs in.
struct LeftBehind {
    const char* name;
    // There before the batch: "NAME=CONTENT" a file, "NAME->TARGET" a symbolic link,
    // "NAME=>OTHER" a hard link to another of them.
    std::vector<std::string> before;
    // The script of each line (after #!/bin/sh), then the words it is given.
    std::vector<std::vector<std::string>> lines;
    // Afterwards: "NAME=CONTENT" a file holding that, "!NAME" nothing under that name.
    std::vector<std::string> after;
    // What the summary says of the files, each with {} for the folder.
    std::vector<std::string> notes;
};

void PrintTo(const LeftBehind& row, std::ostream* out) {
    *out << row.name;
}

class WhatAFailedLineLeaves : public Runner, public testing::WithParamInterface<LeftBehind> {
  protected:
    // Each {} is replaced in turn by the folder, so "removed, unfinished: {}/out/a.mp3" becomes a
    // full path under dir_.
    static std::string placed(std::string text, const fs::path& folder) {
        for (std::size_t at; (at = text.find("{}")) != std::string::npos;) {
            text.replace(at, 2, folder.string());
        }
        return text;
    }
};

TEST_P(WhatAFailedLineLeaves, IsWhatExistedWhenItStartedAndNothingItMade) {
    const LeftBehind& row = GetParam();
    const fs::path folder = dir_.path();
    fs::create_directories(folder / "in");
    fs::create_directories(folder / "out");
    for (const std::string& entry : row.before) {
        // A link's target is stored as written, so a relative one is taken from the link's own
        // folder; a hard link's source must come earlier in the list.
        if (const std::size_t link = entry.find("->"); link != std::string::npos) {
            fs::create_symlink(entry.substr(link + 2), folder / entry.substr(0, link));
        } else if (const std::size_t hard = entry.find("=>"); hard != std::string::npos) {
            fs::create_hard_link(folder / entry.substr(hard + 2), folder / entry.substr(0, hard));
        } else {
            dir_.write(entry.substr(0, entry.find('=')), entry.substr(entry.find('=') + 1));
        }
    }
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < row.lines.size(); ++k) {
        // Each line gets its own executable script and its words quoted, so the runner sees them
        // as the files the line names.
        const fs::path script =
            dir_.write("bin/line" + std::to_string(k), "#!/bin/sh\n" + row.lines[k][0] + "\n");
        fs::permissions(script, fs::perms::owner_all);
        std::string text = quoted(script.string());
        for (std::size_t w = 1; w < row.lines[k].size(); ++w) {
            text += " " + quoted(row.lines[k][w]);
        }
        lines.push_back(text);
    }
    // Every row has a failing line, so the run exits with 1.
    const RunnerResult result = run(lines, {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1) << result.out;
    for (const std::string& entry : row.after) {
        if (entry[0] == '!') {
            // symlink_status looks at the name itself, so a dangling link still counts as there.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder / entry.substr(1)))) << entry << "\n"
                                                                                   << result.out;
        } else {
            const fs::path file = folder / entry.substr(0, entry.find('='));
            EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << entry << "\n" << result.out;
            EXPECT_EQ(test::readFile(file), entry.substr(entry.find('=') + 1)) << entry;
        }
    }
    std::vector<std::string> notes;
    // Only lines from Failed: on are searched; a line whose first text after its indent is one of
    // the three notes is kept from there, in the order shown.
    for (std::size_t start = result.out.find("Failed:\n"), end;
         start != std::string::npos && (end = result.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = result.out.substr(start, end - start);
        for (const char* note : {"removed, ", "kept, ", "could not remove, "}) {
            if (line.find_first_not_of(' ') == line.find(note)) {
                notes.push_back(line.substr(line.find_first_not_of(' ')));
            }
        }
    }
    std::vector<std::string> expected;
    for (const std::string& note : row.notes) {
        expected.push_back(placed(note, folder));
    }
    EXPECT_EQ(notes, expected) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, WhatAFailedLineLeaves,
    testing::Values(
        LeftBehind{"ANewOutputIsRemoved",
                   {"in/a.wav=audio"},
                   {{"printf part > \"$2\"; exit 1", "in/a.wav", "out/a.mp3"}},
                   {"in/a.wav=audio", "!out/a.mp3"},
                   {"removed, unfinished: {}/out/a.mp3"}},
        // FAAC names its output first: no word is taken for the output by its place.
        LeftBehind{"OutputNamedBeforeTheInput",
                   {"in/a.wav=audio"},
                   {{"printf part > \"$2\"; exit 1", "-o", "out/a.aac", "in/a.wav"}},
                   {"in/a.wav=audio", "!out/a.aac"},
                   {"removed, unfinished: {}/out/a.aac"}},
        LeftBehind{"AnOutputThatExistedIsKeptAndNamed",
                   {"in/a.wav=audio", "out/a.mp3=old"},
                   {{"printf part > \"$2\"; exit 1", "in/a.wav", "out/a.mp3"}},
                   {"out/a.mp3=part"},
                   {"kept, may be incomplete (it existed before): {}/out/a.mp3"}},
        LeftBehind{"AnOutputThatExistedAndWasNotTouchedIsNotNamed",
                   {"in/a.wav=audio", "out/a.mp3=old"},
                   {{"cat \"$1\" >/dev/null; exit 1", "in/a.wav", "out/a.mp3"}},
                   {"in/a.wav=audio", "out/a.mp3=old"},
                   {}},
        // Opened for writing and closed unchanged, as a stopped encoder may leave it.
        LeftBehind{"AnOutputThatWasOpenForWritingIsNamed",
                   {"in/a.wav=audio", "out/a.mp3=old"},
                   {{"exec 3>>\"$2\"; exit 1", "in/a.wav", "out/a.mp3"}},
                   {"out/a.mp3=old"},
                   {"kept, may be incomplete (it existed before): {}/out/a.mp3"}},
        LeftBehind{
            "AnOutputReplacedUnderItsName",
            {"in/a.wav=audio", "out/a.mp3=old"},
            {{"printf new > \"$2.part\"; mv \"$2.part\" \"$2\"; exit 1", "in/a.wav", "out/a.mp3"}},
            {"out/a.mp3=new"},
            {"kept, may be incomplete (it existed before): {}/out/a.mp3"}},
        LeftBehind{"AnOutputRemovedAndMadeAgainByTheLine",
                   {"in/a.wav=audio", "out/a.mp3=old"},
                   {{"rm \"$2\"; printf new > \"$2\"; exit 1", "in/a.wav", "out/a.mp3"}},
                   {"out/a.mp3=new"},
                   {"kept, may be incomplete (it existed before): {}/out/a.mp3"}},
        // A file that existed before the batch is never removed, also when an earlier line
        // took it away and a failing line made it again.
        LeftBehind{"AFileThatExistedBeforeTheBatch",
                   {"out/a.mp3=old"},
                   {{"rm \"$1\"", "out/a.mp3"}, {"printf new > \"$1\"; exit 1", "out/a.mp3"}},
                   {"out/a.mp3=new"},
                   {"kept, may be incomplete (it existed before): {}/out/a.mp3"}},
        LeftBehind{"ALaterLineReadsAnEarlierLinesOutput",
                   {"in/a.wav=audio"},
                   {{"cp \"$1\" \"$2\"", "in/a.wav", "out/a.mp3"},
                    {"printf part > \"$2\"; exit 1", "out/a.mp3", "out/a.wav"}},
                   {"out/a.mp3=audio", "!out/a.wav"},
                   {"removed, unfinished: {}/out/a.wav"}},
        LeftBehind{"ALinkToAFileThatExists",
                   {"out/real.mp3=old", "out/link.mp3->real.mp3"},
                   {{"printf part > \"$1\"; exit 1", "out/link.mp3"}},
                   {"out/real.mp3=part", "out/link.mp3=part"},
                   {"kept, may be incomplete (it existed before): {}/out/real.mp3"}},
        LeftBehind{"ALinkToNoFileYet",
                   {"out/link.mp3->made.mp3"},
                   {{"printf part > \"$1\"; exit 1", "out/link.mp3"}},
                   {"!out/made.mp3"},
                   {"removed, unfinished: {}/out/made.mp3"}},
        LeftBehind{"AHardLinkToAnotherFile",
                   {"in/a.wav=audio", "out/a.wav=>in/a.wav"},
                   {{"printf part > \"$2\"; exit 1", "in/a.wav", "out/a.wav"}},
                   {"in/a.wav=part", "out/a.wav=part"},
                   {"kept, may be incomplete (it existed before): {}/in/a.wav"}},
        // wavpack writes a.tmp.wv (or a.tmp1.wv when that is taken) while it overwrites a.wv,
        // and the correction file a.wvc beside it.
        LeftBehind{"TheEncodersNamesBesideAFile",
                   {"in/a.wav=audio", "out/a.wv=old", "out/a.tmp.wv=stale"},
                   {{"printf part > out/a.tmp1.wv; printf part > out/a.wvc; "
                     "printf part > out/a.tmp.wvc; exit 1",
                     "in/a.wav", "-o", "out/a.wv"}},
                   {"out/a.wv=old", "out/a.tmp.wv=stale", "!out/a.tmp1.wv", "!out/a.wvc",
                    "!out/a.tmp.wvc"},
                   {"removed, unfinished: {}/out/a.wvc", "removed, unfinished: {}/out/a.tmp1.wv",
                    "removed, unfinished: {}/out/a.tmp.wvc"}},
        LeftBehind{"NamesGivenRelativeAndRoundabout",
                   {"in/a.wav=audio", "out/b.mp3=old"},
                   {{"printf part > \"$2\"; printf part > \"$3\"; exit 1", "in/../in/a.wav",
                     "out/a.mp3", "./out/../out/b.mp3"}},
                   {"in/a.wav=audio", "!out/a.mp3", "out/b.mp3=part"},
                   {"removed, unfinished: {}/out/a.mp3",
                    "kept, may be incomplete (it existed before): {}/out/b.mp3"}},
        LeftBehind{"AFolderTheLineMadeStays", {}, {{"mkdir \"$1\"; exit 1", "out/new.d"}}, {}, {}},
        // Another user swaps the folder the line writes in for a link to the victim's folder.
        LeftBehind{"AFolderSwappedForALinkWhileTheLineRuns",
                   {"drop/sub/old.mp3=old", "victim/x.mp3=precious"},
                   {{"printf part > \"$1\"; mv drop/sub drop/was; ln -s ../victim drop/sub; exit 1",
                     "drop/sub/x.mp3"}},
                   {"victim/x.mp3=precious", "drop/was/x.mp3=part"},
                   {"could not remove, unfinished (its folder was replaced while the line ran): "
                    "{}/drop/sub/x.mp3"}},
        LeftBehind{"ALineThatSucceedsKeepsWhatItMade",
                   {"in/a.wav=audio"},
                   {{"printf done > \"$2\"", "in/a.wav", "out/a.mp3"},
                    {"exit 2", "in/b.wav", "out/b.mp3"}},
                   {"out/a.mp3=done"},
                   {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Runner, ShowsADecomposedNameComposedAndHandsItsBytesOnAsTheyAre) {
    // ホ followed by the combining U+309A: the result line must show the composed ポ with no
    // separate mark, while the script gets the name's bytes unchanged.
    const std::string decomposed = "\u30DB\u309A\u30B9\u30C8";
    const RunnerResult result = run({line(decomposed, 0, {"/in/" + decomposed + ".wav"})});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find("[1/1] ok                  ポスト.wav"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("\u309A"), std::string::npos) << result.out;
    EXPECT_EQ(starts(), std::vector<std::string>{decomposed})
        << "the line's words keep their bytes";
}

TEST_F(Runner, SaysAllIsWellAndExitsWithZero) {
    // The empty and blank lines are not counted, so the batch has two lines; standard input is
    // /dev/null, so no closing prompt is shown.
    const RunnerResult result =
        run({line("a", 0, {"/out/a.mp3"}), "", "  ", line("b", 0, {"/out/b.mp3"})});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("[1/2] ok"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("[2/2] ok"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nAll 2 lines ok in "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Press Enter"), std::string::npos) << "standard input is no terminal";
}

TEST_F(Runner, ALineThatRunsNoProgramFailsAloneWith127) {
    // The empty program name and a path that does not exist start no script; each fails with
    // status 127 and the shell's message under it, while a and d run and pass.
    const RunnerResult result =
        run({line("a", 0.2, {"/out/a.mp3"}), "\"\" -b 128 \"/in/b.wav\" \"/out/b.mp3\"",
             "\"/no/such/lame\" \"/in/c.wav\" \"/out/c.mp3\"", line("d", 0.2, {"/out/d.mp3"})},
            {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(starts(), (std::vector<std::string>{"a", "d"}));
    EXPECT_NE(result.out.find("[2/4] failed (status 127) b.wav"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("[3/4] failed (status 127) c.wav"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("    sh: 1: : Permission denied\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("    sh: 1: exec: /no/such/lame: not found\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("2 of 4 lines ok, 2 failed"), std::string::npos) << result.out;
}

TEST_F(Runner, AMissingOrUnreadableBatchGetsOneLineAndExitStatusTwo) {
    // A missing file and a folder each give one line with the system's reason, and no argument
    // gives the usage; all three exit with 2.
    const RunnerResult missing = runRunner({"absent.sh"}, {}, dir_.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err,
              "korvalen-batch: cannot read \"absent.sh\": No such file or directory\n");
    EXPECT_EQ(missing.out, "");
    const RunnerResult folder = runRunner({dir_.path().string()}, {}, dir_.path());
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_EQ(folder.err,
              "korvalen-batch: cannot read \"" + dir_.path().string() + "\": Is a directory\n");
    const RunnerResult none = runRunner({}, {}, dir_.path());
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, "usage: korvalen-batch FILE\n");
}

TEST_F(Runner, AnEmptyBatchHasNothingToDo) {
    // A blank line and a comment leave no lines to run, which is no failure.
    const RunnerResult result = run({"", "# nothing"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "No lines to run in \"" + (dir_.path() / "temp.sh").string() + "\".\n");
}

struct BadJobs {
    const char* name;
    const char* value;
    const char* shown;  // the value as the notice shows it
};

class InvalidJobs : public Runner, public testing::WithParamInterface<BadJobs> {};

TEST_P(InvalidJobs, AreIgnoredWithANotice) {
    // Every bad value falls back to the processors the process may use, with one notice on
    // standard error; with two lines, at most two run.
    const RunnerResult result =
        run({line("a", 0.3, {"/out/a.mp3"}), line("b", 0.3, {"/out/b.mp3"})},
            {{"KORVALEN_JOBS", GetParam().value}});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "korvalen-batch: KORVALEN_JOBS=\"" + std::string(GetParam().shown) +
                              "\" is not a whole number from 1 to 1024; running " +
                              std::to_string(usableProcessors()) + " at once\n");
    EXPECT_EQ(mostAtOnce(), std::min<std::size_t>(usableProcessors(), 2));
}

INSTANTIATE_TEST_SUITE_P(Runner, InvalidJobs,
                         testing::Values(BadJobs{"Zero", "0", "0"}, BadJobs{"Negative", "-2", "-2"},
                                         BadJobs{"Word", "all", "all"},
                                         BadJobs{"Trailing", "2x", "2x"},
                                         BadJobs{"Blank", " 2", " 2"},
                                         BadJobs{"TooMany", "5000", "5000"},
                                         BadJobs{"ControlCharacters", "2\x1b]0;owned\x07\r\n\"\\",
                                                 "2\\x1b]0;owned\\x07\\r\\n\\\"\\\\"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Real encoders on WAV files of our own.
class RealEncoders : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"lame", "wavpack"}) {
            // command -v exits with 0 only when the shell finds the program.
            ASSERT_EQ(std::system((std::string("command -v ") + program + " >/dev/null").c_str()),
                      0)
                << program << " must be installed (scripts/test installs it)";
        }
        // Two short sine WAV files; out/ is made so the lines have a folder to write to.
        dir_.write("in/a.wav", test::sineWav(0.3));
        dir_.write("in/b.wav", test::sineWav(0.3, 660));
        fs::create_directory(dir_.path() / "out");
    }

    RunnerResult run(const std::string& text, const Environment& environment) const {
        return runRunner({dir_.write("temp.sh", text).string()}, environment, dir_.path());
    }

    // The quoted path of a file under in/, ready for a batch line.
    std::string in(const char* name) const { return quoted((dir_.path() / "in" / name).string()); }

    test::TempDir dir_;
};

TEST_F(RealEncoders, AnOutputLameCannotOpenFailsItsLineWithLamesMessage) {
    // A folder where the output should go.
    const std::string taken = (dir_.path() / "out/a.mp3").string();
    // A folder at out/a.mp3 makes lame fail to open its output with status 255; b still encodes,
    // and the summary shows lame's message under a's failure.
    fs::create_directories(taken);
    const RunnerResult result =
        run("\"/usr/bin/lame\" -b 128 " + in("a.wav") + " " + quoted(taken) +
                "\n\"/usr/bin/lame\" -b 128 " + in("b.wav") + " " +
                quoted((dir_.path() / "out/b.mp3").string()) + "\n",
            {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(fs::exists(dir_.path() / "out/b.mp3"));
    const std::string message = "Can't init outfile '" + taken + "'";
    const std::size_t summary = result.out.find("1 of 2 lines ok, 1 failed");
    ASSERT_NE(summary, std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  [1/2] a.wav  failed (status 255)\n        " + message, summary),
              std::string::npos)
        << result.out;
}

// lame stopped by a full disk (a file size limit here) after its progress had begun: its table
// of counters is drawn with escape sequences and redrawn by going up its lines.
TEST_F(RealEncoders, AFailingLinesOutputIsShownAsTextAndItsFileIsRemoved) {
    dir_.write("in/long.wav", test::sineWav(20));
    const std::string output = (dir_.path() / "out/long.mp3").string();
    // sh -c gets the input as $0 and the output as $1; trap '' XFSZ ignores SIGXFSZ so lame sees a
    // failing write instead of dying, and ulimit -f 16, in 512-byte blocks, caps the file at 16 ×
    // 512 = 8192 bytes.
    const RunnerResult result = run(
        "\"/bin/sh\" \"-c\" \"trap '' XFSZ; ulimit -f 16; exec /usr/bin/lame -b 128 \\\"\\$0\\\" "
        "\\\"\\$1\\\"\" " +
            in("long.wav") + " " + quoted(output) + "\n\"/usr/bin/lame\" -b 128 " + in("a.wav") +
            " " + quoted((dir_.path() / "out/a.mp3").string()) + "\n",
        {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1) << result.out;
    EXPECT_FALSE(fs::exists(output)) << "the 8 KiB lame wrote are gone";
    EXPECT_TRUE(fs::exists(dir_.path() / "out/a.mp3"));
    const std::size_t failed = result.out.find("[1/2] failed (status 1)");
    ASSERT_NE(failed, std::string::npos) << result.out;
    const std::size_t summary = result.out.find("1 of 2 lines ok, 1 failed");
    ASSERT_NE(summary, std::string::npos) << result.out;
    // under holds everything between the failed result and the summary, the output shown for that
    // line.
    const std::string under = result.out.substr(failed, summary - failed);
    for (const char* shown :
         {"\n    LAME 3.", "\n    Encoding as 44.1 kHz", "Error writing mp3 output\n"}) {
        EXPECT_NE(under.find(shown), std::string::npos) << shown << " in " << under;
    }
    // The counter text of lame's progress table must not be shown.
    EXPECT_EQ(under.find("/2298"), std::string::npos) << "no counter: " << under;
    EXPECT_NE(result.out.find("Error writing mp3 output\n        removed, unfinished: " + output,
                              summary),
              std::string::npos)
        << result.out;
    // Escape, carriage return, backspace and bell must all be gone, and no replacement character
    // may take their place.
    for (const char control : std::string("\x1b\r\b\x07", 4)) {
        EXPECT_EQ(result.out.find(control), std::string::npos)
            << static_cast<int>(control) << " in " << result.out;
    }
    EXPECT_EQ(result.out.find("\uFFFD"), std::string::npos) << result.out;
}

TEST_F(RealEncoders, WavpacksQuestionFailsItsLineWhenLinesRunAtOnceAndIsShown) {
    const std::string output = (dir_.path() / "out/a.wv").string();
    // a.wv exists, so wavpack asks before overwriting; standard input is /dev/null, so it gets no
    // yes and the file keeps its content.
    dir_.write("out/a.wv", "kept");
    const RunnerResult result =
        run("\"/usr/bin/wavpack\" " + in("a.wav") + " -o " + quoted(output) + "\n" +
                "\"/usr/bin/wavpack\" " + in("b.wav") + " -o " +
                quoted((dir_.path() / "out/b.wv").string()) + "\n",
            {{"KORVALEN_JOBS", "2"}});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(test::readFile(output), "kept") << "the answer is no";
    // wavpack names the file without its folder.
    const std::string question = "overwrite a.wv (yes/no/all)?";
    EXPECT_NE(result.out.find("[1/2] failed (status 1)"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("    " + question + "\n"), std::string::npos) << result.out;
    // The summary repeats wavpack's question under the failed line, indented eight spaces.
    EXPECT_NE(result.out.find("  [1/2] a.wav  failed (status 1)\n        " + question),
              std::string::npos)
        << result.out;
}

// wavpack and wvunpack told to overwrite (-y) write NAME.tmp.EXT and rename it: a batch that
// also writes NAME.tmp.EXT must not run the two at once, or one file is lost and the other
// corrupted.
struct Overwriter {
    const char* name;
    const char* input;   // file names in in/
    const char* output;  // and in out/
    const char* other;   // the other line's, named as the first one's temporary file
    const char* otherOutput;
    // The line from $in to $out, as text with {in} and {out} in place.
    std::string (*lineOf)(const std::string& in, const std::string& out);
};

void PrintTo(const Overwriter& row, std::ostream* out) {
    *out << row.name;
}

class TemporaryNames : public RealEncoders, public testing::WithParamInterface<Overwriter> {};

TEST_P(TemporaryNames, OfTheEncodersKeepTheirLinesApart) {
    const Overwriter& row = GetParam();
    // Long enough for the two lines to overlap when they run at once.
    dir_.write("src/x.wav", test::sineWav(20, 440));
    dir_.write("src/x.tmp.wav", test::sineWav(20, 880));
    const auto in = [&](const char* name) { return dir_.path() / "in" / name; };
    const auto out = [&](const char* name) { return dir_.path() / "out" / name; };
    for (const char* name : {"x.wav", "x.tmp.wav"}) {
        const std::string source = (dir_.path() / "src" / name).string();
        const std::string target = (dir_.path() / "in" / name).string();
        // For WvUnpack the inputs are .wv files made from the sources; substr drops the four
        // characters .wav from the target.
        if (std::string(row.input).ends_with(".wv")) {
            ASSERT_EQ(std::system(("wavpack -q -y \"" + source + "\" -o \"" +
                                   target.substr(0, target.size() - 4) + ".wv\"")
                                      .c_str()),
                      0);
        } else {
            fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        }
    }
    // Two lines: one converting x, and one whose output is exactly the temporary name the first
    // writes under.
    const std::string text = row.lineOf(in(row.input).string(), out(row.output).string()) + "\n" +
                             row.lineOf(in(row.other).string(), out(row.otherOutput).string()) +
                             "\n";
    // Three rounds, since a clash between the two lines depends on timing.
    for (int round = 0; round < 3; ++round) {
        // The first output exists, as after an earlier Convert, so it is written under the
        // temporary name, which is the second line's output.
        dir_.write(std::string("out/") + row.output, "old");
        // Removing the second output makes every round start the same way.
        fs::remove(out(row.otherOutput));
        const RunnerResult result = run(text, {{"KORVALEN_JOBS", "2"}});
        EXPECT_EQ(result.exitCode, 0) << result.out;
        for (const auto& [made, source] :
             {std::pair{row.output, "x.wav"}, std::pair{row.otherOutput, "x.tmp.wav"}}) {
            ASSERT_TRUE(fs::exists(out(made))) << made << " is missing\n" << result.out;
            const fs::path decoded = dir_.path() / "decoded.wav";
            // .wv outputs are decoded with wvunpack and WAV outputs copied, so both compare as
            // samples against their own source.
            const std::string decode =
                std::string(made).ends_with(".wv")
                    ? "wvunpack -q -y \"" + out(made).string() + "\" -o \"" + decoded.string() +
                          "\""
                    : "cp \"" + out(made).string() + "\" \"" + decoded.string() + "\"";
            ASSERT_EQ(std::system(decode.c_str()), 0) << made << " is corrupt";
            EXPECT_TRUE(test::wavSamples(test::readFile(decoded)) ==
                        test::wavSamples(test::readFile(dir_.path() / "src" / source)))
                << made << " does not hold " << source << "'s audio";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealEncoders, TemporaryNames,
    testing::Values(Overwriter{"WavPack", "x.wav", "x.wv", "x.tmp.wav", "x.tmp.wv",
                               [](const std::string& in, const std::string& out) {
                                   return "\"/usr/bin/wavpack\" -y " + quoted(in) + " -o " +
                                          quoted(out);
                               }},
                    Overwriter{"WvUnpack", "x.wv", "x.wav", "x.tmp.wv", "x.tmp.wav",
                               [](const std::string& in, const std::string& out) {
                                   return "\"/usr/bin/wvunpack\" -y " + quoted(in) + " -o " +
                                          quoted(out);
                               }}),
    [](const auto& row) { return std::string(row.param.name); });

// A fork that fails as under a process limit the first times it is called.
TEST(RunBatch, ALineThatCannotBeStartedIsTriedAgainAndNeverDropped) {
    // Three lines each append lineN to log; runBatch is called inside this process with its fork
    // option replaced.
    test::TempDir dir;
    std::string text;
    for (int k = 0; k < 3; ++k) {
        text +=
            "echo line" + std::to_string(k) + " >> " + quoted((dir.path() / "log").string()) + "\n";
    }
    RunOptions options;
    options.batchPath = dir.write("temp.sh", text).string();
    options.jobs = 2;
    const fs::path shown = dir.path() / "shown";
    options.out = ::open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    options.in = ::open("/dev/null", O_RDONLY);
    options.retryDelay = std::chrono::milliseconds(10);
    int failures = 4;
    // The first four calls fail with EAGAIN, as under a process limit, and later ones fork for
    // real, so every line still starts.
    options.fork = [&failures]() -> pid_t {
        if (failures > 0) {
            --failures;
            errno = EAGAIN;
            return -1;
        }
        return ::fork();
    };
    EXPECT_EQ(runBatch(options), 0);
    ::close(options.out);
    ::close(options.in);
    const std::string out = test::readFile(shown);
    // The notice is the first thing written, at offset 0.
    EXPECT_EQ(out.find("korvalen-batch: cannot start a line now (Resource temporarily "
                       "unavailable); trying again\n"),
              0u)
        << out;
    EXPECT_NE(out.find("All 3 lines ok"), std::string::npos) << out;
    const std::string log = test::readFile(dir.path() / "log");
    // Three lines of six bytes each, line0 and a newline and so on, make 18: none is lost or run
    // twice.
    EXPECT_EQ(log.size(), 18u) << "each line once: " << log;
    for (const char* each : {"line0\n", "line1\n", "line2\n"}) {
        EXPECT_NE(log.find(each), std::string::npos) << log;
    }
}

// Processes refused again and again during one batch: the user is told once.
TEST(RunBatch, SaysOnceThatALineCannotBeStartedNow) {
    test::TempDir dir;
    std::string text;
    for (int k = 0; k < 6; ++k) {
        text += "\"/bin/true\" \"/out/" + std::to_string(k) + ".mp3\"\n";
    }
    RunOptions options;
    options.batchPath = dir.write("temp.sh", text).string();
    options.jobs = 2;
    const fs::path shown = dir.path() / "shown";
    options.out = ::open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    options.in = ::open("/dev/null", O_RDONLY);
    options.retryDelay = std::chrono::milliseconds(5);
    int calls = 0;
    // Every other call fails, so refusals keep coming after processes have started.
    options.fork = [&calls]() -> pid_t {
        if (++calls % 2 == 1) {
            errno = EAGAIN;
            return -1;
        }
        return ::fork();
    };
    EXPECT_EQ(runBatch(options), 0);
    ::close(options.out);
    ::close(options.in);
    const std::string out = test::readFile(shown);
    EXPECT_GE(calls, 4) << "refused again after a process was started";
    // The first and last positions of the notice coincide only when it is shown once.
    EXPECT_EQ(out.find("cannot start a line now"), out.rfind("cannot start a line now")) << out;
    EXPECT_NE(out.find("All 6 lines ok"), std::string::npos) << out;
}

}  // namespace
}  // namespace korvalen::batch
