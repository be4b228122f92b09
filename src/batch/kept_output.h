#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvalen::batch {

// What a line wrote, as far as it is kept: all of it up to a bound, then its last part, from
// the start of a line, with the number of lines left out before that part.
class KeptOutput {
  public:
    // How much is kept at most, and how much of it is left when the bound is passed.
    static constexpr std::size_t kBound = 64 * 1024;
    static constexpr std::size_t kAfterCut = kBound / 2;

    void append(std::string_view bytes);

    const std::string& text() const { return text_; }
    // The lines that were written before text() and are no longer kept.
    std::size_t droppedLines() const { return droppedLines_; }

  private:
    std::string text_;
    std::size_t droppedLines_ = 0;
};

}  // namespace korvalen::batch
