/*
 * Qt side of GuiTest: builds and shows the main window before each test and destroys it after,
 * clearing the messages Dialogs keeps and what Desktop recorded at both ends so no test sees
 * another's. Click and pick drive the real Qt controls; bringToFront raises every tab page that
 * encloses a control.
 */
#include "support/gui_fixture.h"

#include <QLineEdit>
#include <QTabWidget>

#include "qt/desktop.h"

namespace korvalen::test {

QStringList itemTexts(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.itemText(i);
    }
    return items;
}

GuiTest::GuiTest() {
    Dialogs::clearMessages();
    Desktop::clearOpened();
    form = std::make_unique<MainWindow>(host, seams);
    seams.setWindow(form.get());
    form->show();
    // EXPECT rather than ASSERT, since an assertion cannot return from a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

GuiTest::~GuiTest() {
    // The window goes first, so nothing it does while closing lands in the records cleared next.
    form.reset();
    Dialogs::clearMessages();
    Desktop::clearOpened();
}

std::string GuiTest::batchText() const {
    return readFile(program.path() / "temp.sh");
}

void GuiTest::click(std::string_view name) const {
    auto* button = find<QAbstractButton>(name);
    // On failure only click returns; find has already reported the missing control.
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void GuiTest::pick(std::string_view name, int index) const {
    auto* list = find<QComboBox>(name);
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // it is emitted here to run the handlers bound to a pick.
    emit list->activated(index);
}

void GuiTest::addFiles(const QStringList& files) const {
    Dialogs::setNextOpenFileNames(files);
    click(names::SpeedButton_input);
}

void GuiTest::setOutputFolder(const QString& text) const {
    find<QComboBox>(names::ComboBox_output)->setEditText(text);
}

void GuiTest::bringToFront(std::string_view name) const {
    bringToFront(find<QWidget>(name));
}

void GuiTest::bringToFront(QWidget* control) const {
    // Walks up the parents, raising each page at every level: a control on a tab inside a tab
    // brings both tabs forward.
    for (; control != nullptr; control = control->parentWidget()) {
        // A tab sheet's parent is the page control's stack of sheets.
        QWidget* stack = control->parentWidget();
        if (auto* pages =
                qobject_cast<QTabWidget*>(stack != nullptr ? stack->parentWidget() : nullptr)) {
            if (pages->indexOf(control) >= 0) {
                pages->setCurrentWidget(control);
            }
        }
    }
}

bool GuiTest::shown(std::string_view name) const {
    auto* control = find<QWidget>(name);
    return control != nullptr && !control->isHidden();
}

std::filesystem::path GuiTest::installCodec(const std::string& name,
                                            const std::string& script) const {
    const auto path = program.write("Codec/" + name, script);
    // The permissions are replaced, leaving read, write and execute for the owner only.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

}  // namespace korvalen::test
