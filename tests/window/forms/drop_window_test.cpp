// Files and folders dragged from a file manager onto the input list, sent as the drag and drop
// events that Qt delivers to the list's viewport.
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

#include "support/drag_and_drop.h"
#include "support/environment.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

namespace fs = std::filesystem;

using test::dragAndDrop;
using test::DragAnswer;
using test::kFileManagerActions;

class Drops : public test::GuiTest {
  protected:
    Drops() {
        for (const char* file :
             {"music/01.wav", "music/02.WAV", "music/x.mp3", "music/y.wv", "music/notes.txt",
              "album/02 昼.wav", "album/01 朝.wav", "album/cd2/01.wav", "album/cover.jpg",
              "docs/readme.txt", "lossy/a.mp3", "lossy/b/c.tta"}) {
            files.write(file, "RIFF");
        }
    }

    QString at(const QString& relative) const {
        return QString::fromStdString(files.path().string()) + "/" + relative;
    }
    QList<QUrl> urls(const QStringList& relative) const {
        QList<QUrl> result;
        for (const QString& path : relative) {
            result.append(QUrl::fromLocalFile(at(path)));
        }
        return result;
    }
    QStringList paths(const QStringList& relative) const {
        QStringList result;
        for (const QString& path : relative) {
            result.append(at(path));
        }
        return result;
    }
    ListBox* shownList() const {
        return find<ListBox>(form->outputFormat() == OutputFormat::Wav ? "ListBox_input2"
                                                                       : "ListBox_input");
    }
    // Drags the data onto the middle of the list shown.
    DragAnswer dropOnList(const QMimeData& data, Qt::DropActions actions = kFileManagerActions) {
        QWidget* viewport = shownList()->viewport();
        return dragAndDrop(viewport, data, viewport->rect().center(), actions);
    }
    DragAnswer dropFiles(const QStringList& relative) {
        QMimeData data;
        data.setUrls(urls(relative));
        return dropOnList(data);
    }

    test::TempDir files;
};

