// Every control of every panel set at random, round after round, with random names in the
// list and a random output folder text; then every format composes its lines as Convert does.
// Each line must read, to the shell, as the quoted encoder, its options, and the input and
// output pieces of its format, and nothing else. Now and then the batch is run by the real
// /bin/sh, to hold the reading of the lines to what the shell does.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <filesystem>
#include <map>
#include <random>

#include "base/names.h"
#include "controls/up_down.h"
#include "job/batch.h"
#include "support/gui_fixture.h"
#include "support/recorder.h"
#include "support/shell_words.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

constexpr int kRounds = 2000;
constexpr int kRunEvery = 200;

constexpr const char* kPrograms[] = {
    "lame", "faac", "wavpack", "wvunpack", "ttaenc", "neroAacEnc_SSE2", "neroAacEnc", "neroAacDec"};

// Characters a pasted text or a file name may hold, the shell's own among them.
const std::vector<std::string>& oddCharacters() {
    static const std::vector<std::string> kCharacters = [] {
        std::vector<std::string> characters;
        for (const char c : std::string_view(" \t\n\r$`\"'\\;&|*?[]{}()<>#~!%=-.,:^@+_09azAZ")) {
            characters.emplace_back(1, c);
        }
        for (const char* c : {"表", "ソ", "é", "🎵", "\u3000"}) {
            characters.emplace_back(c);
        }
        return characters;
    }();
    return kCharacters;
}

class RandomStates : public test::GuiTest {
  protected:
    RandomStates() {
        for (const char* name : kPrograms) {
            test::installRecorder(program.path() / "Codec" / name, log());
        }
        form->mainForm().SearchCodecs();
    }

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::string oddText(int maxLength, std::string_view without = {}) {
        std::string text;
        for (int k = below(maxLength + 1); k > 0; --k) {
            const std::string& c = oddCharacters()[static_cast<std::size_t>(
                below(static_cast<int>(oddCharacters().size())))];
            if (without.find(c) == std::string_view::npos) {
                text += c;
            }
        }
        return text;
    }

    // What a user may leave in an edit: digits as a rule, now and then anything at all.
    QString editText() {
        const int kind = below(10);
        if (kind == 0) {
            return {};
        }
        if (kind < 7) {
            return QString::number(below(2000));
        }
        return QString::fromStdString(oddText(12));
    }

    // Whether the user can reach the control: its page brought to the front, it shows and
    // takes input.
    bool reach(QWidget* control) const {
        bringToFront(control);
        return control->isVisibleTo(form.get()) && control->isEnabled();
    }

