#include <langinfo.h>
#include <locale.h>
#include <wchar.h>
#include <wctype.h>

#include <algorithm>
#include <cstring>

#include "char_class.h"

namespace korvalen::batch {
namespace {

// A UTF-8 locale for the C library's decoding and widths, whatever the user's locale: C.UTF-8,
// which Debian's C library always has, else the user's own when it is UTF-8. Without either,
// every byte beyond ASCII shows as U+FFFD, which is still safe to print.
locale_t utf8Locale() {
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", ""}) {
            if (const locale_t found = ::newlocale(LC_CTYPE_MASK, name, nullptr)) {
                if (std::strcmp(::nl_langinfo_l(CODESET, found), "UTF-8") == 0) {
                    return found;
                }
                ::freelocale(found);
            }
        }
        return ::newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

}  // namespace

CharacterScope::CharacterScope() : before_(::uselocale(utf8Locale())) {}

CharacterScope::~CharacterScope() {
    ::uselocale(static_cast<locale_t>(before_));
}

char32_t decodeCharacter(std::string_view text, std::size_t& at) {
    wchar_t c = 0;
    std::mbstate_t state{};
    const std::size_t length = ::mbrtowc(&c, text.data() + at, text.size() - at, &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
        ++at;
        return 0xFFFD;
    }
    at += std::max<std::size_t>(length, 1);
    return static_cast<char32_t>(c);
}

int characterColumns(char32_t c) {
    const int columns = ::wcwidth(static_cast<wchar_t>(c));
    return columns < 0 ? 1 : columns;
}

bool isLetter(char32_t c) {
    return ::iswalpha(static_cast<wint_t>(c)) != 0;
}

}  // namespace korvalen::batch
