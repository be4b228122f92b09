// Typed texts that try to break out of the command interpreter's line on Windows: an option
// value or an output folder text holding its operators. The batch is written and launched by
// the system host and run by the command interpreter; a stand-in encoder records its calls. No
// other command may run: one that did would make the canary folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "codecs/codec_discovery.h"
#include "job/batch.h"
#include "mp3/lame_command.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::utf8Path;
using Arguments = std::vector<std::string>;

struct Typed {
    const char* name;
    // The text, where @ stands for the canary's full path.
    const char* value;
    const char* outputFolder;
    // The value's arguments as the encoder gets them, @ again for the canary; none when the
    // text's double quotes leave them to the C runtime's reading.
    std::vector<const char*> valueArguments;
};

void PrintTo(const Typed& typed, std::ostream* out) {
    *out << typed.name;
}

std::string withCanary(std::string text, const std::string& canary) {
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) {
        text.replace(at, 1, canary);
    }
    return text;
}

class HostileTexts : public testing::TestWithParam<Typed> {
  protected:
    void SetUp() override {
        program = dir.folder() + "program\\";
        fs::create_directories(utf8Path(program + "Codec"));
        fs::copy_file(utf8Path(folderOf(executablePath()) + "record_arguments.exe"),
                      utf8Path(program + "Codec\\lame.exe"));
    }

    // The calls of the stand-in once there are count of them, or after half a minute.
    std::vector<Arguments> waitForCalls(std::size_t count) const {
        const fs::path log = utf8Path(program + "Codec\\arguments.txt");
        test::waitForRecordedCalls(log, count, std::chrono::seconds(30));
        // A command that broke out would run after the encoder: give it the time to.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return test::recordedCalls(log);
    }

    test::TempDir dir;
    std::string program;
};

TEST_P(HostileTexts, RunNoCommandButTheEncoder) {
    const Typed& typed = GetParam();
    const std::string canary = dir.folder() + "canary";
    const std::string item = dir.folder() + "a.wav";
    SystemHost host(program);
    Job job;
    job.style = PathStyle::Windows;
    job.items = {item};
    job.outputFolder = withCanary(typed.outputFolder, canary);
    job.programFolder = program;
    job.codecs = searchCodecs(program, job.style, [&](const std::string& path) {
                     return host.fileExists(path);
                 }).paths;
    LameSettings settings;
    settings.mode = LameSettings::Mode::Abr;
    settings.abrBitrate = withCanary(typed.value, canary);
    const std::vector<std::string> lines{composeLameCommand(settings, job, 0)};
    writeAndLaunch(host, batchPath(program, job.style),
                   encodeBatch(host, lines, job.items, job.style), ShowCommand::Normal);

    const std::vector<Arguments> calls = waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u) << lines[0];
    EXPECT_FALSE(fs::exists(utf8Path(canary))) << lines[0];
    const Arguments& arguments = calls[0];
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.front(), "--abr");
    if (!typed.valueArguments.empty()) {
        Arguments expected{"--abr"};
        for (const char* argument : typed.valueArguments) {
            expected.push_back(withCanary(argument, canary));
        }
        for (const char* rest : {"-q", "5", "-m", "j", "-e", "n", "--replaygain-fast"}) {
            expected.push_back(rest);
        }
        expected.push_back(item);
        expected.push_back(job.outputFolder + "\\a.mp3");
        EXPECT_EQ(arguments, expected) << lines[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileTexts,
    testing::Values(Typed{"ValueAmpersand", "96&mkdir @&rem", "C:\\out", {"96&mkdir", "@&rem"}},
                    Typed{
                        "ValueAmpersands", "96 && mkdir @", "C:\\out", {"96", "&&", "mkdir", "@"}},
                    Typed{"ValuePipe", "96|mkdir @", "C:\\out", {"96|mkdir", "@"}},
                    Typed{"ValueRedirection", "96>@", "C:\\out", {"96>@"}},
                    Typed{"ValueInput", "96<@", "C:\\out", {"96<@"}},
                    Typed{"ValueCaret", "9^6^", "C:\\out", {"9^6^"}},
                    Typed{"ValuePercent", "%OS%!OS!", "C:\\out", {"%OS%!OS!"}},
                    Typed{"ValueParentheses", "(96)", "C:\\out", {"(96)"}},
                    Typed{"ValueQuoted", "\"96 & mkdir @ & \"", "C:\\out", {}},
                    Typed{"ValueQuoteThenAmpersand", "96\"&mkdir @&\"", "C:\\out", {}},
                    Typed{"FolderQuote", "96", "C:\\x\" & mkdir @ & \"y", {}},
                    Typed{"FolderQuoteRedirection", "96", "C:\\x\">@\"", {}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
