// Files and folders dragged from a file manager onto the input list, sent as the drag and drop
// events that Qt delivers to the list's viewport: what Qt's drag and drop alone decides, and
// how the list shows a name that is not UTF-8. What a drop adds is in tests/behaviour.
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "base/names.h"
#include "support/drag_and_drop.h"
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

using test::dragAndDrop;
using test::DragAnswer;
using test::kFileManagerActions;

class DragEvents : public test::GuiTest {
  protected:
    DragEvents() {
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
        return find<ListBox>(form->mainForm().outputFormat() == OutputFormat::Wav
                                 ? names::ListBox_input2
                                 : names::ListBox_input);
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

// The list shows a name that is not UTF-8 readably and keeps its bytes; the batch line holds
// them, so the encoder opens the very file.
TEST_F(DragEvents, ANameThatIsNotUtf8IsShownReadablyAndWrittenAsItsBytes) {
    const std::string name = files.path().string() + "/bytes/caf\xe9.wav";
    files.write("bytes/caf\xe9.wav", "RIFF");
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), test::fileUriList({name}));
    ASSERT_TRUE(dropOnList(data).dropTaken);
    const QString shown = shownList()->model()->index(0, 0).data().toString();
    EXPECT_EQ(shown, QString::fromStdString(files.path().string()) + "/bytes/caf\uFFFD.wav");

    setOutputFolder(QStringLiteral("/out"));
    click(names::SpeedButton_convert);
    ASSERT_TRUE(Dialogs::messages().empty());
    EXPECT_EQ(batchText(), "\"\" -b 128 -q 5 -m j -e n --replaygain-fast \"" + name +
                               "\" \"/out/caf\xe9.mp3\"\n");
}

TEST_F(DragEvents, TheLargeViewTakesDropsOverItsWholeWidth) {
    click(names::SpeedButtonView);
    QMimeData data;
    data.setUrls(urls({"music/01.wav"}));
    QWidget* viewport = shownList()->viewport();
    const QPoint overThePanels(viewport->width() - 10, 10);
    ASSERT_GT(viewport->mapTo(form.get(), overThePanels).x(), 322);
    EXPECT_TRUE(dragAndDrop(viewport, data, overThePanels).dropTaken);
    EXPECT_EQ(shownList()->items(), paths({"music/01.wav"}));
}

TEST_F(DragEvents, TextAndWebLinksAreRefusedAndChangeNothing) {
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

// A source that offers only to move its files would delete them after the drop.
TEST_F(DragEvents, AreTakenAsCopiesAndAMoveAloneIsRefused) {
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
TEST_F(DragEvents, OnlyTheInputListsTakeThem) {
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
    EXPECT_EQ(taking, QStringList({test::objectName(names::ListBox_input),
                                   test::objectName(names::ListBox_input2)}));
    EXPECT_FALSE(form->acceptDrops());
    EXPECT_FALSE(find<QComboBox>(names::ComboBox_output)->lineEdit()->acceptDrops());
}

}  // namespace
}  // namespace korvalen