struct DropCase {
    const char* name;
    OutputFormat format;
    QStringList dropped;  // below the test's folder
    bool taken;
    QStringList added;
    const char* message;  // after the drop; none when null
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class DropCases : public Drops, public testing::WithParamInterface<DropCase> {};

TEST_P(DropCases, AddWhatTheFormatsFilterTakesAndSayWhatWasLeftOut) {
    const DropCase& c = GetParam();
    pickFormat(c.format);
    setOutputFolder(QStringLiteral("/out"));
    auto* other = find<ListBox>(c.format == OutputFormat::Wav ? "ListBox_input" : "ListBox_input2");
    shownList()->addItems({QStringLiteral("/already/there.wav")});

    const DragAnswer answer = dropFiles(c.dropped);
    EXPECT_EQ(answer.enterTaken, c.taken) << "the pointer shows it during the drag";
    EXPECT_EQ(answer.moveTaken, c.taken);
    EXPECT_EQ(answer.dropTaken, c.taken);
    if (c.taken) {
        EXPECT_EQ(answer.dropAction, Qt::CopyAction) << "never a move";
    }
    EXPECT_EQ(shownList()->items(), QStringList({"/already/there.wav"}) + paths(c.added));
    EXPECT_TRUE(Dialogs::messages().empty()) << "no message while the drop is going on";

    QCoreApplication::sendPostedEvents();
    if (c.message == nullptr) {
        EXPECT_TRUE(Dialogs::messages().empty());
    } else {
        ASSERT_EQ(Dialogs::messages().size(), 1u);
        EXPECT_EQ(Dialogs::messages()[0].title, "Korvalen");
        EXPECT_EQ(Dialogs::messages()[0].text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(other->count(), 0) << "only the list of the current format";
    EXPECT_EQ(find<QComboBox>("ComboBox_output")->currentText(), "/out");
    EXPECT_EQ(form->outputFormat(), c.format);
}

constexpr const char* kWavLeftOut1 =
    "1個の項目を追加しませんでした。\n追加できるのはWAVファイルと、それを含むフォルダです。";
constexpr const char* kWavLeftOut2 =
    "2個の項目を追加しませんでした。\n追加できるのはWAVファイルと、それを含むフォルダです。";
constexpr const char* kCompressedLeftOut1 =
    "1個の項目を追加しませんでした。\n追加できるのはMP3・MP4・WV・TTAファイルと、それを含むフォルダ"
    "です。";

INSTANTIATE_TEST_SUITE_P(
    Window, DropCases,
    testing::Values(
        DropCase{"WavFilesInTheOrderDroppedDuplicatesKept",
                 OutputFormat::Mp3,
                 {"music/02.WAV", "music/01.wav", "music/02.WAV"},
                 true,
                 {"music/02.WAV", "music/01.wav", "music/02.WAV"},
                 nullptr},
        DropCase{"AnAlbumFolderInTrackOrderAtAnyDepth",
                 OutputFormat::Faac,
                 {"album"},
                 true,
                 {"album/01 朝.wav", "album/02 昼.wav", "album/cd2/01.wav"},
                 nullptr},
        DropCase{"TextAndMp3FilesLeftOutWhileEncoding",
                 OutputFormat::Tta,
                 {"music/notes.txt", "music/01.wav", "music/x.mp3"},
                 true,
                 {"music/01.wav"},
                 kWavLeftOut2},
        DropCase{"AFolderWithoutWavFilesLeftOut",
                 OutputFormat::WavPack,
                 {"docs", "album/cd2"},
                 true,
                 {"album/cd2/01.wav"},
                 kWavLeftOut1},
        DropCase{"NothingToEncodeIsRefused",
                 OutputFormat::Mp3,
                 {"music/notes.txt", "music/x.mp3", "docs"},
                 false,
                 {},
                 nullptr},
        DropCase{"CompressedFilesAndFoldersWhileDecoding",
                 OutputFormat::Wav,
                 {"music/y.wv", "music/01.wav", "lossy"},
                 true,
                 {"music/y.wv", "lossy/a.mp3", "lossy/b/c.tta"},
                 kCompressedLeftOut1},
        DropCase{"WavFilesWhileDecodingAreRefused",
                 OutputFormat::Wav,
                 {"music/01.wav", "album"},
                 false,
                 {},
                 nullptr},
        DropCase{
            "APathThatIsGoneIsRefused", OutputFormat::Mp3, {"music/gone.wav"}, false, {}, nullptr},
        DropCase{"APathThatIsGoneIsOneLeftOut",
                 OutputFormat::Nero,
                 {"music/gone.wav", "music/01.wav"},
                 true,
                 {"music/01.wav"},
                 kWavLeftOut1}),
    [](const auto& row) { return row.param.name; });

// File names are bytes: a file manager sends each in the drag's URL list percent-encoded as it
// is, UTF-8 or not. Folders that cannot be opened, and files in them, are left out, each
// dropped item counted once. Rows that need the rights of a user other than root skip as
// root and run in the ctest entry window_as_user.
struct DiskDropCase {
    const char* name;
    std::vector<std::string> dropped;  // below the test's folder, as bytes
    bool taken;
    std::vector<std::string> added;
    std::size_t leftOut;  // said after the drop; none when 0
    bool needsAUser = false;
};

void PrintTo(const DiskDropCase& c, std::ostream* out) {
    *out << c.name;
}

class DropsOnDisk : public Drops, public testing::WithParamInterface<DiskDropCase> {
  protected:
    DropsOnDisk() {
        for (const char* file :
             {"bytes/caf\xe9.wav", "bytes/cafe.wav", "listed/a.wav", "closed/b.wav", "deep/c.wav",
              "deep/listed/d.wav", "m/secret.wav"}) {
            files.write(file, "RIFF");
        }
    }
    void SetUp() override {
        if (GetParam().needsAUser && test::runsAsRoot()) {
            GTEST_SKIP() << test::kNeedsAUser;
        }
        constexpr auto kListOnly = fs::perms::owner_read | fs::perms::group_read;
        fs::permissions(files.path() / "listed", kListOnly);
        fs::permissions(files.path() / "deep/listed", kListOnly);
        fs::permissions(files.path() / "closed", fs::perms::none);
        fs::permissions(files.path() / "m/secret.wav", fs::perms::none);
    }

    std::string bytesAt(const std::string& relative) const {
        return files.path().string() + "/" + relative;
    }
    DragAnswer dropBytes(const std::vector<std::string>& relative) {
        std::vector<std::string> paths;
        for (const std::string& path : relative) {
            paths.push_back(bytesAt(path));
        }
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), test::fileUriList(paths));
        return dropOnList(data);
    }
};

TEST_P(DropsOnDisk, AddWhatCanBeOpenedAsItsBytesAndCountEachItemLeftOutOnce) {
    const DiskDropCase& c = GetParam();
    const DragAnswer answer = dropBytes(c.dropped);
    EXPECT_EQ(answer.enterTaken, c.taken);
    EXPECT_EQ(answer.dropTaken, c.taken);
    std::vector<std::string> added;
    for (const std::string& file : c.added) {
        added.push_back(bytesAt(file));
    }
    EXPECT_EQ(shownList()->itemsUtf8(), added);
    QCoreApplication::sendPostedEvents();
    if (c.leftOut == 0) {
        EXPECT_TRUE(Dialogs::messages().empty());
    } else {
        ASSERT_EQ(Dialogs::messages().size(), 1u);
        EXPECT_TRUE(Dialogs::messages()[0].text.startsWith(QString::number(c.leftOut) + "個"))
            << Dialogs::messages()[0].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, DropsOnDisk,
    testing::Values(
        DiskDropCase{"ANameThatIsNotUtf8", {"bytes/caf\xe9.wav"}, true, {"bytes/caf\xe9.wav"}, 0},
        DiskDropCase{"ANameThatIsNotUtf8AmongItemsLeftOut",
                     {"music/notes.txt", "bytes/caf\xe9.wav", "music/x.mp3", "docs"},
                     true,
                     {"bytes/caf\xe9.wav"},
                     3},
        DiskDropCase{"ANameThatIsNotUtf8InADroppedFolder",
                     {"bytes"},
                     true,
                     {"bytes/cafe.wav", "bytes/caf\xe9.wav"},
                     0},
        DiskDropCase{"AFolderThatCanBeListedButNotEntered", {"listed"}, false, {}, 0, true},
        DiskDropCase{"AFolderThatCanBeListedButNotEnteredAmongOthers",
                     {"listed", "music/01.wav"},
                     true,
                     {"music/01.wav"},
                     1,
                     true},
        DiskDropCase{"AFolderThatCannotBeOpenedAmongOthers",
                     {"closed", "music/01.wav", "listed"},
                     true,
                     {"music/01.wav"},
                     2,
                     true},
        DiskDropCase{
            "AFolderHoldingOneThatCannotBeEntered", {"deep"}, true, {"deep/c.wav"}, 0, true},
        DiskDropCase{"AFileThatCannotBeRead",
                     {"m/secret.wav", "music/01.wav"},
                     true,
                     {"music/01.wav"},
                     1,
                     true}),
    [](const auto& row) { return row.param.name; });

// The list shows a name that is not UTF-8 readably and keeps its bytes; the batch line holds
// them, so the encoder opens the very file.
TEST_F(Drops, ANameThatIsNotUtf8IsShownReadablyAndWrittenAsItsBytes) {
    const std::string name = files.path().string() + "/bytes/caf\xe9.wav";
    files.write("bytes/caf\xe9.wav", "RIFF");
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), test::fileUriList({name}));
    ASSERT_TRUE(dropOnList(data).dropTaken);
    const QString shown = shownList()->model()->index(0, 0).data().toString();
    EXPECT_EQ(shown, QString::fromStdString(files.path().string()) + "/bytes/caf\uFFFD.wav");

