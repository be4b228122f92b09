#include "qt/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "support/temp_dir.h"

namespace korvalen {
namespace {

// The dialogs the program really shows, answered by a test while they are open.
class RealDialogs : public testing::Test {
  protected:
    RealDialogs() { Dialogs::setScripted(false); }
    ~RealDialogs() override { Dialogs::setScripted(true); }

    // Runs answer on the file dialog as soon as it is shown; a dialog left open is cancelled.
    static void whenShown(const std::function<void(QFileDialog&)>& answer) {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no file dialog is shown";
                return;
            }
            answer(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }

    test::TempDir dir;
    QString folder = QString::fromStdString(dir.path().string());
};

TEST_F(RealDialogs, TheFileDialogChoosesSeveralExistingFilesWithTheFilter) {
    dir.write("a.wav");
    dir.write("b c.wav");
    whenShown([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog.nameFilters(), QStringList({"wavファイル (*.wav)"}));
        dialog.setDirectory(folder);
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"a.wav\" \"b c.wav\""));
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    const QStringList files =
        Dialogs::openFileNames(nullptr, QStringLiteral("wavファイル (*.wav)"));
    EXPECT_EQ(files, QStringList({QDir::toNativeSeparators(folder + "/a.wav"),
                                  QDir::toNativeSeparators(folder + "/b c.wav")}));
}

TEST_F(RealDialogs, TheFileDialogCancelledChoosesNothing) {
    whenShown([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Dialogs::openFileNames(nullptr, QStringLiteral("wavファイル (*.wav)")).isEmpty());
}

TEST_F(RealDialogs, TheFolderBrowserShowsOnlyFoldersUnderItsInstruction) {
    const QString instruction = QStringLiteral("変換先のフォルダを選択してください");
    dir.write("music/a.wav");
    whenShown([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), instruction);
        EXPECT_TRUE(dialog.isSizeGripEnabled());
        EXPECT_TRUE(dialog.testOption(QFileDialog::ReadOnly)) << "no folder is made or renamed";
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog))
            << "a native dialog would bring its own new-folder button";
        const auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        EXPECT_TRUE(newFolder == nullptr || !newFolder->isVisible()) << "no new-folder button";
        dialog.setDirectory(folder);
        dialog.selectFile(folder + "/music");
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    EXPECT_EQ(Dialogs::existingFolder(nullptr, instruction),
              QDir::toNativeSeparators(folder + "/music"));

    whenShown([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Dialogs::existingFolder(nullptr, instruction), std::nullopt);
}

}  // namespace
}  // namespace korvalen
