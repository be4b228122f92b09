// korvalen-batch in a pseudo-terminal, as a terminal window runs it: it holds the window open
// when a line failed, Ctrl+C and a closed window end everything it started, and with one line
// at a time the user answers an encoder's question.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "runner_process.h"
#include "screen_text.h"
#include "support/temp_dir.h"
#include "support/wav.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Terminal;

class InATerminal : public testing::Test {
  protected:
    fs::path batch(const std::string& text) const { return dir_.write("temp.sh", text); }

    test::TempDir dir_;
};

TEST_F(InATerminal, HoldsTheWindowOpenAfterAFailureUntilEnter) {
    Terminal terminal(
        {batch("\"/bin/true\" \"/out/a.mp3\"\n\"/bin/false\" \"/out/b.mp3\"\n").string()}, {},
        dir_.path());
    ASSERT_TRUE(terminal.waitFor("Press Enter to close.")) << terminal.output();
    EXPECT_NE(terminal.output().find("1 of 2 lines ok, 1 failed"), std::string::npos);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(terminal.exitCode(0ms), std::nullopt) << "it waits";
    terminal.type("\r");
    EXPECT_EQ(terminal.exitCode(), 1);
}

TEST_F(InATerminal, ClosesAtOnceWhenAllSucceeded) {
    Terminal terminal(
        {batch("\"/bin/true\" \"/out/a.mp3\"\n\"/bin/true\" \"/out/b.mp3\"\n").string()}, {},
        dir_.path());
    EXPECT_EQ(terminal.exitCode(), 0);
    EXPECT_NE(terminal.output().find("All 2 lines ok in "), std::string::npos) << terminal.output();
    EXPECT_EQ(terminal.output().find("Press Enter"), std::string::npos);
}

TEST_F(InATerminal, HoldsTheWindowOpenWhenTheBatchCannotBeRead) {
    Terminal terminal({(dir_.path() / "absent.sh").string()}, {}, dir_.path());
    ASSERT_TRUE(terminal.waitFor("Press Enter to close.")) << terminal.output();
    EXPECT_NE(terminal.output().find("korvalen-batch: cannot read"), std::string::npos);
    terminal.type("\r");
    EXPECT_EQ(terminal.exitCode(), 2);
}

