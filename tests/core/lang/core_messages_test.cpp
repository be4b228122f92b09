// The core's messages under English: Convert's refusals and the codec list's notes, with the
// names they carry where the source's sentence carries them.
#include <gtest/gtest.h>

#include "job/batch.h"
#include "platform/folder_check.h"
#include "support/language_scope.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

// One folder check and the two English sentences it must give: the batch folder's refusal and the
// codec's skip note.
struct FolderMessage {
    const char* name;
    FolderCheck check;
    const char* refusal;
    const char* note;
};

class FolderMessages : public testing::TestWithParam<FolderMessage> {};

// Both sentences come from one check, so each case shows the same fault worded for a folder and
// for a program, with "so the conversion was stopped" against "so it is not used".
TEST_P(FolderMessages, SayTheFaultInEnglish) {
    // Holds English as the language for this scope only, so the expected texts do not depend on
    // the machine's settings.
    const test::LanguageScope english("en");
    const FolderMessage& c = GetParam();
    EXPECT_EQ(batchFolderRefusal("/home/u/k", c.check), c.refusal);
    EXPECT_EQ(codecPassedByNote("/p/Codec/lame", PathKind::Program, c.check), c.note);
}

// The check's path, owner and mode reach the sentence as they stand: octal 0777 is shown as "(mode
// 0777)" and owner "bob" as "(bob)".
INSTANTIATE_TEST_SUITE_P(
    Faults, FolderMessages,
    testing::Values(
        FolderMessage{"MissingItself",
                      {FolderFault::Missing, "", "", 0, ""},
                      "The folder \"/home/u/k\" is missing, so the conversion was stopped.",
                      "The program \"/p/Codec/lame\" is missing, so it is not used."},
        FolderMessage{"OthersMayWriteAbove",
                      {FolderFault::OthersMayWrite, "/home", "", 0777, ""},
                      "The folder \"/home/u/k\": \"/home\" can be written by other users (mode "
                      "0777), so the conversion was stopped.",
                      "The program \"/p/Codec/lame\": \"/home\" can be written by other users "
                      "(mode 0777), so it is not used."},
        FolderMessage{"OtherOwnerAbove",
                      {FolderFault::OtherOwner, "/home/u", "bob", 0, ""},
                      "The folder \"/home/u/k\": \"/home/u\" belongs to another user (bob), so "
                      "the conversion was stopped.",
                      "The program \"/p/Codec/lame\": \"/home/u\" belongs to another user (bob), "
                      "so it is not used."}),
    [](const testing::TestParamInfo<FolderMessage>& param) { return param.param.name; });

// The line error names the item whose line it is, matched by position: the second line belongs to
// "b.wav".
TEST(BatchMessages, NameTheItemAndWhatItsLineHoldsInEnglish) {
    const test::LanguageScope english("en");
    const test::TempDir program;
    const test::RecordingHost host{program.folder()};
    try {
        // The length 7 is needed to keep the NUL; built from a C string alone, the text would end
        // before it.
        encodeBatch(host, {"lame a", std::string("lame \0b", 7)}, {"a.wav", "b.wav"},
                    PathStyle::Posix);
        // Reached only if encodeBatch returns, which would mean a line holding NUL was accepted.
        ADD_FAILURE() << "the batch should not be made";
    } catch (const BatchLineError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The command line of \"b.wav\" holds a NUL character and cannot be written as "
                  "one line of the batch file, so the conversion was stopped.");
    }
}

}  // namespace
}  // namespace korvalen
