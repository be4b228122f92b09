#include "text_width.h"

#include <algorithm>
#include <vector>

#include "char_class.h"
#include "composition.h"

namespace korvalen::batch {
namespace {

// The platform's character rules while it lives.
using InUtf8 = CharacterScope;

constexpr char32_t kReplacement = 0xFFFD;

char32_t decode(std::string_view text, std::size_t& at) {
    return decodeCharacter(text, at);
}

// Whether the text is printable ASCII alone, where a byte is a character of one column: most
// of what encoders write, taken without decoding.
bool plainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

int columnsIn(char32_t c) {
    return characterColumns(c);
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The characters of a printable text, each with its bytes.
struct Piece {
    std::string_view bytes;
    int columns;
};

std::vector<Piece> piecesOf(std::string_view text) {
    const InUtf8 utf8;
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = decode(text, at);
        pieces.push_back({text.substr(start, at - start), columnsIn(c)});
    }
    return pieces;
}

}  // namespace

int columnsOf(char32_t c) {
    const InUtf8 utf8;
    return columnsIn(c);
}

std::string printable(std::string_view utf8) {
    if (plainAscii(utf8)) {
        return std::string(utf8);
    }
    const InUtf8 locale;
    std::u32string characters;
    characters.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = decode(utf8, at);
        characters.push_back(isControl(c) ? kReplacement : c);
    }
    // A name written decomposed (NFD, as macOS writes them) is shown composed.
    composeInPlace(characters);
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t c : characters) {
        appendUtf8(out, c);
    }
    return out;
}

int displayWidth(std::string_view text) {
    if (plainAscii(text)) {
        return static_cast<int>(text.size());
    }
    const InUtf8 utf8;
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        width += columnsIn(decode(text, at));
    }
    return width;
}

std::string fitWidth(std::string_view text, int width) {
    const std::string clean = printable(text);
    if (displayWidth(clean) <= width) {
        return clean;
    }
    if (width <= 0) {
        return {};
    }
    const std::vector<Piece> pieces = piecesOf(clean);
    // The ellipsis takes one column; the head gets the larger half of the rest.
    const int room = width - 1;
    const int headRoom = room - room / 2;
    const int tailRoom = room / 2;
    std::string head;
    int used = 0;
    std::size_t first = 0;
    for (; first < pieces.size() && used + pieces[first].columns <= headRoom; ++first) {
        head += pieces[first].bytes;
        used += pieces[first].columns;
    }
    // A mark that takes no column stays with the character before it.
    while (first < pieces.size() && pieces[first].columns == 0) {
        head += pieces[first++].bytes;
    }
    std::string tail;
    int tailUsed = 0;
    std::size_t last = pieces.size();
    while (last > first && tailUsed + pieces[last - 1].columns <= tailRoom + (headRoom - used)) {
        --last;
        tailUsed += pieces[last].columns;
    }
    while (last < pieces.size() && pieces[last].columns == 0) {
        ++last;
    }
    for (std::size_t k = last; k < pieces.size(); ++k) {
        tail += pieces[k].bytes;
    }
    return head + "\u2026" + tail;
}

std::string afterColumns(std::string_view text, int columns) {
    if (plainAscii(text)) {
        return std::string(text.substr(std::min(text.size(), static_cast<std::size_t>(columns))));
    }
    // Only the characters written over are read; the rest is taken as it stands.
    const InUtf8 utf8;
    int used = 0;
    std::size_t at = 0;
    while (at < text.size() && used < columns) {
        used += columnsIn(decode(text, at));
    }
    // A mark that takes no column goes with the character before it.
    for (std::size_t next = at; next < text.size(); at = next) {
        if (columnsIn(decode(text, next)) != 0) {
            break;
        }
    }
    // The half left of a wide character shows blank.
    return (used > columns ? " " : "") + std::string(text.substr(at));
}

bool hasWord(std::string_view text) {
    const InUtf8 utf8;
    int letters = 0;
    for (std::size_t at = 0; at < text.size();) {
        letters = isLetter(decode(text, at)) ? letters + 1 : 0;
        if (letters == 2) {
            return true;
        }
    }
    return false;
}

std::string padRight(std::string_view text, int width) {
    std::string out(text);
    out.append(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ');
    return out;
}

std::string padLeft(std::string_view text, int width) {
    std::string out(static_cast<std::size_t>(std::max(0, width - displayWidth(text))), ' ');
    out += text;
    return out;
}

}  // namespace korvalen::batch
