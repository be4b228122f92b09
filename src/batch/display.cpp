/*
 * Writes the runner's output to a POSIX file descriptor and, when that descriptor is a terminal,
 * draws a progress block in place using ANSI cursor sequences. clearProgress() builds the wiping
 * sequences rather than writing them, so lines() and progress() send the wipe and the new text in
 * one write. shownLines_ tells clearProgress how many rows to go back up. SavedTitle pushes the
 * terminal's title when constructed and pops it when destroyed, so title() changes last only while
 * it lives.
 */
#include "display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "text_width.h"

namespace korvalen::batch {

void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // A write interrupted by a signal is retried; any other error, or a write of zero bytes,
        // ends the writing.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

Display::Display(int fd, bool showProgress)
    : fd_(fd), terminal_(::isatty(fd) == 1), progress_(showProgress && terminal_) {}

int Display::width() const {
    winsize size{};
    // A width under 40 columns, or a failed query, falls back to 79.
    if (terminal_ && ::ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col >= 40) {
        return size.ws_col - 1;
    }
    return 79;
}

int Display::height() const {
    winsize size{};
    if (terminal_ && ::ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) {
        return size.ws_row;
    }
    return 24;
}

void Display::lines(const std::vector<std::string>& lines) {
    std::string text = clearProgress();
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    writeAll(fd_, text);
}

void Display::progress(std::vector<std::string> lines) {
    // Equal lines are skipped only while they are on screen; once lines() has wiped them, the same
    // lines are drawn again.
    if (!progress_ || (shownLines_ > 0 && lines == progressLines_)) {
        return;
    }
    progressLines_ = std::move(lines);
    std::string text = clearProgress();
    const int columns = width();
    // No newline follows the last line, so the cursor stays at its end, which is where
    // clearProgress expects it.
    for (std::size_t k = 0; k < progressLines_.size(); ++k) {
        if (k > 0) {
            text += '\n';
        }
        text += fitWidth(progressLines_[k], columns);
    }
    writeAll(fd_, text);
    shownLines_ = progressLines_.size();
}

void Display::endProgress() {
    writeAll(fd_, clearProgress());
    // Turning progress_ off makes every later progress() call draw nothing.
    progress_ = false;
    progressLines_.clear();
}

void Display::title(std::string_view text) {
    if (!terminal_ || text == title_) {
        return;
    }
    title_ = text;
    // OSC 0 sets the window title and BEL ends it; the stored title_ keeps the raw text.
    writeAll(fd_, "\033]0;" + printable(text) + "\007");
}

std::string Display::clearProgress() {
    if (shownLines_ == 0) {
        return {};
    }
    // The cursor stands at the end of the last line drawn: each line is wiped from the bottom.
    std::string text = "\r\033[K";
    for (std::size_t k = 1; k < shownLines_; ++k) {
        text += "\033[A\033[K";
    }
    shownLines_ = 0;
    return text;
}

SavedTitle::SavedTitle(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {
    if (terminal_) {
        writeAll(fd_, "\033[22;0t");
    }
}

SavedTitle::~SavedTitle() {
    if (terminal_) {
        writeAll(fd_, "\033[23;0t");
    }
}

}  // namespace korvalen::batch