TEST_F(InATerminal, RedrawsTheProgressInPlaceAndShowsItInTheTitle) {
    // A stand-in that takes its time on a WAV-sized input: the share done counts by the size of
    // the inputs, not by lines.
    const fs::path standIn = dir_.write("standin", "#!/bin/sh\nsleep \"$1\"\n");
    fs::permissions(standIn, fs::perms::owner_all);
    const fs::path small = dir_.write("in/small.wav", std::string(1000, 'x'));
    const fs::path large = dir_.write("in/large.wav", std::string(3000, 'x'));
    const std::string run = "\"" + standIn.string() + "\" ";
    Terminal terminal({batch(run + "\"0.5\" \"" + small.string() + "\"\n" + run + "\"2\" \"" +
                             large.string() + "\"\n" + run + "\"0\" \"" + small.string() + "\"\n")
                           .string()},
                      {{"KORVALEN_JOBS", "2"}}, dir_.path());
    EXPECT_EQ(terminal.exitCode(), 0);
    const std::string& shown = terminal.output();
    // The title is saved first and put back last; it tells how far the batch is.
    EXPECT_EQ(shown.find("\033[22;0t[...."), 0u) << shown;
    EXPECT_NE(shown.find("\033]0;Korvalen 0/3\007"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\033]0;Korvalen 1/3 0:0"), std::string::npos) << "with the time left";
    EXPECT_NE(shown.find("\033]0;Korvalen 3/3 ok\007"), std::string::npos) << shown;
    EXPECT_EQ(shown.rfind("\033[23;0t"), shown.size() - 7) << shown;
    // The bar, 79 columns wide, redrawn in place.
    const std::size_t first = shown.find("]   0%  0 of 3 done, 2 running  0:00");
    ASSERT_NE(first, std::string::npos) << shown;
    const std::size_t end = shown.find("\r\n", first);
    EXPECT_EQ(displayWidth(shown.substr(7, end - 7)), 79) << "the bar fills the width: " << shown;
    // After the small input (a fifth of the work) the share is a fifth or more.
    const std::size_t afterSmall = shown.find("[1/3] ok");
    ASSERT_NE(afterSmall, std::string::npos) << shown;
    const std::size_t bar = shown.find("\n[", afterSmall);
    ASSERT_NE(bar, std::string::npos) << shown;
    const int percent = std::stoi(shown.substr(shown.find(']', bar) + 1, 4));
    EXPECT_GE(percent, 20) << shown.substr(bar);
    EXPECT_LT(percent, 100) << shown.substr(bar);
    EXPECT_NE(shown.find(" left", bar), std::string::npos) << "the time left";
    // The progress is wiped before each result and the summary, so none is left above them.
    for (const char* line : {"[1/3] ok", "[2/3] ok", "[3/3] ok", "All 3 lines ok in "}) {
        const std::size_t at = shown.find(line);
        ASSERT_NE(at, std::string::npos) << shown;
        EXPECT_TRUE(at >= 3 && (shown.compare(at - 3, 3, "\033[K") == 0 || shown[at - 1] == '\n'))
            << shown;
    }
}

// The rows on the terminal once what was written to it so far has been drawn.
std::vector<std::string> screenOf(const Terminal& terminal) {
    return screenLines(terminal.output());
}

bool isRunningRow(const std::string& row) {
    return row.starts_with("[") && row.find("] running ") != std::string::npos;
}

TEST_F(InATerminal, NamesTheRunningLinesBelowTheBarAndRedrawsThemInPlace) {
    // Two lines that take their time and one that does not; a name holding an escape and too
    // long for the width.
    const fs::path standIn = dir_.write("standin", "#!/bin/sh\nsleep \"$1\"\n");
    fs::permissions(standIn, fs::perms::owner_all);
    const std::string longName =
        "02 \x1b[31mthe longest take of the whole session, recorded again.wav";
    const std::string run = "\"" + standIn.string() + "\" ";
    Terminal terminal(
        {batch(run + "\"3\" \"/in/01 朝.wav\" \"/out/01 朝.mp3\"\n" + run + "\"3.5\" \"/in/" +
               longName + "\" \"/out/02.mp3\"\n" + run + "\"0\" \"/in/03.wav\" \"/out/03.mp3\"\n")
             .string()},
        {{"KORVALEN_JOBS", "2"}}, dir_.path());
    ASSERT_TRUE(terminal.waitFor("0:01\r\n")) << terminal.output();
    // What the terminal shows now: the bar, and below it each running line with its time, the
    // earlier drawings wiped.
    terminal.waitFor("never", 300ms);
    const std::vector<std::string> rows = screenOf(terminal);
    ASSERT_GE(rows.size(), 3u) << terminal.output();
    const std::string& bar = rows[rows.size() - 3];
    EXPECT_TRUE(bar.starts_with("[") && bar.find("0 of 3 done, 2 running") != std::string::npos)
        << bar;
    const std::string& first = rows[rows.size() - 2];
    const std::string& second = rows.back();
    EXPECT_TRUE(first.starts_with("[1/3] running             01 朝.wav ")) << first;
    EXPECT_TRUE(second.starts_with("[2/3] running             02 \uFFFD[31mthe ")) << second;
    EXPECT_NE(second.find("…"), std::string::npos) << second;
    for (const std::string& row : {first, second}) {
        EXPECT_EQ(displayWidth(row), 79) << row;
        EXPECT_TRUE(row.ends_with(" 0:01") || row.ends_with(" 0:02")) << row;
    }
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), isRunningRow), 2) << terminal.output();

    EXPECT_EQ(terminal.exitCode(), 0);
    const std::vector<std::string> end = screenOf(terminal);
    EXPECT_EQ(std::count_if(end.begin(), end.end(), isRunningRow), 0) << terminal.output();
    ASSERT_FALSE(end.empty());
    EXPECT_TRUE(end.back().starts_with("All 3 lines ok in ")) << end.back();
}

