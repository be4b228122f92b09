/*
 * Checks composeTtaCommand against whole expected command lines, one parameterised row per case,
 * in both path styles. Each row fills a Job with one item, an encoder path and an output folder,
 * then compares the line built for item 0. The rows fix the shape of the line: the quoted encoder,
 * then -e, then -u when deleteInput is set and -s when silent is set, each option followed by two
 * spaces, then the quoted input and the quoted output. In Posix style, $, backquote and double
 * quote inside the quotes get a backslash.
 */
#include "lossless/tta_command.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

// One row of the table. name becomes the gtest name through the lambda given to
// INSTANTIATE_TEST_SUITE_P, so it must be unique and a valid test name; line is the exact expected
// output.
struct TtaCase {
    const char* name;
    PathStyle style;
    TtaSettings settings;
    const char* ttaEnc;
    const char* folder;
    const char* item;
    const char* line;
};

class ComposeTtaCommand : public testing::TestWithParam<TtaCase> {};

TEST_P(ComposeTtaCommand, ComposeTheWholeLine) {
    const TtaCase& c = GetParam();
    Job job;
    job.style = c.style;
    job.codecs.ttaEnc = c.ttaEnc;
    job.outputFolder = c.folder;
    job.items = {c.item};
    // Index 0 selects the single item set just above.
    EXPECT_EQ(composeTtaCommand(c.settings, job, 0), c.line);
}

// The four combinations of the two flags. kNone relies on the defaults of TtaSettings having both
// flags clear, which the BothClear row confirms by expecting neither -u nor -s.
constexpr TtaSettings kNone{};
constexpr TtaSettings kBoth{.silent = true, .deleteInput = true};
constexpr TtaSettings kSilent{.silent = true, .deleteInput = false};
constexpr TtaSettings kDelete{.silent = false, .deleteInput = true};

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTtaCommand,
    testing::Values(
        TtaCase{"TheExample", PathStyle::Windows, kBoth, R"(C:\Tools\Codec\ttaenc.exe)",
                R"(D:\out)", R"(C:\in\song.wav)",
                R"("C:\Tools\Codec\ttaenc.exe" -e  -u  -s  "C:\in\song.wav" "D:\out\song.tta")"},
        TtaCase{"BothClear", PathStyle::Windows, kNone, R"(C:\Tools\Codec\ttaenc.exe)", R"(D:\out)",
                R"(C:\in\song.wav)",
                R"("C:\Tools\Codec\ttaenc.exe" -e  "C:\in\song.wav" "D:\out\song.tta")"},
        TtaCase{"OnlySilent", PathStyle::Windows, kSilent, R"(C:\Tools\Codec\ttaenc.exe)",
                R"(D:\out)", R"(C:\in\song.wav)",
                R"("C:\Tools\Codec\ttaenc.exe" -e  -s  "C:\in\song.wav" "D:\out\song.tta")"},
        TtaCase{"OnlyDelete", PathStyle::Windows, kDelete, R"(C:\Tools\Codec\ttaenc.exe)",
                R"(D:\out)", R"(C:\in\song.wav)",
                R"("C:\Tools\Codec\ttaenc.exe" -e  -u  "C:\in\song.wav" "D:\out\song.tta")"},
        TtaCase{"OnlyTheLastExtensionIsReplaced", PathStyle::Windows, kNone,
                R"(C:\Codec\ttaenc.exe)", R"(D:\)", R"(C:\in\b.c.wav)",
                R"("C:\Codec\ttaenc.exe" -e  "C:\in\b.c.wav" "D:\\b.c.tta")"},
        TtaCase{"NoExtensionGetsOneAppended", PathStyle::Windows, kNone, R"(C:\Codec\ttaenc.exe)",
                R"(D:\out)", R"(C:\in\noext)",
                R"("C:\Codec\ttaenc.exe" -e  "C:\in\noext" "D:\out\noext.tta")"},
        TtaCase{"EmptyEncoderPathGivesTwoQuotes", PathStyle::Windows, kNone, "", R"(D:\out)",
                R"(C:\in\a.wav)", R"("" -e  "C:\in\a.wav" "D:\out\a.tta")"},
        TtaCase{"PosixTheExample", PathStyle::Posix, kBoth, "/k/Codec/ttaenc", "/out",
                "/in/song.wav", R"("/k/Codec/ttaenc" -e  -u  -s  "/in/song.wav" "/out/song.tta")"},
        TtaCase{"PosixBothClear", PathStyle::Posix, kNone, "/k/Codec/ttaenc", "/out",
                "/in/song.wav", R"("/k/Codec/ttaenc" -e  "/in/song.wav" "/out/song.tta")"},
        TtaCase{"PosixOnlySilent", PathStyle::Posix, kSilent, "/k/Codec/ttaenc", "/out",
                "/in/song.wav", R"("/k/Codec/ttaenc" -e  -s  "/in/song.wav" "/out/song.tta")"},
        TtaCase{"PosixOnlyTheLastExtensionIsReplaced", PathStyle::Posix, kNone, "/k/Codec/ttaenc",
                "/", "/in/b.c.wav", R"("/k/Codec/ttaenc" -e  "/in/b.c.wav" "//b.c.tta")"},
        TtaCase{"PosixEmptyEncoderPath", PathStyle::Posix, kNone, "", "/out", "/in/a.wav",
                R"("" -e  "/in/a.wav" "/out/a.tta")"},
        TtaCase{"PosixShellCharactersEscapedInsideTheQuotes", PathStyle::Posix, kNone,
                "/k/Codec/ttaenc", "/o`d`", R"(/in/$a "b".wav)",
                R"("/k/Codec/ttaenc" -e  "/in/\$a \"b\".wav" "/o\`d\`/\$a \"b\".tta")"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
