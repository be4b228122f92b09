#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvalen::batch {

// The number of lines at once that KORVALEN_JOBS asks for: a whole number from 1 to 1024;
// nullopt for any other text.
std::optional<std::size_t> parseJobs(std::string_view text);

}  // namespace korvalen::batch