TEST_F(InATerminal, OneLineAtATimeLeavesTheTerminalToTheEncoder) {
    Terminal terminal({batch("\"/bin/sleep\" \"1.2\"\n").string()}, {{"KORVALEN_JOBS", "1"}},
                      dir_.path());
    EXPECT_EQ(terminal.exitCode(), 0);
    EXPECT_EQ(terminal.output().find("running"), std::string::npos) << terminal.output();
}

// Ctrl+C while the real lame writes: what it made is gone, what existed is kept and named, and
// the batch stays as it was, to be run again by sh.
struct LameStop {
    const char* name;
    const char* jobs;
    // For each line, whether its output existed before the batch.
    std::vector<bool> existed;
};

void PrintTo(const LameStop& row, std::ostream* out) {
    *out << row.name;
}

class CtrlCOnLame : public InATerminal, public testing::WithParamInterface<LameStop> {};

TEST_P(CtrlCOnLame, LeavesNoUnfinishedFileUnderItsNameAndNamesTheOnesItKept) {
    const LameStop& row = GetParam();
    ASSERT_EQ(std::system("command -v lame >/dev/null"), 0) << "lame must be installed";
    const char* names[] = {"一", "二"};
    const std::size_t lines = row.existed.size();
    const std::size_t running = std::string(row.jobs) == "1" ? 1 : lines;
    std::vector<std::unique_ptr<test::SlowInput>> inputs;
    std::string text;
    for (std::size_t k = 0; k < lines; ++k) {
        const fs::path input = dir_.path() / "in" / (std::string(names[k]) + ".wav");
        fs::create_directories(input.parent_path());
        inputs.push_back(std::make_unique<test::SlowInput>(input, test::sineWav(30), 600000));
        if (row.existed[k]) {
            dir_.write("out/" + std::string(names[k]) + ".mp3", "old");
        }
        text += "\"/usr/bin/lame\" -b 128 \"" + input.string() + "\" \"" +
                (dir_.path() / "out" / (std::string(names[k]) + ".mp3")).string() + "\"\n";
    }
    fs::create_directories(dir_.path() / "out");
    const fs::path batchFile = batch(text);
    Terminal terminal({batchFile.string()}, {{"KORVALEN_JOBS", row.jobs}}, dir_.path());
    for (std::size_t k = 0; k < running; ++k) {
        ASSERT_TRUE(inputs[k]->feed()) << terminal.output();
        const fs::path output = dir_.path() / "out" / (std::string(names[k]) + ".mp3");
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        std::error_code error;
        while (fs::file_size(output, error) < 4096 && std::chrono::steady_clock::now() < deadline) {
            terminal.waitFor("never", 50ms);
        }
        ASSERT_GE(fs::file_size(output, error), 4096u) << "lame has begun " << output;
    }
    terminal.type("\x03");
    ASSERT_TRUE(terminal.waitFor("Press Enter to close.")) << terminal.output();
    for (const auto& input : inputs) {
        input->close();
    }
    const std::string& shown = terminal.output();
    const std::string summary = shown.substr(shown.rfind(" lines ok"));
    for (std::size_t k = 0; k < running; ++k) {
        const fs::path output = dir_.path() / "out" / (std::string(names[k]) + ".mp3");
        if (row.existed[k]) {
            EXPECT_TRUE(fs::exists(output)) << output;
            EXPECT_NE(test::readFile(output), "old") << "lame had begun to write it";
            EXPECT_NE(
                summary.find("kept, may be incomplete (it existed before): " + output.string()),
                std::string::npos)
                << summary;
        } else {
            EXPECT_FALSE(fs::exists(output)) << output;
            EXPECT_NE(summary.find("removed, unfinished: " + output.string()), std::string::npos)
                << summary;
        }
    }
    for (std::size_t k = running; k < lines; ++k) {
        EXPECT_EQ(test::readFile(dir_.path() / "out" / (std::string(names[k]) + ".mp3")),
                  row.existed[k] ? "old" : "")
            << "a line not started touches nothing";
    }
    EXPECT_NE(shown.find("\033]0;Korvalen 0/2, stopped\007"), std::string::npos)
        << "the title says the batch was stopped: " << shown;
    // The summary shows none of what lame wrote.
    for (const char* noise : {"LAME", "Frame", "kbps", "\x1b[K", "\x1b[A", "\uFFFD"}) {
        EXPECT_EQ(summary.find(noise), std::string::npos) << noise << " in " << summary;
    }
    terminal.type("\r");
    EXPECT_EQ(terminal.exitCode(), 1);

    // The batch is as it was, and sh runs it again.
    EXPECT_EQ(test::readFile(batchFile), text);
    inputs.clear();
    for (std::size_t k = 0; k < lines; ++k) {
        const fs::path input = dir_.path() / "in" / (std::string(names[k]) + ".wav");
        fs::remove(input);
        dir_.write("in/" + std::string(names[k]) + ".wav", test::sineWav(0.5));
    }
    const test::RunnerResult again =
        test::runProgram({"/bin/sh", batchFile.string()}, {}, dir_.path());
    EXPECT_EQ(again.exitCode, 0) << again.err;
    for (std::size_t k = 0; k < lines; ++k) {
        const std::string made =
            test::readFile(dir_.path() / "out" / (std::string(names[k]) + ".mp3"));
        EXPECT_GT(made.size(), 1000u);
        EXPECT_NE(made, "old");
    }
}

