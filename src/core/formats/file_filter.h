#pragma once

#include <string>
#include <string_view>

namespace korvalen {

// Translates a file filter written as "description|patterns" pairs, with patterns separated
// by semicolons, into the "description (patterns)" form of the file-open dialog, pairs
// separated by ";;". A description that already ends with its patterns keeps its text.
std::string dialogFilter(std::string_view filter);

}  // namespace korvalen
