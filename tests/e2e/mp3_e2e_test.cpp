#include <QMimeData>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "support/drag_and_drop.h"
#include "support/gui_fixture.h"
#include "support/wav.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

// A program folder whose Codec holds the real lame, and two short WAV files of our own.
class Mp3EndToEnd : public test::GuiTest {
  protected:
    void SetUp() override {
        const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
        ASSERT_FALSE(lame.isEmpty()) << "lame must be installed (scripts/test installs it)";
        fs::create_directories(program.path() / "Codec");
        fs::create_symlink(lame.toStdString(), program.path() / "Codec" / "lame");
        inputs = {program.write("in/first take.wav", test::sineWav(0.4, 440.0)),
                  program.write("in/表 $2.wav", test::sineWav(0.3, 660.0))};
        fs::create_directories(program.path() / "out");
        addFiles({QString::fromStdString(inputs[0].string()),
                  QString::fromStdString(inputs[1].string())});
        setOutputFolder(QString::fromStdString((program.path() / "out").string()));
    }

    fs::path output(const char* name) const { return program.path() / "out" / name; }

    // Decodes an MP3 with the real lame and returns its samples.
    std::vector<std::int16_t> decoded(const fs::path& mp3) const {
        const fs::path wav = program.path() / "decoded.wav";
        const std::string command =
            "lame --quiet --decode '" + mp3.string() + "' '" + wav.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return test::wavSamples(test::readFile(wav));
    }

    std::vector<fs::path> inputs;
};

TEST_F(Mp3EndToEnd, TheBatchRunByTheShellMakesMp3sThatDecode) {
    host.mode = test::RecordingHost::LaunchMode::RunHere;
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());
    for (const char* name : {"first take.mp3", "表 $2.mp3"}) {
        ASSERT_TRUE(fs::exists(output(name))) << name;
        // 0.3 s and more of stereo at 44.1 kHz; the decoder may pad the ends.
        EXPECT_GE(decoded(output(name)).size(), 2u * 44100u * 3u / 10u) << name;
    }
    EXPECT_EQ(
        std::distance(fs::directory_iterator(program.path() / "out"), fs::directory_iterator()), 2);
}

TEST_F(Mp3EndToEnd, TheRealLauncherRunsTheBatchInATerminal) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0' ||
        QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty()) {
        GTEST_SKIP() << "needs a display and xterm";
    }
    // The runner beside the program; the encoder notes the program that started it.
    fs::create_symlink(KORVALEN_BATCH_FILE, program.path() / "korvalen-batch");
    const fs::path lame = program.path() / "Codec" / "lame";
    const std::string real = fs::read_symlink(lame).string();
    fs::remove(lame);
    program.write("Codec/lame", "#!/bin/sh\ncat /proc/$PPID/comm >> '" +
                                    (program.path() / "parents").string() + "'\nexec '" + real +
                                    "' \"$@\"\n");
    fs::permissions(lame, fs::perms::owner_all);
    host.mode = test::RecordingHost::LaunchMode::Real;
    click(names::SpeedButton_convert);
    ASSERT_EQ(host.launches.size(), 1u);
    const auto done = [&] {
        return fs::exists(output("first take.mp3")) && fs::exists(output("表 $2.mp3"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return done(); }, 60000));
    // The terminal may still be writing the second file; wait until the batch has ended.
    QTest::qWait(1000);
    EXPECT_FALSE(decoded(output("表 $2.mp3")).empty());
    EXPECT_EQ(test::readFile(program.path() / "parents"), "korvalen-batch\nkorvalen-batch\n");
}

// A file whose name is not UTF-8, dragged from a file manager onto the list: the batch line
// holds the bytes of its name, so lame opens it and writes the MP3 of the same name.
TEST_F(Mp3EndToEnd, ADroppedFileWhoseNameIsNotUtf8ConvertsUnderItsOwnName) {
    const fs::path input = program.write("in/caf\xe9.wav", test::sineWav(0.3, 440.0));
    find<ListBox>(names::ListBox_input)->clear();
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), test::fileUriList({input.string()}));
    QWidget* list = find<ListBox>(names::ListBox_input)->viewport();
    ASSERT_TRUE(test::dragAndDrop(list, data, list->rect().center()).dropTaken);

    host.mode = test::RecordingHost::LaunchMode::RunHere;
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());
    const fs::path mp3 = program.path() / "out" / "caf\xe9.mp3";
    ASSERT_TRUE(fs::exists(mp3)) << test::readFile(program.path() / "temp.sh");
    EXPECT_GE(decoded(mp3).size(), 2u * 44100u * 3u / 10u);
}

}  // namespace
}  // namespace korvalen
