#include "job/batch.h"

#include <algorithm>
#include <cstdio>

namespace korvalen {
namespace {

// The length of the UTF-8 sequence that begins with byte c (1 for a stray byte).
std::size_t sequenceLength(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF7) {
        return 4;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        return 3;
    }
    if (c >= 0xC0 && c <= 0xDF) {
        return 2;
    }
    return 1;
}

std::string codePointText(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    unsigned long point = lead & kLeadMask[character.size()];
    for (std::size_t k = 1; k < character.size(); ++k) {
        point = (point << 6) | (static_cast<unsigned char>(character[k]) & 0x3Fu);
    }
    char text[16];
    std::snprintf(text, sizeof text, "U+%04lX", point);
    return text;
}

// The first character of line that the host's code page cannot hold on its own; empty when
// each one can (the line as a whole may still fail, e.g. on broken UTF-8).
std::string_view firstUnrepresentable(const Host& host, std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(line[at])), line.size() - at);
        const std::string_view character = line.substr(at, length);
        if (!host.toBatchCodePage(character)) {
            return character;
        }
        at += length;
    }
    return {};
}

[[noreturn]] void throwCodePageError(const Host& host, std::string_view item,
                                     std::string_view line) {
    std::string text = "\"";
    text += item;
    text += "\" のコマンド行には、システムの文字コードで表せない文字";
    const std::string_view character = firstUnrepresentable(host, line);
    if (!character.empty()) {
        text += " \"";
        text += character;
        text += "\" (";
        text += codePointText(character);
        text += ") ";
    }
    text += "があるため、変換を中止しました。";
    throw CodePageError(text);
}

}  // namespace

std::string_view batchFileName(PathStyle style) {
    return style == PathStyle::Windows ? "temp.bat" : "temp.sh";
}

std::string batchPath(std::string_view programFolder, PathStyle style) {
    std::string path(programFolder);
    if (path.empty() || path.back() != separator(style)) {
        path += separator(style);
    }
    path += batchFileName(style);
    return path;
}

std::string batchText(const std::vector<std::string>& lines, PathStyle style) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (style == PathStyle::Windows) {
            // The command interpreter reads a lone % as the start of a variable.
            for (const char c : line) {
                text += c;
                if (c == '%') {
                    text += '%';
                }
            }
            text += "\r\n";
        } else {
            text += line;
            text += '\n';
        }
    }
    return text;
}

std::string encodeBatch(const Host& host, const std::vector<std::string>& lines,
                        const std::vector<std::string>& items, PathStyle style) {
    std::vector<std::string> encoded;
    encoded.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<std::string> bytes = host.toBatchCodePage(lines[i]);
        if (!bytes) {
            throwCodePageError(host, i < items.size() ? items[i] : lines[i], lines[i]);
        }
        encoded.push_back(std::move(*bytes));
    }
    // Doubling % and adding line ends is safe on the encoded bytes: no byte of a multi-byte
    // character in the ANSI code pages is %, CR or LF.
    return batchText(encoded, style);
}

ShowRule showRule(OutputFormat format) {
    static constexpr ShowRule kRules[kOutputFormatCount] = {
        {"CheckBoxCheck", true}, {"CheckBoxAAC_Check", true}, {"CheckBoxNeroCheck", true},
        {"CheckBoxWV_q", false}, {"CheckBoxTTA_s", false},    {"CheckBoxDecode_check", true},
    };
    return kRules[static_cast<int>(format)];
}

ShowCommand showCommand(const ShowRule& rule, bool checked) {
    return checked == rule.normalWhenChecked ? ShowCommand::Normal : ShowCommand::Minimized;
}

void writeAndLaunch(Host& host, const std::string& path, const std::string& text,
                    ShowCommand show) {
    if (!host.fileExists(path)) {
        host.writeFile(path, text);
        host.launch(path, show);
        host.setAttributes(path, FileAttributes::Hidden);
    } else {
        host.setAttributes(path, FileAttributes::Normal);
        host.writeFile(path, text);
        host.setAttributes(path, FileAttributes::Hidden);
        host.launch(path, show);
    }
}

}  // namespace korvalen
