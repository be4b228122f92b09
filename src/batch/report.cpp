/*
 * Builds each text the batch runner shows. These are the result row of each line and the live
 * running row, the progress bar and the terminal title, and messages about faults, leftover
 * processes, held files and bad settings. It also builds the summary at the end. Rows are cut or
 * padded to the width given, so that columns line up. Text that comes from the user or the system
 * goes through printable, and translated phrases are filled in with fillIn. Numbering comes from
 * numberText, and times from durationText or clockText. No function keeps state, so they may be
 * called in any order.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

#include "kept_output.h"
#include "lang/catalog.h"
#include "screen_text.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

using lang::fillIn;
using lang::translate;

// Wide enough for "failed (status 255)" in each language.
constexpr int kOutcomeColumns = 19;
// Room for a time such as "59 min 59 s".
constexpr int kTimeColumns = 11;

std::string numberText(std::size_t number, std::size_t total) {
    const std::string all = std::to_string(total);
    std::string text(1, '[');
    // The number is padded to the width of the total, so every row's bracket has the same width: 7
    // of 120 gives "[  7/120]".
    text += padLeft(std::to_string(number), static_cast<int>(all.size()));
    text += '/';
    text += all;
    text += ']';
    return text;
}

// What became of a file. Its path is shown whole, wrapped by the terminal if need be, so
// that the user can find the file.
std::string fileNoteText(const FileNote& file) {
    switch (file.kind) {
        case FileNote::Kind::Removed:
            return fillIn(translate("removed, unfinished: {}"), {printable(file.path)});
        case FileNote::Kind::NotRemoved:
            return fillIn(translate("could not remove, unfinished ({}): {}"),
                          {printable(file.reason), printable(file.path)});
        case FileNote::Kind::MayBeIncomplete:
            break;
    }
    // MayBeIncomplete comes here from the switch.
    return fillIn(translate("kept, may be incomplete (it existed before): {}"),
                  {printable(file.path)});
}

// "900 bytes", "3.0 MB".
std::string sizeText(std::uint64_t bytes) {
    // Below a million bytes the exact count is shown; above it, decimal megabytes with one place,
    // so 3,000,000 bytes gives "3.0 MB".
    if (bytes < 1000 * 1000) {
        return fillIn(translate("{} bytes"), {std::to_string(bytes)});
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return text;
}

}  // namespace

std::string outcomeText(const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Ok:
            // TRANSLATORS: how a line ended, in a column 19 cells wide.
            return std::string(translate("ok"));
        case Outcome::Kind::Interrupted:
            return std::string(translate("interrupted"));
        case Outcome::Kind::Failed:
            break;
    }
    // A signal is named first, whatever fault was found.
    if (outcome.signal != 0) {
        return fillIn(translate("failed (signal {})"), {std::to_string(outcome.signal)});
    }
    // A fault names the failure only for status 0; with any other status the status is shown, so a
    // full disk with status 1 shows "failed (status 1)".
    if (outcome.fault && outcome.status == 0) {
        switch (outcome.fault->kind) {
            case LineFault::Kind::DiskFull:
                return std::string(translate("failed (disk full)"));
            case LineFault::Kind::Missing:
                return std::string(translate("failed (no output)"));
            case LineFault::Kind::Empty:
                return std::string(translate("failed (empty)"));
            case LineFault::Kind::WavSizes:
                return std::string(translate("failed (cut short)"));
            case LineFault::Kind::TooLong:
                return std::string(translate("failed (too long)"));
            case LineFault::Kind::NoFolder:
                return std::string(translate("failed (no folder)"));
        }
    }
    // Also reached when the status is 0 and no fault was set.
    return fillIn(translate("failed (status {})"), {std::to_string(outcome.status)});
}

std::string faultText(const LineFault& fault) {
    const std::string path = printable(fault.path);
    switch (fault.kind) {
        case LineFault::Kind::DiskFull:
            return fillIn(translate("the disk is full: {}"), {path});
        case LineFault::Kind::Missing:
            return fillIn(translate("the output was not made: {}"), {path});
        case LineFault::Kind::Empty:
            return fillIn(translate("the output is empty: {}"), {path});
        case LineFault::Kind::WavSizes:
            return fillIn(
                translate("the output is not whole: the header of {} gives {}, the file holds {}"),
                {path, sizeText(fault.promised), sizeText(fault.actual)});
        case LineFault::Kind::NoFolder:
            // TRANSLATORS: a folder, and why the system could not make it.
            return fillIn(translate("the folder cannot be made: {} ({})"),
                          {path, printable(fault.reason)});
        case LineFault::Kind::TooLong:
            break;
    }
    // TooLong comes here from the switch.
    return std::string(translate("the line is too long for the system (argument list too long)"));
}

std::string durationText(double seconds) {
    // Below 59.95 s one decimal is shown; from there the time is rounded to whole seconds, so
    // 59.96 gives "1 min 0 s" rather than "60.0 s", and 125.4 gives "2 min 5 s".
    if (seconds < 59.95) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", seconds);
        return fillIn(translate("{} s"), {text});
    }
    const long whole = static_cast<long>(seconds + 0.5);
    return fillIn(translate("{} min {} s"),
                  {std::to_string(whole / 60), std::to_string(whole % 60)});
}

std::string resultLine(const LineResult& result, std::size_t total, int width) {
    const std::string number = numberText(result.number, total) + " ";
    // The outcome is padded to its fixed column, so the labels of all rows start at the same
    // place.
    const std::string outcome = padRight(outcomeText(result.outcome), kOutcomeColumns) + " ";
    // The label gets what the number, outcome and time columns leave. At width 80 with "[ 3/12] "
    // (8 cells) and a 20-cell outcome, that is 80 - 8 - 20 - 11 = 41.
    const int room = width - displayWidth(number) - displayWidth(outcome) - kTimeColumns;
    return number + outcome + padRight(fitWidth(result.label, room), room) +
           padLeft(durationText(result.seconds), kTimeColumns);
}

std::string runningLine(std::size_t number, std::size_t total, std::string_view label,
                        double seconds, int width) {
    // "running" is padded like an outcome, so the running row lines up with the result rows.
    const std::string start =
        numberText(number, total) + " " + padRight(translate("running"), kOutcomeColumns) + " ";
    // The time column holds clockText here, a running clock, where result rows hold durationText.
    const int room = width - displayWidth(start) - kTimeColumns;
    return start + padRight(fitWidth(label, room), room) +
           padLeft(clockText(seconds), kTimeColumns);
}

std::string invalidJobsText(std::string_view value, std::size_t jobs) {
    std::string shown;
    // Control bytes, quotes and backslashes are escaped, so the value shows on one line between
    // its quotes: a tab shows as \t and byte 1 as \x01.
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return "korvalen-batch: " +
           fillIn(translate("KORVALEN_JOBS=\"{}\" is not a whole number from 1 to 1024; running {} "
                            "at once"),
                  {printable(shown), std::to_string(jobs)});
}

std::string unreadableBatchText(std::string_view batchPath, std::string_view shellSaid) {
    return "korvalen-batch: " + fillIn(translate("sh cannot read \"{}\", nothing was run: {}"),
                                       {printable(batchPath), printable(shellSaid)});
}

std::string leftRunningLine(std::size_t number, std::size_t total, std::string_view label,
                            const std::vector<std::string>& programs, int width) {
    std::vector<std::string> names;
    for (const std::string& program : programs) {
        // Each name is shown once, in the order first seen, while the count is of all processes:
        // two "ffmpeg" give "2 processes running (ffmpeg)".
        if (std::find(names.begin(), names.end(), program) == names.end()) {
            names.push_back(program);
        }
    }
    std::string named;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The names are joined as " (a, b" and closed after the loop; with no names nothing is
        // added.
        named += (k == 0 ? " (" : ", ") + printable(names[k]);
    }
    if (!names.empty()) {
        named += ')';
    }
    std::string sentence;
    // The count picks the singular or plural sentence.
    if (programs.size() == 1) {
        // TRANSLATORS: the line's name; then the program's name in brackets, led by a blank.
        sentence = fillIn(translate("{} ended, but left 1 process running{}; waiting for it"),
                          {printable(label), named});
    } else {
        // TRANSLATORS: the line's name, a count, then the programs' names in brackets.
        sentence = fillIn(translate("{} ended, but left {} processes running{}; waiting for them"),
                          {printable(label), std::to_string(programs.size()), named});
    }
    // The whole sentence is cut to the width, names and all.
    return fitWidth(numberText(number, total) + " " + sentence, width);
}

std::string heldLine(std::size_t number, std::size_t total, std::string_view label,
                     std::string_view file, int width) {
    // The file is named whole; the line's name takes what room the rest leaves.
    const std::string_view sentence = translate("{} waits: another runner is using {}");
    const std::string lead = numberText(number, total) + " ";
    // The room for the label is the width less the lead and the sentence with both fields empty.
    // The label keeps at least 8 cells even when that passes the width, and the file is never cut.
    const int room = width - displayWidth(lead) - displayWidth(fillIn(sentence, {"", ""}));
    return lead +
           fillIn(sentence, {fitWidth(printable(label), std::max(room, 8)), printable(file)});
}

std::string alreadyRunningText(std::string_view batchPath) {
    // Ends in a newline, as does unfinishedEarlierText, unlike the other messages here.
    return "korvalen-batch: " +
           fillIn(translate("\"{}\" is already running in another window; this one does nothing."),
                  {printable(batchPath)}) +
           "\n";
}

std::string unfinishedEarlierText(std::string_view file) {
    return "korvalen-batch: " +
           fillIn(translate("unfinished, left by an earlier run of this batch that was ended "
                            "before its lines: {}"),
                  {printable(file)}) +
           "\n";
}

std::string clockText(double seconds) {
    // Rounds to whole seconds and takes a negative time as 0: 3725 s gives "1:02:05", 65 s gives
    // "1:05".
    const long whole = std::max(0L, static_cast<long>(seconds + 0.5));
    char text[32];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    }
    return text;
}

std::string progressBar(const Progress& progress, int width) {
    // A share outside 0 to 1 is held to its nearest end.
    const double share = std::clamp(progress.share, 0.0, 1.0);
    std::string counts =
        "  " + fillIn(translate("{} of {} done"),
                      {std::to_string(progress.done), std::to_string(progress.total)});
    if (progress.failed > 0) {
        // TRANSLATORS: this and the next two follow "7 of 16 done" beside the progress bar.
        counts += fillIn(translate(" ({} failed)"), {std::to_string(progress.failed)});
    }
    if (progress.running > 0) {
        counts += fillIn(translate(", {} running"), {std::to_string(progress.running)});
    }
    counts += "  " + clockText(progress.spent);
    // The time left is kept apart, because the brief form below shows it as well.
    const std::string left =
        progress.left ? fillIn(translate(", about {} left"), {clockText(*progress.left)}) : "";
    counts += left;
    // The percent is cut, not rounded: a share of 0.999 gives " 99%", padded to 5 cells.
    const std::string percent = padLeft(std::to_string(static_cast<int>(share * 100)) + "%", 5);
    // The bar takes what the words leave, and goes first when there is too little room.
    const int room = width - 2 - displayWidth(percent) - displayWidth(counts);
    // Below 10 cells of bar the words take the whole line, and then are cut to the width.
    if (room < 10) {
        // A narrow terminal gets the share, the count and the times alone.
        std::string brief = percent.substr(percent.find_first_not_of(' ')) + "  " +
                            std::to_string(progress.done) + "/" + std::to_string(progress.total) +
                            "  " + clockText(progress.spent);
        return fitWidth(brief + left, width);
    }
    // The filled cells are share times room, cut down: a room of 40 at a share of 0.25 gives 10
    // '#' and 30 '.'.
    const int filled = static_cast<int>(share * room);
    std::string bar(1, '[');
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(room - filled), '.');
    return bar + "]" + percent + counts;
}

std::string titleText(const Progress& progress, bool ended) {
    std::string title = "Korvalen ";
    title += std::to_string(progress.done) + "/" + std::to_string(progress.total);
    if (ended) {
        // An ended batch reads as stopped when it did not finish every line, or when it was
        // stopped, whatever failed.
        if (progress.done < progress.total || progress.stopped) {
            // TRANSLATORS: the end of the terminal's title, after "Korvalen 9/16".
            return title + std::string(translate(", stopped"));
        }
        if (progress.failed == 0) {
            // TRANSLATORS: the end of the terminal's title, after "Korvalen 16/16".
            return title + std::string(translate(" ok"));
        }
        return title + fillIn(translate(", {} failed"), {std::to_string(progress.failed)});
    }
    // While it runs, the title shows the time left, when that is known.
    if (progress.left) {
        title += ' ';
        title += clockText(*progress.left);
    }
    return title;
}

std::vector<std::string> outputLines(std::string_view output, std::size_t maxLines,
                                     std::size_t earlierLines) {
    const std::vector<std::string> rows = screenLines(output);
    std::vector<std::size_t> worded;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Rows with no word are not shown.
        if (hasWord(rows[k])) {
            worded.push_back(k);
        }
    }
    // Only the last maxLines rows with words are kept: with 30 such rows and a maxLines of 20,
    // first is 10.
    const std::size_t first = worded.size() > maxLines ? worded.size() - maxLines : 0;
    // What went before the first line shown counts as left out, blank lines aside.
    const std::size_t firstShown = first < worded.size() ? worded[first] : rows.size();
    // Each row that is not empty before the first one shown is added to what was left out earlier,
    // rows without words among them.
    earlierLines += static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(firstShown),
                      [](const std::string& row) { return !row.empty(); }));
    std::vector<std::string> lines;
    // The note is left out when only one line may be shown, so the one-line call in summaryLines
    // gets the last line alone.
    if (earlierLines > 0 && maxLines > 1) {
        lines.push_back(
            fillIn(translate("({} earlier lines not shown)"), {std::to_string(earlierLines)}));
    }
    for (std::size_t k = first; k < worded.size(); ++k) {
        lines.push_back(rows[worded[k]]);
    }
    return lines;
}

std::vector<std::string> failureLines(const KeptOutput& output, int width) {
    std::vector<std::string> lines;
    // At most 20 rows, indented by 4; the lines KeptOutput dropped count as earlier ones.
    for (const std::string& line : outputLines(output.text(), 20, output.droppedLines())) {
        lines.push_back("    " + fitWidth(line, width - 4));
    }
    return lines;
}

std::vector<std::string> summaryLines(const std::vector<LineResult>& unsuccessful,
                                      std::size_t total, std::size_t succeeded,
                                      std::size_t notStarted, double seconds, int width) {
    std::vector<std::string> lines;
    const std::string time = durationText(seconds);
    // Only when nothing failed, was interrupted or was left unstarted is the single "ok" line
    // given.
    if (unsuccessful.empty() && notStarted == 0) {
        lines.push_back(total == 1 ? fillIn(translate("All 1 line ok in {}."), {time})
                                   : fillIn(translate("All {} lines ok in {}."),
                                            {std::to_string(total), time}));
        return lines;
    }
    std::size_t failed = 0;
    std::size_t interrupted = 0;
    for (const LineResult& result : unsuccessful) {
        (result.outcome.kind == Outcome::Kind::Interrupted ? interrupted : failed) += 1;
    }
    std::string counts = total == 1
                             ? fillIn(translate("{} of 1 line ok"), {std::to_string(succeeded)})
                             : fillIn(translate("{} of {} lines ok"),
                                      {std::to_string(succeeded), std::to_string(total)});
    if (failed > 0) {
        counts += fillIn(translate(", {} failed"), {std::to_string(failed)});
    }
    if (interrupted > 0) {
        counts += fillIn(translate(", {} interrupted"), {std::to_string(interrupted)});
    }
    if (notStarted > 0) {
        counts += fillIn(translate(", {} not started"), {std::to_string(notStarted)});
    }
    // TRANSLATORS: the counts above, then how long the batch took.
    lines.push_back(fillIn(translate("{}, in {}."), {counts, time}));
    // When nothing failed but some lines never started, only the counts are given.
    if (unsuccessful.empty()) {
        return lines;
    }
    lines.emplace_back(translate("Failed:"));
    for (const LineResult& result : unsuccessful) {
        // Each failed line is listed under its number, with its outcome at the right end of the
        // row.
        const std::string number = "  " + numberText(result.number, total) + " ";
        const std::string outcome = "  " + outcomeText(result.outcome);
        lines.push_back(
            number + fitWidth(result.label, width - displayWidth(number) - displayWidth(outcome)) +
            outcome);
        // The notes below a failed line start under its label.
        const std::string indent(static_cast<std::size_t>(displayWidth(number)), ' ');
        const int room = width - displayWidth(indent);
        if (result.outcome.fault) {
            lines.push_back(indent + faultText(*result.outcome.fault));
        }
        const std::vector<std::string> output = outputLines(result.output, 1);
        // For an interrupted line, the last line of its output is not shown.
        if (!output.empty() && result.outcome.kind != Outcome::Kind::Interrupted) {
            lines.push_back(indent + fitWidth(output.back(), room));
        }
        for (const FileNote& file : result.files) {
            lines.push_back(indent + fileNoteText(file));
        }
    }
    return lines;
}

}  // namespace korvalen::batch
