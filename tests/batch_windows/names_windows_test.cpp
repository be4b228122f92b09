// How the runner reads a line's arguments and knows a file by its names, on Windows itself.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cmd_line.h"
#include "files_win32.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using korvalen::batch::identityKeysOf;
using korvalen::batch::runtimeCommandLine;

namespace {

struct ArgumentsCase {
    const char* name;
    std::vector<std::wstring> arguments;
};

class RuntimeCommandLine : public ::testing::TestWithParam<ArgumentsCase> {};

// The system's own reading of a command line gives the arguments back.
TEST_P(RuntimeCommandLine, GivesTheArgumentsBackAsTheSystemReadsThem) {
    // The program path has blanks in it and comes first. CommandLineToArgvW reads its first
    // argument by a rule of its own, so runtimeCommandLine must quote the first word in a way that
    // rule also reads back.
    std::vector<std::wstring> arguments{L"C:\\Program Files\\Korvalen\\Codec\\lame.exe"};
    for (const std::wstring& argument : GetParam().arguments) {
        arguments.push_back(argument);
    }
    const std::wstring line = runtimeCommandLine(arguments);
    int count = 0;
    // The system's own parser allocates the array. Once the strings are copied out, the array is
    // released with LocalFree.
    wchar_t** read = ::CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(read, nullptr);
    const std::vector<std::wstring> back(read, read + count);
    ::LocalFree(read);
    // The round trip must give back every argument exactly, the program path included.
    EXPECT_EQ(back, arguments) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RuntimeCommandLine,
    ::testing::Values(ArgumentsCase{"Plain", {L"-b", L"128", L"in.wav"}},
                      ArgumentsCase{"Blanks", {L"C:\\My Music\\a b.wav", L"\t"}},
                      ArgumentsCase{"Empty", {L"", L"x"}},
                      ArgumentsCase{"Quotes", {L"a\"b", L"\"", L"\"\""}},
                      ArgumentsCase{"BackslashesBeforeQuote", {L"a\\\"b", L"a\\\\\"b c"}},
                      ArgumentsCase{"TrailingBackslashes",
                                    {L"C:\\out dir\\", L"C:\\out\\\\", L"x\\"}},
                      ArgumentsCase{"Japanese", {L"表 ソ.wav", L"出力\\能.mp3"}},
                      ArgumentsCase{"Specials", {L"a&b", L"100%", L"^", L"<>|"}}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& tested) { return tested.param.name; });

struct NamesCase {
    const char* name;
    const wchar_t* first;
    const wchar_t* second;
};

// A folder with a file of a long name and a hard link to it.
class NamesOfOneFile : public ::testing::TestWithParam<NamesCase> {
  protected:
    // Every case runs in a fresh folder holding one file with a long name and blanks, and a hard
    // link to it named linked.wav.
    void SetUp() override {
        std::ofstream(dir_.path() / "Long File Name.wav") << "x";
        ::CreateHardLinkW((dir_.path() / "linked.wav").c_str(),
                          (dir_.path() / "Long File Name.wav").c_str(), nullptr);
    }

    // A name starting with SHORT: stands for the rest of the name, read back as its short path
    // from GetShortPathNameW. The case fails if the system gives no short path, or gives the long
    // path unchanged. Any other name is joined to the folder after a backslash. Both kinds go
    // through fullPathOf before identityKeysOf.
    std::vector<std::string> keys(const std::wstring& name) {
        std::wstring path = name;
        const std::wstring shortPrefix = L"SHORT:";
        if (path.starts_with(shortPrefix)) {
            const std::wstring full = (dir_.path() / path.substr(shortPrefix.size())).wstring();
            wchar_t shortName[MAX_PATH] = {};
            EXPECT_GT(::GetShortPathNameW(full.c_str(), shortName, MAX_PATH), 0U);
            EXPECT_NE(std::wstring(shortName), full);
            return identityKeysOf(korvalen::batch::fullPathOf(shortName));
        }
        return identityKeysOf(korvalen::batch::fullPathOf(dir_.path().wstring() + L"\\" + path));
    }

    korvalen::test::TempDir dir_;
};

// Two names count as one file when their key lists share at least one key. Sorting both lists lets
// set_intersection find the keys they have in common.
TEST_P(NamesOfOneFile, ShareAKey) {
    std::vector<std::string> first = keys(GetParam().first);
    std::vector<std::string> second = keys(GetParam().second);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    std::vector<std::string> shared;
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                          std::back_inserter(shared));
    EXPECT_FALSE(shared.empty());
}

// The cases cover a difference of case, on a file that exists and on one not made yet. They also
// cover a short name, a path through sub\.. against one through ./, a trailing dot or blank, and a
// hard link.
INSTANTIATE_TEST_SUITE_P(
    Names, NamesOfOneFile,
    ::testing::Values(NamesCase{"Case", L"Long File Name.wav", L"LONG FILE name.WAV"},
                      NamesCase{"CaseOfAFileNotMadeYet", L"new.mp3", L"NEW.MP3"},
                      NamesCase{"ShortName", L"Long File Name.wav", L"SHORT:Long File Name.wav"},
                      NamesCase{"Slash", L"sub\\..\\Long File Name.wav", L"./Long File Name.wav"},
                      NamesCase{"TrailingDot", L"new.mp3", L"new.mp3."},
                      NamesCase{"TrailingBlank", L"Long File Name.wav", L"Long File Name.wav "},
                      NamesCase{"HardLink", L"Long File Name.wav", L"linked.wav"}),
    [](const ::testing::TestParamInfo<NamesCase>& tested) { return tested.param.name; });

// A second file differing only in its extension, which is never created, must share no key with
// the first. Each of the first file's keys is looked for in the second list.
TEST_F(NamesOfOneFile, TwoFilesShareNoKey) {
    std::vector<std::string> first = keys(L"Long File Name.wav");
    std::vector<std::string> second = keys(L"Long File Name.mp3");
    for (const std::string& key : first) {
        EXPECT_EQ(std::find(second.begin(), second.end(), key), second.end()) << key;
    }
}

}  // namespace
