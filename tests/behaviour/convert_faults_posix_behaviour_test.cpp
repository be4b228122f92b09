// Convert when the batch cannot be written: the error names the file and the reason, the old
// batch stays whole, nothing is launched, and the window goes on as it was.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "behaviour/window_test.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

struct Fault {
    const char* name;
    std::function<void()> restriction;
    int reason;  // the system's error, whose text the message gives in the locale's language
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// What the user sees of the window's state.
struct WindowState {
    test::Strings encodeList;
    test::Strings decodeList;
    std::string outputFolder;
    int format;
    bool operator==(const WindowState&) const = default;
};

class ConvertFaults : public test::WindowTest, public testing::WithParamInterface<Fault> {
  protected:
    WindowState state() const {
        return {window->items(names::ListBox_input), window->items(names::ListBox_input2),
                window->text(names::ComboBox_output), window->itemIndex(names::ComboBoxFormat)};
    }
};

TEST_P(ConvertFaults, ShowTheErrorKeepTheOldBatchAndLeaveTheWindowAsItWas) {
    installCodec("lame", "");
    pickFormat(OutputFormat::Wav);
    addFiles({"/m/a.mp3"});
    pickFormat(OutputFormat::Mp3);
    addFiles({"/m/first.wav"});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    const std::string oldBatch = batchText();
    ASSERT_FALSE(oldBatch.empty());

    test::Strings files;
    for (int k = 0; k < 200; ++k) {
        files.push_back("/m/take " + std::to_string(k) + ".wav");
    }
    addFiles(files);
    const WindowState before = state();
    fs::permissions(program.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    host.writeRestriction = GetParam().restriction;
    click(names::SpeedButton_convert);
    fs::permissions(program.path(), fs::perms::owner_all, fs::perm_options::add);

    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].icon, test::ScriptedSeams::Icon::Stop);
    EXPECT_EQ(seams.messages[0].text, "Cannot create file \"" + batchFile().string() + "\". " +
                                          std::strerror(GetParam().reason));
    EXPECT_EQ(batchText(), oldBatch);
    EXPECT_EQ(host.launches.size(), 1u) << "only the first Convert launched";
    EXPECT_TRUE(state() == before);

    // Once the fault is gone, the same window makes the whole batch.
    seams.messages.clear();
    host.writeRestriction = nullptr;
    click(names::SpeedButton_convert);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(host.launches.size(), 2u);
    const std::string newBatch = batchText();
    EXPECT_EQ(std::count(newBatch.begin(), newBatch.end(), '\n'), 201);
}

INSTANTIATE_TEST_SUITE_P(Faults, ConvertFaults,
                         testing::Values(Fault{"FullDisk", test::fileSizeLimit(1024), EFBIG},
                                         Fault{"UnwritableProgramFolder", &test::giveUpPrivileges,
                                               EACCES}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
