/*
 * Decides whether a batch line may be run by starting its program directly, with the very
 * arguments it would get through the command interpreter. programArguments runs interpreterText to
 * strip what the interpreter takes, then runtimeArguments to split the remainder as the C runtime
 * would, then checks that both read the program name alike. runtimeCommandLine goes the other way,
 * quoting arguments so runtimeArguments gives them back.
 */
#include "cmd_line.h"

#include <algorithm>
#include <cwctype>

namespace korvalen::batch {
namespace {

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

wchar_t lower(wchar_t c) {
    // Lowers ASCII letters only.
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// "A.EXE" ends with ".exe".
bool endsWithNoCase(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](wchar_t a, wchar_t b) { return lower(a) == lower(b); });
}

}  // namespace

std::optional<std::wstring> interpreterText(std::wstring_view line) {
    // Variables first: only `%%` may stand, for one `%`.
    std::wstring expanded;
    expanded.reserve(line.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        // "50%%" becomes "50%"; a lone % or "%PATH%" makes the line unfit.
        if (line[k] == L'%') {
            if (k + 1 >= line.size() || line[k + 1] != L'%') {
                return std::nullopt;
            }
            ++k;
        }
        expanded += line[k];
    }
    std::size_t start = 0;
    while (start < expanded.size() && isBlank(expanded[start])) {
        ++start;
    }
    // A blank line, an echo-off @, an opening block or a label cannot be run directly.
    if (start == expanded.size() || expanded[start] == L'@' || expanded[start] == L'(' ||
        expanded[start] == L':') {
        return std::nullopt;
    }
    std::wstring text;
    text.reserve(expanded.size());
    bool quoted = false;
    for (std::size_t k = start; k < expanded.size(); ++k) {
        const wchar_t c = expanded[k];
        if (c == L'"') {
            // The quote itself stays in the text for the runtime to read.
            quoted = !quoted;
        } else if (!quoted) {
            if (c == L'^') {
                // "a^&b" gives "a&b"; a caret at the very end makes the line unfit.
                if (++k == expanded.size()) {
                    return std::nullopt;
                }
                text += expanded[k];
                continue;
            }
            if (c == L'&' || c == L'|' || c == L'<' || c == L'>' || c == L'\r' || c == L'\n' ||
                c == L'\0') {
                return std::nullopt;
            }
        }
        text += c;
    }
    return text;
}

std::vector<std::wstring> runtimeArguments(std::wstring_view line) {
    std::vector<std::wstring> arguments;
    std::size_t k = 0;
    std::wstring program;
    // The program name ends at the next quote without escapes, or unquoted at the first blank.
    if (k < line.size() && line[k] == L'"') {
        for (++k; k < line.size() && line[k] != L'"'; ++k) {
            program += line[k];
        }
        if (k < line.size()) {
            ++k;
        }
    } else {
        for (; k < line.size() && !isBlank(line[k]); ++k) {
            program += line[k];
        }
    }
    arguments.push_back(program);
    while (true) {
        while (k < line.size() && isBlank(line[k])) {
            ++k;
        }
        if (k == line.size()) {
            return arguments;
        }
        std::wstring word;
        bool quoted = false;
        while (k < line.size() && (quoted || !isBlank(line[k]))) {
            std::size_t slashes = 0;
            while (k < line.size() && line[k] == L'\\') {
                ++slashes;
                ++k;
            }
            if (k < line.size() && line[k] == L'"') {
                // Four backslashes before a quote give two, and the quote opens or closes quoting;
                // three give one backslash and a plain quote.
                word.append(slashes / 2, L'\\');
                if (slashes % 2 == 1) {
                    word += L'"';
                } else if (quoted && k + 1 < line.size() && line[k + 1] == L'"') {
                    word += L'"';
                    ++k;
                } else {
                    quoted = !quoted;
                }
                ++k;
            } else {
                // Backslashes not before a quote are kept as they are.
                word.append(slashes, L'\\');
                if (k < line.size() && (quoted || !isBlank(line[k]))) {
                    word += line[k];
                    ++k;
                }
            }
        }
        // `""` alone gives an empty argument.
        arguments.push_back(word);
    }
}

std::wstring runtimeCommandLine(const std::vector<std::wstring>& arguments) {
    std::wstring line;
    for (std::size_t n = 0; n < arguments.size(); ++n) {
        const std::wstring& word = arguments[n];
        if (n > 0) {
            line += L' ';
        }
        if (n == 0) {
            // Quoted whole without escapes, matching how runtimeArguments reads the program up to
            // the next quote.
            line += L'"' + word + L'"';
            continue;
        }
        // A word with no blank or quote goes bare; an empty word is written as `""`.
        if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
            line += word;
            continue;
        }
        line += L'"';
        for (std::size_t k = 0;; ++k) {
            std::size_t slashes = 0;
            while (k < word.size() && word[k] == L'\\') {
                ++slashes;
                ++k;
            }
            if (k == word.size()) {
                // Before the closing quote every backslash is doubled.
                line.append(slashes * 2, L'\\');
                break;
            }
            if (word[k] == L'"') {
                // `a\"b` becomes `"a\\\"b"`: the backslashes are doubled and one more escapes the
                // quote.
                line.append(slashes * 2 + 1, L'\\');
            } else {
                line.append(slashes, L'\\');
            }
            line += word[k];
        }
        line += L'"';
    }
    return line;
}

std::optional<std::vector<std::wstring>> programArguments(std::wstring_view line) {
    const std::optional<std::wstring> text = interpreterText(line);
    if (!text) {
        return std::nullopt;
    }
    std::vector<std::wstring> arguments = runtimeArguments(*text);
    const std::wstring& program = arguments.front();
    // The interpreter ends an unquoted program name at characters the runtime reads on; only
    // a name both read alike starts directly.
    const bool plainName = program.find_first_of(L"\"/;,=") == std::wstring::npos;
    const bool byPath =
        program.find(L'\\') != std::wstring::npos || (program.size() > 1 && program[1] == L':');
    if (!plainName || !byPath ||
        (!endsWithNoCase(program, L".exe") && !endsWithNoCase(program, L".com"))) {
        return std::nullopt;
    }
    // A quoted program name followed straight by more text is read otherwise by the two.
    if (text->front() == L'"') {
        // `"C:\x.exe"y` is refused, since the two readers split it differently.
        const std::size_t close = text->find(L'"', 1);
        if (close != std::wstring::npos && close + 1 < text->size() &&
            !isBlank((*text)[close + 1])) {
            return std::nullopt;
        }
    }
    return arguments;
}

}  // namespace korvalen::batch
