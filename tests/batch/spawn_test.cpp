// A plain line that names its program by path is started without a shell. The program must
// see exactly what it saw when /bin/sh -c 'exec LINE' started it: its words, working folder,
// environment, signals, process group and session, the terminal with one line at a time, and
// its exit status or signal must read the same.
#include <gtest/gtest.h>

#include <filesystem>

#include "runner_process.h"
#include "support/temp_dir.h"

namespace korvalen::batch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Environment;
using test::quoted;

// The probe's line writing into file, with the words after it; through the shell, the same
// line after exec, which /bin/sh -c runs as before.
std::string probeLine(const fs::path& file, const std::string& words, bool throughShell) {
    return std::string(throughShell ? "exec " : "") + quoted(KORVALEN_LINE_PROBE) + " " +
           quoted(file.string()) + " " + words;
}

struct Mode {
    const char* name;
    const char* jobs;
    bool terminal;  // korvalen-batch in a pseudo-terminal, as the terminal window runs it
};

void PrintTo(const Mode& row, std::ostream* out) {
    *out << row.name;
}

class StartedWithoutAShell : public testing::TestWithParam<Mode> {
  protected:
    // Runs the batch in the mode; returns what the runner showed.
    std::string run(const std::string& text) {
        const fs::path batch = dir_.write("temp.sh", text);
        // An environment the shell changes: a name it cannot hold, and a PWD that is not the
        // working folder.
        const Environment environment{{"KORVALEN_JOBS", GetParam().jobs},
                                      {"A-B", "dropped by sh"},
                                      {"PWD", "/nonexistent"},
                                      {"PROBE_TEXT", "two words"}};
        if (!GetParam().terminal) {
            return test::runRunner({batch.string()}, environment, dir_.path()).out;
        }
        test::Terminal terminal({batch.string()}, environment, dir_.path());
        if (terminal.waitFor("Press Enter to close.", 3s)) {
            terminal.type("\r");
        }
        EXPECT_TRUE(terminal.exitCode().has_value()) << terminal.output();
        return terminal.output();
    }

    test::TempDir dir_;
};

TEST_P(StartedWithoutAShell, SeesWhatTheShellWouldHaveGivenIt) {
    const std::string words =
        "\"a b\" '' \"\\$HOME\" -n \"01 朝.wav\" 'back\\slash' \"tab\there\" \"quote\\\"d\"";
    const fs::path direct = dir_.path() / "direct";
    const fs::path shell = dir_.path() / "shell";
    run(probeLine(direct, words, false) + "\n" + probeLine(shell, words, true) + "\n");
    const std::string seen = test::readFile(direct);
    EXPECT_NE(seen.find("word a b\nword \nword $HOME\nword -n\nword 01 朝.wav\n"),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find("env PROBE_TEXT=two words\n"), std::string::npos) << seen;
    EXPECT_EQ(seen, test::readFile(shell));
}

TEST_P(StartedWithoutAShell, EndsAsTheShellWouldHaveSaid) {
    const std::string shown = run(probeLine(dir_.path() / "1", "exit 3", false) + "\n" +
                                  probeLine(dir_.path() / "2", "exit 3", true) + "\n" +
                                  probeLine(dir_.path() / "3", "signal 15", false) + "\n" +
                                  probeLine(dir_.path() / "4", "signal 15", true) + "\n" +
                                  quoted((dir_.path() / "missing").string()) + " \"x.wav\"\n");
    for (const char* result :
         {"[1/5] failed (status 3)", "[2/5] failed (status 3)", "[3/5] failed (signal 15)",
          "[4/5] failed (signal 15)", "[5/5] failed (status 127)"}) {
        EXPECT_NE(shown.find(result), std::string::npos) << result << "\n" << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Runner, StartedWithoutAShell,
                         testing::Values(Mode{"SeveralAtOnce", "2", false},
                                         Mode{"OneAtATime", "1", false},
                                         Mode{"OneAtATimeInATerminal", "1", true},
                                         Mode{"SeveralAtOnceInATerminal", "2", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The shell runs a file without #! as a script of its own: so does the runner.
TEST(StartedWithoutAShell, AScriptWithoutAnInterpreterLineStillRuns) {
    test::TempDir dir;
    const fs::path script = dir.write("script", "echo ran > \"$(dirname \"$0\")/ran\"\n");
    fs::permissions(script, fs::perms::owner_all);
    const test::RunnerResult result =
        test::runRunner({dir.write("temp.sh", quoted(script.string()) + " \"x.wav\"\n").string()},
                        {{"KORVALEN_JOBS", "2"}}, dir.path());
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(test::readFile(dir.path() / "ran"), "ran\n");
}

}  // namespace
}  // namespace korvalen::batch
