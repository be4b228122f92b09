// A text pasted into an edit, as Qt's clipboard brings it. Convert when the batch cannot be
// written is in tests/behaviour.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <filesystem>

#include "base/names.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

class PastedText : public test::GuiTest {};

// The shell drops a NUL byte, so that the backslash that made the character after it plain
// would escape the NUL's own escape instead: the batch is never made of such a line.
TEST_F(PastedText, WithANulByteStopsConvertAndTouchesNoFile) {
    addFiles({"/m/a.wav"});
    setOutputFolder("/out");
    click(names::RadioButtonABR);
    auto* edit = find<QLineEdit>(names::EditABR);
    QGuiApplication::clipboard()->setText(QStringLiteral("1") + QChar(0) +
                                          QStringLiteral(";touch canary"));
    edit->selectAll();
    edit->paste();
    ASSERT_TRUE(edit->text().contains(QChar(0))) << "a paste keeps the NUL";
    click(names::SpeedButton_convert);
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
