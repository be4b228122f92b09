/*
 * Parses "description|patterns" file filters and matches file names against their wildcard
 * patterns. split cuts the filter on '|' into alternating description and pattern fields,
 * patternsOf cuts a pattern field on ';' and drops empty patterns, and dialogFilter and
 * filterPatterns both walk the fields two at a time. matches tests one pattern without regard to
 * ASCII case, stepping '?' and '*' over whole UTF-8 characters.
 */
#include "formats/file_filter.h"

namespace korvalen {
namespace {

// Always gives one part more than there are separators: "a||b" on '|' gives "a", "", "b", and an
// empty text gives one empty part.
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

// The non-empty patterns of one pair's pattern field.
std::vector<std::string_view> patternsOf(std::string_view field) {
    std::vector<std::string_view> patterns;
    for (const std::string_view pattern : split(field, ';')) {
        if (!pattern.empty()) {
            patterns.push_back(pattern);
        }
    }
    return patterns;
}

// Only ASCII letters are folded; the bytes of other characters must be equal to match.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the UTF-8 character that begins the text.
std::size_t characterLength(std::string_view text) {
    // A lead byte, or a stray continuation byte at the start, takes one byte, and the continuation
    // bytes after it join it: "é" as C3 A9 gives 2.
    std::size_t length = 1;
    while (length < text.size() && continuationByte(text[length])) {
        ++length;
    }
    return length;
}

// Wildcard matching with backtracking to the last '*': linear for the patterns a filter
// holds.
bool matches(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing; on a later mismatch the backtrack branch lets it
            // swallow one more character from starName and retries the rest of the pattern from
            // starPattern.
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            n += characterLength(name.substr(n));
            ++p;
        } else if (p < pattern.size() && lower(pattern[p]) == lower(name[n])) {
            ++n;
            ++p;
        } else if (starPattern != std::string_view::npos) {
            starName += characterLength(name.substr(starName));
            n = starName;
            p = starPattern;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest of the name, so "a" matches "a*".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

std::string dialogFilter(std::string_view filter) {
    const std::vector<std::string_view> fields = split(filter, '|');
    std::string result;
    // A last description with no pattern field after it is skipped: "Audio|*.wav|Other" gives only
    // the first pair.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        std::string patterns;
        for (const std::string_view pattern : patternsOf(fields[i + 1])) {
            patterns += patterns.empty() ? "" : " ";
            patterns += pattern;
        }
        result += result.empty() ? "" : ";;";
        result += std::string(fields[i]) + " (" + patterns + ")";
    }
    return result;
}

std::vector<std::string> filterPatterns(std::string_view filter) {
    const std::vector<std::string_view> fields = split(filter, '|');
    std::vector<std::string> result;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        for (const std::string_view pattern : patternsOf(fields[i + 1])) {
            result.emplace_back(pattern);
        }
    }
    return result;
}

bool matchesAnyPattern(std::string_view fileName, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        if (matches(fileName, pattern)) {
            return true;
        }
    }
    return false;
}

}  // namespace korvalen
