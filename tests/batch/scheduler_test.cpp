/*
 * Drives Scheduler through next, finish, putBack and stop, and checks which line indices it hands
 * out. Each Needs holds a line's file names and a flag, which kAlone sets, and sized adds a
 * weight. The constructor's second argument limits how many lines run at once, and a third
 * argument of true orders the free lines by weight. The tests call next until it returns nothing,
 * finish lines to free their slots and files, and read the running, waiting and finished counts in
 * between.
 */
#include <gtest/gtest.h>

#include "scheduler.h"

namespace korvalen::batch {
namespace {

using Lines = std::vector<std::size_t>;

// Every line that may start now, in the order they start.
Lines startAll(Scheduler& scheduler) {
    // Keeps calling next until it gives no line, so the result is every line that can start before
    // any finish.
    Lines started;
    while (const auto line = scheduler.next()) {
        started.push_back(*line);
    }
    return started;
}

// The flag is false, and the weight is left at its default.
Needs files(std::vector<std::string> names) {
    return {std::move(names), false};
}

// No files, flag set.
const Needs kAlone{{}, true};

TEST(Scheduler, StartsUpToTheLimitInBatchOrder) {
    Scheduler scheduler({files({"a"}), files({"b"}), files({"c"}), files({"d"})}, 2);
    EXPECT_EQ(startAll(scheduler), (Lines{0, 1}));
    EXPECT_EQ(scheduler.running(), 2u);
    scheduler.finish(1);
    EXPECT_EQ(startAll(scheduler), (Lines{2}));
    scheduler.finish(0);
    scheduler.finish(2);
    EXPECT_EQ(startAll(scheduler), (Lines{3}));
    scheduler.finish(3);
    EXPECT_EQ(scheduler.finished(), 4u);
    EXPECT_EQ(scheduler.waiting(), 0u);
}

TEST(Scheduler, LinesSharingAFileRunOneAfterTheOtherInBatchOrder) {
    // Lines 0 and 2 write the same file; 1 and 3 read the same input.
    Scheduler scheduler({files({"/in/x.wav", "/out/x.mp3"}), files({"/in/y.wav", "/out/y.mp3"}),
                         files({"/in2/x.wav", "/out/x.mp3"}), files({"/in/y.wav", "/out/z.mp3"}),
                         files({"/in/w.wav"})},
                        4);
    EXPECT_EQ(startAll(scheduler), (Lines{0, 1, 4}));
    scheduler.finish(1);
    EXPECT_EQ(startAll(scheduler), (Lines{3}));
    EXPECT_EQ(startAll(scheduler), (Lines{}));
    scheduler.finish(0);
    EXPECT_EQ(startAll(scheduler), (Lines{2}));
}

TEST(Scheduler, AWaitingLineHoldsItsFilesAgainstTheLinesAfterIt) {
    // Line 1 waits for 0 over a; line 2 shares b with the waiting 1 and must not pass it.
    Scheduler scheduler({files({"a"}), files({"a", "b"}), files({"b"})}, 3);
    EXPECT_EQ(startAll(scheduler), (Lines{0}));
    scheduler.finish(0);
    EXPECT_EQ(startAll(scheduler), (Lines{1}));
    scheduler.finish(1);
    EXPECT_EQ(startAll(scheduler), (Lines{2}));
}

TEST(Scheduler, ALineThatRunsAloneWaitsForAllBeforeItAndHoldsBackAllAfterIt) {
    Scheduler scheduler({files({"a"}), files({"b"}), kAlone, files({"c"}), files({"d"})}, 3);
    EXPECT_EQ(startAll(scheduler), (Lines{0, 1}));
    scheduler.finish(0);
    EXPECT_EQ(startAll(scheduler), (Lines{}));
    scheduler.finish(1);
    EXPECT_EQ(startAll(scheduler), (Lines{2}));
    scheduler.finish(2);
    EXPECT_EQ(startAll(scheduler), (Lines{3, 4}));
}

TEST(Scheduler, WithALimitOfOneRunsStrictlyInOrder) {
    Scheduler scheduler({files({"a"}), kAlone, files({"a"}), files({"b"})}, 1);
    for (std::size_t line = 0; line < 4; ++line) {
        EXPECT_EQ(startAll(scheduler), (Lines{line}));
        scheduler.finish(line);
    }
    EXPECT_EQ(startAll(scheduler), (Lines{}));
}

TEST(Scheduler, ALinePutBackStartsAgainInItsPlace) {
    Scheduler scheduler({files({"a"}), files({"b"}), files({"c"})}, 2);
    EXPECT_EQ(scheduler.next(), 0u);
    EXPECT_EQ(scheduler.next(), 1u);
    scheduler.putBack(1);
    EXPECT_EQ(scheduler.running(), 1u);
    EXPECT_EQ(scheduler.waiting(), 2u);
    EXPECT_EQ(startAll(scheduler), (Lines{1}));
}

Needs sized(std::vector<std::string> names, std::uint64_t weight) {
    return {std::move(names), false, weight};
}

TEST(Scheduler, WithLongestFirstStartsTheLargestFreeLineFirst) {
    // An album whose long track comes last: it starts first.
    Scheduler scheduler(
        {sized({"a"}, 10), sized({"b"}, 10), sized({"c"}, 30), sized({"d"}, 150), sized({"e"}, 30)},
        2, true);
    EXPECT_EQ(startAll(scheduler), (Lines{3, 2}));
    scheduler.finish(2);
    EXPECT_EQ(startAll(scheduler), (Lines{4}));
    scheduler.finish(4);
    EXPECT_EQ(startAll(scheduler), (Lines{0})) << "the earliest among equals";
}

TEST(Scheduler, WithLongestFirstLinesSharingAFileStillKeepBatchOrder) {
    // Line 2 is the longest, but writes the file line 0 writes; line 3 waits behind a line that
    // runs alone.
    Scheduler scheduler({sized({"/out/x.mp3"}, 10), sized({"b"}, 20), sized({"/out/x.mp3"}, 90),
                         kAlone, sized({"d"}, 500)},
                        3, true);
    EXPECT_EQ(startAll(scheduler), (Lines{1, 0}));
    scheduler.finish(0);
    EXPECT_EQ(startAll(scheduler), (Lines{2}));
    scheduler.finish(1);
    scheduler.finish(2);
    EXPECT_EQ(startAll(scheduler), (Lines{3}));
    scheduler.finish(3);
    EXPECT_EQ(startAll(scheduler), (Lines{4}));
}

TEST(Scheduler, StartsNothingOnceStopped) {
    Scheduler scheduler({files({"a"}), files({"b"}), files({"c"})}, 2);
    EXPECT_EQ(startAll(scheduler), (Lines{0, 1}));
    scheduler.stop();
    scheduler.finish(0);
    EXPECT_EQ(startAll(scheduler), (Lines{}));
    EXPECT_EQ(scheduler.waiting(), 1u);
}

}  // namespace
}  // namespace korvalen::batch
