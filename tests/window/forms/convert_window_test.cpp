// What Convert says, as Qt's message boxes show it: the application title as the caption, no
// icon for the request for input, a stop icon for an error. What Convert does is in
// tests/behaviour.
#include <filesystem>

#include "base/names.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

using ConvertMessages = test::GuiTest;

TEST_F(ConvertMessages, AskForInputInAPlainBoxUnderTheApplicationTitle) {
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::None);
    EXPECT_EQ(Dialogs::messages()[0].title, "Korvalen");
    EXPECT_EQ(Dialogs::messages()[0].text,
              "入力元のファイル、出力先のフォルダを指定してください。");
}

TEST_F(ConvertMessages, ShowAFailedWriteWithAStopIconUnderTheApplicationTitle) {
    fs::create_directory(program.path() / "temp.sh");
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click(names::SpeedButton_convert);
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(Dialogs::messages()[0].title, "Korvalen");
    EXPECT_TRUE(Dialogs::messages()[0].text.startsWith(u"Cannot create file"));
}

}  // namespace
}  // namespace korvalen
