#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/driver/window_driver.h"
#include "support/form/scripted_seams.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korvalen::test {

using Strings = std::vector<std::string>;

// A control of a panel as the window opens: its kind, its caption, whether it shows, and its
// Top where the test names one (-1 where it names none).
struct ControlStart {
    std::string_view name;
    Kind kind;
    const char* caption;
    bool visible;
    int top;
};

void PrintTo(const ControlStart& row, std::ostream* out);

// Whether a control of this kind shows its row's caption as its text (an edit's and an
// editable list's caption is the text they start with).
bool showsCaption(Kind kind);

// The main window over a program folder of its own, with a host that records the launch and
// dialogs answered from the test's script, driven by control name. Written for no toolkit in
// particular: each toolkit's test program runs it on its own window.
class WindowTest : public testing::Test {
  protected:
    WindowTest();

    void click(std::string_view name) const { window->click(name); }
    // Checks that the control starts as the row says, its page shown.
    void expectStart(const ControlStart& row) const;
    void pickFormat(OutputFormat format) const;
    // Takes the steps a user takes to reach a slider of a panel: picks its format and the mode
    // that shows it, and brings its page to the front.
    void reachSlider(std::string_view slider) const;
    // The format whose panel holds the slider.
    static OutputFormat formatOfSlider(std::string_view slider);
    // Confirms the file-open dialog with these files and presses the add button.
    void addFiles(Strings files);
    // Types the output folder.
    void setOutputFolder(std::string_view text) const;
    // The rules of the main window, for what the window shows no control of.
    TMainForm& form() const { return window->mainForm(); }
    // The batch file Convert wrote into the program folder, as bytes.
    std::string batchText() const;
    std::filesystem::path batchFile() const;
    // Puts an executable file into the Codec folder, under its name in this host's style.
    std::filesystem::path installCodec(std::string_view name, const std::string& script) const;
    // The path of a program in the Codec folder, as the lines call it.
    std::string codecPath(std::string_view name) const;
    // The file name of a program in this host's style.
    static std::string programFile(std::string_view name);
    // A folder and a file name joined as the lines join them in this host's style.
    static std::string joined(std::string_view folder, std::string_view file);
    // The batch file's bytes for these lines in this host's style.
    static std::string batchOf(const Strings& lines);
    // The full path of a file in a folder of music, in this host's style.
    static std::string music(std::string_view file);

    TempDir program;
    RecordingHost host{program.folder()};
    ScriptedSeams seams;
    std::unique_ptr<MainWindowDriver> window;
};

}  // namespace korvalen::test

// Skips the test on a window that does not show the panel of the format yet (the Win32 window
// shows the panels whose tables are in the form library).
#define KORVALEN_NEEDS_PANEL(format)                                     \
    if (!window->showsPanel(format)) {                                   \
        GTEST_SKIP() << "this window does not show the panel of format " \
                     << static_cast<int>(format) << " yet";              \
    }
