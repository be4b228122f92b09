#include <QCheckBox>
#include <QTabWidget>
#include <filesystem>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

class Convert : public test::GuiTest {
  protected:
    fs::path batch() const { return program.path() / "temp.sh"; }
    std::string batchBytes() const { return test::readFile(batch()); }
    std::string lameLine(const std::string& item, const std::string& output) const {
        return "\"" + program.folder() + "Codec/lame\" -b 128 -q 5 -m j -e n --replaygain-fast \"" +
               item + "\" \"" + output + "\"";
    }
    void expectValidationMessage() const {
        ASSERT_EQ(Dialogs::messages().size(), 1u);
        EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::None);
        EXPECT_EQ(Dialogs::messages()[0].title, "Korvalen");
        EXPECT_EQ(Dialogs::messages()[0].text,
                  "入力元のファイル、出力先のフォルダを指定してください。");
    }
};

TEST_F(Convert, ThreeItemsGiveExactlyThreeLinesInListOrder) {
    installCodec("lame", "");
    addFiles({"/m/b.wav", "/m/a.wav", "/m/b.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(batchBytes(), lameLine("/m/b.wav", "/out/b.mp3") + "\n" +
                                lameLine("/m/a.wav", "/out/a.mp3") + "\n" +
                                lameLine("/m/b.wav", "/out/b.mp3") + "\n");
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].path, batch().string());
    EXPECT_EQ(host.launches[0].show, ShowCommand::Normal);
}

TEST_F(Convert, AFirstBatchIsWrittenLaunchedThenHidden) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"write", "launch", "hidden"}));
}

TEST_F(Convert, AnOldReadOnlyBatchIsMadeNormalRewrittenHiddenThenLaunched) {
    installCodec("lame", "");
    program.write("temp.sh", "old batch that is longer than the new one\n");
    fs::permissions(batch(), fs::perms::owner_read);
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"normal", "write", "hidden", "launch"}));
    EXPECT_EQ(batchBytes(), lameLine("/m/a.wav", "/out/a.mp3") + "\n");
}

TEST_F(Convert, AnEmptyListOrFolderShowsTheMessageAndDoesNothingElse) {
    setOutputFolder("/out");
    installCodec("lame", "");
    click("SpeedButton_convert");
    expectValidationMessage();
    EXPECT_FALSE(fs::exists(batch()));
    EXPECT_EQ(find<ListBox>("ListBoxCodec")->count(), 0) << "not even the rescan";
    EXPECT_TRUE(host.calls.empty());

    Dialogs::clearMessages();
    addFiles({"/m/a.wav"});
    setOutputFolder("");
    click("SpeedButton_convert");
    expectValidationMessage();
    EXPECT_FALSE(fs::exists(batch()));
}

TEST_F(Convert, TheWavFormatLooksOnlyAtTheDecodeList) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    pickFormat(OutputFormat::Wav);
    click("SpeedButton_convert");
    expectValidationMessage();
    EXPECT_FALSE(fs::exists(batch()));
}

TEST_F(Convert, TheMp3FormatDoesNotLookAtTheDecodeList) {
    pickFormat(OutputFormat::Wav);
    pickFormat(OutputFormat::Mp3);
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_TRUE(fs::exists(batch()));
}

TEST_F(Convert, AFolderTextOfBlanksPasses) {
    addFiles({"/m/a.wav"});
    setOutputFolder("   ");
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(batchBytes(),
              "\"\" -b 128 -q 5 -m j -e n --replaygain-fast \"/m/a.wav\" \"   /a.mp3\"\n");
}

TEST_F(Convert, RescansSoThatAnEncoderRemovedSinceStartIsGone) {
    const auto lame = installCodec("lame", "");
    click("SpeedButtonCodecSearch");
    EXPECT_EQ(form->mainForm().codecPaths().lame, lame.string());
    fs::remove(lame);
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    EXPECT_EQ(form->mainForm().codecPaths().lame, "");
    EXPECT_TRUE(batchBytes().starts_with("\"\" -b 128"));
}

TEST_F(Convert, AClearedProgressBoxOpensTheWindowMinimised) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    find<QTabWidget>("PageControlConfig")->setCurrentIndex(2);
    find<QCheckBox>("CheckBoxCheck")->setChecked(false);
    click("SpeedButton_convert");
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0].show, ShowCommand::Minimized);
}

TEST_F(Convert, AFailedWriteShowsTheErrorLaunchesNothingAndGoesOn) {
    // A folder where the batch file should be: no one can write it, not even root.
    fs::create_directory(batch());
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    const Dialogs::Message& error = Dialogs::messages()[0];
    EXPECT_EQ(error.icon, Dialogs::Icon::Stop);
    EXPECT_EQ(error.title, "Korvalen");
    EXPECT_EQ(error.text.toStdString(),
              "Cannot create file \"" + batch().string() + "\". Is a directory");
    EXPECT_TRUE(host.launches.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(find<ListBox>("ListBox_input")->count(), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(program.path()), fs::directory_iterator()), 1)
        << "no temporary file is left";

    Dialogs::clearMessages();
    fs::remove(batch());
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(host.launches.size(), 1u);
}

TEST_F(Convert, ALineTheCodePageCannotHoldStopsBeforeAnyFileIsTouched) {
    program.write("temp.sh", "old\n");
    fs::permissions(batch(), fs::perms::owner_read);
    host.unrepresentable = "\u00e9";
    addFiles({"/m/a.wav", "/m/caf\u00e9.wav", "/m/b.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(Dialogs::messages()[0].text.toStdString(),
              "\"/m/caf\u00e9.wav\" のコマンド行には、システムの文字コードで表せない文字 "
              "\"\u00e9\" (U+00E9) があるため、変換を中止しました。");
    EXPECT_TRUE(host.calls.empty()) << "not even made normal";
    EXPECT_EQ(batchBytes(), "old\n");
    EXPECT_EQ(fs::status(batch()).permissions() & fs::perms::owner_write, fs::perms::none);
}

}  // namespace
}  // namespace korvalen
