// Writing the batch when the system refuses: the old batch stays whole, the error names the
// file and the reason, and nothing is launched. The faults are real: the write runs in a child
// process with a file-size limit (a full disk) or without the right to write the folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "job/batch.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// One fault pairs a restriction, which the recording host applies to its write, with the
// permissions the folder and the old batch have meanwhile, and with the reason text the error must
// end with.
struct Fault {
    const char* name;
    std::function<void()> restriction;
    fs::perms folder;    // the program folder's permissions during the write
    fs::perms oldBatch;  // the old batch's
    const char* reason;
};

// gtest prints a failing parameter through this, by its name alone rather than the struct's raw
// bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class BatchFaults : public testing::TestWithParam<Fault> {
  protected:
    test::TempDir program;
    test::RecordingHost host{program.folder()};
    const std::string path = batchPath(program.folder(), PathStyle::Posix);
    // Long enough to pass the file-size limit partway.
    const std::string lines = batchText(
        std::vector<std::string>(1000, "\"/p/Codec/lame\" -b 128 \"/in/a.wav\" \"/out/a.mp3\""),
        PathStyle::Posix);
};

TEST_P(BatchFaults, LeaveTheOldBatchWholeAndLaunchNothing) {
    const Fault& fault = GetParam();
    // The old batch is made while the folder is still writable; the permissions are narrowed only
    // afterwards.
    const fs::path old = program.write("temp.sh", "\"/p/Codec/lame\" \"/in/old.wav\"\n");
    fs::permissions(old, fault.oldBatch);
    fs::permissions(program.path(), fault.folder);
    host.writeRestriction = fault.restriction;

    try {
        // A write that succeeds falls through to ADD_FAILURE; a FileWriteError with another
        // message fails the comparison below.
        writeAndLaunch(host, path, lines, ShowCommand::Normal);
        ADD_FAILURE() << "the write should fail";
    } catch (const FileWriteError& error) {
        // Worked: the full-disk rows expect "Cannot create file \"<folder>temp.sh\". File too
        // large", the quoted path followed by the system's reason.
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + path + "\". " + fault.reason);
    }
    fs::permissions(program.path(), fs::perms::owner_all);
    EXPECT_EQ(test::readFile(old), "\"/p/Codec/lame\" \"/in/old.wav\"\n");
    // An existing batch is made normal and then written; the failed write ends the sequence, so no
    // "hidden" step and no launch follow.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"normal", "write"}));
    EXPECT_TRUE(host.launches.empty());
    // Counting every entry of the folder means exactly one entry, the old temp.sh, may remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1)
        << "no half-written file is left beside it";
}

// Read and search for everyone but no write, so no entry can be created in the folder; the
// full-disk rows add owner_all so that only the size limit stops their write.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;
// kWritable lets the owner rewrite the old batch and kReadOnly takes even that away; each
// restriction is run over both.
constexpr fs::perms kWritable =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// The 4096-byte limit falls well inside lines, which holds 1000 lines of 48 bytes each (about
// 48000 bytes), so the write fails partway through.
INSTANTIATE_TEST_SUITE_P(
    Faults, BatchFaults,
    testing::Values(Fault{"FullDisk", test::fileSizeLimit(4096),
                          fs::perms::owner_all | kReadOnlyFolder, kWritable, "File too large"},
                    Fault{"FullDiskOverAReadOnlyBatch", test::fileSizeLimit(4096),
                          fs::perms::owner_all | kReadOnlyFolder, kReadOnly, "File too large"},
                    Fault{"UnwritableFolder", &test::giveUpPrivileges, kReadOnlyFolder, kWritable,
                          "Permission denied"},
                    Fault{"UnwritableFolderAndAReadOnlyBatch", &test::giveUpPrivileges,
                          kReadOnlyFolder, kReadOnly, "Permission denied"}),
    [](const auto& row) { return row.param.name; });

// With no old batch there is no "normal" step; the 10000-byte text exceeds the 4096 limit, and the
// folder must still be empty afterwards, with no partial file.
TEST(BatchWriteFault, AFirstBatchThatCannotBeWrittenLeavesNoFile) {
    test::TempDir program;
    test::RecordingHost host(program.folder());
    host.writeRestriction = test::fileSizeLimit(4096);
    const std::string path = batchPath(program.folder(), PathStyle::Posix);
    EXPECT_THROW(writeAndLaunch(host, path, std::string(10000, 'x'), ShowCommand::Normal),
                 FileWriteError);
    EXPECT_TRUE(fs::is_empty(program.path()));
    EXPECT_TRUE(host.launches.empty());
}

}  // namespace
}  // namespace korvalen
