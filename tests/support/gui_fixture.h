#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <memory>
#include <string_view>

#include "base/names.h"
#include "controls/list_box.h"
#include "forms/main_window.h"
#include "qt/dialogs.h"
#include "qt/seams.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

// A text in a test's failure message, as the text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvalen::test {

// A control's name as Qt's objectName.
inline QString objectName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The items of a drop-down list, in order.
QStringList itemTexts(const QComboBox& list);

// Builds the main window over a program folder of its own, with a host that records the
// launch and Qt's dialogs answering from the test's script, and finds the window's controls
// by name.
class GuiTest : public testing::Test {
  protected:
    GuiTest();
    ~GuiTest() override;

    // The control of that name; the test fails when there is none.
    template <typename T>
    T* find(std::string_view name) const {
        T* control = form->findChild<T*>(objectName(name));
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return control;
    }

    // A left click in the middle of a button, check box or radio button, as the user makes it.
    void click(std::string_view name) const;
    // The user picks item index of a drop-down list.
    void pick(std::string_view name, int index) const;
    void pickFormat(OutputFormat format) const {
        pick(names::ComboBoxFormat, static_cast<int>(format));
    }
    // Confirms the file-open dialog with these files and presses the add button.
    void addFiles(const QStringList& files) const;
    void setOutputFolder(const QString& text) const;
    // Brings the tab sheets that hold the control to the front, as the user does to reach it.
    void bringToFront(std::string_view name) const;
    void bringToFront(QWidget* control) const;
    // Whether the control is set visible itself, whatever its parents are.
    bool shown(std::string_view name) const;
    // The batch file Convert wrote into the program folder, as bytes.
    std::string batchText() const;
    // Puts an executable file into the Codec folder.
    std::filesystem::path installCodec(const std::string& name, const std::string& script) const;

    TempDir program;
    RecordingHost host{program.folder()};
    // The window's own dialogs and links, which the tests switch to answers and records.
    QtSeams seams;
    std::unique_ptr<MainWindow> form;
};

}  // namespace korvalen::test
