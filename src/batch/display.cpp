#include "display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace korvalen::batch {

void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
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
    if (terminal_ && ::ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col >= 40) {
        return size.ws_col - 1;
    }
    return 79;
}

void Display::lines(const std::vector<std::string>& lines) {
    std::string text = clearProgress();
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    writeAll(fd_, text);
}

void Display::progress(std::string text) {
    if (!progress_ || (shown_ && text == progressText_)) {
        return;
    }
    progressText_ = std::move(text);
    writeAll(fd_, clearProgress() + progressText_);
    shown_ = true;
}

void Display::endProgress() {
    writeAll(fd_, clearProgress());
    progress_ = false;
    progressText_.clear();
}

std::string Display::clearProgress() {
    if (!shown_) {
        return {};
    }
    shown_ = false;
    return "\r\033[K";
}

}  // namespace korvalen::batch
