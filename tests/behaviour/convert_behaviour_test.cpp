// Convert: the batch of the current list, written into the program folder and launched, or
// the message that asks for what is missing.
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "behaviour/window_test.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using test::Strings;
using Icon = test::ScriptedSeams::Icon;

class Convert : public test::WindowTest {
  protected:
    // The one line the mp3 panel writes for an item with its defaults: quoted encoder path, fixed
    // options, quoted item, quoted output in /out; item music("a.wav") with output "a.mp3" ends in
    // the quoted path joined from "/out" and "a.mp3".
    std::string lameLine(const std::string& item, const std::string& output) const {
        return "\"" + codecPath("lame") + "\" -b 128 -q 5 -m j -e n --replaygain-fast \"" + item +
               "\" \"" + joined("/out", output) + "\"";
    }
    // The validation must be the only message and carry no icon.
    void expectValidationMessage() const {
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].icon, Icon::None);
        EXPECT_EQ(seams.messages[0].text, "入力元のファイル、出力先のフォルダを指定してください。");
    }
};

TEST_F(Convert, ThreeItemsGiveExactlyThreeLinesInListOrder) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    installCodec("lame", "");
    // The duplicate b.wav is kept and nothing is sorted, so the batch has three lines in the order
    // b, a, b.
    addFiles({music("b.wav"), music("a.wav"), music("b.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(batchText(),
              batchOf({lameLine(music("b.wav"), "b.mp3"), lameLine(music("a.wav"), "a.mp3"),
                       lameLine(music("b.wav"), "b.mp3")}));
    // Exactly one launch, of the batch file itself, in a normal window.
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].path, test::utf8Text(batchFile()));
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

// With no earlier batch the file is written, launched, and only then made hidden.
TEST_F(Convert, AFirstBatchIsWrittenLaunchedThenHidden) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_EQ(host.calls, (Strings{"write", "launch", "hidden"}));
}

// An existing batch goes through normal, write and hidden before the launch; the old text is
// longer than the new one, so a stale tail left over from it would show in batchText.
TEST_F(Convert, AnOldReadOnlyBatchIsMadeNormalRewrittenHiddenThenLaunched) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    installCodec("lame", "");
    program.write(batchFile().filename().string(), "old batch that is longer than the new one\n");
    fs::permissions(batchFile(), fs::perms::owner_read);
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(host.calls, (Strings{"normal", "write", "hidden", "launch"}));
    EXPECT_EQ(batchText(), batchOf({lameLine(music("a.wav"), "a.mp3")}));
}

// An empty list, then an empty folder: each gives only the message, writes no batch and makes no
// host call.
TEST_F(Convert, AnEmptyListOrFolderShowsTheMessageAndDoesNothingElse) {
    setOutputFolder("/out");
    installCodec("lame", "");
    click(names::SpeedButton_convert);
    expectValidationMessage();
    EXPECT_FALSE(fs::exists(batchFile()));
    // The codec list stays empty, which shows validation comes before the rescan that Convert
    // otherwise does.
    EXPECT_TRUE(window->items(names::ListBoxCodec).empty()) << "not even the rescan";
    EXPECT_TRUE(host.calls.empty());

    seams.messages.clear();
    addFiles({music("a.wav")});
    setOutputFolder("");
    click(names::SpeedButton_convert);
    expectValidationMessage();
    EXPECT_FALSE(fs::exists(batchFile()));
}

// The only item sits in the mp3 list, so with WAV chosen the list to convert is empty.
TEST_F(Convert, TheWavFormatLooksOnlyAtTheDecodeList) {
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Wav);
    click(names::SpeedButton_convert);
    expectValidationMessage();
    EXPECT_FALSE(fs::exists(batchFile()));
}

// Going to WAV and back leaves the mp3 list as what Convert checks.
TEST_F(Convert, TheMp3FormatDoesNotLookAtTheDecodeList) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    pickFormat(OutputFormat::Wav);
    pickFormat(OutputFormat::Mp3);
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_TRUE(fs::exists(batchFile()));
}

