#include "platform/path_style.h"

#include <cstdint>
#include <cstring>

namespace korvalen {

char separator(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

std::string_view fileNamePart(std::string_view path, PathStyle style) {
    // Text is UTF-8 throughout, where no byte of a multi-byte character equals a separator,
    // a colon or a full stop: a double-byte name is never split.
    const auto last =
        style == PathStyle::Windows ? path.find_last_of("\\:") : path.rfind(separator(style));
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::string_view extensionOf(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot);
}

std::string replaceExtension(std::string_view fileName, std::string_view newExtension) {
    std::string result(fileName.substr(0, fileName.size() - extensionOf(fileName).size()));
    result += newExtension;
    return result;
}

namespace {

// The characters the POSIX shell reads inside double quotes: each takes a backslash.
bool isShellSpecial(char c) {
    return c == '\\' || c == '"' || c == '$' || c == '`';
}

// Whether one of the eight bytes at bytes is a shell special, tested on all eight at once: a
// byte equal to c is a zero byte of x = word ^ cccccccc, and (x - 01..01) & ~x & 80..80 is
// non-zero exactly when x has a zero byte.
bool eightHoldShellSpecial(const char* bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    const auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    return (zeroBytes(word ^ (kOnes * '\\')) | zeroBytes(word ^ (kOnes * '"')) |
            zeroBytes(word ^ (kOnes * '$')) | zeroBytes(word ^ (kOnes * '`'))) != 0;
}

// Appends text as it stands between the double quotes of quoted().
void appendEscaped(std::string& out, std::string_view text, PathStyle style) {
    if (style == PathStyle::Windows) {
        // The command interpreter ends the quoted text at a double quote, which no Windows
        // name holds but a typed folder text may. Doubled, the quote ends and opens again:
        // no character of the text is read outside the quotes.
        for (std::size_t run = 0;;) {
            const std::size_t quote = text.find('"', run);
            if (quote == std::string_view::npos) {
                out.append(text, run);
                return;
            }
            out.append(text, run, quote + 1 - run);
            out += '"';
            run = quote + 1;
        }
    }
    // Copied in runs between the characters that take a backslash. Paths seldom hold one, so
    // the search passes eight bytes at a time while none of them does; the last few bytes are
    // passed with the eight that end the text.
    const std::size_t size = text.size();
    std::size_t run = 0;
    for (std::size_t at = 0; at < size;) {
        if (size - at >= 8) {
            if (!eightHoldShellSpecial(text.data() + at)) {
                at += 8;
                continue;
            }
        } else if (size >= 8 && !eightHoldShellSpecial(text.data() + size - 8)) {
            break;
        }
        if (isShellSpecial(text[at])) {
            out.append(text, run, at - run);
            out += '\\';
            run = at;
        }
        ++at;
    }
    out.append(text, run);
}

}  // namespace

void appendQuoted(std::string& out, std::initializer_list<std::string_view> pieces,
                  PathStyle style) {
    out += '"';
    // A program reads an argument that begins with a dash as an option, even a file name the
    // user typed (a relative output folder): lead it with the current folder.
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) {
            if (piece.front() == '-') {
                out += '.';
                out += separator(style);
            }
            break;
        }
    }
    for (const std::string_view piece : pieces) {
        appendEscaped(out, piece, style);
    }
    out += '"';
}

std::string quoted(std::string_view text, PathStyle style) {
    std::string result;
    result.reserve(text.size() + 4);
    appendQuoted(result, {text}, style);
    return result;
}

std::string optionValue(std::string_view text, PathStyle style) {
    if (style == PathStyle::Windows) {
        // Outside quotes the command interpreter acts on these; a caret makes each plain.
        std::string result;
        result.reserve(text.size());
        for (const char c : text) {
            if (std::string_view("^&|<>\"").find(c) != std::string_view::npos) {
                result += '^';
            }
            result += c;
        }
        return result;
    }
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || u >= 0x80 || c == ' ' || c == '\t' ||
                           std::string_view("._-+,:/@%=^").find(c) != std::string_view::npos;
        if (plain) {
            result += c;
        } else if (c == '\n' || c == '\r') {
            // A backslash before a line break would join the lines; quote the break instead.
            result += '"';
            result += c;
            result += '"';
        } else {
            result += '\\';
            result += c;
        }
    }
    return result;
}

}  // namespace korvalen
