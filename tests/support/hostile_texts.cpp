/*
 * Supplies a fixed table of texts built to escape their place on a command line. PrintTo prints
 * only the label, so a parameterized test's name and its failure output show the label and not the
 * raw bytes.
 */
#include "support/hostile_texts.h"

namespace korvalen::test {

void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.label;
}

const std::vector<Hostile>& hostileTexts() {
    // Built once on the first call and shared by every caller after it. Long255 is 251 bytes,
    // which makes a 255-byte file name with ".wav".
    static const std::vector<Hostile> kTexts{
        {"Blanks", " two  words "},
        {"Percent", "100% %OS% %%"},
        {"HomeVariable", "$HOME"},
        {"BracedVariable", "${HOME}x"},
        {"CommandSubstitution", "$(touch canary)"},
        {"IdSubstitution", "$(id)"},
        {"Backquotes", "`touch canary`"},
        {"DoubleQuotes", "say \"hi\" \"; touch canary; \""},
        {"SingleQuotes", "it's '; touch canary; '"},
        {"Backslashes", "back\\slash\\"},
        {"Semicolon", "a;touch canary"},
        {"Ampersand", "a&touch canary&"},
        {"Pipe", "a|touch canary"},
        {"Redirection", "a>canary<b"},
        {"Star", "*"},
        {"Pattern", "?[ab]{c,d}~"},
        {"Hash", "#not a comment"},
        {"Bang", "!!"},
        {"LeadingDash", "-rf"},
        {"LeadingDoubleDash", "--help"},
        {"Newline", "new\ntouch canary"},
        {"Tab", "tab\there"},
        {"CarriageReturn", "cr\rtouch canary"},
        {"Long255", std::string(251, 'n')},
        {"LongJapanese255",
         [] {
             std::string text;
             // 83 three-byte UTF-8 characters make 249 bytes, and "xx" brings the text to 251, so
             // it too makes 255 bytes with ".wav".
             for (int k = 0; k < 83; ++k) {
                 text += "表";
             }
             return text + "xx";
         }()},
        {"Japanese", "日本語のファイル名"},
        {"NonLatin", "Ελληνικά русский עברית العربية"},
        {"Emoji", "🎵 emoji 🎶"},
        {"Hyou", "表"},
    };
    return kTexts;
}

}  // namespace korvalen::test
