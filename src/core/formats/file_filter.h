#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

// Translates a file filter written as "description|patterns" pairs, with patterns separated
// by semicolons, into the "description (patterns)" form of the file-open dialog, pairs
// separated by ";;". The patterns are always appended, even to a description that already
// ends with them: the dialog hides them and shows each description as it is written.
std::string dialogFilter(std::string_view filter);

// The wildcard patterns of every pair of a "description|patterns" filter, in order, without
// empty ones.
std::vector<std::string> filterPatterns(std::string_view filter);

// Whether the file name matches one of the wildcard patterns ('*' any run of characters, '?'
// one character). Letters are compared without regard to case, as the file-open dialog
// compares them, so "b.WAV" matches "*.wav".
bool matchesAnyPattern(std::string_view fileName, const std::vector<std::string>& patterns);

}  // namespace korvalen
