// A run's bookkeeping apart from its processes: the weight of each line, the share done and
// the time left, what shows for a line that ends, the summary and the final title.
#include <gtest/gtest.h>

#include <chrono>

#include "batch_run.h"

namespace korvalen::batch {
namespace {

using Clock = BatchRun::Clock;
using std::chrono::seconds;

// One row of the weights table: the sizes handed to weightsOf, where 0 means unknown, and the
// weights expected back.
struct WeightsCase {
    const char* name;
    std::vector<std::uint64_t> sizes;
    std::vector<std::uint64_t> weights;
};

class Weights : public ::testing::TestWithParam<WeightsCase> {};

// For SomeUnknown, the known sizes 100 and 300 average 200, so each 0 becomes 200. When no size is
// known, every line weighs 1. An empty list gives an empty list.
TEST_P(Weights, ALineOfUnknownSizeCountsAsAnAverageOne) {
    EXPECT_EQ(BatchRun::weightsOf(GetParam().sizes), GetParam().weights);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Weights,
    ::testing::Values(WeightsCase{"AllKnown", {100, 300}, {100, 300}},
                      WeightsCase{"SomeUnknown", {100, 0, 300, 0}, {100, 200, 300, 200}},
                      WeightsCase{"NoneKnown", {0, 0, 0}, {1, 1, 1}},
                      WeightsCase{"TinyAverage", {1, 0, 0}, {1, 1, 1}},
                      WeightsCase{"None", {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Four lines of weights 100, 200, 300 and 200 (800 in all), started at t0.
class RunBookkeeping : public ::testing::Test {
  protected:
    // Builds the result the run gets for a zero-based line index. The shown number is one-based,
    // and the label is read back from the run so that it matches what the run was given.
    LineResult result(std::size_t line, Outcome::Kind kind, int status = 0) {
        LineResult r;
        r.number = line + 1;
        r.label = run_.label(line);
        r.outcome.kind = kind;
        r.outcome.status = status;
        return r;
    }

    // Wraps text as the output kept from a line's process, for the tests that check which part of
    // it is shown.
    static KeptOutput outputOf(std::string_view text) {
        KeptOutput kept;
        kept.append(text);
        return kept;
    }

    // True when any shown line contains the text anywhere, since shown lines carry an indent or a
    // line number before it.
    static bool shows(const std::vector<std::string>& lines, std::string_view text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // t0_ is taken once, and every time in the tests is an offset from it, so elapsed times are
    // exact.
    Clock::time_point t0_ = Clock::now();
    // By the averaging rule, the sizes 100, 0, 300 and 0 become weights 100, 200, 300 and 200. The
    // false argument is the one the live test sets to true.
    BatchRun run_{{"a.wav", "b.wav", "c.wav", "d.wav"}, {100, 0, 300, 0}, false, t0_};
};

TEST_F(RunBookkeeping, TheShareCountsEndedLinesAndRunningOnesAtTheirPace) {
    run_.started(0, t0_);
    run_.started(2, t0_);
    EXPECT_EQ(run_.progress(t0_ + seconds(1)).share, 0) << "no pace is known before a line ends";
    EXPECT_FALSE(run_.progress(t0_ + seconds(1)).left);

    // 100 in 2 s: the running line of 300 has done 50 a second since it started.
    run_.ended(result(0, Outcome::Kind::Ok), KeptOutput(), 80, t0_ + seconds(2));
    Progress now = run_.progress(t0_ + seconds(4));
    EXPECT_EQ(now.done, 1U);
    EXPECT_EQ(now.running, 1U);
    EXPECT_EQ(now.total, 4U);
    EXPECT_DOUBLE_EQ(now.share, (100.0 + 200.0) / 800.0);
    ASSERT_TRUE(now.left);
    // The time left scales the 4 s elapsed by what remains over what is done: 4 × 0.625 / 0.375 ≈
    // 6.67 s.
    EXPECT_DOUBLE_EQ(*now.left, 4.0 * (1 - 0.375) / 0.375);

    // A running line never counts as more than nearly done.
    now = run_.progress(t0_ + seconds(60));
    // At 60 s the pace would credit 3000, far past 300, so the line is held at 0.95 of its weight,
    // which is 285.
    EXPECT_DOUBLE_EQ(now.share, (100.0 + 0.95 * 300.0) / 800.0);
}

TEST_F(RunBookkeeping, AFailedLineCountsAsDoneButNotForThePace) {
    run_.started(1, t0_);
    run_.ended(result(1, Outcome::Kind::Failed, 1), KeptOutput(), 80, t0_ + seconds(1));
    run_.started(0, t0_ + seconds(1));
    const Progress now = run_.progress(t0_ + seconds(3));
    EXPECT_EQ(now.done, 1U);
    EXPECT_EQ(now.failed, 1U);
    EXPECT_DOUBLE_EQ(now.share, 200.0 / 800.0) << "the running line has no pace to go by";
}

// ended returns the lines to print for the ending line. First comes its result line with the
// seconds since it started, then its kept output indented by four spaces. The summary keeps only
// the last output line.
TEST_F(RunBookkeeping, AFailedLineShowsTheEndOfItsOutputAndTheSummaryItsLastLine) {
    run_.started(3, t0_);
    const std::vector<std::string> shown =
        run_.ended(result(3, Outcome::Kind::Failed, 2),
                   outputOf("reading d.wav\nd.wav: not a WAV file\n"), 80, t0_ + seconds(2));
    ASSERT_GE(shown.size(), 3U);
    EXPECT_NE(shown[0].find("d.wav"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("2.0 s"), std::string::npos) << "the time since it started";
    EXPECT_TRUE(shows(shown, "    reading d.wav"));
    EXPECT_TRUE(shows(shown, "    d.wav: not a WAV file"));

    const std::vector<std::string> summary = run_.summary(3, 80, t0_ + seconds(3));
    EXPECT_TRUE(shows(summary, "d.wav: not a WAV file"));
    EXPECT_FALSE(shows(summary, "reading d.wav")) << "only the last line is kept";
}

// Whatever an interrupted line wrote is left out both when it ends and in the summary.
TEST_F(RunBookkeeping, AnInterruptedLineShowsNoneOfWhatItWrote) {
    run_.started(0, t0_);
    const std::vector<std::string> shown = run_.ended(result(0, Outcome::Kind::Interrupted),
                                                      outputOf("half way\n"), 80, t0_ + seconds(1));
    EXPECT_FALSE(shows(shown, "half way"));
    EXPECT_FALSE(shows(run_.summary(3, 80, t0_ + seconds(1)), "half way"));
}

// With the third argument true, ended returns the result line alone, because the output has
// already reached the terminal.
TEST(RunBookkeepingLive, ALineWithTheTerminalHasShownItsOutputAlready) {
    const Clock::time_point t0 = Clock::now();
    BatchRun run({"a.wav"}, {10}, true, t0);
    run.started(0, t0);
    LineResult failed;
    failed.number = 1;
    failed.label = "a.wav";
    failed.outcome.kind = Outcome::Kind::Failed;
    failed.outcome.status = 1;
    KeptOutput output;
    output.append("bad input\n");
    EXPECT_EQ(run.ended(failed, output, 80, t0).size(), 1U);
}

TEST_F(RunBookkeeping, TheSummaryListsTheUnsuccessfulLinesInBatchOrder) {
    for (const std::size_t line : {2U, 0U, 1U, 3U}) {
        run_.started(line, t0_);
    }
    run_.ended(result(2, Outcome::Kind::Failed, 1), outputOf("c broke\n"), 80, t0_);
    run_.ended(result(0, Outcome::Kind::Failed, 1), outputOf("a broke\n"), 80, t0_);
    run_.ended(result(1, Outcome::Kind::Ok), KeptOutput(), 80, t0_);
    run_.ended(result(3, Outcome::Kind::Ok), KeptOutput(), 80, t0_);
    EXPECT_EQ(run_.unsuccessful(), 2U);
    const std::vector<std::string> summary = run_.summary(0, 80, t0_ + seconds(1));
    std::string all;
    for (const std::string& line : summary) {
        all += line + "\n";
    }
    ASSERT_NE(all.find("a broke"), std::string::npos) << all;
    EXPECT_LT(all.find("a broke"), all.find("c broke")) << all;
    EXPECT_EQ(run_.endTitle(false, t0_ + seconds(1)), "Korvalen 4/4, 2 failed");
}

// After a stop, only the ok line counts as done, so the title reads 1/4 and not 2/4.
TEST_F(RunBookkeeping, AStoppedBatchDoesNotCountItsInterruptedLinesAsDone) {
    run_.started(0, t0_);
    run_.started(1, t0_);
    run_.ended(result(0, Outcome::Kind::Ok), KeptOutput(), 80, t0_ + seconds(1));
    run_.ended(result(1, Outcome::Kind::Interrupted), KeptOutput(), 80, t0_ + seconds(1));
    EXPECT_EQ(run_.endTitle(true, t0_ + seconds(1)), "Korvalen 1/4, stopped");
}

TEST_F(RunBookkeeping, TheRunningLinesShowEarliestFirstAsManyAsFit) {
    run_.started(2, t0_ + seconds(2));
    run_.started(0, t0_ + seconds(1));
    run_.started(3, t0_ + seconds(3));
    std::vector<std::string> shown = run_.runningLines(80, 10, t0_ + seconds(4));
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_NE(shown[0].find("a.wav"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("c.wav"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("d.wav"), std::string::npos) << shown[2];

    // Room for two rows below the bar and a line of results: one line, then the rest counted.
    shown = run_.runningLines(80, 4, t0_ + seconds(4));
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NE(shown[0].find("a.wav"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("2 more running"), std::string::npos) << shown[1];

    run_.ended(result(0, Outcome::Kind::Ok), KeptOutput(), 80, t0_ + seconds(5));
    EXPECT_EQ(run_.runningLines(80, 10, t0_ + seconds(5)).size(), 2U);
}

}  // namespace
}  // namespace korvalen::batch
