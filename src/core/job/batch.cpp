#include "job/batch.h"

#include <algorithm>
#include <cstdio>

#include "lang/catalog.h"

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
    const std::string_view character = firstUnrepresentable(host, line);
    if (character.empty()) {
        throw CodePageError(lang::fillIn(
            lang::translate(
                N_("\"{}\" のコマンド行には、システムの文字コードで表せない文字があるため、"
                   "変換を中止しました。")),
            {item}));
    }
    throw CodePageError(lang::fillIn(
        lang::translate(N_("\"{}\" のコマンド行には、システムの文字コードで表せない文字 \"{}\" "
                           "({}) があるため、変換を中止しました。")),
        {item, character, codePointText(character)}));
}

// what is the catalog's text of what the line holds.
[[noreturn]] void throwBatchLineError(std::string_view item, std::string_view what) {
    throw BatchLineError(lang::fillIn(
        lang::translate(N_("\"{}\" のコマンド行には{}があり、バッチファイルの1行に書けないため、"
                           "変換を中止しました。")),
        {item, lang::translate(what)}));
}

// Appends a line and its line end; the Windows style doubles each %, which the command
// interpreter would read as the start of a variable.
void appendBatchLine(std::string& text, std::string_view line, PathStyle style) {
    if (style == PathStyle::Windows) {
        for (std::size_t run = 0;;) {
            const std::size_t percent = line.find('%', run);
            if (percent == std::string_view::npos) {
                text.append(line, run);
                break;
            }
            text.append(line, run, percent + 1 - run);
            text += '%';
            run = percent + 1;
        }
        text += "\r\n";
    } else {
        text += line;
        text += '\n';
    }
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
        appendBatchLine(text, line, style);
    }
    return text;
}

std::string encodeBatch(const Host& host, const std::vector<std::string>& lines,
                        const std::vector<std::string>& items, PathStyle style) {
    return composeBatch(
        host, lines.size(), [&lines](std::size_t i) { return lines[i]; }, items, style);
}

std::string composeBatch(const Host& host, std::size_t count,
                         const std::function<std::string(std::size_t i)>& compose,
                         const std::vector<std::string>& items, PathStyle style) {
    // The lines are ended and escaped as they come and handed to the code page a chunk of
    // many lines at a time. Doubling % and adding line ends before that is safe: % and the
    // line ends are the same bytes in every ANSI code page, and no byte of a multi-byte
    // character there is one of them.
    constexpr std::size_t kChunkBytes = 64 * 1024;
    std::string text;
    std::string chunk;
    std::vector<std::size_t> lineStarts;  // in chunk
    std::size_t firstItem = 0;            // of chunk
    const auto encodeChunk = [&] {
        std::optional<std::string> bytes = host.toBatchCodePage(chunk);
        if (!bytes) {
            // Found again line by line, for the message to name the item.
            lineStarts.push_back(chunk.size());
            for (std::size_t k = 0; k + 1 < lineStarts.size(); ++k) {
                std::string_view line = std::string_view(chunk).substr(
                    lineStarts[k], lineStarts[k + 1] - lineStarts[k]);
                line.remove_suffix(style == PathStyle::Windows ? 2 : 1);
                if (!host.toBatchCodePage(line)) {
                    const std::size_t i = firstItem + k;
                    throwCodePageError(host, i < items.size() ? items[i] : line, line);
                }
            }
            throwCodePageError(host, firstItem < items.size() ? items[firstItem] : chunk, chunk);
        }
        if (text.empty()) {
            // Room for every line at a quarter more than the first chunk's lines take.
            const std::size_t perLine = bytes->size() / lineStarts.size() + 1;
            text.reserve(count * (perLine + perLine / 4));
        }
        text += *bytes;
        firstItem += lineStarts.size();
        chunk.clear();
        lineStarts.clear();
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::string line = compose(i);
        const std::string_view item = i < items.size() ? std::string_view(items[i]) : line;
        if (line.find('\0') != std::string::npos) {
            throwBatchLineError(item, N_("NUL 文字"));
        }
        // A POSIX shell reads a line break inside quotes as part of the name.
        if (style == PathStyle::Windows && line.find_first_of("\r\n") != std::string::npos) {
            throwBatchLineError(item, N_("改行"));
        }
        lineStarts.push_back(chunk.size());
        appendBatchLine(chunk, line, style);
        if (chunk.size() >= kChunkBytes) {
            encodeChunk();
        }
    }
    if (!lineStarts.empty()) {
        encodeChunk();
    }
    return text;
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
