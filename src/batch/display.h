#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen::batch {

// Writes all of the text to the file descriptor; a closed output or a terminal gone away only
// ends the writing.
void writeAll(int fd, std::string_view text);

// The runner's output: result lines, with the progress redrawn in place below them when the
// output is a terminal, and the terminal's title.
class Display {
  public:
    Display(int fd, bool showProgress);

    // The columns a line may take: the terminal's width less one, 79 when the output is no
    // terminal.
    int width() const;
    // The lines the terminal shows, 24 when the output is no terminal.
    int height() const;
    // Whether progress() draws anything.
    bool showsProgress() const { return progress_; }
    // Lines above the progress; the progress is drawn again by the next progress().
    void lines(const std::vector<std::string>& lines);
    // Draws the progress in place, one or more lines each fitted to width(), when it has
    // changed.
    void progress(std::vector<std::string> lines);
    // Clears the progress for good.
    void endProgress();
    // Sets the terminal's title (and so the task bar's), when the output is a terminal and the
    // title has changed.
    void title(std::string_view text);

  private:
    std::string clearProgress();

    int fd_;
    bool terminal_;
    bool progress_;
    std::size_t shownLines_ = 0;
    std::vector<std::string> progressLines_;
    std::string title_;
};

// Keeps the terminal's title on its title stack while it lives and puts it back at the end,
// for a terminal that keeps one (xterm and its kin); others ignore both requests.
class SavedTitle {
  public:
    explicit SavedTitle(int fd);
    ~SavedTitle();
    SavedTitle(const SavedTitle&) = delete;
    SavedTitle& operator=(const SavedTitle&) = delete;

  private:
    int fd_;
    bool terminal_;
};

}  // namespace korvalen::batch
