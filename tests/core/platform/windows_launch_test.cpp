// What Convert hands the Windows shell: the runner with the batch as its one argument, as the
// C runtime splits a command line, or the batch itself.
#include <gtest/gtest.h>

#include "platform/host.h"

namespace korvalen {
namespace {

struct LaunchCase {
    const char* name;
    const char* batch;
    const char* runner;
    const char* file;
    const char* parameters;
};

class WindowsLaunchOf : public testing::TestWithParam<LaunchCase> {};

TEST_P(WindowsLaunchOf, OpensTheRunnerOnTheBatchOrTheBatchAlone) {
    const LaunchCase& row = GetParam();
    const WindowsLaunch launch = windowsLaunch(row.batch, row.runner);
    EXPECT_EQ(launch.file, row.file);
    EXPECT_EQ(launch.parameters, row.parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Host, WindowsLaunchOf,
    testing::Values(
        LaunchCase{"NoRunner", "C:\\Korvalen\\temp.bat", "", "C:\\Korvalen\\temp.bat", ""},
        LaunchCase{"APlainPath", "C:\\Korvalen\\temp.bat", "C:\\Korvalen\\korvalen-batch.exe",
                   "C:\\Korvalen\\korvalen-batch.exe", "C:\\Korvalen\\temp.bat"},
        LaunchCase{"APathWithBlanks", "C:\\Program Files\\表 Korvalen\\temp.bat",
                   "C:\\Program Files\\表 Korvalen\\korvalen-batch.exe",
                   "C:\\Program Files\\表 Korvalen\\korvalen-batch.exe",
                   "\"C:\\Program Files\\表 Korvalen\\temp.bat\""},
        // Backslashes count only before a quote: the closing one must stay a quote.
        LaunchCase{"BackslashesBeforeTheClosingQuote", "C:\\a b\\", "r.exe", "r.exe",
                   "\"C:\\a b\\\\\""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