INSTANTIATE_TEST_SUITE_P(InATerminal, CtrlCOnLame,
                         testing::Values(LameStop{"OneAtATimeOnANewFile", "1", {false, false}},
                                         LameStop{
                                             "OneAtATimeOnAFileThatExisted", "1", {true, false}},
                                         LameStop{"TwoAtOnce", "2", {false, true}}),
                         [](const auto& row) { return std::string(row.param.name); });

// How the user stops a batch.
enum class Stop { CtrlC, CloseWindow, Terminate };

// wavpack overwriting a file writes NAME.tmp.EXT, which it removes on Ctrl+C but leaves when
// the window is closed or the runner is told to terminate.
struct WavPackStop {
    const char* name;
    Stop stop;
};

void PrintTo(const WavPackStop& row, std::ostream* out) {
    *out << row.name;
}

class WavPackStopped : public InATerminal, public testing::WithParamInterface<WavPackStop> {};

TEST_P(WavPackStopped, LeavesNoTemporaryFileAndTheOldFileAsItWas) {
    ASSERT_EQ(std::system("command -v wavpack >/dev/null"), 0) << "wavpack must be installed";
    const std::string old = "an earlier conversion";
    const fs::path output = dir_.write("out/x.wv", old);
    test::SlowInput input(dir_.path() / "x.wav", test::sineWav(30), 500000);
    Terminal terminal({batch("\"/usr/bin/wavpack\" -y \"" + (dir_.path() / "x.wav").string() +
                             "\" -o \"" + output.string() + "\"\n")
                           .string()},
                      {{"KORVALEN_JOBS", "2"}}, dir_.path());
    ASSERT_TRUE(input.feed()) << terminal.output();
    const fs::path temporary = dir_.path() / "out/x.tmp.wv";
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    std::error_code error;
    while (fs::file_size(temporary, error) < 4096 && std::chrono::steady_clock::now() < deadline) {
        terminal.waitFor("never", 50ms);
    }
    ASSERT_GE(fs::file_size(temporary, error), 4096u) << "wavpack has begun";
    if (GetParam().stop == Stop::CloseWindow) {
        terminal.close();
    } else {
        ::kill(terminal.pid(), SIGTERM);
    }
    ASSERT_TRUE(terminal.exitCode().has_value());
    input.close();
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(test::readFile(output), old);
}

