#include "kept_output.h"

#include <algorithm>

namespace korvalen::batch {

void KeptOutput::append(std::string_view bytes) {
    text_.append(bytes);
    if (text_.size() <= kBound) {
        return;
    }
    std::size_t cut = text_.size() - kAfterCut;
    const std::size_t lineEnd = text_.find('\n', cut);
    if (lineEnd != std::string::npos) {
        cut = lineEnd + 1;
    }
    // Each line whose end goes is counted once; a line cut in two keeps its end, and counts as
    // left out only when that goes too.
    droppedLines_ += static_cast<std::size_t>(
        std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(cut), '\n'));
    text_.erase(0, cut);
}

}  // namespace korvalen::batch
