#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// Writes all of the text to the file descriptor; a closed output or a terminal gone away only
// ends the writing.
void writeAll(int fd, std::string_view text);

// The runner's output: result lines, with the count of lines redrawn in place below them when
// the output is a terminal.
class Display {
  public:
    Display(int fd, bool showProgress);

    // The columns a line may take: the terminal's width less one, 79 when the output is no
    // terminal.
    int width() const;
    // Lines above the count; the count is drawn again by the next progress().
    void lines(const std::vector<std::string>& lines);
    // Draws the count in place, when it has changed.
    void progress(std::string text);
    // Clears the count for good.
    void endProgress();

  private:
    std::string clearProgress();

    int fd_;
    bool terminal_;
    bool progress_;
    bool shown_ = false;
    std::string progressText_;
};

}  // namespace korvalen::batch
