// The real launcher with a program folder whose name tries to break out: the terminal (or the
// runner alone, without a display) is handed the runner's and the batch's paths as one
// argument each, and the batch calls the encoder in that folder with exactly its arguments.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "codecs/codec_discovery.h"
#include "job/batch.h"
#include "mp3/lame_command.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// The terminal starts in the process's working folder: a command that broke out would make
// its canary there.
class InWorkingFolder {
  public:
    explicit InWorkingFolder(const fs::path& folder) : before_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InWorkingFolder() { fs::current_path(before_); }
    InWorkingFolder(const InWorkingFolder&) = delete;
    InWorkingFolder& operator=(const InWorkingFolder&) = delete;

  private:
    fs::path before_;
};

TEST(HostileLaunch, AProgramFolderNameReachesTheTerminalAndTheEncoderWhole) {
    test::TempDir root;
    const fs::path work = root.path() / "work";
    fs::create_directory(work);
    const std::string program =
        root.folder() + " -e $(touch canary) `touch canary`; \"x\" 'y' \\ 表\tz\n& |/";
    // The encoder notes the program that started it, then records its arguments.
    test::installRecorder(root.path() / "recorder", root.path() / "log");
    const fs::path lame = test::utf8Path(program + "Codec/lame");
    fs::create_directories(lame.parent_path());
    std::ofstream(lame) << "#!/bin/sh\ncat /proc/$PPID/comm >> '"
                        << (root.path() / "parent").string() << "'\nexec '"
                        << (root.path() / "recorder").string() << "' \"$@\"\n";
    fs::permissions(lame, fs::perms::owner_all);
    // The runner beside the program, as the install lays it out.
    fs::create_symlink(KORVALEN_BATCH_FILE, test::utf8Path(program + "korvalen-batch"));

    SystemHost host(program);
    Job job;
    job.style = PathStyle::Posix;
    job.items = {"/in/a.wav"};
    job.outputFolder = "/out";
    job.programFolder = program;
    job.codecs = searchCodecs(program, job.style, [&](const std::string& path) {
                     return host.fileExists(path);
                 }).paths;
    const std::vector<std::string> lines{composeLameCommand({}, job, 0)};
    {
        const InWorkingFolder in(work);
        writeAndLaunch(host, batchPath(program, job.style),
                       encodeBatch(host, lines, job.items, job.style), ShowCommand::Minimized);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !test::recordedCalls(root.path() / "log").empty(); }, 30000))
            << lines[0];
        // Anything that broke out would run after the encoder.
        QTest::qWait(500);
    }
    EXPECT_EQ(
        test::recordedCalls(root.path() / "log"),
        (std::vector<std::vector<std::string>>{{"-b", "128", "-q", "5", "-m", "j", "-e", "n",
                                                "--replaygain-fast", "/in/a.wav", "/out/a.mp3"}}));
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_EQ(test::readFile(root.path() / "parent"), "korvalen-batch\n");
}

}  // namespace
}  // namespace korvalen