    setOutputFolder(QStringLiteral("/out"));
    click("SpeedButton_convert");
    ASSERT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(batchText(), "\"\" -b 128 -q 5 -m j -e n --replaygain-fast \"" + name +
                               "\" \"/out/caf\xe9.mp3\"\n");
}

TEST_F(Drops, TheLargeViewTakesDropsOverItsWholeWidth) {
    click("SpeedButtonView");
    QMimeData data;
    data.setUrls(urls({"music/01.wav"}));
    QWidget* viewport = shownList()->viewport();
    const QPoint overThePanels(viewport->width() - 10, 10);
    ASSERT_GT(viewport->mapTo(form.get(), overThePanels).x(), 322);
    EXPECT_TRUE(dragAndDrop(viewport, data, overThePanels).dropTaken);
    EXPECT_EQ(shownList()->items(), paths({"music/01.wav"}));
}

TEST_F(Drops, TextAndWebLinksAreRefusedAndChangeNothing) {
    QMimeData text;
    text.setText(at("music/01.wav"));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/01.wav"))});
    for (const QMimeData* data : {&text, &web}) {
        const DragAnswer answer = dropOnList(*data);
        EXPECT_FALSE(answer.enterTaken);
        EXPECT_FALSE(answer.dropTaken);
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shownList()->count(), 0);
    EXPECT_TRUE(Dialogs::messages().empty());
}