    // Sets the panel's controls as the user does, so that its rules run as they would: clicks,
    // picks, drags, typing and arrow keys, each on a control the user can reach at that moment.
    // The mode buttons come first, for they decide what else shows.
    void randomise(QWidget* panel) {
        std::map<QWidget*, std::vector<QRadioButton*>> groups;
        for (auto* button : panel->findChildren<QRadioButton*>()) {
            groups[button->parentWidget()].push_back(button);
        }
        for (auto& [parent, buttons] : groups) {
            QRadioButton* button =
                buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
            if (reach(button)) {
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            }
        }
        for (auto* list : panel->findChildren<QComboBox*>()) {
            if (reach(list)) {
                const int index = below(list->count());
                list->setCurrentIndex(index);
                emit list->activated(index);
            }
        }
        for (auto* box : panel->findChildren<QCheckBox*>()) {
            if (below(2) == 1 && reach(box)) {
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            }
        }
        for (auto* slider : panel->findChildren<QSlider*>()) {
            if (reach(slider)) {
                slider->setSliderDown(true);
                slider->setSliderPosition(slider->minimum() +
                                          below(slider->maximum() - slider->minimum() + 1));
                slider->setSliderDown(false);
            }
        }
        for (auto* edit : panel->findChildren<QLineEdit*>()) {
            // Pasted text takes no heed of the digits-only check that typing meets.
            if (reach(edit)) {
                edit->setFocus(Qt::TabFocusReason);
                edit->selectAll();
                edit->insert(editText());
            }
        }
        // Now and then a click on an arrow, which runs the panel's rules.
        for (auto* upDown : panel->findChildren<UpDown*>()) {
            if (below(3) == 0 && reach(upDown)) {
                QTest::keyClick(upDown->associate(), below(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
            }
        }
    }

    // A full path whose file-name part is stem + extension; the stem holds no full stop.
    std::string randomItem(std::string& stem, std::string& extension) {
        static const char* const kExtensions[] = {".wav", ".WAV", ".mp3", ".Mp3", ".wv",
                                                  ".tta", ".mp4", ".Tta", ""};
        stem = oddText(10, "./");
        extension = kExtensions[below(9)];
        return "/in/" + oddText(8) + "/" + stem + extension;
    }

    fs::path log() const { return program.path() / "log"; }

    std::mt19937 random_{20261212};
};

// How a format's line ends, for an item of that extension: the program, the word before the
// input (if any), the word before the output (if any), the output's extension.
struct Ending {
    std::string program;
    const char* inputWord;
    const char* outputWord;
    const char* extension;
};

Ending endingOf(OutputFormat format, const std::string& extension, const QWidget& panel) {
    std::string upper = extension;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    switch (format) {
        case OutputFormat::Mp3:
            return {"lame", nullptr, nullptr, ".mp3"};
        case OutputFormat::Faac:
            return {"faac", nullptr, nullptr, ".aac"};
        case OutputFormat::Nero: {
            // The first of the two encoder builds is the SSE2 one.
            const auto builds =
                panel.findChild<QWidget*>(QString::fromLatin1(names::RadioGroupNero.data()))
                    ->findChildren<QRadioButton*>();
            return {builds.front()->isChecked() ? "neroAacEnc_SSE2" : "neroAacEnc", "-if", "-of",
                    ".mp4"};
        }
        case OutputFormat::WavPack:
            return {"wavpack", nullptr, "-o",
                    panel.findChild<QCheckBox*>(QString::fromLatin1(names::CheckBoxWV_self.data()))
                            ->isChecked()
                        ? ".exe"
                        : ".wv"};
        case OutputFormat::Tta:
            return {"ttaenc", nullptr, nullptr, ".tta"};
        case OutputFormat::Wav:
            if (upper == ".MP3") {
                return {"lame", nullptr, nullptr, ".wav"};
            }
            if (upper == ".WV") {
                return {"wvunpack", nullptr, "-o", ".wav"};
            }
            if (upper == ".TTA") {
                return {"ttaenc", nullptr, nullptr, ".wav"};
            }
            return {"neroAacDec", "-if", "-of", ".wav"};
    }
    return {};
}

TEST_F(RandomStates, EveryLineIsTheQuotedEncoderItsOptionsAndItsFilePieces) {
    std::vector<std::string> items(3);
    std::vector<std::string> stems(3);
    std::vector<std::string> extensions(3);
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            items[k] = randomItem(stems[k], extensions[k]);
        }
        const std::string outputFolder = oddText(8);
        for (int f = 0; f < kOutputFormatCount; ++f) {
            const auto format = static_cast<OutputFormat>(f);
            QWidget* panel = form->panelWidget(format);
            randomise(panel);
            Job job;
            job.items = items;
            job.outputFolder = outputFolder;
            job.codecs = form->mainForm().codecPaths();
            job.programFolder = program.folder();
            job.style = PathStyle::Posix;
            const LineComposer compose = form->mainForm().composer(format, job);
            std::vector<std::string> lines;
            for (std::size_t k = 0; k < items.size(); ++k) {
                lines.push_back(compose(k));
            }

            std::vector<Words> expected;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                SCOPED_TRACE("round " + std::to_string(round) + ", format " + std::to_string(f) +
                             ", line: " + lines[k]);
                const test::ShellWords read = test::shellWords(lines[k]);
                ASSERT_EQ(read.fault, "");
                const Ending ending = endingOf(format, extensions[k], *panel);
                Words tail;
                if (ending.inputWord != nullptr) {
                    tail.push_back(ending.inputWord);
                }
                tail.push_back(items[k]);
                if (ending.outputWord != nullptr) {
                    tail.push_back(ending.outputWord);
                }
                std::string output = outputFolder + "/" + stems[k] + ending.extension;
                tail.push_back(output.front() == '-' ? "./" + output : output);
                ASSERT_GT(read.words.size(), tail.size());
                const std::string& encoder = read.words.front();
                EXPECT_EQ(encoder, program.folder() + "Codec/" + ending.program);
                EXPECT_TRUE(lines[k].starts_with('"' + encoder + '"')) << "quoted, first";
                EXPECT_EQ(Words(read.words.end() - static_cast<std::ptrdiff_t>(tail.size()),
                                read.words.end()),
                          tail);
                expected.emplace_back(read.words.begin() + 1, read.words.end());
            }
            ASSERT_TRUE(Dialogs::messages().empty() ||
                        Dialogs::messages().back().text.endsWith(
                            QStringLiteral("is not a valid floating point value")))
                << Dialogs::messages().back().text.toStdString();
            Dialogs::clearMessages();

            if (round % kRunEvery == 0) {
                fs::remove(log());
                host.mode = test::RecordingHost::LaunchMode::RunHere;
                writeAndLaunch(host, batchPath(program.folder(), PathStyle::Posix),
                               korvalen::batchText(lines, PathStyle::Posix), ShowCommand::Normal);
                EXPECT_EQ(test::recordedCalls(log()), expected) << "the shell reads it so";
            }
        }
    }
}

}  // namespace
}  // namespace korvalen
