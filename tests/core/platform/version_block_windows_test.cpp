/*
 * Checks fileVersion against executables placed beside the test program, each carrying a different
 * version resource: the test program's own, none, one without a translation table, one whose first
 * pair has no FileVersion, and one with two pairs. A missing file gives "-".
 */
#include "platform/version_block.h"

#include <gtest/gtest.h>

#include "platform/host.h"

namespace korvalen {
namespace {

struct VersionCase {
    const char* name;
    const char* executable;  // beside the test program
    const char* version;
};

class FileVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(FileVersion, IsTheFileVersionUnderTheFirstPairOrADash) {
    const VersionCase& c = GetParam();
    // The file name is appended directly to the folder that folderOf returns for the test program.
    EXPECT_EQ(fileVersion(folderOf(executablePath()) + c.executable), c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Executables, FileVersion,
    testing::Values(VersionCase{"TheProgramsOwnBlock", "korvalen_core_tests.exe", "1.1.8.0"},
                    VersionCase{"NoBlock", "version_none.exe", "-"},
                    VersionCase{"NoTranslationTable", "version_no_translation.exe", "-"},
                    VersionCase{"NoFileVersionUnderTheFirstPair", "version_other_pair_first.exe",
                                "-"},
                    VersionCase{"TheFirstPairWins", "version_two_pairs.exe", "2.0.0.1"},
                    VersionCase{"NoFile", "absent.exe", "-"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