INSTANTIATE_TEST_SUITE_P(InATerminal, WavPackStopped,
                         testing::Values(WavPackStop{"ClosedWindow", Stop::CloseWindow},
                                         WavPackStop{"Terminated", Stop::Terminate}),
                         [](const auto& row) { return std::string(row.param.name); });

struct StopCase {
    const char* name;
    Stop stop;
    const char* jobs;
    // Whether the stand-in waits for what it started, or ends and leaves it running.
    bool waits = true;
};

void PrintTo(const StopCase& row, std::ostream* out) {
    *out << row.name;
}

class Stopping : public InATerminal, public testing::WithParamInterface<StopCase> {
  protected:
    // The ids of the stand-ins and of what each left running in the background.
    std::vector<pid_t> recordedIds() const {
        std::vector<pid_t> ids;
        const std::string text = test::readFile(dir_.path() / "pids");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            ids.push_back(std::stoi(text.substr(start, end - start)));
        }
        return ids;
    }
};

TEST_P(Stopping, EndsEveryProcessTheLinesStarted) {
    const StopCase& row = GetParam();
    // Each stand-in starts a child in the background (one that ignores Ctrl+C, as a background
    // child of sh does) and one that leaves its process group and session, then waits for
    // them or ends.
    const std::string pids = "'" + (dir_.path() / "pids").string() + "'";
    const fs::path standIn =
        dir_.write("standin", "#!/bin/sh\nsleep 300 &\necho $! >> " + pids +
                                  "\nsetsid sleep 301 &\necho $! >> " + pids + "\necho $$ >> " +
                                  pids + (row.waits ? "\nwait\n" : "\n"));
    fs::permissions(standIn, fs::perms::owner_all);
    const std::string run = "\"" + standIn.string() + "\" ";
    Terminal terminal(
        {batch(run + "\"/out/a.mp3\"\n" + run + "\"/out/b.mp3\"\n" + run + "\"/out/c.mp3\"\n")
             .string()},
        {{"KORVALEN_JOBS", row.jobs}}, dir_.path());
    const std::size_t running = std::string(row.jobs) == "1" ? 1 : 2;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (recordedIds().size() < 3 * running && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(200ms);
    const std::vector<pid_t> ids = recordedIds();
    ASSERT_EQ(ids.size(), 3 * running) << terminal.output();
    EXPECT_EQ(terminal.exitCode(0ms), std::nullopt) << "the batch waits for what its lines left";

    switch (row.stop) {
        case Stop::CtrlC:
            terminal.type("\x03");
            ASSERT_TRUE(terminal.waitFor("Press Enter to close.")) << terminal.output();
            EXPECT_TRUE(terminal.echoes()) << "the echo is back for the answer";
            EXPECT_NE(terminal.output().find("interrupted"), std::string::npos);
            if (std::string(row.jobs) != "1") {
                // No ^C was echoed at the end of the last line of the view, where it would
                // wrap and leave the view's top on the screen.
                EXPECT_EQ(terminal.output().find("^C"), std::string::npos) << terminal.output();
            }
            EXPECT_NE(terminal.output().find("not started"), std::string::npos)
                << terminal.output();
            if (std::string(row.jobs) == "1") {
                // The terminal echoed ^C; what the runner says next starts a line of its own.
                const std::size_t echo = terminal.output().find("^C");
                ASSERT_NE(echo, std::string::npos) << terminal.output();
                EXPECT_EQ(terminal.output().compare(echo + 2, 2, "\r\n"), 0) << terminal.output();
                const std::string notice = "[1/3] a.mp3 ended, but left";
                EXPECT_EQ(terminal.output().find(notice), terminal.output().rfind(notice))
                    << "said once: " << terminal.output();
            }
            break;
        case Stop::CloseWindow:
            terminal.close();
            break;
        case Stop::Terminate:
            ::kill(terminal.pid(), SIGTERM);
            break;
    }
    const auto gone = std::chrono::steady_clock::now() + 20s;
    for (const pid_t id : ids) {
        while (test::processRuns(id) && std::chrono::steady_clock::now() < gone) {
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_FALSE(test::processRuns(id)) << "process " << id << " still runs";
    }
    if (row.stop == Stop::CtrlC) {
        terminal.type("\r");
    }
    const std::optional<int> code = terminal.exitCode();
    ASSERT_TRUE(code.has_value()) << terminal.output();
    if (row.stop != Stop::CloseWindow) {
        EXPECT_EQ(*code, 1);
    }
    EXPECT_EQ(recordedIds().size(), 3 * running) << "no line started after the stop";
}

INSTANTIATE_TEST_SUITE_P(
    InATerminal, Stopping,
    testing::Values(StopCase{"CtrlCWithTwoAtOnce", Stop::CtrlC, "2"},
                    StopCase{"CtrlCWithOneAtATime", Stop::CtrlC, "1"},
                    StopCase{"ClosedWindowWithTwoAtOnce", Stop::CloseWindow, "2"},
                    StopCase{"ClosedWindowWithOneAtATime", Stop::CloseWindow, "1"},
                    StopCase{"TerminatedWithTwoAtOnce", Stop::Terminate, "2"},
                    StopCase{"TerminatedWithOneAtATime", Stop::Terminate, "1"},
                    StopCase{"CtrlCAfterTheLinesOwnEndWithTwoAtOnce", Stop::CtrlC, "2", false},
                    StopCase{"CtrlCAfterTheLinesOwnEndWithOneAtATime", Stop::CtrlC, "1", false},
                    StopCase{"ClosedWindowAfterTheLinesOwnEnd", Stop::CloseWindow, "2", false},
                    StopCase{"TerminatedAfterTheLinesOwnEnd", Stop::Terminate, "1", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The real wavpack on an output that exists asks whether to overwrite it.
struct Answer {
    const char* name;
    const char* jobs;
    const char* keys;  // what the user types; none when the line runs with others
    bool overwritten;
};

void PrintTo(const Answer& row, std::ostream* out) {
    *out << row.name;
}

class WavpacksQuestion : public InATerminal, public testing::WithParamInterface<Answer> {};

TEST_P(WavpacksQuestion, IsTheUsersWithOneLineAtATimeAndFailsItsLineOtherwise) {
    const Answer& row = GetParam();
    dir_.write("a.wav", test::sineWav(0.2));
    const fs::path output = dir_.write("out/a.wv", "kept");
    Terminal terminal({batch("\"/usr/bin/wavpack\" \"" + (dir_.path() / "a.wav").string() +
                             "\" -o \"" + output.string() + "\"\n")
                           .string()},
                      {{"KORVALEN_JOBS", row.jobs}}, dir_.path());
    if (row.keys[0] != '\0') {
        ASSERT_TRUE(terminal.waitFor("overwrite a.wv (yes/no/all)?")) << terminal.output();
        std::this_thread::sleep_for(200ms);
        terminal.type(row.keys);
    }
    if (row.overwritten) {
        EXPECT_EQ(terminal.exitCode(), 0) << terminal.output();
        EXPECT_NE(test::readFile(output), "kept");
    } else {
        ASSERT_TRUE(terminal.waitFor("[1/1] failed (status 1)")) << terminal.output();
        ASSERT_TRUE(terminal.waitFor("Press Enter to close.")) << terminal.output();
        EXPECT_EQ(test::readFile(output), "kept");
        terminal.type("\r");
        EXPECT_EQ(terminal.exitCode(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(InATerminal, WavpacksQuestion,
                         testing::Values(Answer{"OneAtATimeYes", "1", "y\r", true},
                                         Answer{"OneAtATimeNo", "1", "n\r", false},
                                         Answer{"SeveralAtOnce", "2", "", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen::batch
