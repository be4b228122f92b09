/*
 * Writes the batch runner's output on Windows through one handle, and decides at construction
 * whether that handle is a console. A console gets UTF-16 through WriteConsoleW; a file or pipe
 * gets the UTF-8 bytes through WriteFile, with CRLF line ends. lines() first wipes any progress
 * block and then writes the result lines. progress() draws width-fitted lines below the results
 * and keeps them in shown_, which tells clearProgress() how many rows to blank and lets progress()
 * skip an identical redraw. waitForEnter shows its prompt through the same display and then reads
 * console input up to a line end.
 */
#include "console_win32.h"

#include "lang/catalog.h"
#include "text_width.h"

namespace korvalen::batch {

ConsoleDisplay::ConsoleDisplay(HANDLE out) : out_(out) {
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so a file or pipe leaves console_ false
    // and every later call takes its redirected path.
    console_ = ::GetConsoleMode(out_, &mode) != 0;
}

int ConsoleDisplay::width() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (console_ && ::GetConsoleScreenBufferInfo(out_, &info)) {
        // srWindow's bounds are inclusive, so Right - Left is the visible width less one: an
        // 80-column window gives 79, and the result is never below 20.
        return std::max(info.srWindow.Right - info.srWindow.Left, 20);
    }
    return 79;
}

int ConsoleDisplay::height() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (console_ && ::GetConsoleScreenBufferInfo(out_, &info)) {
        // Here the inclusive bounds need the +1: rows 0 to 29 give 30, and the result is never
        // below 3.
        return std::max(info.srWindow.Bottom - info.srWindow.Top + 1, 3);
    }
    return 24;
}

void ConsoleDisplay::write(std::string_view utf8) {
    if (console_) {
        const std::wstring wide = win32::widen(utf8);
        for (std::size_t at = 0; at < wide.size();) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
            // At most 8192 UTF-16 units go per call; a failed call, or one that writes nothing,
            // ends the loop so that it cannot spin.
            if (!::WriteConsoleW(out_, wide.data() + at, chunk, &written, nullptr) ||
                written == 0) {
                return;
            }
            // A partial write advances by what was written, and the rest goes out on the next
            // pass.
            at += written;
        }
        return;
    }
    // A redirected handle gets the UTF-8 bytes unchanged, again resuming after partial writes.
    for (std::size_t at = 0; at < utf8.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(utf8.size() - at);
        if (!::WriteFile(out_, utf8.data() + at, chunk, &written, nullptr) || written == 0) {
            return;
        }
        at += written;
    }
}

void ConsoleDisplay::clearProgress() {
    // With nothing drawn there is nothing to wipe, and the console buffer is not queried.
    if (shown_.empty()) {
        return;
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(out_, &info)) {
        // The cursor stands at the start of the line below the progress.
        const auto count = static_cast<SHORT>(shown_.size());
        // For example, with the cursor on row 12 and three lines shown, top is row 9; it is
        // clamped at 0 if the buffer has scrolled past the block.
        const COORD top{0, static_cast<SHORT>(std::max(info.dwCursorPosition.Y - count, 0))};
        // Blanks count whole buffer rows as one run of cells and puts the cursor at top, so the
        // next text writes over them.
        DWORD done = 0;
        ::FillConsoleOutputCharacterW(
            out_, L' ', static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(count), top, &done);
        ::SetConsoleCursorPosition(out_, top);
    }
    // shown_ is emptied even when the buffer info cannot be read, so the next non-empty progress()
    // draws again.
    shown_.clear();
}

void ConsoleDisplay::lines(const std::vector<std::string>& lines) {
    // The progress is drawn anew, below the lines, by the next progress().
    clearProgress();
    std::string text;
    for (const std::string& line : lines) {
        text += printable(line);
        // A console takes a bare \n, while a file or pipe gets \r\n line ends.
        text += console_ ? "\n" : "\r\n";
    }
    write(text);
}

void ConsoleDisplay::progress(const std::vector<std::string>& lines) {
    // Redirected output gets no progress, and a block equal to the one on screen is not redrawn.
    if (!console_ || lines == shown_) {
        return;
    }
    clearProgress();
    std::string text;
    const int columns = width();
    for (const std::string& line : lines) {
        // Each line is fitted to width(), so no line wraps; clearProgress counts one row per line
        // and would otherwise leave part of a wrapped line behind.
        text += fitWidth(printable(line), columns);
        text += '\n';
    }
    write(text);
    // Remembers what was drawn: clearProgress takes its row count from it, and the next progress()
    // compares against it.
    shown_ = lines;
}

void ConsoleDisplay::endProgress() {
    if (console_) {
        clearProgress();
    }
}

void ConsoleDisplay::title(std::string_view text) {
    if (!console_ || text == title_) {
        return;
    }
    title_ = std::string(text);
    ::SetConsoleTitleW(win32::widen(printable(text)).c_str());
}

void waitForEnter(HANDLE in, ConsoleDisplay& display) {
    DWORD mode = 0;
    // Standard input that is no console, such as a pipe or a file, is not waited on.
    if (!::GetConsoleMode(in, &mode)) {
        return;
    }
    // Keys pressed while the lines ran do not count.
    ::FlushConsoleInputBuffer(in);
    display.lines({std::string(korvalen::lang::translate("Press Enter to close."))});
    wchar_t c = 0;
    DWORD read = 0;
    // Reads one UTF-16 unit at a time until Enter gives CR or LF, or until reading fails or
    // returns nothing.
    while (::ReadConsoleW(in, &c, 1, &read, nullptr) && read == 1 && c != L'\r' && c != L'\n') {
    }
}

}  // namespace korvalen::batch
