// A second Convert while the batch of the first still runs. The first batch is long, so that
// the shell has not read it all when it starts, and its first encoder call waits for a gate:
// the new batch must not change what the running one goes on to read.
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/gui_fixture.h"
#include "support/recorder.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

QStringList takes(const QString& name, int count) {
    QStringList files;
    for (int k = 0; k < count; ++k) {
        files.append(QStringLiteral("/music/%1 %2 of a name long enough to fill the batch.wav")
                         .arg(name)
                         .arg(k, 3, 10, QLatin1Char('0')));
    }
    return files;
}

// The input of each call, in the order the calls happened.
std::vector<std::string> inputsOf(const std::vector<std::vector<std::string>>& calls) {
    std::vector<std::string> inputs;
    for (const auto& arguments : calls) {
        inputs.push_back(arguments.size() >= 2 ? arguments[arguments.size() - 2] : std::string());
    }
    return inputs;
}

std::vector<std::string> startingWith(const std::vector<std::string>& inputs,
                                      std::string_view prefix) {
    std::vector<std::string> chosen;
    std::copy_if(inputs.begin(), inputs.end(), std::back_inserter(chosen),
                 [prefix](const std::string& input) { return input.starts_with(prefix); });
    return chosen;
}

std::vector<std::string> utf8(const QStringList& list) {
    std::vector<std::string> texts;
    for (const QString& text : list) {
        texts.push_back(text.toStdString());
    }
    return texts;
}

// Runs the event loop until count calls are recorded; false when the time runs out first.
bool waitForCalls(const fs::path& log, std::size_t count, int milliseconds) {
    return QTest::qWaitFor([&] { return test::recordedCalls(log).size() >= count; }, milliseconds);
}

class SecondConvert : public test::GuiTest {};

TEST_F(SecondConvert, TheRunningBatchFinishesItsOwnListAndTheNewBatchHoldsTheNewList) {
    const fs::path log = program.path() / "log";
    const fs::path gate = program.path() / "go";
    test::installRecorder(program.path() / "Codec" / "lame", log, gate);
    host.mode = test::RecordingHost::LaunchMode::Real;
    const QStringList first = takes(QStringLiteral("first"), 150);
    const QStringList second = takes(QStringLiteral("second"), 3);
    setOutputFolder(QStringLiteral("/out"));
    addFiles(first);
    click(names::SpeedButton_convert);
    ASSERT_GT(fs::file_size(program.path() / "temp.sh"), 16384u)
        << "more than the shell reads ahead";
    ASSERT_TRUE(waitForCalls(log, 1, 30000)) << "the first batch started";

    click(names::SpeedButton_clear);
    addFiles(second);
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());
    ASSERT_TRUE(waitForCalls(log, 4, 30000)) << "the new batch ran while the first one waited";

    std::ofstream(gate).put('\n');
    const std::size_t all = static_cast<std::size_t>(first.size() + second.size());
    EXPECT_TRUE(waitForCalls(log, all, 60000));
    // Nothing more comes once both batches have ended.
    QTest::qWait(500);
    const std::vector<std::string> inputs = inputsOf(test::recordedCalls(log));
    EXPECT_EQ(inputs.size(), all);
    EXPECT_EQ(startingWith(inputs, "/music/first"), utf8(first));
    EXPECT_EQ(startingWith(inputs, "/music/second"), utf8(second));
    ASSERT_GE(inputs.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(inputs.begin() + 1, inputs.begin() + 4), utf8(second));
}

}  // namespace
}  // namespace korvalen