// While the drag is over the list, a folder is looked into only so far: one larger than that
// is taken, and the drop, which looks through all of it, tells what it left out.
TEST_F(Drops, AFolderTooLargeToLookThroughDuringTheDragIsTakenAndTheDropTells) {
    for (int i = 0; i < 1001; ++i) {
        files.write("papers/" + std::to_string(i) + ".txt");
    }
    const DragAnswer answer = dropFiles({"papers"});
    EXPECT_TRUE(answer.enterTaken);
    EXPECT_FALSE(answer.dropTaken) << "nothing was added";
    EXPECT_EQ(shownList()->count(), 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(Dialogs::messages().size(), 1u);
    EXPECT_EQ(Dialogs::messages()[0].text, QString::fromUtf8(kWavLeftOut1));
}

// A source that offers only to move its files would delete them after the drop.
TEST_F(Drops, AreTakenAsCopiesAndAMoveAloneIsRefused) {
    QMimeData data;
    data.setUrls(urls({"music/01.wav"}));
    EXPECT_FALSE(dropOnList(data, Qt::MoveAction).dropTaken);
    EXPECT_EQ(shownList()->count(), 0);
    const DragAnswer linked = dropOnList(data, Qt::MoveAction | Qt::LinkAction);
    EXPECT_TRUE(linked.dropTaken);
    EXPECT_EQ(linked.dropAction, Qt::LinkAction);
    EXPECT_EQ(shownList()->items(), paths({"music/01.wav"}));
}

// Qt hands a drag to the widget under the pointer that takes drops, or to its nearest parent
// that does: only the two input lists may take any, so a drop anywhere else changes nothing.
TEST_F(Drops, OnlyTheInputListsTakeThem) {
    QStringList taking;
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        if (!widget->acceptDrops()) {
            continue;
        }
        // The list's viewport counts as the list.
        const QWidget* owner = widget;
        while (owner != nullptr && qobject_cast<const ListBox*>(owner) == nullptr) {
            owner = owner->parentWidget();
        }
        const QString name = owner != nullptr ? owner->objectName()
                                              : widget->objectName() + " (" +
                                                    widget->metaObject()->className() + ")";
        if (!taking.contains(name)) {
            taking.append(name);
        }
    }
    taking.sort();
    EXPECT_EQ(taking, QStringList({"ListBox_input", "ListBox_input2"}));
    EXPECT_FALSE(form->acceptDrops());
    EXPECT_FALSE(find<QComboBox>("ComboBox_output")->lineEdit()->acceptDrops());
}

}  // namespace
}  // namespace korvalen
