#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_files.h"
#include "output_check.h"

namespace korvalen::batch {

class KeptOutput;

// How a line ended.
struct Outcome {
    enum class Kind { Ok, Failed, Interrupted } kind = Kind::Ok;
    int status = 0;  // the exit status of a failed line, when it exited
    int signal = 0;  // the signal that ended a failed line, when one did
    // Why a failed line failed beyond its status: its outputs are not whole, or it could not
    // be started.
    std::optional<LineFault> fault;
};

// A line that has ended, as the display shows it.
struct LineResult {
    std::size_t number = 0;  // from 1, in batch order
    std::string label;       // the input's file name, or the text of a line that ran alone
    Outcome outcome;
    double seconds = 0;
    std::string output;  // what it wrote, when that was kept
    // What became of its files, when it did not succeed.
    std::vector<FileNote> files;
};

// "ok", "failed (status 1)", "failed (signal 11)" or "interrupted"; a line that exited with
// status 0 but failed for a fault, "failed (disk full)", "failed (no output)" and the like.
std::string outcomeText(const Outcome& outcome);

// The fault in a sentence: "the disk is full: /out/c.wav", "the output is cut short: the
// header of /out/c.wav gives 52.9 MB, the file holds 3.0 MB".
std::string faultText(const LineFault& fault);

// The line shown as a line ends, width columns at most:
// "[ 3/16] ok                  01 朝.wav                                 1.2 s".
std::string resultLine(const LineResult& result, std::size_t total, int width);

// The line shown below the progress for a line that runs, with the time it has run so far:
// "[ 3/16] running             01 朝.wav                                  0:42".
std::string runningLine(std::size_t number, std::size_t total, std::string_view label,
                        double seconds, int width);

// The notice for a KORVALEN_JOBS value that is not a whole number from 1 to 1024, with the
// value's control characters, quotes and backslashes shown as C escapes ("\x1b", "\n").
std::string invalidJobsText(std::string_view value, std::size_t jobs);

// Why the batch is not run at all: the shell cannot read it, with what the shell said:
// "korvalen-batch: sh cannot read "temp.sh", nothing was run: sh: 201: Syntax error: …".
std::string unreadableBatchText(std::string_view batchPath, std::string_view shellSaid);

// The line shown when a line's own process has ended but processes it started still run, with
// the names of their programs:
// "[2/16] 02 昼.wav ended, but left 2 processes running (sh, sleep); waiting for them".
std::string leftRunningLine(std::size_t number, std::size_t total, std::string_view label,
                            const std::vector<std::string>& programs, int width);

// The line shown when a line waits because another runner's line holds one of its files, the
// file named whole: "[2/16] 02 昼.wav waits: another runner is using /music/out/02 昼.mp3".
std::string heldLine(std::size_t number, std::size_t total, std::string_view label,
                     std::string_view file, int width);

// What a runner says, and all it does, when another runner is running the same batch from the
// same folder.
std::string alreadyRunningText(std::string_view batchPath);

// What a runner says, before it runs a batch, of a file that a line of an earlier run of the
// same batch was making when that run was killed.
std::string unfinishedEarlierText(std::string_view file);

// Where the batch stands.
struct Progress {
    std::size_t done = 0;
    std::size_t failed = 0;  // of those done
    std::size_t running = 0;
    std::size_t total = 0;
    double share = 0;  // of the work done, from 0 to 1
    double spent = 0;  // seconds since the batch started
    // An estimate of the seconds left, once there is one to give.
    std::optional<double> left;
    // The batch was stopped: lines that ran then do not count as done.
    bool stopped = false;
};

// The bar redrawn below the results while lines run, width columns at most:
// "[#########...........]  45%  7 of 16 done, 2 running  0:42, about 0:51 left".
std::string progressBar(const Progress& progress, int width);

// The terminal's title while the batch runs, "Korvalen 7/16 0:51" (the lines done of all and
// the time left, once it can be told), and once it has ended, "Korvalen 16/16 ok",
// "Korvalen 16/16, 1 failed" or, when it was stopped or lines were not started,
// "Korvalen 9/16, stopped".
std::string titleText(const Progress& progress, bool ended);

// "0:42", "12:05", "1:02:03".
std::string clockText(double seconds);

// "1.2 s" below a minute, "2 min 5 s" above.
std::string durationText(double seconds);

// A line's kept output as text: the lines the terminal would have shown (see screenLines), of
// which only those that carry words (a redrawn progress count or a ruler does not), at most
// maxLines, the last ones; when more than one line is asked for, after a line saying how many
// lines went before them (earlierLines of them before the output).
std::vector<std::string> outputLines(std::string_view output, std::size_t maxLines,
                                     std::size_t earlierLines = 0);

// What shows under a failed line's result: the last 20 lines of its output that carry words,
// indented and each fitted to width columns.
std::vector<std::string> failureLines(const KeptOutput& output, int width);

// The summary after the last line: the counts and total time, then each line that did not
// succeed with its outcome, its fault, the last line of its output (none for a line that was
// stopped) and what became of its files, width columns at most.
std::vector<std::string> summaryLines(const std::vector<LineResult>& unsuccessful,
                                      std::size_t total, std::size_t succeeded,
                                      std::size_t notStarted, double seconds, int width);

}  // namespace korvalen::batch
