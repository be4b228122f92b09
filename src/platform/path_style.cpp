#include "platform/path_style.h"

namespace korvalen {

char separator(PathStyle style) {
    return style == PathStyle::Windows ? '\\' : '/';
}

std::string_view fileNamePart(std::string_view path, PathStyle style) {
    // Text is UTF-8 throughout, where no byte of a multi-byte character equals a separator,
    // a colon or a full stop: a double-byte name is never split.
    const std::string_view stops = style == PathStyle::Windows ? "\\:" : "/";
    const auto last = path.find_last_of(stops);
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

std::string quoted(std::string_view text, PathStyle style) {
    std::string result;
    result.reserve(text.size() + 4);
    result += '"';
    // A program reads an argument that begins with a dash as an option, even a file name the
    // user typed (a relative output folder): lead it with the current folder.
    if (!text.empty() && text.front() == '-') {
        result += '.';
        result += separator(style);
    }
    if (style == PathStyle::Windows) {
        result += text;
    } else {
        for (const char c : text) {
            if (c == '\\' || c == '"' || c == '$' || c == '`') {
                result += '\\';
            }
            result += c;
        }
    }
    result += '"';
    return result;
}

std::string optionValue(std::string_view text, PathStyle style) {
    if (style == PathStyle::Windows) {
        return std::string(text);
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
