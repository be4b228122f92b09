#pragma once

#include <string_view>

namespace korvalen {

// A hint that FormCreate sets: the control's name and its text, lines split by a line feed.
struct LongHint {
    std::string_view control;
    std::string_view text;
};

// The long hints, in the order FormCreate sets them.
extern const LongHint kLongHints[12];

// The edits that refuse every typed character but digits, in the order FormCreate sets them.
extern const std::string_view kDigitsOnlyEdits[8];

}  // namespace korvalen
