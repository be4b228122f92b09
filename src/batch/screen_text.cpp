#include "screen_text.h"

#include <algorithm>
#include <charconv>

#include "text_width.h"

namespace korvalen::batch {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kBell = '\a';
constexpr std::string_view kReplacement = "\uFFFD";
// Cursor moves beyond any screen are cut to this.
constexpr std::size_t kMostSteps = 10000;
// The most of one line that is kept, far more than a terminal's line: what an encoder writes
// beyond it is dropped, so that no output, however strange, takes long to read.
constexpr std::size_t kMostBytes = 1024;

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A line of the screen: what it shows, and what has been written into it since the cursor last
// came to its start. Text is always written from the start of the line: the output of an
// encoder redraws whole lines.
struct Row {
    std::string shown;  // printable
    int shownColumns = 0;
    std::string piece;  // the bytes written, after backspaces have done their work
    // The piece follows a carriage return on text written in the same visit to the line.
    bool afterReturn = false;
    // What stood right of the cursor has been erased.
    bool erased = false;
    // Text was written since the cursor came to the line.
    bool written = false;
};

class Screen {
  public:
    void text(std::string_view bytes) {
        Row& row = rows_[at_];
        row.piece += bytes.substr(0, kMostBytes - std::min(kMostBytes, row.piece.size()));
        row.written = true;
    }

    void tab() {
        if (rows_[at_].piece.size() < kMostBytes) {
            const int column = displayWidth(printable(rows_[at_].piece));
            text(std::string(static_cast<std::size_t>(8 - column % 8), ' '));
        }
    }

    void backspace(std::size_t count) {
        std::string& piece = rows_[at_].piece;
        for (std::size_t k = 0; k < count && !piece.empty(); ++k) {
            while (!piece.empty() && (static_cast<unsigned char>(piece.back()) & 0xC0) == 0x80) {
                piece.pop_back();
            }
            if (!piece.empty()) {
                piece.pop_back();
            }
        }
    }

    void carriageReturn() {
        Row& row = rows_[at_];
        const bool written = row.written;
        commit(row);
        row.afterReturn = written;
        row.written = written;
    }

    // To the start of a line further up or down; down no further than the last line written,
    // as at the bottom of a terminal. A line feed makes a new line at the bottom.
    void up(std::size_t steps) { moveTo(at_ - std::min(at_, steps)); }
    void down(std::size_t steps) { moveTo(std::min(at_ + steps, rows_.size() - 1)); }
    void lineFeed() {
        if (at_ + 1 == rows_.size()) {
            rows_.emplace_back();
        }
        moveTo(at_ + 1);
    }

    // Erase in line: 0 right of the cursor, 1 left of it, 2 all of it.
    void eraseInLine(int mode) {
        Row& row = rows_[at_];
        if (mode == 1 || mode == 2) {
            row.piece =
                std::string(static_cast<std::size_t>(displayWidth(printable(row.piece))), ' ');
        }
        if (mode != 1) {
            row.erased = true;
        }
    }

    // Erase in display: 0 below the cursor, 1 above it, 2 and 3 all.
    void eraseInDisplay(int mode) {
        eraseInLine(mode == 0 ? 0 : mode == 1 ? 1 : 2);
        if (mode == 0) {
            rows_.resize(at_ + 1);
            return;
        }
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            if (k < at_ || (mode != 1 && k > at_)) {
                rows_[k] = Row{};
            }
        }
    }

    std::vector<std::string> lines() {
        commit(rows_[at_]);
        std::vector<std::string> lines;
        lines.reserve(rows_.size());
        for (Row& row : rows_) {
            std::string& line = row.shown;
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(std::move(line));
        }
        while (!lines.empty() && lines.back().empty()) {
            lines.pop_back();
        }
        return lines;
    }

  private:
    void moveTo(std::size_t row) {
        commit(rows_[at_]);
        rows_[at_].written = false;
        at_ = row;
        rows_[at_].written = false;
    }

    // What the piece leaves in sight: it replaces the line when the rest was erased, when the
    // line was blank or when it is as wide; a narrower one writes over the line's start, but
    // after a carriage return on text of the same visit it is part of one message.
    static void commit(Row& row) {
        const std::string piece = printable(row.piece);
        const int width = displayWidth(piece);
        if (row.erased || (!piece.empty() && (blank(row.shown) || width >= row.shownColumns))) {
            row.shown = piece;
            row.shownColumns = width;
        } else if (!piece.empty() && !row.afterReturn) {
            // Written over the start of the line: it keeps its columns.
            row.shown = piece + afterColumns(row.shown, width);
        } else if (!blank(piece) && row.shown.size() < kMostBytes) {
            row.shown += kReplacement;
            row.shown += piece;
            row.shownColumns += 1 + width;
        }
        row.piece.clear();
        row.erased = false;
        row.afterReturn = false;
    }

    std::vector<Row> rows_{1};
    std::size_t at_ = 0;
};

// The first number of a control sequence's parameters; fallback when there is none.
int firstParameter(std::string_view parameters, int fallback) {
    int value = 0;
    const char* end = parameters.data() + parameters.size();
    const auto [stop, error] = std::from_chars(parameters.data(), end, value);
    if (error != std::errc() || stop == parameters.data()) {
        return fallback;
    }
    return value;
}

