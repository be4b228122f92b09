#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32_text.h"

namespace korvalen::batch {

// The runner's output on Windows: to a console as UTF-16 with WriteConsoleW, whatever its code
// page, with the progress redrawn in place below the results and in the console's title;
// redirected to a file or pipe, plain UTF-8 text with no redraws and no progress.
class ConsoleDisplay {
  public:
    explicit ConsoleDisplay(HANDLE out);

    bool isConsole() const { return console_; }
    // The columns a line may take, the console's width less one; 79 when redirected.
    int width() const;
    // The lines the console shows; 24 when redirected.
    int height() const;
    // Lines above the progress, which goes until the next progress().
    void lines(const std::vector<std::string>& lines);
    // The progress below the results, redrawn when it has changed; nothing when redirected.
    void progress(const std::vector<std::string>& lines);
    void endProgress();
    // The console's title, when it has changed.
    void title(std::string_view text);

  private:
    void write(std::string_view utf8);
    void clearProgress();

    HANDLE out_;
    bool console_;
    std::vector<std::string> shown_;
    std::string title_;
};

// Waits for Enter when standard input is a console, after the prompt.
void waitForEnter(HANDLE in, ConsoleDisplay& display);

}  // namespace korvalen::batch
