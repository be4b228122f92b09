#include <QRegularExpression>
#include <filesystem>
#include <set>
#include <string>

#include "support/gui_fixture.h"
#include "support/run_command.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = KORVALEN_SOURCE_DIR;

std::string readme() {
    return test::readFile(kSource / "README.md");
}

// The lines of the first code block after the marker in the README.
std::string blockAfter(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    const auto open = text.find("```", at);
    const auto start = text.find('\n', open) + 1;
    return text.substr(start, text.find("```", start) - start);
}

using Guide = test::GuiTest;

// The walk-through's batch file is the one that Convert writes for its three files.
TEST_F(Guide, TheWalkThroughShowsTheBatchThatConvertWrites) {
    const std::string shown = blockAfter(readme(), "<!-- walk-through batch");
    ASSERT_FALSE(shown.empty());
    // lame as Debian installs it, found on the PATH.
    const fs::path lame = program.write("usr/bin/lame", "#!/bin/sh\n");
    fs::permissions(lame, fs::perms::owner_all);
    host.searchPathValue = program.folder() + "usr/bin";
    addFiles({QStringLiteral("/home/me/music/01 朝.wav"),
              QStringLiteral("/home/me/music/02 昼.wav"),
              QStringLiteral("/home/me/music/03 夜.wav")});
    setOutputFolder(QStringLiteral("/home/me/mp3"));
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());
    QString written = QString::fromStdString(test::readFile(program.path() / "temp.sh"));
    written.replace(QString::fromStdString(program.folder() + "usr/bin/"),
                    QStringLiteral("/usr/bin/"));
    written.replace(QString::fromStdString(program.folder()),
                    QStringLiteral("/home/me/korvalen/build/"));
    EXPECT_EQ(written.toStdString(), shown);
}

std::set<std::string> picturesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// The README shows every picture of docs/images/, and the screenshot programs draw each of
// them again, so that scripts/screenshots keeps them up to date.
TEST(GuidePictures, AreAllShownAndAllDrawnByTheScreenshotProgram) {
    std::set<std::string> shown;
    const QString text = QString::fromStdString(readme());
    QRegularExpressionMatchIterator links =
        QRegularExpression(QStringLiteral(R"(\]\(docs/images/([^)]+)\))")).globalMatch(text);
    while (links.hasNext()) {
        shown.insert(links.next().captured(1).toStdString());
    }
    const std::set<std::string> kept = picturesIn(kSource / "docs/images");
    EXPECT_EQ(shown, kept);

    const test::TempDir drawn;
    const test::CommandResult run =
        test::runCommand("QT_QPA_PLATFORM=offscreen " + test::shellWord(KORVALEN_SCREENSHOTS_FILE) +
                         " " + test::shellWord(drawn.path().string()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The English pictures, en-*.png, are the same program's under KORVALEN_LANG=en.
    const test::TempDir english;
    const test::CommandResult englishRun = test::runCommand(
        "KORVALEN_LANG=en QT_QPA_PLATFORM=offscreen " + test::shellWord(KORVALEN_SCREENSHOTS_FILE) +
        " " + test::shellWord(english.path().string()));
    ASSERT_EQ(englishRun.exitCode, 0) << englishRun.err;
    std::set<std::string> drawnPictures = picturesIn(drawn.path());
    for (const std::string& name : picturesIn(english.path())) {
        drawnPictures.insert("en-" + name);
    }
    // The Win32 window's pictures, windows-*.png, are drawn under Wine by its own program.
    std::set<std::string> qtPictures;
    for (const std::string& name : kept) {
        if (!name.starts_with("windows-") && !name.starts_with("en-windows-")) {
            qtPictures.insert(name);
        }
    }
    for (const std::string& name : qtPictures) {
        EXPECT_TRUE(drawnPictures.contains(name)) << name << " is not drawn";
    }
    for (const std::string& name : picturesIn(drawn.path())) {
        EXPECT_TRUE(qtPictures.contains(name)) << name << " is drawn but not kept";
    }
}

}  // namespace
}  // namespace korvalen