std::size_t steps(std::string_view parameters) {
    return static_cast<std::size_t>(
        std::clamp(firstParameter(parameters, 1), 1, static_cast<int>(kMostSteps)));
}

// Does what a control sequence with this final byte does to the lines.
void controlSequence(Screen& screen, std::string_view parameters, char final) {
    switch (final) {
        case 'A':
            screen.up(steps(parameters));
            break;
        case 'B':
        case 'E':
            screen.down(steps(parameters));
            break;
        case 'F':
            screen.up(steps(parameters));
            break;
        case 'D':
            screen.backspace(steps(parameters));
            break;
        case 'C':
            screen.text(std::string(steps(parameters), ' '));
            break;
        case 'G':
            if (steps(parameters) == 1) {
                screen.carriageReturn();
            }
            break;
        case 'K':
            screen.eraseInLine(firstParameter(parameters, 0));
            break;
        case 'J':
            screen.eraseInDisplay(firstParameter(parameters, 0));
            break;
        default:
            // Colours, modes, positions on the whole screen: nothing that text shows.
            break;
    }
}

// Where a string (OSC, DCS, SOS, PM, APC) that starts at from ends: after BEL or the string
// terminator (ESC \ or its C1 form). A line break also ends it, so that a stray introducer
// cannot swallow the messages after it.
std::size_t stringEnd(std::string_view output, std::size_t from) {
    for (std::size_t at = from; at < output.size(); ++at) {
        if (output[at] == kBell) {
            return at + 1;
        }
        if (output[at] == '\n') {
            return at;
        }
        if (output.compare(at, 2, "\x1b\\") == 0 || output.compare(at, 2, "\xc2\x9c") == 0) {
            return at + 2;
        }
    }
    return output.size();
}

// Reads the control sequence whose parameters start at from, acts on it and returns where it
// ends. One that breaks off at a byte that cannot be part of it ends before that byte.
std::size_t readControlSequence(Screen& screen, std::string_view output, std::size_t from) {
    std::size_t at = from;
    while (at < output.size() && output[at] >= 0x30 && output[at] <= 0x3F) {
        ++at;
    }
    const std::string_view parameters = output.substr(from, at - from);
    while (at < output.size() && output[at] >= 0x20 && output[at] <= 0x2F) {
        ++at;
    }
    if (at < output.size() && output[at] >= 0x40 && output[at] <= 0x7E) {
        controlSequence(screen, parameters, output[at]);
        return at + 1;
    }
    return at;
}

}  // namespace

std::vector<std::string> screenLines(std::string_view output) {
    Screen screen;
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t plain = output.find_first_of("\x1b\r\n\b\t\xc2", at);
        if (plain != at) {
            const std::size_t end = plain == std::string_view::npos ? output.size() : plain;
            screen.text(output.substr(at, end - at));
            at = end;
            continue;
        }
        const char c = output[at];
        // A C1 control in UTF-8 is its escape's second character plus 0x40 (U+009B for ESC [).
        char introducer = 0;
        std::size_t after = at + 2;
        if (c == kEscape && at + 1 < output.size()) {
            introducer = output[at + 1];
        } else if (c == '\xc2' && at + 1 < output.size()) {
            const auto second = static_cast<unsigned char>(output[at + 1]);
            if (second >= 0x80 && second <= 0x9F &&
                std::string_view("\x84\x85\x8d\x90\x98\x9b\x9d\x9e\x9f")
                        .find(static_cast<char>(second)) != std::string_view::npos) {
                introducer = static_cast<char>(second - 0x40);
            }
        }
        switch (c) {
            case '\r':
                screen.carriageReturn();
                ++at;
                continue;
            case '\n':
                screen.lineFeed();
                ++at;
                continue;
            case '\b':
                screen.backspace(1);
                ++at;
                continue;
            case '\t':
                screen.tab();
                ++at;
                continue;
            default:
                break;
        }
        if (c == '\xc2' && introducer == 0) {
            // A character of Latin-1 or another C1 control: text, which printable() judges.
            screen.text(output.substr(at, 1));
            ++at;
            continue;
        }
        switch (introducer) {
            case '[':
                at = readControlSequence(screen, output, after);
                break;
            case ']':
            case 'P':
            case 'X':
            case '^':
            case '_':
                at = stringEnd(output, after);
                break;
            case 'M':
                screen.up(1);
                at = after;
                break;
            case 'D':
            case 'E':
                screen.lineFeed();
                at = after;
                break;
            case 'c':
                screen.eraseInDisplay(2);
                at = after;
                break;
            default:
                // An escape with intermediate bytes (ESC ( B) or a single character (ESC 7);
                // an escape before anything else goes alone.
                at = at + 1;
                while (at < output.size() && output[at] >= 0x20 && output[at] <= 0x2F) {
                    ++at;
                }
                if (at < output.size() && output[at] >= 0x30 && output[at] <= 0x7E) {
                    ++at;
                }
                break;
        }
    }
    return screen.lines();
}

}  // namespace korvalen::batch