// A folder of blanks counts as given; with no codec installed the encoder path is empty, so each
// line starts with two quotes.
TEST_F(Convert, AFolderTextOfBlanksPasses) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    addFiles({music("a.wav")});
    setOutputFolder("   ");
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(batchText(), batchOf({"\"\" -b 128 -q 5 -m j -e n --replaygain-fast \"" +
                                    music("a.wav") + "\" \"" + joined("   ", "a.mp3") + "\""}));
}

TEST_F(Convert, RescansSoThatAnEncoderRemovedSinceStartIsGone) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    const auto lame = installCodec("lame", "");
    // Searched again from the codec panel, which is then closed.
    click(names::SpeedButtonCodec);
    click(names::SpeedButtonCodecSearch);
    click(names::SpeedButtonCodec);
    // The search found the encoder; after it is deleted, Convert's own rescan empties the path
    // before it writes.
    EXPECT_EQ(form().codecPaths().lame, codecPath("lame"));
    fs::remove(lame);
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    EXPECT_EQ(form().codecPaths().lame, "");
    EXPECT_TRUE(batchText().starts_with("\"\" -b 128"));
}

TEST_F(Convert, AClearedProgressBoxOpensTheWindowMinimised) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    // The check box lies on a panel page, which must be shown before it can be clicked.
    window->showPage(names::CheckBoxCheck);
    click(names::CheckBoxCheck);
    ASSERT_FALSE(window->checked(names::CheckBoxCheck));
    click(names::SpeedButton_convert);
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Minimized);
}

TEST_F(Convert, AFailedWriteShowsTheErrorLaunchesNothingAndGoesOn) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    // A folder where the batch file should be: no one can write it, not even root.
    fs::create_directory(batchFile());
    addFiles({music("a.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(seams.messages.size(), 1u);
    const test::ScriptedSeams::Message& error = seams.messages[0];
    EXPECT_EQ(error.icon, Icon::Stop);
    const std::string named = "Cannot create file \"" + test::utf8Text(batchFile()) + "\". ";
    // On POSIX the whole text is known, the file name followed by the system's reason; elsewhere
    // only the named file is checked.
    if (hostPathStyle() == PathStyle::Posix) {
        // The system's reason, in the language of the locale.
        EXPECT_EQ(error.text, named + std::strerror(EISDIR));
    } else {
        EXPECT_TRUE(error.text.starts_with(named)) << error.text;
    }
    EXPECT_TRUE(host.launches.empty());
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->items(names::ListBox_input).size(), 1u);
    // The blocking folder is the only entry left in the program folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1)
        << "no temporary file is left";

    // Once the folder is gone the same list and output folder convert without being entered again.
    seams.messages.clear();
    fs::remove(batchFile());
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(host.launches.size(), 1u);
}

TEST_F(Convert, ALineTheCodePageCannotHoldStopsBeforeAnyFileIsTouched) {
    KORVALEN_NEEDS_PANEL(OutputFormat::Mp3);
    program.write(batchFile().filename().string(), "old\n");
    fs::permissions(batchFile(), fs::perms::owner_read);
    // Makes é count as not representable in the host's code page; only the middle item contains
    // it.
    host.unrepresentable = "\u00e9";
    addFiles({music("a.wav"), music("caf\u00e9.wav"), music("b.wav")});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].icon, Icon::Stop);
    // The message names the offending item's path and the character with its code point.
    EXPECT_EQ(seams.messages[0].text, "\"" + music("caf\u00e9.wav") +
                                          "\" のコマンド行には、システムの文字コードで表せない文字 "
                                          "\"\u00e9\" (U+00E9) があるため、変換を中止しました。");
    // No host call at all, so the check runs before the old batch is made normal, and the file
    // keeps its text and stays read-only.
    EXPECT_TRUE(host.calls.empty()) << "not even made normal";
    EXPECT_EQ(batchText(), "old\n");
    EXPECT_EQ(fs::status(batchFile()).permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
}  // namespace korvalen
