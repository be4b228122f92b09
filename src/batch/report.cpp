#include "report.h"

#include <algorithm>
#include <cstdio>

#include "kept_output.h"
#include "text_width.h"

namespace korvalen::batch {
namespace {

// Wide enough for "failed (status 255)".
constexpr int kOutcomeColumns = 19;
constexpr int kTimeColumns = 11;

std::string numberText(std::size_t number, std::size_t total) {
    const std::string all = std::to_string(total);
    std::string text(1, '[');
    text += padLeft(std::to_string(number), static_cast<int>(all.size()));
    text += '/';
    text += all;
    text += ']';
    return text;
}

// One piece of a line between carriage returns, after its backspaces have done their work.
std::string backspaced(std::string_view piece) {
    std::string segment;
    for (const char c : piece) {
        if (c != '\b') {
            segment += c;
            continue;
        }
        while (!segment.empty() && (static_cast<unsigned char>(segment.back()) & 0xC0) == 0x80) {
            segment.pop_back();
        }
        if (!segment.empty()) {
            segment.pop_back();
        }
    }
    return segment;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The line's own text after carriage returns and backspaces have done their work. A piece after
// a carriage return that covers the text before it redraws the line, as a progress count does;
// a shorter one is no redraw but a carriage return inside the text (a batch line ending in CR
// LF gives a file name one), which stays in sight as U+FFFD.
std::string overwritten(std::string_view line) {
    std::string shown;
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t end = line.find('\r', start);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        const std::string piece = backspaced(line.substr(start, end - start));
        if (start == 0 || blank(shown)) {
            shown = piece;
        } else if (!piece.empty()) {
            if (displayWidth(printable(piece)) >= displayWidth(printable(shown))) {
                shown = piece;
            } else if (!blank(piece)) {
                shown += '\r';
                shown += piece;
            }
        }
        start = end + 1;
    }
    return blank(shown) ? std::string() : shown;
}

std::string trimmedRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string outcomeText(const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Ok:
            return "ok";
        case Outcome::Kind::Interrupted:
            return "interrupted";
        case Outcome::Kind::Failed:
            break;
    }
    if (outcome.signal != 0) {
        return "failed (signal " + std::to_string(outcome.signal) + ")";
    }
    return "failed (status " + std::to_string(outcome.status) + ")";
}

std::string durationText(double seconds) {
    char text[32];
    if (seconds < 59.95) {
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    } else {
        const long whole = static_cast<long>(seconds + 0.5);
        std::snprintf(text, sizeof text, "%ld min %ld s", whole / 60, whole % 60);
    }
    return text;
}

std::string resultLine(const LineResult& result, std::size_t total, int width) {
    const std::string number = numberText(result.number, total) + " ";
    const std::string outcome = padRight(outcomeText(result.outcome), kOutcomeColumns) + " ";
    const int room = width - displayWidth(number) - displayWidth(outcome) - kTimeColumns;
    return number + outcome + padRight(fitWidth(result.label, room), room) +
           padLeft(durationText(result.seconds), kTimeColumns);
}

std::string leftRunningLine(std::size_t number, std::size_t total, std::string_view label,
                            const std::vector<std::string>& programs, int width) {
    std::string text = numberText(number, total) + " " + printable(label) + " ended, but left ";
    text += programs.size() == 1 ? std::string("1 process")
                                 : std::to_string(programs.size()) + " processes";
    text += " running";
    std::vector<std::string> names;
    for (const std::string& program : programs) {
        if (std::find(names.begin(), names.end(), program) == names.end()) {
            names.push_back(program);
        }
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        text += (k == 0 ? " (" : ", ") + printable(names[k]);
    }
    if (!names.empty()) {
        text += ')';
    }
    return fitWidth(text + (programs.size() == 1 ? "; waiting for it" : "; waiting for them"),
                    width);
}

std::string clockText(double seconds) {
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
    const double share = std::clamp(progress.share, 0.0, 1.0);
    std::string counts =
        "  " + std::to_string(progress.done) + " of " + std::to_string(progress.total) + " done";
    if (progress.failed > 0) {
        counts += " (" + std::to_string(progress.failed) + " failed)";
    }
    if (progress.running > 0) {
        counts += ", " + std::to_string(progress.running) + " running";
    }
    counts += "  " + clockText(progress.spent);
    if (progress.left) {
        counts += ", about " + clockText(*progress.left) + " left";
    }
    const std::string percent = padLeft(std::to_string(static_cast<int>(share * 100)) + "%", 5);
    // The bar takes what the words leave, and goes first when there is too little room.
    const int room = width - 2 - displayWidth(percent) - displayWidth(counts);
    if (room < 10) {
        // A narrow terminal gets the share, the count and the times alone.
        std::string brief = percent.substr(percent.find_first_not_of(' ')) + "  " +
                            std::to_string(progress.done) + "/" + std::to_string(progress.total) +
                            "  " + clockText(progress.spent);
        if (progress.left) {
            brief += ", about " + clockText(*progress.left) + " left";
        }
        return fitWidth(brief, width);
    }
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
        if (progress.done < progress.total) {
            return title + ", stopped";
        }
        if (progress.failed == 0) {
            return title + " ok";
        }
        title += ", ";
        return title + std::to_string(progress.failed) + " failed";
    }
    if (progress.left) {
        title += ' ';
        title += clockText(*progress.left);
    }
    return title;
}

