/*
 * Decodes UTF-8 by hand and answers width and letter questions from a built-in table of wide
 * ranges and from the system's character types, which need no locale, so CharacterScope does
 * nothing here. decodeCharacter checks lead byte, length, continuation bytes and range itself.
 * characterColumns tries a fixed zero-width list, then kWide, then the system's nonspacing flag.
 * isLetter asks the system inside the basic plane and falls back to kWide beyond it.
 */
#include <windows.h>

#include "char_class.h"

namespace korvalen::batch {
namespace {

// Returned for every malformed sequence, with `at` moved one byte so that the next byte is tried
// anew.
constexpr char32_t kReplacement = 0xFFFD;

// Both ends are inclusive.
struct Range {
    char32_t first;
    char32_t last;
};

// East Asian wide and fullwidth characters, which a console draws in two cells.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x3247},   {0x3250, 0x4DBF},   {0x4E00, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x18CFF}, {0x1B000, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB},
    {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool isWide(char32_t c) {
    for (const Range& range : kWide) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// The system's character type of a character of the basic plane; 0 beyond it.
WORD typeOf(char32_t c, DWORD kind) {
    // GetStringTypeW is handed one UTF-16 unit, so code points beyond the basic plane and lone
    // surrogates get no type bits; a failed call also gives 0.
    if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    const wchar_t unit = static_cast<wchar_t>(c);
    WORD type = 0;
    return ::GetStringTypeW(kind, &unit, 1, &type) ? type : 0;
}

}  // namespace

CharacterScope::CharacterScope() = default;

CharacterScope::~CharacterScope() = default;

char32_t decodeCharacter(std::string_view text, std::size_t& at) {
    // Reads text[at] unchecked: the caller keeps at < text.size().
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // A sequence cut off by the end of the text skips only its lead byte.
    if (text.size() - at < length) {
        ++at;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        // For E2 82 AC: c = 2, then 2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
        c = c << 6 | (next & 0x3F);
    }
    // `least` rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Values past 0x10FFFF and
    // surrogates are refused too.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

int characterColumns(char32_t c) {
    if (c == 0 || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF || (c >= 0x1160 && c <= 0x11FF)) {
        return 0;
    }
    if (isWide(c)) {
        return 2;
    }
    // Nonspacing marks take no column; everything else, unassigned code points included, takes
    // one.
    return (typeOf(c, CT_CTYPE3) & C3_NONSPACING) != 0 ? 0 : 1;
}

bool isLetter(char32_t c) {
    // Beyond the basic plane the system gives no type, so only code points in kWide count as
    // letters there.
    if (c > 0xFFFF) {
        return isWide(c);
    }
    return (typeOf(c, CT_CTYPE1) & C1_ALPHA) != 0;
}

}  // namespace korvalen::batch
