/*
 * Runs the real file dialogs of Dialogs with scripting off and answers them from inside their
 * modal loop. whenShown queues a callback that finds the open file dialog, checks or drives it,
 * and cancels it if it is still open, so the blocking Dialogs call returns. The cases cover
 * choosing several files through a filter, cancelling, the folder browser's options, what each of
 * the window's filters shows and offers, and Qt's own button texts per locale.
 */
#include "qt/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "formats/file_filter.h"
#include "qt/application.h"
#include "support/temp_dir.h"

namespace korvalen {
namespace {

// The dialogs the program really shows, answered by a test while they are open.
class RealDialogs : public testing::Test {
  protected:
    // Scripting is off only while the fixture lives, and the destructor sets it back to scripted
    // for the tests that follow.
    RealDialogs() { Dialogs::setScripted(false); }
    ~RealDialogs() override { Dialogs::setScripted(true); }

    // Runs answer on the file dialog as soon as it is shown; a dialog left open is cancelled.
    static void whenShown(const std::function<void(QFileDialog&)>& answer) {
        // The zero-delay timer must be queued before the blocking Dialogs call. It fires only once
        // that call's modal loop runs events, when the dialog is the active modal widget.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no file dialog is shown";
                return;
            }
            answer(*dialog);
            // Leaving the dialog open would keep the Dialogs call, and the test, blocked.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }

    test::TempDir dir;
    QString folder = QString::fromStdString(dir.path().string());
};

// The same string serves as the filter passed in and as the one filter the dialog is expected to
// list.
const QString kWavFilter = QString::fromStdString(dialogFilter("wavファイル (*.wav)|*.wav"));

TEST_F(RealDialogs, TheFileDialogChoosesSeveralExistingFilesWithTheFilter) {
    dir.write("a.wav");
    dir.write("b c.wav");
    whenShown([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog.nameFilters(), QStringList({kWavFilter}));
        dialog.setDirectory(folder);
        // The dialog's internal name edit takes several names, each in quotes, so "b c.wav" keeps
        // its space.
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"a.wav\" \"b c.wav\""));
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    const QStringList files = Dialogs::openFileNames(nullptr, kWavFilter);
    // The names come back in the order typed, joined to the folder with native separators.
    EXPECT_EQ(files, QStringList({QDir::toNativeSeparators(folder + "/a.wav"),
                                  QDir::toNativeSeparators(folder + "/b c.wav")}));
}

TEST_F(RealDialogs, TheFileDialogCancelledChoosesNothing) {
    whenShown([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Dialogs::openFileNames(nullptr, kWavFilter).isEmpty());
}

// The folder browser must show folders only, read-only, in Qt's own widget dialog with the
// instruction as its look-in label. Accepting with a subfolder selected returns that folder, and
// cancelling returns nullopt.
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

// What the file dialog shows of each of the window's two filters, and the files it offers in
// a folder that holds every kind.
struct FilterShown {
    const char* name;
    const char* filter;  // as the window writes it
    const char* description;
    QStringList offered;
};

// gtest prints only the row's name instead of a dump of the structure.
void PrintTo(const FilterShown& c, std::ostream* out) {
    *out << c.name;
}

class FileDialogFilters : public RealDialogs, public testing::WithParamInterface<FilterShown> {};

// The folder holds upper-case and double-extension look-alikes. The wav filter offers a.wav and
// B.WAV but not h.wav.txt, and the compressed filter skips e.wvc, g.txt and the rest.
TEST_P(FileDialogFilters, ShowTheDescriptionAloneAndOfferTheFilesOfTheirPatterns) {
    const FilterShown& c = GetParam();
    for (const char* name :
         {"a.wav", "B.WAV", "c.mp3", "d.MP4", "e.wv", "e.wvc", "f.tta", "g.txt", "h.wav.txt"}) {
        dir.write(name);
    }
    whenShown([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // The combo holds one entry, showing the description without the separated pattern list.
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(types->currentText(), QString::fromUtf8(c.description));
        dialog.setDirectory(folder);
        auto* files = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(files, nullptr);
        const auto offered = [files] {
            QStringList names;
            const QModelIndex root = files->rootIndex();
            for (int row = 0; row < files->model()->rowCount(root); ++row) {
                names.append(files->model()->index(row, 0, root).data().toString());
            }
            // Sorting makes the model's row order irrelevant. The default case-sensitive sort puts
            // "B.WAV" before "a.wav", as in the expected list.
            names.sort();
            return names;
        };
        // The file system model fills the list asynchronously, so the check polls for up to 5000
        // ms and prints the last list if it times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return offered() == c.offered; }, 5000))
            << offered().join(u' ').toStdString();
    });
    // The result is not used; the checks inside the callback are the test, and the callback
    // cancels the dialog.
    Dialogs::openFileNames(nullptr, QString::fromStdString(dialogFilter(c.filter)));
}

INSTANTIATE_TEST_SUITE_P(
    Window, FileDialogFilters,
    testing::Values(
        FilterShown{"Wav", "wavファイル (*.wav)|*.wav", "wavファイル (*.wav)", {"B.WAV", "a.wav"}},
        FilterShown{"Compressed",
                    "MP3・MP4・WV・TTAファイル|*.mp3;*.mp4;*.wv;*.tta;",
                    "MP3・MP4・WV・TTAファイル",
                    {"c.mp3", "d.MP4", "e.wv", "f.tta"}}),
    [](const auto& row) { return row.param.name; });

// Qt's own dialogs in the language of the locale, where Qt has a translation.
struct Language {
    const char* name;
    const char* locale;
    bool translated;  // whether a translation is installed
    const char* cancel;
};

void PrintTo(const Language& c, std::ostream* out) {
    *out << c.name;
}

class QtTranslations : public RealDialogs, public testing::WithParamInterface<Language> {};

TEST_P(QtTranslations, SpeakTheLanguageOfTheLocaleInBothDialogs) {
    const Language& c = GetParam();
    const QLocale::Language system = QLocale::system().language();
    // In another system language Qt's texts would already be translated, so the English and C
    // expectations could not hold.
    if (system != QLocale::C && system != QLocale::English) {
        GTEST_SKIP() << "Qt's texts are already translated for this machine's own locale";
    }
    // A null translator is expected for C and for a locale Qt has no translation for. Destroying
    // the owned translator removes it from the application when the test ends.
    const std::unique_ptr<QTranslator> translator(
        installQtTranslations(*qApp, QLocale(QString::fromLatin1(c.locale))));
    EXPECT_EQ(translator != nullptr, c.translated);
    const auto cancelShown = [&](QFileDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    };
    // Each timer fires once, so a callback is queued before each of the two dialogs.
    whenShown(cancelShown);
    Dialogs::openFileNames(nullptr, kWavFilter);
    whenShown(cancelShown);
    Dialogs::existingFolder(nullptr, QStringLiteral("変換先のフォルダを選択してください"));
}

INSTANTIATE_TEST_SUITE_P(Window, QtTranslations,
                         testing::Values(Language{"Japanese", "ja_JP", true, "キャンセル"},
                                         Language{"CLocale", "C", false, "Cancel"},
                                         Language{"NoTranslation", "kl_GL", false, "Cancel"}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace korvalen
