// Convert when the batch cannot be written: the error names the file and the reason, the old
// batch stays whole, nothing is launched, and the window goes on as it was.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <filesystem>

#include "support/gui_fixture.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

struct Fault {
    const char* name;
    std::function<void()> restriction;
    const char* reason;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// What the user sees of the window's state.
struct WindowState {
    QStringList encodeList;
    QStringList decodeList;
    QString outputFolder;
    int format;
    bool operator==(const WindowState&) const = default;
};

class ConvertFaults : public test::GuiTest, public testing::WithParamInterface<Fault> {
  protected:
    WindowState state() const {
        return {find<ListBox>("ListBox_input")->items(), find<ListBox>("ListBox_input2")->items(),
                find<QComboBox>("ComboBox_output")->currentText(),
                find<QComboBox>("ComboBoxFormat")->currentIndex()};
    }
    fs::path batch() const { return program.path() / "temp.sh"; }
};

TEST_P(ConvertFaults, ShowTheErrorKeepTheOldBatchAndLeaveTheWindowAsItWas) {
    installCodec("lame", "");
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/a.mp3"});
    pickFormat(OutputFormat::Mp3);
    addFiles({"/m/first.wav"});
    setOutputFolder("/out");
    click("SpeedButton_convert");
    const std::string oldBatch = test::readFile(batch());
    ASSERT_FALSE(oldBatch.empty());

    QStringList files;
    for (int k = 0; k < 200; ++k) {
        files.append(QStringLiteral("/m/take %1.wav").arg(k));
    }
    addFiles(files);
    const WindowState before = state();
    fs::permissions(program.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    host.writeRestriction = GetParam().restriction;
    click("SpeedButton_convert");
    fs::permissions(program.path(), fs::perms::owner_all, fs::perm_options::add);

    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(Dialogs::messages()[0].text.toStdString(),
              "Cannot create file \"" + batch().string() + "\". " + GetParam().reason);
    EXPECT_EQ(test::readFile(batch()), oldBatch);
    EXPECT_EQ(host.launches.size(), 1u) << "only the first Convert launched";
    EXPECT_TRUE(state() == before);

    // Once the fault is gone, the same window makes the whole batch.
    Dialogs::clearMessages();
    host.writeRestriction = nullptr;
    click("SpeedButton_convert");
    EXPECT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(host.launches.size(), 2u);
    const std::string newBatch = test::readFile(batch());
    EXPECT_EQ(std::count(newBatch.begin(), newBatch.end(), '\n'), 201);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ConvertFaults,
    testing::Values(Fault{"FullDisk", test::fileSizeLimit(1024), "File too large"},
                    Fault{"UnwritableProgramFolder", &test::giveUpPrivileges, "Permission denied"}),
    [](const auto& row) { return row.param.name; });

class PastedText : public test::GuiTest {};

// The shell drops a NUL byte, so that the backslash that made the character after it plain
// would escape the NUL's own escape instead: the batch is never made of such a line.
TEST_F(PastedText, WithANulByteStopsConvertAndTouchesNoFile) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click("RadioButtonABR");
    auto* edit = find<QLineEdit>("EditABR");
    QGuiApplication::clipboard()->setText(QStringLiteral("1") + QChar(0) +
                                          QStringLiteral(";touch canary"));
    edit->selectAll();
    edit->paste();
    ASSERT_TRUE(edit->text().contains(QChar(0))) << "a paste keeps the NUL";
    click("SpeedButton_convert");
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(Dialogs::messages()[0].text,
              "\"/m/a.wav\" のコマンド行にはNUL 文字があり、バッチファイルの1行に書けないため、"
              "変換を中止しました。");
    EXPECT_FALSE(fs::exists(program.path() / "temp.sh"));
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace korvalen