std::vector<std::string> outputLines(std::string_view output, std::size_t maxLines,
                                     std::size_t earlierLines) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < output.size();) {
        std::size_t end = output.find('\n', start);
        if (end == std::string_view::npos) {
            end = output.size();
        }
        lines.push_back(trimmedRight(printable(overwritten(output.substr(start, end - start)))));
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    // Blank lines at the start are left out, unless lines before them were left out already.
    while (earlierLines == 0 && !lines.empty() && lines.front().empty()) {
        lines.erase(lines.begin());
    }
    if (lines.size() > maxLines) {
        earlierLines += lines.size() - maxLines;
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(maxLines));
    }
    if (earlierLines > 0 && maxLines > 1) {
        std::string note(1, '(');
        note += std::to_string(earlierLines) + " earlier lines not shown)";
        lines.insert(lines.begin(), std::move(note));
    }
    return lines;
}

std::vector<std::string> failureLines(const KeptOutput& output, int width) {
    std::vector<std::string> lines;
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
    if (unsuccessful.empty() && notStarted == 0) {
        lines.push_back("All " + std::to_string(total) + (total == 1 ? " line" : " lines") +
                        " ok in " + time + ".");
        return lines;
    }
    std::size_t failed = 0;
    std::size_t interrupted = 0;
    for (const LineResult& result : unsuccessful) {
        (result.outcome.kind == Outcome::Kind::Interrupted ? interrupted : failed) += 1;
    }
    std::string counts = std::to_string(succeeded) + " of " + std::to_string(total) +
                         (total == 1 ? " line" : " lines") + " ok";
    if (failed > 0) {
        counts += ", " + std::to_string(failed) + " failed";
    }
    if (interrupted > 0) {
        counts += ", " + std::to_string(interrupted) + " interrupted";
    }
    if (notStarted > 0) {
        counts += ", " + std::to_string(notStarted) + " not started";
    }
    lines.push_back(counts + ", in " + time + ".");
    if (unsuccessful.empty()) {
        return lines;
    }
    lines.emplace_back("Failed:");
    for (const LineResult& result : unsuccessful) {
        const std::string number = "  " + numberText(result.number, total) + " ";
        const std::string outcome = "  " + outcomeText(result.outcome);
        const int room = width - displayWidth(number) - displayWidth(outcome);
        lines.push_back(number + fitWidth(result.label, room) + outcome);
        const std::vector<std::string> output = outputLines(result.output, 1);
        if (!output.empty()) {
            const std::string indent(static_cast<std::size_t>(displayWidth(number)), ' ');
            lines.push_back(indent + fitWidth(output.back(), width - displayWidth(indent)));
        }
    }
    return lines;
}

}  // namespace korvalen::batch
