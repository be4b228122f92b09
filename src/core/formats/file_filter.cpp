#include "formats/file_filter.h"

#include <vector>

namespace korvalen {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

}  // namespace

std::string dialogFilter(std::string_view filter) {
    const std::vector<std::string_view> fields = split(filter, '|');
    std::string result;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        std::string patterns;
        for (const std::string_view pattern : split(fields[i + 1], ';')) {
            if (!pattern.empty()) {
                patterns += patterns.empty() ? "" : " ";
                patterns += pattern;
            }
        }
        const std::string suffix = "(" + patterns + ")";
        std::string pair(fields[i]);
        if (!pair.ends_with(suffix)) {
            pair += " " + suffix;
        }
        result += result.empty() ? "" : ";;";
        result += pair;
    }
    return result;
}

}  // namespace korvalen
